// Reading a node tree from the editor's small XML-like files (the text
// inserters' configuration): one call per node, walking the lines of a
// file store with its text cursor. Tokens inside a tag are the store's
// readToken words; nothing is case-insensitive.
#include "util/JXNodeClassW.h"

#include "platform/Utf.h"
#include "util/StrStoreWView.h"

#include <algorithm>
#include <new>
#include <string>
#include <string_view>

namespace {

// The cursor's line from the current character on; empty past the last line.
std::u16string_view restOfLine(FileStoreW &text)
{
    // The cursor counts lines from 1 and lineAt from 0. A line below 1 has to be caught first, as
    // 0 - 1 would wrap to a huge unsigned index.
    const SpecificLocationW &at = text.getCursor();
    const StrStoreW *line = at.line >= 1 ? text.lineAt(unsigned(at.line - 1)) : nullptr;
    const char16_t *p = text.cursorPointer();
    if (!line || !p)
        return {};
    // The view points into the line's own text, so it is good while that line stays unchanged;
    // copy what must outlive it.
    return {p, size_t(line->getString() + line->getStringLength() - p)};
}

// Moves the cursor count units on along its line.
void advance(FileStoreW &text, size_t count)
{
    // A column below 1 counts as 1, so advancing by 3 from column 0 or from column 1 both end at
    // column 4.
    const int column = std::max(text.getCursor().charLocation, 1);
    text.setCursor(0, column + int(count));
}

std::u16string lineNumberOf(FileStoreW &text)
{
    return utf8ToUtf16(std::to_string(std::max(text.getCursor().line, 1)));
}

std::u16string quoted(std::u16string_view s)
{
    return u"\"" + std::u16string(s) + u"\"";
}

constexpr char16_t kPrefix[] = u"JXNodeClassW::LoadNodeTree(): ";

}

ErrorStoreW *JXNodeClassW::errorStore() const
{
    const Rare *r = rareIfAny();
    return r ? r->errors.get() : nullptr;
}

// Drops the error store and leaves whatever else the node keeps in its Rare, such as attributes or
// lines.
void JXNodeClassW::dropErrors()
{
    if (Rare *r = rareIfAny())
        r->errors.reset();
}

void JXNodeClassW::SetError(int number, const char16_t *text)
{
    errors().addError(number, text);
}

void JXNodeClassW::AddErrorFrom(const ErrorStoreW &other)
{
    errors().addErrorFrom(other);
}

// Takes the plain pointer first, because moving child into appendChild empties it while the index
// still has to be stored in the node.
void JXNodeClassW::adoptChild(std::unique_ptr<JXNodeClassW> child)
{
    JXNodeClassW *added = child.get();
    added->parent_ = this;
    added->indexInParent_ = appendChild(std::move(child));
}

int JXNodeClassW::LoadNodeTree(FileStoreW &text, unsigned flags)
{
    if (flags & LoadAsChildren)
        return LoadNodeTreeAsChildren(text, flags);
    return loadNode(text, flags, 0);
}

// Reads sibling nodes until loadNode answers something other than 0. The normal end is therefore 2
// and not 0, and callers must take 2 as success. An end tag at this level (1) has no element to
// close and is recorded as an error like the negative results.
int JXNodeClassW::LoadNodeTreeAsChildren(FileStoreW &text, unsigned flags)
{
    flags &= ~LoadAsChildren;
    for (;;) {
        std::unique_ptr<JXNodeClassW> child;
        try {
            child = std::make_unique<JXNodeClassW>();
        } catch (const std::bad_alloc &) {
            return LoadNoChild;
        }
        const int result = child->loadNode(text, flags, 0);
        if (result == 0) {
            // Only the first node starts the text.
            flags &= ~LoadStartOfText;
            if (child->getKind() != KindDiscarded)
                adoptChild(std::move(child));
            continue;
        }
        if (result != 2) {
            if (const ErrorStoreW *e = child->errorStore())
                AddErrorFrom(*e);
            SetError(2004120702, u"LoadNodeTreeAsChildren(): error loading child");
        }
        return result;
    }
}

int JXNodeClassW::LoadFromFile(const char16_t *fileName, unsigned flags)
{
    FileStoreW store;
    // A file that cannot be read leaves no entry in the error store; the answer is the sole sign
    // of it.
    if (!fileName || store.loadFileEx(fileName, "rb", -1, FileStoreW::LoadDetectEncoding) != 1)
        return LoadCannotRead;
    return LoadNodeTree(store, flags | LoadStartOfText);
}

