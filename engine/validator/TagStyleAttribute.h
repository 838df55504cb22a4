// A tag's style attribute goes to the CSS checker, once per tag, which parses
// it into the tag's style selector group (the dissection borrows the group,
// the structure store owns it).
#pragma once

class StyleCheckerW;
class TagDisArrayW;

// With the owner engine's CSS checker (TagDisEngineW::tagStyleChecker).
void setTagDisStyleSsg(TagDisArrayW &tags);
// The same with the checker given (null: nothing happens).
void setTagDisStyleSsg(TagDisArrayW &tags, StyleCheckerW *checker);
