// Helpers of the interpreter tests: an interpreter with its constants that
// runs program texts, readers of its variables, and an engine whose answers
// the tests set.
#pragma once

#include "engine/interpreter/FunctionIndex.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/InterpreterW.h"
#include "platform/Utf.h"
#include "util/ErrorStoreW.h"
#include "util/SpecificLocationW.h"
#include "util/StrStoreExW.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

// A null pointer gives "(null)", which keeps it distinct from an empty string in a comparison or a
// failure message and spares callers the check.
inline std::string u8(const char16_t *text)
{
    return text ? utf16ToUtf8(text) : std::string("(null)");
}

inline std::string u8(const StrStoreW &text)
{
    return u8(text.getString());
}

// Answers from public fields read at the moment of the call, so a test can change one between two
// programs. The configuration and the host symbols are null until a test supplies them, which is
// itself a case the interpreter can meet.
class FakeEngine : public InterpreterEngine {
public:
    int handleNumber() const override { return handle; }
    const InterpreterConfiguration *configuration() const override { return functions.get(); }
    const SymbolValueStoreW *hostSymbols() const override { return host.get(); }
    int docTypeFlags() const override { return docType; }
    bool hasHttpHeaders() const override { return httpHeaders; }
    bool isHttpsRequested() override { return https; }
    int currentAttributeIndex() const override { return attributeIndex; }
    bool currentAttributeHasEqual() const override { return attributeHasEqual; }
    int attributeCount() const override { return attributes; }
    void currentTagName(StrStoreW &out) override { out.setString(tagName.c_str()); }
    void currentAttributeName(StrStoreW &out) const override { out.setString(attributeName.c_str()); }
    void currentAttributeValue(StrStoreW &out) const override { out.setString(attributeValue.c_str()); }
    void locationOfKind(SpecificLocationW &out, int kind, int number) override
    {
        out.line = kind;
        out.charLocation = number;
    }
    // The comparison is exact, including case. The value must hold a string, since a u16string is
    // built from its pointer.
    bool isReplacedServerSideMarker(const StrStoreW &value) const override
    {
        return std::u16string(value.getString()) == u"!PHP!";
    }

    // Replaces and destroys the earlier index, so a pointer taken from configuration() before this
    // call no longer holds.
    void setFunctions(const char16_t *text) { functions = std::make_unique<FunctionIndex>(StrStoreW(text)); }

    int handle = 7;
    std::unique_ptr<FunctionIndex> functions;
    std::unique_ptr<SymbolValueStoreW> host;
    int docType = 0;
    bool httpHeaders = false;
    bool https = false;
    int attributeIndex = -1;
    bool attributeHasEqual = false;
    int attributes = 0;
    std::u16string tagName = u"p";
    std::u16string attributeName = u"class";
    std::u16string attributeValue = u"note";
};

// An engine-less interpreter with its constants, as a developer tool has it.
class Interp {
public:
    // The constants are defined before any program runs, so the first text can already use them.
    Interp() { interpreter.defineConstants(1); }

    // Runs a whole program as a document-start program; true without error.
    bool run(const char16_t *program, unsigned type = PROGRAM_DOCUMENT_START)
    {
        // The position is reset along with the text, because the cursor is shared by all the
        // readers and stands wherever the last one left it.
        cursor.reset(0);
        cursor.setString(program);
        interpreter.executeProgram(cursor, errors, nullptr, type);
        // Unlike integer, string and floating, this method does not itself replace errors before
        // it starts.
        return !errors.hasError();
    }

    // Functions text found through a function source, as the tool does it.
    void setFunctions(const char16_t *text)
    {
        // The interpreter receives a plain pointer to the index, so this object keeps it alive in
        // a member.
        index = std::make_unique<FunctionIndex>(StrStoreW(text));
        // The length counts UTF-16 units without the terminator.
        interpreter.setFunctionsText(text, unsigned(std::u16string(text).size()));
        interpreter.setFunctionSource(index.get());
    }

    // No value means the variable could not be read as an integer, which a plain 0 would hide. The
    // parameter index hides the member of that name.
    std::optional<int> intVar(const char16_t *name, int index = 0)
    {
        int32_t value = 0;
        if (!interpreter.getSymbols().getSymbolValueInt(&value, name, index))
            return std::nullopt;
        return value;
    }

    std::string strVar(const char16_t *name, int index = 0)
    {
        return u8(interpreter.getSymbols().getSymbolValue(name, index));
    }

    bool defined(const char16_t *name) { return interpreter.getSymbols().findSymbol(name, nullptr, nullptr); }

    // Reads one expression from a text.
    int integer(const char16_t *text)
    {
        cursor.reset(0);
        cursor.setString(text);
        // A new error store for each expression, so errorNumber() and errorText() speak of the
        // last one read.
        errors = ErrorStoreW();
        return interpreter.getInteger(cursor, errors);
    }

    std::string string(const char16_t *text)
    {
        cursor.reset(0);
        cursor.setString(text);
        errors = ErrorStoreW();
        // The output starts empty, so an expression that writes nothing reads as "".
        StrStoreW out;
        interpreter.getString(out, cursor, errors);
        return u8(out);
    }

    double floating(const char16_t *text)
    {
        cursor.reset(0);
        cursor.setString(text);
        errors = ErrorStoreW();
        return interpreter.getFloat(cursor, errors);
    }

    int errorNumber() const { return errors.getNumber(); }
    std::string errorText() { return u8(errors.getMessage()); }

    InterpreterW interpreter;
    StrStoreExW cursor;
    ErrorStoreW errors;
    std::unique_ptr<FunctionIndex> index;
};

struct IntegerCase {
    const char16_t *text;
    int value;
};

struct StringCase {
    const char16_t *text;
    const char *value;
};

struct ProgramErrorCase {
    const char16_t *program;
    int number;
    const char *text; // null: not compared
};

// Each program must stop with its error (and text) before it sets b.
inline void expectProgramErrors(std::initializer_list<ProgramErrorCase> cases)
{
    for (const ProgramErrorCase &e : cases) {
        // A new interpreter for each program, so that neither an error nor a variable b can come
        // from the case before.
        Interp in;
        EXPECT_FALSE(in.run(e.program)) << u8(e.program);
        EXPECT_EQ(in.errorNumber(), e.number) << u8(e.program);
        if (e.text) {
            EXPECT_EQ(in.errorText(), e.text);
        }
        // If b exists, the program went on past the statement that should have stopped it.
        EXPECT_FALSE(in.defined(u"b")) << u8(e.program);
    }
}
