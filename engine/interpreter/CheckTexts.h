// Where the tag and attribute check built-ins take their texts from: a
// program's argument list, read one argument at a time as the check goes (in
// its text here, compiled in BuiltInSources.h), or the word list a numbered
// built-in program hands to the check's core. The sources borrow the
// interpreter, cursor and lists they read.
#pragma once

#include "engine/interpreter/Cursor.h"
#include "engine/interpreter/InterpreterW.h"
#include "util/ErrorStoreW.h"
#include "util/StrStoreW.h"

#include <string>
#include <vector>

class CheckTextSource {
public:
    virtual ~CheckTextSource() = default;

    // The next text into out. A required text must follow; an optional one
    // is taken only when the list goes on. False at the end of the texts or
    // on an error.
    virtual bool next(StrStoreW &out, ErrorStoreW &errors, bool required) = 0;
    // next answering the text itself, null where next answers false: a
    // source that holds its texts answers its own without copying them into
    // scratch.
    virtual const char16_t *nextText(StrStoreW &scratch, ErrorStoreW &errors, bool required)
    {
        if (!next(scratch, errors, required))
            return nullptr;
        return scratch.getString() ? scratch.getString() : u"";
    }
    // Passes over the texts not read yet.
    virtual void skipRest(ErrorStoreW &) { skipped = true; }
    // The tag-range memo kept with the text answered last, when the source
    // keeps its texts from run to run; else null.
    virtual StructureTagRangeMemo *memoOfLast() { return nullptr; }

    bool skipped = false;
    // Set once a required text was missing from a word list.
    bool ended = false;
};

// Arguments of a call: a required one after a comma that must be there, an
// optional one when a comma follows.
class ArgumentTexts : public CheckTextSource {
public:
    ArgumentTexts(InterpreterW &interpreter, StrStoreExW &cursor, const char16_t *context)
        : interpreter_(interpreter), cursor_(cursor), context_(context)
    {
    }

    bool next(StrStoreW &out, ErrorStoreW &errors, bool required) override
    {
        if (errors.hasError() || skipped)
            return false;
        if (required ? !interpreter_.getParser().expectComma(cursor_, errors, context_)
                     : !ParserW::nextIsComma(cursor_))
            return false;
        interpreter_.getString(out, cursor_, errors);
        return !errors.hasError();
    }

    void skipRest(ErrorStoreW &errors) override
    {
        if (!skipped && !errors.hasError())
            interpreter_.getParser().skipToClose(cursor_, errors, u'(', u')');
        skipped = true;
    }

    // The closing parenthesis, unless the rest was passed over.
    void finish(ErrorStoreW &errors)
    {
        if (!skipped && !errors.hasError())
            interpreter_.getParser().expectCloseParen(cursor_, errors, context_);
    }

protected:
    InterpreterW &interpreter_;
    StrStoreExW &cursor_;
    const char16_t *context_;
};

// A word list (texts ended by an empty text, or a list of StrStoreW). A
// required text the list no longer has reads as empty. With single, every
// required text is empty and single is the one optional text.
class WordListTexts : public CheckTextSource {
public:
    WordListTexts(const char16_t *const *texts, const PointerArrayManagerW *list, const char16_t *single = nullptr)
        : texts_(texts), list_(list), single_(single)
    {
    }

    bool next(StrStoreW &out, ErrorStoreW &errors, bool required) override
    {
        const char16_t *text = nextText(out, errors, required);
        if (!text)
            return false;
        out.setString(text);
        return true;
    }

    const char16_t *nextText(StrStoreW &, ErrorStoreW &errors, bool required) override
    {
        if (errors.hasError() || skipped)
            return nullptr;
        const char16_t *text = nullptr;
        if (single_) {
            if (!required && !singleTaken_) {
                text = single_;
                singleTaken_ = true;
            }
        } else {
            text = InterpreterW::nextListText(index_, texts_, list_, errors);
            if (errors.hasError())
                return nullptr;
        }
        if (!text && !required)
            return nullptr;
        ended = ended || !text;
        return text ? text : u"";
    }

private:
    const char16_t *const *texts_;
    const PointerArrayManagerW *list_;
    const char16_t *single_;
    bool singleTaken_ = false;
    int index_ = 0;
};

namespace check_texts {

inline const char16_t *chars(const StrStoreW &s)
{
    return s.getString() ? s.getString() : u"";
}

inline std::u16string str(const StrStoreW &s)
{
    return std::u16string(chars(s), s.getString() ? s.getStringLength() : 0);
}

// The names of a message: each in double quotes followed by a blank, the
// form in which the checks collect them.
inline void addListed(std::u16string &list, const std::u16string &name)
{
    list += u'"';
    list += name;
    list += u"\" ";
}

inline std::u16string finishedList(std::u16string list)
{
    if (!list.empty() && list.back() == u' ')
        list.pop_back();
    return list;
}

inline std::u16string quoted(const std::u16string &name)
{
    return u"\"" + name + u"\"";
}

}
