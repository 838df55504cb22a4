// The tip window's place (util/ui/TJXTipForm.h), a number list
// (RestoreFormPosition): one text for the whole library, read and written by
// the configuration's registry code, so it lives apart from the window.
//
// A module linked apart from the library (its dialog module) has a copy of
// this text of its own; it points that copy at the library's text when it is
// opened (useTipFormPosition), so that both read and write one place.
#pragma once

class StrStoreExW;

StrStoreExW &tipFormPosition();
// From now on tipFormPosition() answers position, which must outlive every
// call; null goes back to this copy's own text.
void useTipFormPosition(StrStoreExW *position);
