/*
 * Holds INI data as an ordered list of sections, each with an ordered list of values, and converts
 * it from and to bytes. The lists keep order and spelling, while indexes from case-folded names to
 * list positions serve the lookups, so a change to a list must be matched in its index. parse
 * decodes the bytes, splits lines and undoes quoting; serialize writes UTF-8 and quotes what parse
 * would otherwise read differently. Comments and blank lines are not stored, so they do not
 * survive a parse followed by serialize. Integer and boolean access is layered on the string
 * functions.
 */
#include "platform/IniFile.h"

#include "platform/AnsiCodePage.h"
#include "platform/CharClass.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "platform/Utf.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Counts all control characters as blank along with the space, but not wider Unicode spaces such
// as U+00A0.
bool isBlank(char16_t c)
{
    return c <= u' ';
}

std::u16string_view trimmed(std::u16string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Joins byte pairs by hand, independent of the machine's byte order: 41 00 is "A" in
// little-endian. An odd last byte is dropped.
std::u16string decodeUtf16(std::string_view bytes, bool bigEndian)
{
    std::u16string out;
    out.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        unsigned char a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        out.push_back(bigEndian ? char16_t(a << 8 | b) : char16_t(b << 8 | a));
    }
    return out;
}

std::u16string decode(std::string_view bytes)
{
    // Cutting before decoding bounds the work. The cut is silent here; parse compares the size
    // itself to report it.
    if (bytes.size() > IniFile::kMaxFileBytes)
        bytes = bytes.substr(0, IniFile::kMaxFileBytes);
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return utf8ToUtf16(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE"))
        return decodeUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return decodeUtf16(bytes.substr(2), true);
    std::u16string text = utf8ToUtf16(bytes);
    // Valid UTF-8 survives the round trip; anything else is taken as a file
    // of the Windows version, written in the ANSI code page.
    if (utf16ToUtf8(text) != bytes)
        return ansiToWide(bytes);
    return text;
}

// Tells whether parse would change the text if it stood bare. Blanks at the ends would be trimmed,
// a leading quote would start a quoted text, and in a name a leading ";" or "[" could turn the
// line into a comment or a header.
bool needsQuotes(std::u16string_view s, bool isName)
{
    if (s.empty())
        return false;
    if (isBlank(s.front()) || isBlank(s.back()) || s.front() == u'"')
        return true;
    if (isName && (s.front() == u';' || s.front() == u'['))
        return true;
    // A raw line break would split the entry in two, and a bare "=" would end a name early. In a
    // value "=" is harmless because parse splits at the first one.
    for (char16_t c : s)
        if (c < 0x20 || c == 0x7F || (isName && c == u'='))
            return true;
    return false;
}

void appendQuoted(std::u16string &out, std::u16string_view s, bool isName)
{
    if (!needsQuotes(s, isName)) {
        out += s;
        return;
    }
    static const char16_t hex[] = u"0123456789ABCDEF";
    out += u'"';
    for (char16_t c : s) {
        switch (c) {
        case u'\\': out += u"\\\\"; break;
        case u'"': out += u"\\\""; break;
        case u'\n': out += u"\\n"; break;
        case u'\r': out += u"\\r"; break;
        case u'\t': out += u"\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += u"\\u";
                for (int shift = 12; shift >= 0; shift -= 4)
                    out += hex[(c >> shift) & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += u'"';
}

// Reads a quoted text at the start of s; answers the text and how many units
// it took, or nullopt when s does not start with a well-formed quoted text.
std::optional<std::u16string> unquotePrefix(std::u16string_view s, size_t &used)
{
    if (s.empty() || s.front() != u'"')
        return std::nullopt;
    std::u16string out;
    for (size_t i = 1; i < s.size(); ++i) {
        char16_t c = s[i];
        if (c == u'"') {
            // Set only on success and counts both quotes, so the caller can look at what follows
            // the quoted text.
            used = i + 1;
            return out;
        }
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i == s.size())
            return std::nullopt;
        switch (s[i]) {
        case u'\\': out += u'\\'; break;
        case u'"': out += u'"'; break;
        case u'n': out += u'\n'; break;
        case u'r': out += u'\r'; break;
        case u't': out += u'\t'; break;
        case u'u': {
            // i stands on the "u", so the last of the four digits is at i + 4 and must still lie
            // inside the text.
            if (i + 4 >= s.size())
                return std::nullopt;
            int v = 0;
            for (size_t k = 1; k <= 4; ++k) {
                int d = hexDigitValue(s[i + k]);
                if (d < 0)
                    return std::nullopt;
                v = v << 4 | d;
            }
            out += char16_t(v);
            i += 4;
            break;
        }
        default:
            // An unknown escape refuses the whole text instead of dropping the backslash; unquoted
            // relies on this to leave a path like the one below untouched.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// A whole text in quotes is unquoted; anything else (a Windows path such as
// "C:\x" in quotes included) is taken as it stands.
std::u16string unquoted(std::u16string_view s)
{
    // The closing quote must be the last unit: "a" followed by more text is kept literally, quotes
    // included.
    size_t used = 0;
    if (auto q = unquotePrefix(s, used); q && used == s.size())
        return std::move(*q);
    return std::u16string(s);
}

// Both arguments must already be folded. The separator has to follow the prefix directly, so
// "foobar" does not count as lying below "foo", nor does "foo" itself.
bool startsWithFolded(std::u16string_view foldedText, std::u16string_view foldedPrefix)
{
    return foldedText.size() > foldedPrefix.size() && foldedText.starts_with(foldedPrefix) &&
           foldedText[foldedPrefix.size()] == IniFile::kSubsectionSeparator;
}

}

// Folds unit by unit, so the key is as long as the name; subsectionNames depends on this when it
// applies positions from the key to the original spelling.
std::u16string foldedName(std::u16string_view name)
{
    std::u16string key(name);
    for (char16_t &c : key)
        c = foldCaseW(c);
    return key;
}

// Accepts leading blanks, one sign, and then decimal digits or hexadecimal digits after "$" or
// "0x". Nothing is clamped: a number out of range gives nullopt.
std::optional<int> textToInteger(std::u16string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    if (text.starts_with(u"$"))
        text.remove_prefix(1);
    else if (text.starts_with(u"0x") || text.starts_with(u"0X"))
        text.remove_prefix(2);
    else {
        // Requires a digit right after the sign, so a second sign as in "--5" is refused before
        // parseInteger sees it.
        if (text.empty() || text.front() < u'0' || text.front() > u'9')
            return std::nullopt;
        auto v = parseInteger(text);
        if (!v)
            return std::nullopt;
        // The range is tested after the sign is applied, which lets -2147483648 through although
        // 2147483648 is too large.
        long long n = negative ? -*v : *v;
        if (n < INT32_MIN || n > INT32_MAX)
            return std::nullopt;
        return int(n);
    }
    // Eight hexadecimal digits fill the 32 bits exactly; more would push the first ones out.
    // Leading zeros count towards the eight.
    if (text.empty() || text.size() > 8)
        return std::nullopt;
    uint32_t bits = 0;
    for (char16_t c : text) {
        int d = hexDigitValue(c);
        if (d < 0)
            return std::nullopt;
        bits = bits << 4 | uint32_t(d);
    }
    // Hexadecimal input is a bit pattern, not a range-checked number: "$FFFFFFFF" gives -1 and
    // "-$10" gives -16.
    if (negative)
        bits = 0u - bits;
    return int(int32_t(bits));
}

void IniFile::clear()
{
    sections_.clear();
    index_.clear();
}

// Looks for raw control characters other than tab and line breaks. serialize writes such
// characters as escapes, so its own output does not contain them. Only the part that decode keeps,
// up to kMaxFileBytes, is examined.
bool IniFile::isDamaged(std::string_view bytes)
{
    for (char16_t c : decode(bytes))
        if ((c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || c == 0x7F)
            return true;
    return false;
}

// Replaces the old content. False means that a size limit left something out, and what was read up
// to then stays available; lines that make no sense are skipped without affecting the result.
bool IniFile::parse(std::string_view bytes)
{
    clear();
    bool complete = bytes.size() <= kMaxFileBytes;
    std::u16string text = decode(bytes);
    size_t items = 0;
    // Points into sections_, whose growth may move the elements. That is sound because only a
    // header adds a section here, and it sets the pointer anew.
    Section *current = nullptr;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of(u"\r\n", pos);
        if (end == std::u16string::npos)
            end = text.size();
        std::u16string_view line(text.data() + pos, end - pos);
        pos = end;
        // Takes CR, LF or CR LF as one line break, so files from different systems read alike.
        if (pos < text.size() && text[pos] == u'\r')
            ++pos;
        if (pos < text.size() && text[pos] == u'\n')
            ++pos;
        // Measured before trimming, so blanks count too. Only this line is lost; reading goes on
        // with the next.
        if (line.size() > kMaxLineUnits) {
            complete = false;
            continue;
        }
        line = trimmed(line);
        if (line.empty() || line.front() == u';')
            continue;
        // Sections and values share one budget. Blank lines and comments have been passed over
        // already and do not use it up.
        if (items >= kMaxItems) {
            complete = false;
            break;
        }
        if (line.front() == u'[' && line.back() == u']' && line.size() >= 2) {
            std::u16string name = unquoted(line.substr(1, line.size() - 2));
            // Must be asked before obtain creates the section. A repeated header continues the
            // earlier section and costs no item.
            bool fresh = !find(name);
            current = &obtain(name);
            items += fresh;
            continue;
        }
        // Entries ahead of the first header belong to no section and are dropped.
        if (!current)
            continue;
        std::u16string name;
        std::u16string_view rest;
        size_t used = 0;
        auto q = unquotePrefix(line, used);
        // A quoted name counts only when "=" follows it, which allows "=" inside: "a=b"=c has the
        // name a=b. Otherwise the line is split at its first "=". In both cases rest begins with
        // the "=" that is removed below.
        if (q && trimmed(line.substr(used)).starts_with(u'=')) {
            name = std::move(*q);
            rest = trimmed(line.substr(used));
        } else {
            size_t eq = line.find(u'=');
            if (eq == std::u16string_view::npos)
                continue;
            name = std::u16string(trimmed(line.substr(0, eq)));
            rest = line.substr(eq);
        }
        std::u16string key = foldedName(name);
        // The first of several equal names wins, compared without regard to case.
        if (current->index.count(key))
            continue;
        // The position is taken before the value is appended, so it is the index the new value
        // will have.
        current->index.emplace(std::move(key), current->values.size());
        current->values.push_back({std::move(name), unquoted(trimmed(rest.substr(1)))});
        ++items;
    }
    return complete;
}

// Names and values go through different quoting rules: a name containing "=" is quoted, a value
// containing it is not. Sections are separated by one blank line.
std::string IniFile::serialize() const
{
    std::u16string out;
    for (const Section &s : sections_) {
        if (!out.empty())
            out += u'\n';
        out += u'[';
        appendQuoted(out, s.name, false);
        out += u"]\n";
        for (const Value &v : s.values) {
            appendQuoted(out, v.name, true);
            out += u'=';
            appendQuoted(out, v.text, false);
            out += u'\n';
        }
    }
    return utf16ToUtf8(out);
}

// The pointer stays valid only until sections_ changes.
const IniFile::Section *IniFile::find(std::u16string_view section) const
{
    auto it = index_.find(foldedName(section));
    return it == index_.end() ? nullptr : &sections_[it->second];
}

// Finds the section or appends an empty one; an existing section keeps its first spelling. The
// reference may dangle once another section is added or erased.
IniFile::Section &IniFile::obtain(std::u16string_view section)
{
    std::u16string key = foldedName(section);
    auto it = index_.find(key);
    if (it != index_.end())
        return sections_[it->second];
    index_.emplace(std::move(key), sections_.size());
    sections_.push_back({std::u16string(section), {}, {}});
    return sections_.back();
}

// Needed after an erase, since the sections behind the gap have moved to lower positions.
void IniFile::reindexSections()
{
    index_.clear();
    for (size_t i = 0; i < sections_.size(); ++i)
        index_.emplace(foldedName(sections_[i].name), i);
}

bool IniFile::sectionExists(std::u16string_view section) const
{
    return find(section) != nullptr;
}

// Also true for a parent that has no header of its own but has subsections; finding those means
// scanning the whole index.
bool IniFile::sectionTreeExists(std::u16string_view section) const
{
    if (find(section))
        return true;
    std::u16string key = foldedName(section);
    for (const auto &entry : index_)
        if (startsWithFolded(entry.first, key))
            return true;
    return false;
}

bool IniFile::valueExists(std::u16string_view section, std::u16string_view name) const
{
    return findValue(section, name) != nullptr;
}

// Null means the value is missing, which differs from a pointer to an empty text. The pointer
// refers to the stored text, so a later change may invalidate it.
const std::u16string *IniFile::findValue(std::u16string_view section, std::u16string_view name) const
{
    const Section *s = find(section);
    if (!s)
        return nullptr;
    auto it = s->index.find(foldedName(name));
    return it == s->index.end() ? nullptr : &s->values[it->second].text;
}

std::u16string IniFile::readString(std::u16string_view section, std::u16string_view name,
                                   std::u16string_view defaultValue) const
{
    const std::u16string *v = findValue(section, name);
    return v ? *v : std::u16string(defaultValue);
}

int IniFile::readInteger(std::u16string_view section, std::u16string_view name, int defaultValue) const
{
    const std::u16string *v = findValue(section, name);
    if (!v)
        return defaultValue;
    // Text that is not an integer is treated like a missing value and gives the default.
    return textToInteger(*v).value_or(defaultValue);
}

// Any nonzero integer is true. A word such as "yes" is no integer and therefore yields the
// default.
bool IniFile::readBool(std::u16string_view section, std::u16string_view name, bool defaultValue) const
{
    return readInteger(section, name, defaultValue ? 1 : 0) != 0;
}

// Creates the section when needed. An existing value keeps its place and the spelling of its name;
// only the text changes.
void IniFile::writeString(std::u16string_view section, std::u16string_view name, std::u16string_view value)
{
    Section &s = obtain(section);
    std::u16string key = foldedName(name);
    auto it = s.index.find(key);
    if (it != s.index.end()) {
        s.values[it->second].text.assign(value);
        return;
    }
    s.index.emplace(std::move(key), s.values.size());
    s.values.push_back({std::u16string(name), std::u16string(value)});
}

void IniFile::writeInteger(std::u16string_view section, std::u16string_view name, int value)
{
    writeString(section, name, decimalText(value));
}

void IniFile::writeBool(std::u16string_view section, std::u16string_view name, bool value)
{
    writeString(section, name, value ? u"1" : u"0");
}

void IniFile::addSection(std::u16string_view section)
{
    obtain(section);
}

// Names are compared folded, and the remaining sections keep their order.
void IniFile::eraseSection(std::u16string_view section, bool withSubsections)
{
    std::u16string key = foldedName(section);
    size_t before = sections_.size();
    std::erase_if(sections_, [&](const Section &s) {
        std::u16string k = foldedName(s.name);
        return k == key || (withSubsections && startsWithFolded(k, key));
    });
    if (sections_.size() != before)
        reindexSections();
}

void IniFile::deleteValue(std::u16string_view section, std::u16string_view name)
{
    auto it = index_.find(foldedName(section));
    if (it == index_.end())
        return;
    Section &s = sections_[it->second];
    auto v = s.index.find(foldedName(name));
    if (v == s.index.end())
        return;
    // Values behind the erased one move down by one, so their stored positions are stale and the
    // section's index is built again.
    s.values.erase(s.values.begin() + std::ptrdiff_t(v->second));
    s.index.clear();
    for (size_t i = 0; i < s.values.size(); ++i)
        s.index.emplace(foldedName(s.values[i].name), i);
}

std::vector<std::u16string> IniFile::sectionNames() const
{
    std::vector<std::u16string> names;
    names.reserve(sections_.size());
    for (const Section &s : sections_)
        names.push_back(s.name);
    return names;
}

std::vector<std::u16string> IniFile::valueNames(std::u16string_view section) const
{
    std::vector<std::u16string> names;
    if (const Section *s = find(section))
        for (const Value &v : s->values)
            names.push_back(v.name);
    return names;
}

// Lists the next level below prefix, each child once, in file order and in its first spelling. The
// prefix should include its closing separator. With "/" standing for the separator, prefix "A/"
// and the sections "a/b" and "a/b/c" give just "b", even where only the deeper section exists.
std::vector<std::u16string> IniFile::subsectionNames(std::u16string_view prefix) const
{
    std::u16string key = foldedName(prefix);
    std::vector<std::u16string> names;
    std::unordered_set<std::u16string> seen;
    for (const Section &s : sections_) {
        std::u16string k = foldedName(s.name);
        if (k.size() <= key.size() || !k.starts_with(key))
            continue;
        size_t end = k.find(kSubsectionSeparator, key.size());
        size_t n = (end == std::u16string::npos ? k.size() : end) - key.size();
        std::u16string child = k.substr(key.size(), n);
        // The child is empty when the separator comes right after the prefix, as happens when the
        // prefix is given without it.
        if (child.empty() || !seen.insert(std::move(child)).second)
            continue;
        // Positions found in the folded key are applied to the original name, which works because
        // both have the same length.
        names.push_back(s.name.substr(key.size(), n));
    }
    return names;
}
