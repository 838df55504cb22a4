// The built-in records every fresh configuration store receives, in the order
// they are added: the pseudo-elements, the two fixed categories, the
// "(ignore all)" attribute, the 30 value types of the built-in value tests and
// the four entity groups. The configuration compiler writes the same records
// into every file it makes.
#pragma once

#include <cstddef>

struct CfgBuiltInRecord {
    int table;
    const char16_t *name;
    // -1: the next free number when added.
    int number;
    int type;
    int slot0;
    int slot1;
    int category;
};

extern const CfgBuiltInRecord kCfgBuiltIns[];
extern const size_t kCfgBuiltInCount;

// The value types that the upgrade of an older file adds: rows of
// kCfgBuiltIns, first..last inclusive.
enum : size_t {
    CFG_BUILTIN_URI_VALUE_TYPE = 29,
    CFG_BUILTIN_FIRST_HTML5_VALUE_TYPE = 30,
    CFG_BUILTIN_LAST_HTML5_VALUE_TYPE = 34,
};
