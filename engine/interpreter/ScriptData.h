// What the standard asks of a script element by its kind: how its type
// attribute makes it a classic script, a module, an import map, speculation
// rules or a data block, and whether the JSON of an import map or of
// speculation rules has the shape the standard gives it (read with
// nlohmann::json). Pure tests of a text; the programs that file the findings
// are in ScriptPrograms.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace script_data {

enum class ScriptKind : uint8_t { Classic, Module, ImportMap, SpeculationRules, DataBlock };

// The kind a type attribute's value gives (absent or empty: classic).
ScriptKind kindOf(std::u16string_view type, bool hasType);

// What a script with a src attribute may hold: nothing but white space and
// comments ("/* ... */" and "//" to the end of the line).
bool isScriptDocumentation(std::u16string_view text);

enum class JsonFault : uint8_t {
    None,
    // Not JSON at all: detail is the parser's place ("line 3, column 7").
    NotJson,
    // The top level is no object.
    NotObject,
    // A key the format has no use for: where is its path.
    UnknownKey,
    // A value of the wrong kind: where is its path, detail the kind wanted
    // ("an object", "a string", ...).
    WrongKind,
    // A value none of the format's words: where is its path, detail the
    // value.
    BadValue,
    // An import map address (or scope, or integrity key) that is no valid
    // URL, nor a relative one beginning with "/", "./" or "../".
    BadAddress,
    // A module specifier key that is empty.
    EmptySpecifier,
    // A specifier key ending in "/" whose address does not.
    TrailingSlash,
    // A speculation rule whose urls, where and source do not agree.
    RuleSource,
};

struct JsonCheck {
    JsonFault fault = JsonFault::None;
    std::u16string where;
    std::u16string detail;
    bool ok() const { return fault == JsonFault::None; }
};

JsonCheck checkImportMap(std::u16string_view text);
JsonCheck checkSpeculationRules(std::u16string_view text);

}