// Looks at what lies at the cursor in a fixed order: declaration, end of text, comment or CDATA,
// tag, plain text. Comments and CDATA must come before the tag branch, since they start with the
// same character and would otherwise be read as elements.
int JXNodeClassW::loadNode(FileStoreW &text, unsigned flags, int depth)
{
    dropErrors();
    if (flags & LoadStartOfText) {
        text.setCursor(1, 1);
        text.skipWhiteSpace();
        flags &= ~LoadStartOfText;
        if (text.matchText(u"<?xml", 0)) {
            const std::u16string_view line = restOfLine(text);
            // The match left the cursor in front of the five opening characters, so the search
            // starts behind them. With the closing mark at offset 19 the cursor moves on by 21,
            // just past it. A declaration that does not close on its own line fails the load.
            const size_t close = line.find(u"?>", 5);
            if (close == std::u16string_view::npos)
                return LoadOpenDeclaration;
            advance(text, close + 2);
            text.skipWhiteSpace();
        }
    }
    if (text.atEnd())
        return 2;

    // Two forms of the same flag: textFlag goes straight into textFlags_ for content over several
    // lines, setTextFlag is what SetText takes for content on one line. A new entry needs both.
    struct Marked {
        const char16_t *open;
        const char16_t *close;
        uint8_t textFlag;
        unsigned setTextFlag;
        int errorNumber;
        const char16_t *error;
        int result;
    };
    static constexpr Marked kMarked[] = {
        {u"<!--", u"-->", TextMarkup, 1, 2004120900, u"JXNodeClassW::LoadNodeTree(): missing '-->' after '<!--'",
         LoadOpenComment},
        {u"<![CDATA[", u"]]>", TextCdata, 8, 2004120901,
         u"JXNodeClassW::LoadNodeTree(): missing ']]>' after '<![CDATA['", LoadOpenCdata},
    };
    for (const Marked &m : kMarked) {
        if (!text.matchText(m.open, 2))
            continue;
        const std::u16string_view line = restOfLine(text);
        // Here the opening mark has been consumed, so offset 0 is the first character of the
        // content and close is also its length.
        const size_t close = line.find(m.close);
        if (close != std::u16string_view::npos) {
            const StrStoreExW content(std::u16string(line.substr(0, close)).c_str());
            SetText(&content, m.setTextFlag);
            advance(text, close + std::char_traits<char16_t>::length(m.close));
            return 0;
        }
        // The closing mark is not on this line, so the content goes into a line store. SetText is
        // not used on this path, which is why the flags are set by hand.
        FileStoreW &lines = SetLines();
        textFlags_ = m.textFlag;
        if (text.readLinesUntilText(&lines, m.close, 0) != 0) {
            SetError(m.errorNumber, m.error);
            return m.result;
        }
        return 0;
    }

    if (text.peekChar() == u'<') {
        // Peeks without consuming, as loadEndTag of the enclosing element expects to read the end
        // tag from its first character.
        if (text.peekNextChar(1) == u'/')
            return 1;
        StrStoreW token;
        text.readToken(token);
        text.readToken(token);
        // The name becomes attribute entry 0. The messages below rely on that when they use
        // getName() without a null check.
        AddAttribute(token.getString(), nullptr, 0);
        // The top node has depth 0, so 256 nested elements load and the 257th, at depth 256,
        // fails. Each level costs a frame of loadNode and one of loadElementContent.
        if (depth >= kMaxLoadDepth) {
            SetError(2026122901, (std::u16string(kPrefix) + u"elements nested deeper than " +
                                  utf8ToUtf16(std::to_string(kMaxLoadDepth)) + u" near/on line " + lineNumberOf(text))
                                     .c_str());
            return LoadTooDeep;
        }
        for (;;) {
            text.readToken(token);
            const std::u16string_view t = textView(token);
            if (t == u"/") {
                text.readToken(token);
                if (textView(token) != u">")
                    SetError(2004120703, (std::u16string(kPrefix) + u"missing '>' after '/' near/on line " +
                                          lineNumberOf(text))
                                             .c_str());
                return 0;
            }
            if (t == u">")
                return loadElementContent(text, flags, depth);
            // A copy, because token is about to be overwritten by the equals sign and then by the
            // value.
            StrStoreW name(token.getString());
            text.readToken(token);
            if (textView(token) != u"=") {
                SetError(2004120705, (std::u16string(kPrefix) + u"missing '=' for attribute " +
                                      quoted(textView(name)) + u" for tag " + quoted(getName()->view()) +
                                      u" near/on line " + lineNumberOf(text))
                                         .c_str());
                return LoadMissingEquals;
            }
            text.readToken(token);
            token.decodeEntities();
            AddAttribute(name.getString(), token.getString(), 0);
        }
    }

    // Text up to the next "<", over lines when it is not on this one.
    const bool keep = !(flags & LoadDiscardText);
    StrStoreExW inLine;
    // An answer of 1 means the next tag starts on this line. The text is read in either case, kept
    // or not, so that the cursor moves on to that tag.
    if (text.readUntilCharInLine(&inLine, u'<', 1) == 1) {
        if (keep) {
            inLine.decodeEntities();
            SetText(&inLine, 0);
        }
    } else if (keep) {
        text.readLinesUntilChar(&SetLines(), u'<', FileStoreW::AppendDecodeAll);
    } else {
        text.readLinesUntilChar(nullptr, u'<', 0);
    }
    // Set last, so that it replaces the kind from before. The node still answers 0, which keeps
    // the caller's loop going while it drops the node.
    if (!keep)
        kind_ = KindDiscarded;
    return 0;
}

