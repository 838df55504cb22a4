// The names of the configuration language: the statement keywords and the
// names the integer, string, location and floating-point expressions know,
// each with what it stands for (a built-in by id, a control statement, a
// value the expression computes). The text reader and the compiler find
// names here alike; the tables never change.
#pragma once

#include "engine/interpreter/BuiltInIds.h"

#include <cstdint>

struct StatementKeyword {
    enum Kind : uint8_t { If, While, Do, For, BuiltIn };
    const char16_t *name;
    Kind kind;
    BuiltInId id;
};

// The keyword a statement's first token is (compared ignoring case, the
// token zero-terminated); null when none.
const StatementKeyword *findStatementKeyword(const char16_t *token);

struct IntegerName {
    enum Kind : uint8_t {
        Number,
        DocTypeFlags,
        Html4,
        Xhtml,
        Xhtml11,
        Html5,
        HttpHeaders,
        HttpsRequested,
        AttributeIndex,
        AttributeHasEqual,
        AttributeCount,
        BuiltIn,
    };
    const char16_t *name;
    // numAttributes and the RETURN_ names match in their own case only.
    bool exactCase;
    Kind kind;
    int value;
    BuiltInId id;
};

const IntegerName *findIntegerName(const char16_t *token);

struct StringName {
    enum Kind : uint8_t { TagName, AttributeName, AttributeValue, BuiltIn };
    const char16_t *name;
    Kind kind;
    BuiltInId id;
};

const StringName *findStringName(const char16_t *token);
// BuiltInId::None when the token names none.
BuiltInId findLocationName(const char16_t *token);
BuiltInId findFloatName(const char16_t *token);
