// The fixed tables behind the validator's character reference checks: the
// entity names of HTML 4.01 in its three sets, the names the HTML standard
// adds, and the code points a numeric
// reference may name. Generated data (tools/gen_reference_tables.py); the
// lookups that read them are members of ValEngineClassW.
#pragma once

#include <cstdint>

// Names in ascending order ignoring case; names that differ only in case
// stand next to each other.
struct EntityNameTable {
    const char16_t *const *names;
    int count;
};

// The Latin-1 names with "quot", "amp", "lt" and "gt" (100), the symbol and
// Greek names (124) and the special names (32), tried in this order.
extern const EntityNameTable kLatin1EntityNames;
extern const EntityNameTable kSymbolEntityNames;
extern const EntityNameTable kSpecialEntityNames;

// The names the HTML standard adds to those of HTML 4.01 (1873), known in
// HTML5 documents; Html5EntityNames.cpp, tools/gen_html5_entity_names.py.
extern const EntityNameTable kHtml5EntityNames;

// Inclusive ranges in ascending order, ended by a negative low bound: the
// code points the current Unicode release assigns, less the controls (0-31,
// 127-159), the surrogates, the noncharacters and the private-use planes 15
// and 16. The private-use area of the first plane is inside.
struct CodePointRange {
    int32_t low;
    int32_t high;
};
extern const CodePointRange kAllowedCodePoints[];

bool isAllowedCodePoint(int32_t c);