// Reads children one level deeper until one of them meets the end tag, calling loadNode, which
// calls back here for nested elements. LoadStartOfText is already cleared from flags by then; a
// child that got it would rewind the text.
int JXNodeClassW::loadElementContent(FileStoreW &text, unsigned flags, int depth)
{
    for (;;) {
        auto child = std::make_unique<JXNodeClassW>();
        const int result = child->loadNode(text, flags, depth + 1);
        if (result == 0) {
            if (child->getKind() != KindDiscarded)
                adoptChild(std::move(child));
            continue;
        }
        // The child is destroyed at the end of this pass, so its errors have to be copied up now.
        if (const ErrorStoreW *e = child->errorStore())
            AddErrorFrom(*e);
        if (result == 1) {
            loadEndTag(text);
            // loadEndTag has no answer of its own and reports through the error store. loadNode
            // emptied that store when it began this element, so an error found in it concerns this
            // element.
            return errorStore() && errorStore()->hasError() ? LoadBadEndTag : 0;
        }
        if (result == 2) {
            SetError(2004120704, (std::u16string(kPrefix) + u"ran into end of file before end tag for " +
                                  quoted(getName()->view()) + u".")
                                     .c_str());
            return LoadEndOfText;
        }
        // What a failed child read before it failed stays in the tree.
        if (child->childCount())
            adoptChild(std::move(child));
        // Each enclosing level adds this message in front, so the cause itself lies deepest in the
        // store.
        SetError(2002071604, u"JXNodeClassW::LoadNodeTree(): failed for a child node");
        return LoadChildFailed;
    }
}

// Expects four tokens, the bracket, the slash, the name and the closing bracket, and stops at the
// first that differs.
void JXNodeClassW::loadEndTag(FileStoreW &text)
{
    StrStoreW token;
    text.readToken(token);
    if (textView(token) != u"<") {
        SetError(2002071600, u"JXNodeClassW::LoadNodeTree(): '<' for end tag not found where expected");
        return;
    }
    text.readToken(token);
    if (textView(token) != u"/") {
        SetError(2002071601, u"JXNodeClassW::LoadNodeTree(): '/' for end tag not found where expected");
        return;
    }
    text.readToken(token);
    // Compared exactly, case included, and with the innermost open element alone: with b open
    // inside a, an end tag for a fails here.
    if (textView(token) != getName()->view()) {
        SetError(2002071602, (std::u16string(kPrefix) + u"found misplaced end tag for " + quoted(textView(token)) +
                              u" near/on line " + lineNumberOf(text) + u" - end tag for " +
                              quoted(getName()->view()) + u" should come first")
                                 .c_str());
        return;
    }
    text.readToken(token);
    if (textView(token) != u">")
        SetError(2002071603, u"JXNodeClassW::LoadNodeTree(): '>' for end tag not found where expected");
}
