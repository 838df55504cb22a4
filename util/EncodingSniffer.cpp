/*
 * Finds a text's encoding from its raw bytes, by declaration or by byte pattern.
 * prescanMetaCharset runs a Prescan, whose methods share one read position: run recognises the
 * markup at it, meta and nextAttribute move it through a tag, and value reads what follows "=".
 * Labels found there go through prescanLabel to declaredCodePage, which filters the name table's
 * answer. Running out of bytes inside a tag sets ended_, which run checks after every tag to tell
 * "stop" from "nothing found here". isUtf8WithMultiByteSequence is independent of the scan.
 */
#include "util/EncodingSniffer.h"

#include "platform/AnsiCodePage.h"
#include "util/CharsetNames.h"

#include <string>

namespace {

bool isAsciiSpace(char c)
{
    return c == 0x09 || c == 0x0A || c == 0x0C || c == 0x0D || c == 0x20;
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

// The position must not lie past the end, as the unsigned subtraction would wrap. With ignoreCase
// only the text is lowered, so the prefix must be lower case already.
bool startsWithAt(std::string_view text, size_t at, std::string_view prefix, bool ignoreCase)
{
    if (text.size() - at < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = ignoreCase ? asciiLower(text[at + i]) : text[at + i];
        if (c != prefix[i])
            return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A charset label as the prescan takes it. x-user-defined is not a code page
// of ours, but a browser reads a page that declares it as windows-1252.
int prescanLabel(std::string_view label)
{
    // The comparison is case-sensitive, which suffices because nextAttribute delivers values in
    // lower case.
    return trimmed(label) == "x-user-defined" ? 1252 : declaredCodePage(label);
}

// The charset of a content value ("text/html; charset=..."), values already
// in lower case: the first "charset" followed by "=" counts, its value quoted
// or running to white space or ";".
int contentCharset(std::string_view value)
{
    size_t from = 0;
    for (;;) {
        size_t key = value.find("charset", from);
        if (key == std::string_view::npos)
            return -1;
        size_t i = key + 7;
        while (i < value.size() && isAsciiSpace(value[i]))
            ++i;
        // A "charset" without "=" is skipped and the search resumes behind it: in "charset
        // charset=utf-8" the first hit stops at index 8 on "c", and the second one counts.
        if (i >= value.size() || value[i] != '=') {
            from = i;
            continue;
        }
        ++i;
        while (i < value.size() && isAsciiSpace(value[i]))
            ++i;
        if (i >= value.size())
            return -1;
        const char c = value[i];
        if (c == '"' || c == '\'') {
            // An opening quote that is never closed gives no charset, rather than the rest of the
            // value.
            size_t close = value.find(c, i + 1);
            return close == std::string_view::npos ? -1 : prescanLabel(value.substr(i + 1, close - i - 1));
        }
        size_t end = i;
        while (end < value.size() && !isAsciiSpace(value[end]) && value[end] != ';')
            ++end;
        return prescanLabel(value.substr(i, end - i));
    }
}

struct Attribute {
    std::string name;
    std::string value;
};

// The byte walk of the prescan. Running out of bytes anywhere inside a tag
// ends the whole scan without an answer, as a browser's prescan ends.
class Prescan {
public:
    explicit Prescan(std::string_view bytes) : b_(bytes) {}

    // Each branch leaves pos_ on the last byte it consumed, normally the ">", because the loop's
    // own increment steps past it.
    int run()
    {
        for (; pos_ < b_.size(); ++pos_) {
            if (startsWithAt(b_, pos_, "<!--", false)) {
                // The dashes of "<!--" may be those of "-->": "<!-->" is a
                // whole comment.
                size_t close = b_.find("-->", pos_ + 2);
                if (close == std::string_view::npos)
                    return -1;
                pos_ = close + 2;
            } else if (startsWithAt(b_, pos_, "<meta", true) && pos_ + 5 < b_.size() &&
                       (isAsciiSpace(b_[pos_ + 5]) || b_[pos_ + 5] == '/')) {
                // The byte after "<meta" had to be white space or "/", so "<metadata" is handled
                // as an ordinary tag below.
                pos_ += 5;
                int found = meta();
                if (ended_)
                    return -1;
                if (found >= 0)
                    return found;
            } else if (b_[pos_] == '<' && pos_ + 1 < b_.size() &&
                       (isAsciiLetter(b_[pos_ + 1]) ||
                        (b_[pos_ + 1] == '/' && pos_ + 2 < b_.size() && isAsciiLetter(b_[pos_ + 2])))) {
                while (pos_ < b_.size() && !isAsciiSpace(b_[pos_]) && b_[pos_] != '>')
                    ++pos_;
                if (pos_ >= b_.size())
                    return -1;
                // Attributes are parsed even though they are discarded: a ">" or a "<meta" inside
                // a quoted value must neither end the tag nor be taken for markup.
                Attribute ignored;
                while (nextAttribute(ignored)) {
                }
                if (ended_)
                    return -1;
            } else if (startsWithAt(b_, pos_, "<!", false) || startsWithAt(b_, pos_, "</", false) ||
                       startsWithAt(b_, pos_, "<?", false)) {
                size_t close = b_.find('>', pos_ + 1);
                if (close == std::string_view::npos)
                    return -1;
                pos_ = close;
            }
        }
        return -1;
    }

private:
    // The attributes of one meta element; the code page it declares, or -1
    // when it declares none the scan accepts.
    int meta()
    {
        // Only the first of each name counts; the others change nothing.
        bool seenHttpEquiv = false, seenContent = false, seenCharset = false;
        bool gotPragma = false;
        // Unset means no charset yet, Yes one from content that also needs the http-equiv
        // attribute, No one from the charset attribute, which stands alone. The decision waits
        // until the tag's end because attributes come in any order.
        enum { Unset, No, Yes } needPragma = Unset;
        int charset = -1;
        Attribute a;
        while (nextAttribute(a)) {
            if (a.name == "http-equiv" && !seenHttpEquiv) {
                seenHttpEquiv = true;
                if (a.value == "content-type")
                    gotPragma = true;
            } else if (a.name == "content" && !seenContent) {
                seenContent = true;
                int found = contentCharset(a.value);
                if (found >= 0 && needPragma == Unset) {
                    charset = found;
                    needPragma = Yes;
                }
            } else if (a.name == "charset" && !seenCharset) {
                seenCharset = true;
                // This overrides a charset from content, whichever comes first. An unknown name
                // stores -1 with No, so a later content attribute cannot replace it.
                charset = prescanLabel(a.value);
                needPragma = No;
            }
        }
        if (ended_ || needPragma == Unset || (needPragma == Yes && !gotPragma))
            return -1;
        return charset;
    }

    // Tests the position and records the end in one step; ended_ is never reset, so the scan
    // cannot resume.
    bool outOfBytes()
    {
        if (pos_ < b_.size())
            return false;
        ended_ = true;
        return true;
    }

    // One attribute at pos_, names and values in lower case; false at the
    // tag's end or when the bytes ran out (ended_).
    bool nextAttribute(Attribute &a)
    {
        a.name.clear();
        a.value.clear();
        while (pos_ < b_.size() && (isAsciiSpace(b_[pos_]) || b_[pos_] == '/'))
            ++pos_;
        if (outOfBytes() || b_[pos_] == '>')
            return false;
        for (;; ++pos_) {
            if (outOfBytes())
                return false;
            const char c = b_[pos_];
            // A "=" that opens a name belongs to it: "=a=b" gives the name "=a" and the value "b".
            if (c == '=' && !a.name.empty()) {
                ++pos_;
                return value(a);
            }
            if (isAsciiSpace(c))
                break;
            if (c == '/' || c == '>')
                return true;
            a.name += asciiLower(c);
        }
        while (pos_ < b_.size() && isAsciiSpace(b_[pos_]))
            ++pos_;
        if (outOfBytes())
            return false;
        // White space followed by something other than "=" means an attribute without a value;
        // pos_ already stands on what comes next.
        if (b_[pos_] != '=')
            return true;
        ++pos_;
        return value(a);
    }

    // Expects pos_ just behind the "=". A quoted value ends past its closing quote, an unquoted
    // one on the white space or ">", which is left for the next call. "/" does not end an unquoted
    // value, so "charset=utf-8/>" yields "utf-8/".
    bool value(Attribute &a)
    {
        while (pos_ < b_.size() && isAsciiSpace(b_[pos_]))
            ++pos_;
        if (outOfBytes())
            return false;
        const char quote = b_[pos_];
        if (quote == '"' || quote == '\'') {
            for (++pos_;; ++pos_) {
                if (outOfBytes())
                    return false;
                if (b_[pos_] == quote) {
                    ++pos_;
                    return true;
                }
                a.value += asciiLower(b_[pos_]);
            }
        }
        for (;; ++pos_) {
            if (outOfBytes())
                return false;
            const char c = b_[pos_];
            if (isAsciiSpace(c) || c == '>')
                return true;
            a.value += asciiLower(c);
        }
    }

    std::string_view b_;
    size_t pos_ = 0;
    bool ended_ = false;
};

}

int declaredCodePage(std::string_view name)
{
    name = trimmed(name);
    if (name.empty())
        return -1;
    const int codePage = charsetNameToCodePage(ansiToWide(name).c_str());
    // These are the UTF-16 and UTF-32 code pages in both byte orders.
    switch (codePage) {
    case 1200:
    case 1201:
    case 12000:
    case 12001:
        return -1;
    default:
        return codePage;
    }
}

int prescanMetaCharset(std::string_view bytes)
{
    return Prescan(bytes).run();
}

bool isUtf8WithMultiByteSequence(std::string_view bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.data());
    const size_t n = bytes.size();
    bool multiByte = false;
    for (size_t i = 0; i < n;) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte fixes the length and the range of the second byte,
        // which is where overlong forms, surrogates and values past U+10FFFF
        // show.
        size_t length;
        // The default range is that of any continuation byte; four lead bytes narrow it. E0 80
        // would be overlong, ED A0 starts a surrogate and F4 90 would be U+110000, so each fails
        // on its second byte. C0 and C1 could only start overlong forms and match no branch.
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // The length test comes first to keep b[i + 1] inside the buffer. A sequence cut off at
        // the end of the bytes therefore makes the whole answer false.
        if (n - i < length || b[i + 1] < low || b[i + 1] > high)
            return false;
        for (size_t k = 2; k < length; ++k)
            if ((b[i + k] & 0xC0) != 0x80)
                return false;
        multiByte = true;
        i += length;
    }
    return multiByte;
}
