/*
 * Reads the line-based language of the sources into config_, with references left as keys.
 * readFile decodes a file and readText cuts it into lines; after that statements arrive through
 * nextLine, which moves next_ forward, sets pending lines aside and splits the rest into tokens.
 * readBlock takes the lines of a block up to its 'end' and passes them to readRecordLine or
 * readConfigBlock, and readTextArgument may take further raw lines from the same position for a <<
 * text. An error is reported and the reading goes on, so one run can show several.
 */
#include "tools/cfgc/SourceReader.h"

#include "engine/validator/AttributeValueCodes.h"
#include "platform/NumberText.h"
#include "platform/Utf.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string narrow(const std::u16string &text)
{
    return utf16ToUtf8(text);
}

// Space and tab only; the text has been cut at its line feeds before this is asked.
bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

// One word of a choice and the number stored for it. The error message for a wrong word lists the
// words from the same table.
struct Rule {
    const char16_t *word;
    int value;
};

// Quote rules of value types (slot 0).
const Rule kQuoteRules[] = {{u"none", 7}, {u"double", 0}, {u"not-single", 1},
                            {u"unquoted", 2}, {u"single", 8}, {u"quoted", 9}};
// End-tag kinds of elements (slot 0).
const Rule kEndTags[] = {{u"required", 0}, {u"optional", 1}, {u"none", 2}};

// For an unknown word the returned Element is only a filler, so the caller must look at known
// first.
RecordKind kindOf(const std::u16string &word, bool &known)
{
    known = true;
    if (word == u"element")
        return RecordKind::Element;
    if (word == u"attribute")
        return RecordKind::Attribute;
    if (word == u"group")
        return RecordKind::Group;
    if (word == u"valuetype")
        return RecordKind::ValueType;
    if (word == u"category")
        return RecordKind::Category;
    if (word == u"entity")
        return RecordKind::Entity;
    known = false;
    return RecordKind::Element;
}

}

// Attributes and groups share table 1. The return after the switch is reached only by a value
// outside the enumeration.
int tableOf(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Element: return 0;
    case RecordKind::Attribute:
    case RecordKind::Group: return 1;
    case RecordKind::ValueType: return 2;
    case RecordKind::Category: return 3;
    case RecordKind::Entity: return 4;
    }
    return 0;
}

const char *kindWord(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Element: return "element";
    case RecordKind::Attribute: return "attribute";
    case RecordKind::Group: return "group";
    case RecordKind::ValueType: return "valuetype";
    case RecordKind::Category: return "category";
    case RecordKind::Entity: return "entity";
    }
    return "";
}

// Reads the bytes as they are and decodes them as UTF-8. On false reason is set, and text may
// already hold a failed decoding, so it must not be used.
bool readSourceFile(const std::string &path, std::u16string &text, std::string &reason)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "cannot read " + path;
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string b = bytes.str();
    // These bytes are the UTF-8 byte order mark; left in, it would become part of the first word.
    if (b.compare(0, 3, "\xEF\xBB\xBF") == 0)
        b.erase(0, 3);
    text = utf8ToUtf16(b);
    // Ill-formed UTF-8 decodes to U+FFFD: more of them than the file spells
    // out means it was not UTF-8.
    size_t spelled = 0;
    // The bytes searched for are U+FFFD itself in UTF-8. A well-formed file that contains it once
    // counts 1 and 1 and passes, while a file with a stray Latin-1 byte decodes to more of them
    // than it spells out and is refused.
    for (size_t at = b.find("\xEF\xBF\xBD"); at != std::string::npos; at = b.find("\xEF\xBF\xBD", at + 3))
        ++spelled;
    size_t decoded = 0;
    for (char16_t c : text)
        decoded += c == 0xFFFD;
    if (decoded != spelled) {
        reason = path + " is not UTF-8 text";
        return false;
    }
    return true;
}

