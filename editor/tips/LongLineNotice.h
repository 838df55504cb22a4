// The one-time warning about a document whose lines are longer than the
// editor colours and checks: offered from the main window's idle through
// the notice window, under TipFlags 0x400000, once each time the
// document's long-line test is worked out afresh (the test is cached until
// the text changes). Holds no state.
#pragma once

class fileinfoclass;

// Nothing without a document, with the warning switched off, or when the
// test's answer is the cached one.
void OfferLongLineNotice(fileinfoclass *document);
