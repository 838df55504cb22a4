// Services of the tag records that later parts of the validator provide.
#pragma once

#include <cstddef>

class StyleCheckerW;
class TagDisArrayW;

// Asked by the reference decoders of the records for a reference name the
// character tables lack; true accepts the name. engine is the record's owner
// as a TagDisEngineW pointer (may be null, which accepts every name). A
// validator accepts the numeric references it allows (never a surrogate or a
// code beyond U+10FFFF), the HTML 4.01 names and the usable configured
// entities, each in exact case.
bool decodeEntityCallback(void *engine, const char16_t *name, size_t length);

// Hands the current tag's style attribute, once per tag, to the owner
// engine's CSS checker, which parses it into the tag's style group.
void setTagDisStyleSsg(TagDisArrayW &tags);
// The same with the checker given (null: nothing happens).
void setTagDisStyleSsg(TagDisArrayW &tags, StyleCheckerW *checker);