// A file that cannot be read is reported and leaves the lines, the position and config_ as they
// were.
void SourceReader::readFile(const std::string &path)
{
    std::u16string text;
    std::string reason;
    if (!readSourceFile(path, text, reason)) {
        diagnostics_.error(reason);
        return;
    }
    readText(path, text);
}

// Starts afresh with what belongs to one text: its lines, the position, the folder for 'file NAME'
// and the default category. config_ is not cleared, so the records of several texts add up.
void SourceReader::readText(const std::string &fileName, const std::u16string &text)
{
    fileName_ = fileName;
    folder_ = std::filesystem::path(fileName).parent_path().string();
    lines_.clear();
    next_ = 0;
    defaultCategory_.reset();
    size_t start = 0;
    // Cuts at line feeds and takes off a carriage return before them, so both kinds of line end
    // read alike. A text that ends in a line feed gives one empty line too many here, which is
    // removed after the loop.
    while (start <= text.size()) {
        size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos)
            end = text.size();
        std::u16string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == u'\r')
            line.pop_back();
        lines_.push_back(line);
        start = end + 1;
    }
    if (!text.empty() && text.back() == u'\n')
        lines_.pop_back();

    Line line;
    // Sees the lines between blocks, since readBlock takes a block down to its 'end'. When
    // readBlock refuses the header without reading on, the lines of that block arrive here as
    // well.
    while (nextLine(line)) {
        const std::u16string &word = line.tokens[0].text;
        if (line.tokens[0].quoted) {
            error(line.place, "a statement cannot start with a quoted text");
        } else if (word == u"default-category") {
            // Holds for the blocks that end after it in this text, until another default-category
            // replaces it. The reference keeps the place of this line, not that of the block that
            // takes it over.
            if (expectCount(line, 2))
                defaultCategory_ = KeyRef{line.tokens[1].text, line.place};
        } else if (word == u"end") {
            error(line.place, "'end' without a block");
        } else {
            readBlock(line);
        }
    }
}

// True for a pending line, even a malformed one: its error is reported here, and the caller only
// has to drop the line.
bool SourceReader::notePending(const std::u16string &text, const SourcePlace &place)
{
    static const std::u16string kMark = u"# pending";
    size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    // The mark must be followed by a blank, a colon or the end of the line, so "# pendingfoo"
    // stays an ordinary comment.
    if (text.compare(i, kMark.size(), kMark) != 0 || (i + kMark.size() < text.size() &&
                                                      !isBlank(text[i + kMark.size()]) && text[i + kMark.size()] != u':'))
        return false;
    i += kMark.size();
    size_t colon = text.find(u':', i);
    PendingCall call{{}, place};
    std::u16string name;
    // Cuts the names at blanks as far as the colon: "# pending foo bar: x" gives foo and bar.
    // Without a colon the loop stops at the end of the line and the error follows.
    for (size_t j = i; j < std::min(colon, text.size()); ++j) {
        if (!isBlank(text[j])) {
            name += text[j];
            continue;
        }
        if (!name.empty())
            call.names.push_back(std::move(name));
        // After the move the content of name is unspecified, so it is cleared before the next name
        // is gathered.
        name.clear();
    }
    if (!name.empty())
        call.names.push_back(std::move(name));
    if (colon == std::u16string::npos || call.names.empty())
        error(place, "a pending line reads '# pending NAME: TEXT', NAME the built-in it waits for");
    else
        config_.pending.push_back(std::move(call));
    return true;
}

void SourceReader::dropPendingLines(SourceText &program)
{
    std::u16string &text = program.text;
    SourcePlace place = program.origin;
    // Each turn takes one line and raises place.line by one, which keeps the place right for
    // notePending.
    for (size_t start = 0; start <= text.size(); ++place.line) {
        size_t end = std::min(text.find(u'\n', start), text.size());
        if (notePending(text.substr(start, end - start), place)) {
            // Only the characters go, the line feed stays. end moves back to start with them, so
            // the next turn begins right after that line feed.
            text.erase(start, end - start);
            end = start;
        }
        start = end + 1;
    }
}

