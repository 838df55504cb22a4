/*
 * Scans text for tags while holding one loaded line, a position in it and the last tag found. A
 * scan walks that line from the position, loads the neighbouring line when it runs out, and on
 * success leaves the tag's columns, name and flags behind with the position set for a following
 * scan. The backward walk also carries quote and comment state from call to call, so a walk should
 * have an object of its own.
 */
#include "editor/search/JXFindTagClass.h"

#include <algorithm>

namespace {

// "h1" and "svg:g" are read whole; a blank, "/", ">" or "-" ends the name.
bool isNameChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u':' ||
           c >= 0xC0;
}

// Stricter than isNameChar: a digit or ":" cannot open a tag, so the "<" in "a <3" is passed over.
bool isLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c >= 0xC0;
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// A "/" before the ">" at p, white space between them ignored.
bool slashBefore(const std::u16string &text, int p)
{
    // The first character that is not blank decides: true for "<br / >", false for "<a/b>".
    for (int i = p - 1; i >= 0; --i) {
        if (isBlank(text[size_t(i)]))
            continue;
        return text[size_t(i)] == u'/';
    }
    return false;
}

}

JXFindTagClass::JXFindTagClass(const TagScanLines &lines, int line, int column)
    : lines_(lines), line_(line), pos_(std::max(0, column))
{
    load(line);
}

bool JXFindTagClass::load(int line)
{
    // A line out of range clears LineLoaded, and the scans then answer false until setPosition
    // loads a valid line. line_ keeps its old value.
    if (line < 0 || line >= lines_.lineCount()) {
        flags_ &= ~LineLoaded;
        text_.clear();
        return false;
    }
    text_ = lines_.line(line);
    line_ = line;
    flags_ |= LineLoaded;
    return true;
}

void JXFindTagClass::readName(int at)
{
    const int length = int(text_.size());
    // A "<" that ends its line gives a start equal to the length, and so an empty name. nameEnd_
    // is one past the last character.
    nameStart_ = std::min(at, length);
    int end = nameStart_;
    while (end < length && isNameChar(text_[size_t(end)]))
        ++end;
    nameEnd_ = end;
    name_ = text_.substr(size_t(nameStart_), size_t(end - nameStart_));
}

void JXFindTagClass::setPosition(int line, int column)
{
    load(line);
    // A column past the end is allowed: the backward scans clamp it to the last character, the
    // forward ones go on to the next line.
    pos_ = std::max(0, column);
}

bool JXFindTagClass::findTagAtCaret(int variant)
{
    if (!(flags_ & LineLoaded))
        return false;
    flags_ &= ~(EndTag | EmptyElementTag);
    // An empty line gives -1, which skips the inner loop and moves to the line above.
    int p = std::min(pos_, int(text_.size()) - 1);
    while (true) {
        for (; p >= 0; --p) {
            const char16_t c = text_[size_t(p)];
            if (variant == 1 && c == u'>')
                return false;
            // "a < b", "<!--" and "<?" do not stop the scan, because neither a letter nor "/"
            // follows the "<".
            if (c == u'<' && size_t(p) + 1 < text_.size() &&
                (isLetter(text_[size_t(p) + 1]) || text_[size_t(p) + 1] == u'/')) {
                tagStart_ = p;
                const bool end = text_[size_t(p) + 1] == u'/';
                if (end)
                    flags_ |= EndTag;
                readName(p + (end ? 2 : 1));
                // Left on the "<" so that a following findTagEnd starts inside this very tag.
                pos_ = p;
                return true;
            }
        }
        if (line_ == 0 || !load(line_ - 1))
            return false;
        p = int(text_.size()) - 1;
    }
}

bool JXFindTagClass::findTagEnd()
{
    if (!(flags_ & LineLoaded))
        return false;
    // Declared outside the line loop, so a quoted value may run over several lines. In title="a >
    // b" the inner ">" is passed over.
    char16_t quote = 0;
    int p = pos_;
    while (true) {
        for (; p < int(text_.size()); ++p) {
            const char16_t c = text_[size_t(p)];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'>') {
                // The column belongs to line_, which may by now be below the line the tag starts
                // on.
                tagEnd_ = p;
                pos_ = p;
                if (slashBefore(text_, p))
                    flags_ |= EmptyElementTag;
                return true;
            }
        }
        if (!load(line_ + 1))
            return false;
        p = 0;
    }
}

bool JXFindTagClass::findPreviousTag()
{
    if (!(flags_ & LineLoaded))
        return false;
    flags_ &= ~(EndTag | EmptyElementTag);
    int p = std::min(pos_, int(text_.size()) - 1);
    while (true) {
        for (; p >= 0; --p) {
            const char16_t c = text_[size_t(p)];
            // Nothing counts until the "<!--" that opens the comment. The state is a field because
            // that may be many lines up.
            if (inComment_) {
                if (c == u'<' && text_.compare(size_t(p), 4, u"<!--") == 0)
                    inComment_ = false;
                continue;
            }
            // Going backwards, the closing quote is met first and opens the skipped part. In <a
            // title="x>y"> the inner ">" is therefore not taken for a tag's end.
            if (insideTag_ && quote_) {
                if (c == quote_)
                    quote_ = 0;
                continue;
            }
            if (insideTag_ && (c == u'"' || c == u'\'')) {
                quote_ = c;
                continue;
            }
            // Tested before the plain ">" below, which would otherwise treat the end of the
            // comment as the end of a tag.
            if (c == u'>' && p >= 2 && text_[size_t(p) - 1] == u'-' && text_[size_t(p) - 2] == u'-' && !quote_) {
                // A comment's tags are text: passed over whole.
                inComment_ = true;
                insideTag_ = false;
                continue;
            }
            if (c == u'>') {
                insideTag_ = true;
                // The "/" is seen at the ">" but matters only at the "<", perhaps lines above, so
                // it is held until then.
                pendingEmpty_ = slashBefore(text_, p);
                continue;
            }
            if (c != u'<')
                continue;
            const bool end = size_t(p) + 1 < text_.size() && text_[size_t(p) + 1] == u'/';
            readName(p + (end ? 2 : 1));
            const bool empty = pendingEmpty_;
            insideTag_ = false;
            quote_ = 0;
            pendingEmpty_ = false;
            // Passes over "<!DOCTYPE" and a bare "<"; the tag state has been reset by then, so the
            // walk goes on clean.
            if (!end && name_.empty())
                continue;
            tagStart_ = p;
            flags_ |= end ? EndTag : (empty ? EmptyElementTag : 0);
            // One before the "<", so the next call cannot find this tag again. At column 0 this is
            // -1, which sends that call to the line above.
            pos_ = p - 1;
            return true;
        }
        if (line_ == 0 || !load(line_ - 1))
            return false;
        p = int(text_.size()) - 1;
    }
}

bool JXFindTagClass::findNextTag()
{
    if (!(flags_ & LineLoaded))
        return false;
    flags_ &= ~(EndTag | EmptyElementTag);
    int p = pos_;
    while (true) {
        for (; p < int(text_.size()); ++p) {
            if (text_[size_t(p)] != u'<')
                continue;
            const bool end = size_t(p) + 1 < text_.size() && text_[size_t(p) + 1] == u'/';
            tagStart_ = p;
            if (end)
                flags_ |= EndTag;
            readName(p + (end ? 2 : 1));
            // Past the "<" even when the name is empty, so repeated calls move on: in "a << b" the
            // first call stops at column 2, the second at column 3.
            pos_ = nameEnd_;
            return true;
        }
        if (!load(line_ + 1))
            return false;
        p = 0;
    }
}
