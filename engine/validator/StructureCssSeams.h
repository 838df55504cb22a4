// The CSS checker's objects that the document structure store owns: style
// declarations (StyleObject) and rule sets (StyleSelectorGroup). The checker
// defines the classes and these item callbacks; the store only holds the
// lists and calls them when it empties or shrinks them.
#pragma once

class StyleObject;
class StyleSelectorGroup;

bool deleteStyleObject(void *item);
void minimizeStyleObject(void *item);
bool deleteStyleSelectorGroup(void *item);
void minimizeStyleSelectorGroup(void *item);