// Gives the next line that has at least one token. Empty lines, comments, pending lines and lines
// that could not be split are passed over, the last with their error already reported. False means
// the end of the text.
bool SourceReader::nextLine(Line &line)
{
    while (next_ < lines_.size()) {
        // next_ counts from 0 and is raised only on the next line, so the line number is next_ +
        // 1.
        line.place = SourcePlace{fileName_, int(next_) + 1};
        const std::u16string &text = lines_[next_++];
        line.tokens.clear();
        if (notePending(text, line.place))
            continue;
        if (!splitLine(text, line.place, line.tokens))
            continue;
        if (!line.tokens.empty())
            return true;
    }
    return false;
}

// Cuts a line into tokens at blanks. A # opens a comment only where a token could start, so a#b is
// one word, and in quotes it is plain text. On false, out may still hold the tokens before the bad
// one.
bool SourceReader::splitLine(const std::u16string &text, const SourcePlace &place, std::vector<Token> &out)
{
    size_t i = 0;
    while (i < text.size()) {
        if (isBlank(text[i])) {
            ++i;
            continue;
        }
        if (text[i] == u'#')
            break;
        Token token;
        if (text[i] == u'"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char16_t c = text[i++];
                if (c == u'"') {
                    closed = true;
                    break;
                }
                // A backslash has a meaning only before a quotation mark, another backslash, n or
                // t. Before anything else it stays in the text, so \d keeps both characters.
                if (c == u'\\' && i < text.size()) {
                    char16_t e = text[i];
                    if (e == u'"' || e == u'\\') {
                        token.text += e;
                        ++i;
                        continue;
                    }
                    if (e == u'n' || e == u't') {
                        token.text += e == u'n' ? u'\n' : u'\t';
                        ++i;
                        continue;
                    }
                }
                token.text += c;
            }
            if (!closed) {
                error(place, "missing closing quotation mark");
                return false;
            }
            // A blank or the end of the line must follow, so "a"b is an error and not two tokens.
            if (i < text.size() && !isBlank(text[i])) {
                error(place, "text after a closing quotation mark");
                return false;
            }
        } else {
            while (i < text.size() && !isBlank(text[i])) {
                if (text[i] == u'"') {
                    error(place, "quotation mark inside a word");
                    return false;
                }
                token.text += text[i++];
            }
        }
        out.push_back(std::move(token));
    }
    return true;
}

// count includes the keyword itself: 'default-category NAME' has 2 tokens.
bool SourceReader::expectCount(const Line &line, size_t count)
{
    if (line.tokens.size() == count)
        return true;
    error(line.place, line.tokens.size() < count ? "'" + narrow(line.tokens[0].text) + "' needs an argument"
                                                 : "too many arguments for '" + narrow(line.tokens[0].text) + "'");
    return false;
}

// The number must be the last token of the line and must not be quoted. The range is tested on the
// long long, before the cast, so a large number cannot wrap into the range; out is untouched on
// false.
bool SourceReader::readNumber(const Line &line, size_t index, int low, int high, int &out)
{
    if (!expectCount(line, index + 1))
        return false;
    const Token &t = line.tokens[index];
    std::optional<long long> v = t.quoted ? std::nullopt : parseInteger(t.text);
    if (!v || *v < low || *v > high) {
        error(line.place, "'" + narrow(t.text) + "' is not a number from " + std::to_string(low) + " to " +
                              std::to_string(high));
        return false;
    }
    out = int(*v);
    return true;
}

