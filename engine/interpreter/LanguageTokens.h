// What the first character of a statement's token and an operator's token
// mean to the configuration language: the statement class the dispatcher
// chooses by, and the integer and floating-point operators. The text reader
// and the program compiler read tokens alike.
#pragma once

#include "engine/interpreter/CompiledProgram.h"
#include "engine/interpreter/ParserW.h"

#include <optional>
#include <string_view>

enum class StatementClass {
    Unknown,
    BlockEnd,
    Block,
    Keyword, // the letters of the statement keywords
    FunctionCall,
    Empty,
    StringVariable,
    IntegerVariable,
    EndOfText,
};

inline StatementClass statementClassOf(char16_t c)
{
    switch (c) {
    case 0: return StatementClass::EndOfText;
    case u'}': return StatementClass::BlockEnd;
    case u'{': return StatementClass::Block;
    case u'@': return StatementClass::FunctionCall;
    case u';': return StatementClass::Empty;
    case u'$': return StatementClass::StringVariable;
    case u'#': return StatementClass::IntegerVariable;
    case u'W': case u'w': case u'U': case u'u': case u'S': case u's': case u'R': case u'r': case u'P': case u'p':
    case u'M': case u'm': case u'I': case u'i': case u'F': case u'f': case u'D': case u'd': case u'C': case u'c':
    case u'A': case u'a':
        return StatementClass::Keyword;
    default: return StatementClass::Unknown;
    }
}

// A character after an integer term that makes the expression read an
// operator token.
inline bool isIntegerOperatorStart(char16_t c)
{
    switch (c) {
    case u'!': case u'&': case u'*': case u'+': case u'-': case u'/': case u'<': case u'=': case u'>': case u'|':
        return true;
    default:
        return false;
    }
}

// The operator a token of one or two units spells; none for any other.
inline std::optional<compiled::IntOp> integerOperatorOf(const ParserW::TokenView &op)
{
    using enum compiled::IntOp;
    if (op.length == 1) {
        switch (op.units[0]) {
        case u'<': return Lt;
        case u'>': return Gt;
        case u'&': return BitAnd;
        case u'|': return BitOr;
        case u'+': return Add;
        case u'-': return Sub;
        case u'*': return Mul;
        case u'/': return Div;
        default: return std::nullopt;
        }
    }
    if (op.length != 2)
        return std::nullopt;
    switch ((uint32_t(op.units[0]) << 16) | op.units[1]) {
    case (u'=' << 16) | u'=': return Eq;
    case (u'!' << 16) | u'=':
    case (u'<' << 16) | u'>': return Ne;
    case (u'<' << 16) | u'=': return Le;
    case (u'>' << 16) | u'=': return Ge;
    case (u'&' << 16) | u'&': return And;
    case (u'|' << 16) | u'|': return Or;
    default: return std::nullopt;
    }
}

inline std::optional<compiled::FloatOp> floatOperatorOf(std::u16string_view op)
{
    using enum compiled::FloatOp;
    if (op == u"==")
        return Eq;
    if (op == u"!=" || op == u"<>")
        return Ne;
    if (op == u"<")
        return Lt;
    if (op == u"<=")
        return Le;
    if (op == u">")
        return Gt;
    if (op == u">=")
        return Ge;
    if (op == u"+")
        return Add;
    if (op == u"-")
        return Sub;
    if (op == u"*")
        return Mul;
    if (op == u"/")
        return Div;
    return std::nullopt;
}

// Integer arithmetic wraps as the machine's does; INT_MIN / -1 wraps to
// INT_MIN.
inline int wrapAdd(int a, int b)
{
    return int(unsigned(a) + unsigned(b));
}

inline int wrapSub(int a, int b)
{
    return int(unsigned(a) - unsigned(b));
}

inline int wrapMul(int a, int b)
{
    return int(unsigned(a) * unsigned(b));
}

inline int wrapDiv(int a, int b)
{
    if (b == -1)
        return wrapSub(0, a);
    return a / b;
}