// Reads a text in one of three forms: quoted, from a file, or from the lines below down to a
// marker. Each form sets origin to the place its first line comes from.
bool SourceReader::readTextArgument(const Line &line, size_t index, SourceText &out)
{
    const std::string keyword = narrow(line.tokens[0].text);
    if (line.tokens.size() <= index) {
        error(line.place, "'" + keyword + "' needs a text");
        return false;
    }
    const Token &t = line.tokens[index];
    // Asked first, so that "file" or "<<X" in quotes is taken as the text itself.
    if (t.quoted) {
        if (!expectCount(line, index + 1))
            return false;
        out = SourceText{t.text, line.place};
        return true;
    }
    if (t.text == u"file") {
        if (!expectCount(line, index + 2))
            return false;
        const Token &name = line.tokens[index + 1];
        // A relative name starts at the folder of the source being read; an absolute one replaces
        // the folder, as the / of std::filesystem does.
        std::string path = (std::filesystem::path(folder_) / narrow(name.text)).string();
        std::string reason;
        if (!readSourceFile(path, out.text, reason)) {
            error(line.place, reason);
            return false;
        }
        // Must be set before dropPendingLines, which counts its places from origin.
        out.origin = SourcePlace{path, 1};
        dropPendingLines(out);
        return true;
    }
    // A bare "<<" without a word does not match and gets the error at the end.
    if (t.text.size() > 2 && t.text.compare(0, 2, u"<<") == 0) {
        if (!expectCount(line, index + 1))
            return false;
        std::u16string marker = t.text.substr(2);
        out.origin = SourcePlace{fileName_, int(next_) + 1};
        out.text.clear();
        bool first = true;
        while (next_ < lines_.size()) {
            // Takes the raw line instead of calling nextLine, because # and quotation marks belong
            // to the text here.
            const std::u16string &raw = lines_[next_++];
            size_t a = 0, b = raw.size();
            while (a < b && isBlank(raw[a]))
                ++a;
            while (b > a && isBlank(raw[b - 1]))
                --b;
            // The marker may be indented but must stand alone on its line. Blanks are left out
            // only for this comparison; the text keeps its own.
            if (raw.compare(a, b - a, marker) == 0) {
                dropPendingLines(out);
                return true;
            }
            // Line feeds go between the lines, so the text does not end in one. The flag is needed
            // because an empty text may mean that the first line was empty.
            if (!first)
                out.text += u'\n';
            out.text += raw;
            first = false;
        }
        // The search has used up the remaining lines, so the block around it will report its
        // missing 'end' as well.
        error(line.place, "the text started here has no line '" + narrow(marker) + "'");
        return false;
    }
    error(line.place, "'" + keyword + "' needs a text: a quoted text, 'file NAME' or '<<WORD'");
    return false;
}

// Adds to what is there, so the keyword may be repeated on several lines. Names given twice are
// kept twice.
void SourceReader::appendKeys(const Line &line, std::vector<KeyRef> &list)
{
    if (line.tokens.size() < 2) {
        error(line.place, "'" + narrow(line.tokens[0].text) + "' needs at least one name");
        return;
    }
    for (size_t i = 1; i < line.tokens.size(); ++i)
        list.push_back(KeyRef{line.tokens[i].text, line.place});
}

void SourceReader::flagSet(bool &flag, const Line &line)
{
    if (!expectCount(line, 1))
        return;
    if (flag)
        error(line.place, "'" + narrow(line.tokens[0].text) + "' given twice");
    flag = true;
}

void SourceReader::readBlock(const Line &header)
{
    const std::u16string &word = header.tokens[0].text;
    if (word == u"config") {
        if (expectCount(header, 1))
            readConfigBlock(header);
        return;
    }
    bool known;
    RecordKind kind = kindOf(word, known);
    if (!known) {
        error(header.place, "unknown statement '" + narrow(word) + "'");
        return;
    }
    SourceRecord record;
    record.kind = kind;
    record.place = header.place;
    bool headerOk = true;
    // 'element a as b' gives the name a and the key b; without 'as' the name is also the key. A
    // quoted "as" is not taken for the keyword.
    if (header.tokens.size() == 2) {
        record.name = record.key = header.tokens[1].text;
    } else if (header.tokens.size() == 4 && header.tokens[2].text == u"as" && !header.tokens[2].quoted) {
        record.name = header.tokens[1].text;
        record.key = header.tokens[3].text;
    } else {
        // The block is still read to its 'end', so that its lines do not turn into unknown
        // statements; the record is dropped there.
        error(header.place, std::string("expected '") + kindWord(kind) + " NAME' or '" + kindWord(kind) + " NAME as KEY'");
        headerOk = false;
    }
    Line line;
    while (nextLine(line)) {
        if (line.tokens[0].text == u"end" && !line.tokens[0].quoted) {
            expectCount(line, 1);
            // Filled in at the end because the category line may stand anywhere in the block. A
            // category record gets none.
            if (!record.category && defaultCategory_ && kind != RecordKind::Category)
                record.category = defaultCategory_;
            if (headerOk)
                config_.records.push_back(std::move(record));
            return;
        }
        readRecordLine(record, line);
    }
    // Reached when the text ends inside the block; the unfinished record is not stored.
    error(header.place, std::string("the ") + kindWord(kind) + " block started here has no 'end'");
}

// Chooses by record kind and keyword together, since a word may mean different things: 'program'
// fills column 0 of a value type, 1 of an element and 2 of an attribute.
void SourceReader::readRecordLine(SourceRecord &r, const Line &line)
{
    const std::u16string &k = line.tokens[0].text;
    const RecordKind kind = r.kind;
    // True when the value may still be set. A second setting is reported and the first one stays.
    auto once = [&](bool isSet) {
        if (isSet)
            error(line.place, "'" + narrow(k) + "' given twice");
        return !isSet;
    };
    // Reads into a local text first, so a failed argument leaves the column unset.
    auto column = [&](int c) {
        SourceText text;
        if (once(r.columns[size_t(c)].has_value()) && readTextArgument(line, 1, text))
            r.columns[size_t(c)] = text;
    };
    auto rule = [&](const Rule *rules, size_t count, std::optional<int> &target) {
        if (!expectCount(line, 2) || !once(target.has_value()))
            return;
        // For example 'quote single' finds the word in kQuoteRules and stores 8.
        for (size_t i = 0; i < count; ++i)
            if (line.tokens[1].text == rules[i].word) {
                target = rules[i].value;
                return;
            }
        std::string words;
        for (size_t i = 0; i < count; ++i)
            words += std::string(i ? ", " : "") + narrow(rules[i].word);
        error(line.place, "'" + narrow(line.tokens[1].text) + "' is none of " + words);
    };
    const bool hasCategory = kind != RecordKind::Category;

    if (k == u"category" && hasCategory) {
        if (expectCount(line, 2) && once(r.category.has_value()))
            r.category = KeyRef{line.tokens[1].text, line.place};
    } else if (k == u"number" && (kind == RecordKind::Category || kind == RecordKind::ValueType)) {
        int n;
        // n has a value only when readNumber succeeds, so it is used only behind this test.
        if (once(r.fixedNumber.has_value()) && readNumber(line, 1, 0, 998, n))
            r.fixedNumber = n;
    } else if (kind == RecordKind::ValueType && k == u"code") {
        int n;
        if (once(r.code.has_value()) && readNumber(line, 1, 0, VALUE_CODE_LAST, n))
            r.code = n;
    } else if (kind == RecordKind::ValueType && k == u"quote") {
        rule(kQuoteRules, std::size(kQuoteRules), r.quote);
    } else if (kind == RecordKind::ValueType && k == u"exact-case") {
        flagSet(r.exactCase, line);
    } else if (kind == RecordKind::ValueType && k == u"program") {
        column(0);
    } else if (kind == RecordKind::Attribute && k == u"values") {
        appendKeys(line, r.lists[0]);
    } else if (kind == RecordKind::Attribute && k == u"required") {
        flagSet(r.required, line);
    } else if (kind == RecordKind::Attribute && k == u"recommended") {
        flagSet(r.recommended, line);
    } else if (kind == RecordKind::Attribute && k == u"note") {
        column(0);
    } else if (kind == RecordKind::Attribute && k == u"invalid-note") {
        column(1);
    } else if (kind == RecordKind::Attribute && k == u"program") {
        column(2);
    } else if (kind == RecordKind::Group && k == u"members") {
        appendKeys(line, r.lists[0]);
    } else if (kind == RecordKind::Element && k == u"end-tag") {
        rule(kEndTags, std::size(kEndTags), r.endTag);
    } else if (kind == RecordKind::Element && k == u"raw-text") {
        flagSet(r.rawText, line);
    } else if (kind == RecordKind::Element && k == u"parents") {
        appendKeys(line, r.lists[0]);
    } else if (kind == RecordKind::Element && k == u"forbidden-parents") {
        appendKeys(line, r.lists[1]);
    } else if (kind == RecordKind::Element && k == u"attributes") {
        appendKeys(line, r.lists[2]);
    } else if (kind == RecordKind::Element && k == u"note") {
        column(0);
    } else if (kind == RecordKind::Element && k == u"warn-no-attributes") {
        flagSet(r.warnNoAttributes, line);
    } else if (kind == RecordKind::Element && k == u"program") {
        column(1);
    } else if (kind == RecordKind::Element && k == u"close-program") {
        column(2);
    } else {
        // Known keywords in the wrong kind of block end up here too, such as 'values' in an
        // element.
        error(line.place, "unknown keyword '" + narrow(k) + "' in the " + kindWord(kind) + " block");
    }
}

void SourceReader::readConfigBlock(const Line &header)
{
    Line line;
    while (nextLine(line)) {
        const std::u16string &k = line.tokens[0].text;
        if (k == u"end" && !line.tokens[0].quoted) {
            expectCount(line, 1);
            return;
        }
        // Stays -1 unless the line has one of the four program keywords.
        int slot = -1;
        if (k == u"string") {
            int n;
            SourceText text;
            // readNumber wants the number to be the last token, so it gets a line of just the
            // first two; the text starts at index 2.
            if (line.tokens.size() < 3 || !readNumber(Line{{line.tokens[0], line.tokens[1]}, line.place}, 1, 0, 9, n)) {
                if (line.tokens.size() < 3)
                    error(line.place, "expected 'string N TEXT'");
                continue;
            }
            // A string comes either whole and once or in pieces. This refuses a whole one after
            // either form, and the program keywords below refuse a piece after a whole one.
            if (config_.strings[size_t(n)] || !config_.pieces[size_t(n)].empty()) {
                error(line.place, "configuration string " + std::to_string(n) + " is set twice");
                continue;
            }
            if (readTextArgument(line, 2, text))
                config_.strings[size_t(n)] = text;
            continue;
        }
        if (k == u"program-text")
            slot = 5;
        else if (k == u"document-start")
            slot = 2;
        else if (k == u"end-of-document")
            slot = 3;
        else if (k == u"text-program")
            slot = 4;
        if (slot >= 0) {
            SourceText text;
            if (config_.strings[size_t(slot)]) {
                error(line.place, "configuration string " + std::to_string(slot) + " is set twice");
                continue;
            }
            // Repeating a program keyword adds another piece, in the order of reading.
            if (readTextArgument(line, 1, text))
                config_.pieces[size_t(slot)].push_back(text);
        } else if (k == u"active") {
            appendKeys(line, config_.active);
        } else if (k == u"allow-dtd-lists") {
            if (expectCount(line, 1))
                config_.allowDtdLists = true;
        } else {
            error(line.place, "unknown keyword '" + narrow(k) + "' in the config block");
        }
    }
    // What the block has set so far stays in config_; only the error tells that it was cut short.
    error(header.place, "the config block started here has no 'end'");
}
