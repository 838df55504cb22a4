/*
 * Keeps a text document as an array of separately owned UTF-16 lines, built from a file or from
 * appended text, and writes it out again in a chosen encoding. A load runs from loadFileEx through
 * loadWholeFile, which reads the bytes, settles their code page and converts them into wholeText_,
 * to splitIntoLines, after which wholeText_ is released. Text added in code passes through
 * appendLine, where the InfoLastLineOpen flag decides whether it continues the last line. The
 * reading methods share cursor_, whose line numbers start at 1 while index parameters start at 0.
 * loadedCodePage_ and writeMark_ are set while loading and consulted again by writeTo and
 * writeLines, so a page can go back in the form it came in.
 */
#include "util/FileStoreW.h"

#include "platform/AnsiCodePage.h"
#include "util/CharTypes.h"
#include "platform/CodePageConverter.h"
#include "platform/FileSystem.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "platform/Utf.h"
#include "util/CharReferences.h"
#include "util/EncodingSniffer.h"
#include "util/TextTests.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr char16_t CR = u'\r';
constexpr char16_t LF = u'\n';

// Reads the stream to its end into bytes, whatever size the file reports
// (files under /proc report none, a file may grow while it is read): false
// for a read error, or when it holds more than FileStoreW::kMaxFileBytes
// (std::ferror tells the two apart).
bool readAllBytes(FILE *stream, std::string &bytes)
{
    constexpr size_t kLimit = size_t(FileStoreW::kMaxFileBytes);
    int64_t modified = 0, reported = 0;
    // The size the file reports, a byte to see its end and the two zero
    // units the caller adds are room enough for nearly every file: its bytes
    // are read in one go, into a buffer that is never copied.
    size_t first = 65536;
    // The reported size only chooses the first buffer. A file reporting 100 bytes gets 103: the
    // first read takes 100, the second finds nothing for the remaining 3, and the loop ends
    // without growing the buffer.
    if (fileTimeAndSize(stream, modified, reported) && reported > 0)
        first = size_t(std::min<int64_t>(reported, int64_t(kLimit))) + 3;
    bytes.clear();
    size_t got = 0;
    for (;;) {
        // A full buffer is the only reason to grow. Its size is capped at kLimit + 1, so a file of
        // exactly kLimit bytes still leaves one free byte in which to see its end, while filling
        // that extra byte proves the file too large.
        if (got == bytes.size()) {
            if (got > kLimit)
                return false;
            bytes.resize(std::min(kLimit + 1, got == 0 ? first : got * 2));
        }
        const size_t n = std::fread(bytes.data() + got, 1, bytes.size() - got, stream);
        got += n;
        // A short read goes round again; only a read of nothing ends the loop. The stream's error
        // flag stays set, so an error that followed some bytes is still noticed here.
        if (n == 0) {
            if (std::ferror(stream))
                return false;
            break;
        }
    }
    bytes.resize(got);
    return true;
}

// substr stops at the end of the text, so a text shorter than the prefix simply compares unequal.
bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// Changes the letters A to Z alone, whatever the locale; bytes from 0x80 up pass through
// untouched.
unsigned char lowerAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (lowerAscii(text[i]) != lowerAscii(prefix[i]))
            return false;
    }
    return true;
}

// Returns the first match at or after from, or npos. The bound in the loop also covers a needle
// longer than the text and a from past its end.
size_t findNoCase(std::string_view text, std::string_view needle, size_t from)
{
    for (size_t i = from; i + needle.size() <= text.size(); ++i) {
        if (startsWithNoCase(text.substr(i), needle))
            return i;
    }
    return std::string_view::npos;
}

// The C library's space test in the C locale.
bool isCSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The encoding of an XML declaration on the first line: the value of
// "encoding" between double quotes; -1 for none or an unknown name.
int xmlDeclarationCodePage(std::string_view text)
{
    size_t end = std::string_view::npos;
    // Starts behind the five characters of "<?xml", which the caller has matched. The declaration
    // counts only when the first '?' met is followed at once by '>' and no line break comes
    // earlier; a lone '?', or '>' after another scanned character, gives up.
    for (size_t j = 5; j < text.size(); ++j) {
        const char c = text[j];
        const bool closes = j + 1 < text.size() && text[j + 1] == '>';
        if (c == '\r' || c == '\n')
            break;
        if (c == '?') {
            if (closes)
                end = j;
            break;
        }
        if (closes)
            break;
    }
    if (end == std::string_view::npos)
        return -1;
    std::string_view declaration = text.substr(0, end);
    size_t key = findNoCase(declaration, "encoding", 0);
    if (key == std::string_view::npos)
        return -1;
    // Starts behind the eight letters of "encoding", so in version="1.0" encoding="utf-8" the
    // quotes around 1.0 are already passed.
    size_t open = declaration.find('"', key + 8);
    // A missing opening quote hands its npos on to close, so the single test below covers both
    // quotes.
    size_t close = open == std::string_view::npos ? open : declaration.find('"', open + 1);
    if (close == std::string_view::npos)
        return -1;
    return declaredCodePage(declaration.substr(open + 1, close - open - 1));
}

// The name of a style sheet's "@charset" rule, between double quotes on its
// first line.
int charsetRuleCodePage(std::string_view text)
{
    std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    // Offset 8 is the length of "@charset", which the caller has matched, so the line is at least
    // that long.
    size_t open = line.find('"', 8);
    size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
    if (close == std::string_view::npos)
        return -1;
    return declaredCodePage(line.substr(open + 1, close - open - 1));
}

// The size is tested before the bytes, so short input is never read past its end. A code page
// without a mark here gives false, which makes the number of bytes to skip zero.
bool hasBom(const unsigned char *b, size_t size, int codePage)
{
    switch (codePage) {
    case 65001:
        return size >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF;
    case 1200:
        return size >= 2 && b[0] == 0xFF && b[1] == 0xFE;
    case 1201:
        return size >= 2 && b[0] == 0xFE && b[1] == 0xFF;
    default:
        return false;
    }
}

enum Utf16Guess { NotUtf16, Utf16Le, Utf16Be };

// Our UTF-16 test: a byte-order mark, or zero bytes standing in alternate
// positions (the high bytes of Latin text). A few stray zero bytes in 8-bit
// text are not enough.
Utf16Guess guessUtf16(const unsigned char *b, size_t size)
{
    if (hasBom(b, size, 1200))
        return Utf16Le;
    if (hasBom(b, size, 1201))
        return Utf16Be;
    // At most 65536 units, the first 128 KB, are examined, so the cost stays bounded for a big
    // file.
    const size_t units = std::min<size_t>(size / 2, 65536);
    size_t highZero = 0, lowZero = 0;
    for (size_t i = 0; i < units; ++i) {
        // Named as if the text were little-endian: 'A' stored as 41 00 adds to highZero, stored as
        // 00 41 to lowZero. A pair of two zero bytes counts for neither.
        unsigned char lo = b[2 * i], hi = b[2 * i + 1];
        if (hi == 0 && lo != 0)
            ++highZero;
        else if (lo == 0 && hi != 0)
            ++lowZero;
    }
    // At least one unit in eight must have exactly one zero byte: of 800 units, 100 are enough and
    // 99 are not. Zero units need their own test because 0 < 0 is false.
    if ((highZero + lowZero) * 8 < units || units == 0)
        return NotUtf16;
    // One side must outnumber the other by more than two to one. With 60 against 40 neither does,
    // and the bytes are not taken for UTF-16.
    if (highZero > 2 * lowZero)
        return Utf16Le;
    if (lowZero > 2 * highZero)
        return Utf16Be;
    return NotUtf16;
}

// Puts each unit together by shifting, so neither the machine's byte order nor the alignment of b
// matters: 41 00 read as little-endian gives 0x0041. The caller guarantees 2 * units readable
// bytes.
void takeUtf16(std::u16string &target, const unsigned char *b, size_t units, bool bigEndian)
{
    target.resize(units);
    for (size_t i = 0; i < units; ++i) {
        unsigned first = b[2 * i], second = b[2 * i + 1];
        target[i] = char16_t(bigEndian ? (first << 8 | second) : (second << 8 | first));
    }
}

// Stops at the terminating zero at the latest, so the text must be zero-terminated; a blank line
// yields a pointer to that zero.
const char16_t *skipSpace(const char16_t *s)
{
    while (*s && isSpaceW(*s))
        ++s;
    return s;
}

// Only the eight letters of the word are compared, so a line starting with "functional" matches as
// well.
bool startsWithFunction(const char16_t *line)
{
    return compareIgnoreCaseNW(skipSpace(line), u"function", 8) == 0;
}

// lines_ stores untyped pointers, and this is how it destroys them. The cast is right only because
// pushLine puts nothing but StrStoreW objects from a unique_ptr into the array.
bool deleteLine(void *item)
{
    delete static_cast<StrStoreW *>(item);
    return true;
}

void shrinkLine(void *item)
{
    static_cast<StrStoreW *>(item)->minimizeMemory();
}

// Writes bytes and counts a short write as failure.
class ByteSink {
public:
    explicit ByteSink(FILE *stream) : stream_(stream) {}
    // After the first failure ok_ stays false and later calls write nothing, so a caller may issue
    // several writes and ask ok() once.
    void put(const void *data, size_t n)
    {
        if (ok_ && n && std::fwrite(data, 1, n, stream_) != n)
            ok_ = false;
    }
    void put(const std::string &bytes) { put(bytes.data(), bytes.size()); }
    // Lays the bytes out explicitly rather than writing the units from memory: 0x20AC becomes 20
    // AC in big-endian order and AC 20 in little-endian order on every machine.
    void putUtf16(const char16_t *text, size_t n, bool bigEndian)
    {
        std::string bytes(2 * n, '\0');
        for (size_t i = 0; i < n; ++i) {
            unsigned char lo = uint8_t(text[i]), hi = uint8_t(text[i] >> 8);
            bytes[2 * i] = char(bigEndian ? hi : lo);
            bytes[2 * i + 1] = char(bigEndian ? lo : hi);
        }
        put(bytes);
    }
    bool ok() const { return ok_; }

private:
    FILE *stream_;
    bool ok_ = true;
};

}

// An empty text counts as blank, since the loop finds nothing against it.
bool isBlankText(const StrStoreW &text)
{
    for (unsigned i = 0; i < text.getStringLength(); ++i) {
        if (!isSpaceW(text.getString()[i]))
            return false;
    }
    return true;
}

bool isUnicodeCodePage(int codePage)
{
    switch (codePage) {
    case 1200:
    case 1201:
    case 12000:
    case 12001:
    case 65000:
    case 65001:
        return true;
    default:
        return false;
    }
}

// The three info_ slots start at -1, for nothing known yet, except the open-line slot, which is a
// flag. Passing deleteLine makes the store the owner of its lines.
FileStoreW::FileStoreW() : info_(3, -1), lines_(deleteLine)
{
    info_[InfoLastLineOpen] = 0;
}

FileStoreW::~FileStoreW() = default;

// Swapping with an empty string gives the memory back, where clear() could keep it. currentLine_
// points into one of the lines just destroyed, so it has to be nulled here. errors_ goes too, so a
// caller that still needs the errors must move them out first.
void FileStoreW::reset()
{
    fileName_.setString(u"");
    std::u16string().swap(wholeText_);
    lines_.clear(true, 0);
    cursor_.reset();
    info_[InfoLoadedSize] = -1;
    info_[InfoLastLine] = -1;
    info_[InfoLastLineOpen] = 0;
    errors_.reset();
    loadProblem_ = LoadProblem::None;
    loadProblemText_.clear();
    currentLine_ = nullptr;
    loadedCodePage_ = 0;
    writeMark_ = true;
}

FileStoreW &FileStoreW::operator=(const FileStoreW &other)
{
    // Without this test, assigning a store to itself would empty it in reset() before anything was
    // copied.
    if (this == &other)
        return *this;
    reset();
    appendStore(other);
    if (other.errors_)
        errors_ = std::make_unique<ErrorStoreW>(*other.errors_);
    fileName_ = other.fileName_;
    // Must follow appendStore: appendLine sets InfoLastLineOpen from its own flags and would
    // overwrite the copied value.
    info_ = other.info_;
    wholeText_ = other.wholeText_;
    work_ = other.work_;
    return *this;
}

void FileStoreW::appendStore(const FileStoreW &other)
{
    // Read the count first: other may be this store.
    const unsigned n = other.lines_.getCount();
    for (unsigned i = 0; i < n; ++i) {
        if (const StrStoreW *line = other.lineAt(i))
            appendText(*line);
    }
}

// Compares the lines alone, not the file name, cursor or code page. Lengths are compared before
// the memory, so zero units inside a line take part; two null slots are equal, a null slot and a
// line are not.
bool FileStoreW::equals(const FileStoreW &other) const
{
    if (this == &other)
        return true;
    if (lines_.getCount() != other.lines_.getCount())
        return false;
    for (unsigned i = 0; i < lines_.getCount(); ++i) {
        const StrStoreW *a = lineAt(i), *b = other.lineAt(i);
        if (!a || !b) {
            if (a != b)
                return false;
            continue;
        }
        if (a->getStringLength() != b->getStringLength() ||
            std::memcmp(a->getString(), b->getString(), a->getStringLength() * sizeof(char16_t)) != 0)
            return false;
    }
    return true;
}

// Gives null for an index out of range. appendLine counts on this: for an empty store, getCount()
// - 1 wraps to the largest unsigned value and still yields null.
StrStoreW *FileStoreW::lineAt(unsigned index) const
{
    return index < lines_.getCount() ? static_cast<StrStoreW *>(lines_.getPointer(index)) : nullptr;
}

// The error store is created on first use, so a null errors_ means that nothing has been recorded
// since the last reset; operator= tests for that.
void FileStoreW::recordError(int number, const char16_t *text)
{
    if (!errors_)
        errors_ = std::make_unique<ErrorStoreW>();
    errors_->setError(number, text);
}

void FileStoreW::recordProblem(LoadProblem problem, std::u16string text)
{
    loadProblem_ = problem;
    loadProblemText_ = std::move(text);
}

int FileStoreW::loadFileEx(const char16_t *fileName, const char *, int codePage, unsigned flags)
{
    // Loading never opens a file for writing, whatever mode is asked for, and
    // reads every file as bytes.
    OpenFailure why;
    FILE *stream = openRegularFileForReading(fileName, &why);
    // Returning here happens before any reset, so the lines of an earlier load stay in place. A
    // failure after the file was opened leaves the store empty instead.
    if (!stream) {
        recordError(2006040600, u"loadFileEx() can't open file");
        recordProblem(why.kind == OpenFailure::Missing ? LoadProblem::Missing : LoadProblem::CannotOpen,
                      openFailureText(why));
        return kFailed;
    }
    int result = loadFileEx(stream, true, codePage, flags);
    // Has to come after the load, whose reset() clears the name. It is set for a failed load too.
    fileName_.setString(fileName);
    return result;
}

int FileStoreW::loadFileEx(FILE *stream, bool close, int codePage, unsigned flags)
{
    // As with a file that can't be opened, the store keeps its earlier lines, because reset() has
    // not run yet.
    if (!stream) {
        recordError(9805261, u"loadFileEx() passed a NULL FILE *");
        return kFailed;
    }
    int result;
    try {
        reset();
        result = loadWholeFile(stream, codePage, flags & 7);
        if (result == 1 && !splitIntoLines()) {
            recordError(2006040606, u"loadWholeFile() document has too many lines");
            recordProblem(LoadProblem::TooManyLines,
                          u"it has more than " + decimalTextUnsigned(kMaxLines) + u" lines");
            result = kFailed;
        }
        // Everything reads the lines from here on; a document held twice
        // would double what a big page costs.
        std::u16string().swap(wholeText_);
    } catch (...) {
        // An exception, a failed allocation for instance, must not leave a stream open that this
        // call was asked to close; the caller then gets the same exception.
        if (close)
            std::fclose(stream);
        throw;
    }
    if (close)
        std::fclose(stream);
    if (result == 1)
        return 1;
    // reset() has to throw away whatever was half loaded, but would also wipe the reason for the
    // failure. The reason is therefore moved out, the store emptied and the reason put back.
    std::unique_ptr<ErrorStoreW> error = std::move(errors_);
    const LoadProblem problem = loadProblem_;
    std::u16string problemText = std::move(loadProblemText_);
    reset();
    errors_ = std::move(error);
    recordProblem(problem, std::move(problemText));
    return kFailed;
}

// Fills wholeText_, the loaded size, loadedCodePage_ and writeMark_, but makes no lines;
// splitIntoLines must follow. It returns 1 or kFailed, and relies on its caller having reset the
// store.
int FileStoreW::loadWholeFile(FILE *stream, int codePage, unsigned flags)
{
    if (!stream) {
        recordError(2006040601, u"fseek() failed in loadWholeFile()");
        return kFailed;
    }
    // From the start where the stream can seek; a pipe is read from where it
    // stands.
    std::fseek(stream, 0, SEEK_SET);
    std::string buffer;
    if (!readAllBytes(stream, buffer)) {
        if (std::ferror(stream)) {
            recordError(2006040604, u"fread() failed in loadWholeFile()");
            recordProblem(LoadProblem::CannotRead, u"it could not be read to its end");
        } else {
            recordError(2006040605, u"new char[] failed in loadWholeFile()");
            recordProblem(LoadProblem::TooLarge,
                          u"it holds more than " + decimalTextUnsigned(uint64_t(kMaxFileBytes)) + u" bytes");
        }
        return kFailed;
    }
    const size_t size = buffer.size();
    // An empty file is a successful load with no lines. The code page asked for is remembered so
    // that text added later is written in it; a negative request becomes 0.
    if (size == 0) {
        wholeText_.clear();
        info_[InfoLoadedSize] = 0;
        loadedCodePage_ = codePage > 0 ? codePage : 0;
        return 1;
    }
    // Two zero units after the bytes, for the readers of 8-bit and of UTF-16
    // text alike.
    buffer.push_back('\0');
    buffer.push_back('\0');
    const auto *bytes = reinterpret_cast<const unsigned char *>(buffer.data());

    int cp = codePage < 0 ? 0 : codePage;
    // Once detected is set, the guesses below are skipped. A request for 65001 is therefore final,
    // while another requested page can still be overruled: 1252 with a file of even size starting
    // FF FE ends as 1200.
    bool detected = codePage == 65001;
    if (codePage < 0 && (flags & LoadDetectEncoding)) {
        int found = detectEncoding(buffer.data(), size);
        if (found >= 0) {
            cp = found;
            detected = true;
        }
    }
    if (!detected) {
        // UTF-16 text takes two bytes for each unit, so a file with an odd number of bytes is not
        // put to the test.
        if (!(flags & LoadNoUtf16Test) && size % 2 == 0) {
            Utf16Guess guess = guessUtf16(bytes, size);
            if (guess == Utf16Le)
                cp = 1200;
            else if (guess == Utf16Be)
                cp = 1201;
        }
        // A mark refines the choice made so far: it turns 0 into UTF-8, and little-endian UTF-16
        // into big-endian when the bytes show the opposite order, as may happen when the test
        // above was switched off.
        if (cp == 0 && hasBom(bytes, size, 65001))
            cp = 65001;
        else if (cp == 1200 && hasBom(bytes, size, 1201))
            cp = 1201;
        // Bytes that declare nothing and read as UTF-8 are UTF-8: text in an
        // 8-bit code page almost never forms its multi-byte sequences.
        if (codePage < 0 && cp == 0 && isUtf8WithMultiByteSequence(std::string_view(buffer.data(), size)))
            cp = 65001;
    }
    // The mark is written back exactly when the file had one.
    if (cp == 1200 || cp == 1201 || cp == 65001)
        writeMark_ = hasBom(bytes, size, cp);

    // The mark is not part of the text; left in, it would become the first character of the first
    // line.
    const size_t skip = hasBom(bytes, size, cp) ? (cp == 65001 ? 3 : 2) : 0;
    switch (cp) {
    case 0: {
        wholeText_ = ansiToWide(std::string_view(buffer.data(), size));
        // Counted in bytes here, but in 16-bit units for UTF-16 and for a successful conversion
        // below.
        info_[InfoLoadedSize] = int(size);
        break;
    }
    case 1200:
    case 1201: {
        // The division drops an odd last byte: 7 bytes with a mark leave 5, which make 2 units.
        const size_t units = (size - skip) / 2;
        takeUtf16(wholeText_, bytes + skip, units, cp == 1201);
        info_[InfoLoadedSize] = int(units);
        break;
    }
    default: {
        // Converted straight into the text that is split: a page is copied
        // once less. A conversion that fails is reported by the string's own
        // conversion, as it always was.
        const std::string_view rest(buffer.data() + skip, size - skip);
        if (codePageToUtf16(cp, rest, wholeText_)) {
            info_[InfoLoadedSize] = int(wholeText_.size());
        } else {
            StrStoreW converted;
            info_[InfoLoadedSize] = converted.setStringFromCodePage(rest.data(), int64_t(rest.size()), cp);
            wholeText_.assign(converted.getString() ? converted.getString() : u"", converted.getStringLength());
        }
        break;
    }
    }
    loadedCodePage_ = cp;

    // Each CR CR LF shrinks to its first CR, so the five units a CR CR LF b become a CR b. The
    // search beforehand spares the copy when the sequence does not occur.
    if (flags & LoadJoinCrCrLf) {
        const char16_t *s = wholeText_.c_str();
        const size_t n = wholeText_.size();
        if (u16str(s, u"\r\r\n")) {
            std::u16string joined;
            joined.reserve(n);
            for (size_t i = 0; i < n; ++i) {
                joined += s[i];
                if (s[i] == CR && i + 2 < n && s[i + 1] == CR && s[i + 2] == LF)
                    i += 2;
            }
            wholeText_ = std::move(joined);
        }
    }
    return 1;
}

// Tries the evidence in order of strength: a byte-order mark, then a declaration at the start of
// the text, then a meta element. A mark therefore wins over a contradicting declaration, and a
// declaration with an unknown name falls through to the meta search. The caller takes a negative
// result as nothing found.
int FileStoreW::detectEncoding(const char *data, size_t size)
{
    const auto *b = reinterpret_cast<const unsigned char *>(data);
    if (hasBom(b, size, 65001))
        return 65001;
    if (hasBom(b, size, 1200))
        return 1200;
    if (hasBom(b, size, 1201))
        return 1201;

    // The 8-bit text ends at its first zero byte.
    const std::string_view all(data, strnlen(data, size));
    std::string_view text = all;
    size_t start = 0;
    // Spaces before a declaration are tolerated: text is moved past them for the tests that
    // follow, while all keeps them.
    while (start < text.size() && isCSpace(text[start]))
        ++start;
    text.remove_prefix(start);

    if (startsWith(text, "<?xml")) {
        int declared = xmlDeclarationCodePage(text);
        if (declared >= 0)
            return declared;
    } else if (startsWith(text, "@charset")) {
        int declared = charsetRuleCodePage(text);
        if (declared >= 0)
            return declared;
    }
    // A browser looks for the meta element in the first bytes only; a page
    // that starts as HTML is read to its end, as a browser that meets a later
    // declaration decodes the page again.
    const bool html = startsWithNoCase(text, "<!DOCTYPE ") || startsWithNoCase(text, "<html");
    // The prescan works on all, so leading spaces count towards kPrescanBytes.
    return prescanMetaCharset(html ? all : all.substr(0, kPrescanBytes));
}

// Rebuilds lines_ from wholeText_, which it leaves for the caller to release. It returns false,
// with no lines kept, when the text needs more than kMaxLines.
bool FileStoreW::splitIntoLines()
{
    lines_.clear(true, 0);
    info_[InfoLastLineOpen] = 0;
    const char16_t *text = wholeText_.data();
    const size_t length = wholeText_.size();
    // Each line is copied once, straight from the text into a string of its
    // own length.
    size_t start = 0;
    while (start < length) {
        size_t next = length;
        // next starts out as the end of the text, so the loop finishes if lineEndIn finds no
        // further line end to move it to.
        const size_t end = lineEndIn(text, length, start, next);
        // Tested before a line is added, so exactly kMaxLines lines are accepted and the next one
        // is refused.
        if (lines_.getCount() >= kMaxLines) {
            lines_.clear(true, 0);
            return false;
        }
        auto line = std::make_unique<StrStoreW>(0, int(end - start) + 1);
        line->setStringAndStringLength(text + start, int(end - start));
        pushLine(std::move(line));
        start = next;
    }
    return true;
}

// A null text is appended as an empty one.
void FileStoreW::appendText(const char16_t *text, unsigned flags)
{
    appendLine(std::make_unique<StrStoreW>(text ? text : u"", 1u), flags);
}

void FileStoreW::appendText(const StrStoreW &text, unsigned flags)
{
    appendLine(std::make_unique<StrStoreW>(text, 1u), flags);
}

void FileStoreW::pushLine(std::unique_ptr<StrStoreW> line)
{
    // The pointer is released only after the push: should push throw while growing the array, the
    // unique_ptr still frees the line.
    lines_.push(line.get());
    line.release();
}

// Takes ownership of the text, decodes it if asked, and cuts it at each LF. The first piece may
// continue a line left open by the previous call; the flags then decide whether the last line
// stays open for the next call.
void FileStoreW::appendLine(std::unique_ptr<StrStoreW> text, unsigned flags)
{
    if (!text)
        text = std::make_unique<StrStoreW>();
    // Full decoding replaces the basic one. Doing both would decode twice and turn "&amp;lt;" into
    // "<" instead of "&lt;".
    if (flags & AppendDecodeAll) {
        text->decodeEntities();
        flags &= ~unsigned(AppendDecodeBasic);
    }
    const char16_t *s = text->getString();
    const size_t n = text->getStringLength();
    // Lets text arrive in chunks: "ab" followed by "cd" and an LF, both with this flag, become the
    // single line "abcd", which the LF then closes.
    if ((flags & AppendOpenUnlessLf) && (n == 0 || s[n - 1] != LF))
        flags |= AppendKeepOpen;

    StrStoreW *openLine = info_[InfoLastLineOpen] == 1 ? lineAt(lines_.getCount() - 1) : nullptr;
    const char16_t *lf = nullptr;
    for (size_t i = 0; i < n; ++i) {
        if (s[i] == LF) {
            lf = s + i;
            break;
        }
    }
    // The string may be kept as it is only when nothing has to be done to it: no LF to cut at, no
    // open line to continue, no entities to decode and no CR to strip from its end.
    if (!lf && !openLine && !(flags & AppendDecodeBasic) && (n == 0 || s[n - 1] != CR)) {
        // The common case, a whole line: keep the given string.
        pushLine(std::move(text));
    } else {
        // "a", CR, LF, "b", LF gives the two pieces "a" and "b". An empty text still makes one
        // pass, giving one empty piece.
        size_t pos = 0;
        bool first = true;
        for (;;) {
            size_t stop = pos;
            while (stop < n && s[stop] != LF)
                ++stop;
            size_t pieceEnd = stop;
            // Drops a single CR before the LF or at the end of the text; of two CRs the first
            // stays in the line.
            if (pieceEnd > pos && s[pieceEnd - 1] == CR)
                --pieceEnd;
            auto piece = std::make_unique<StrStoreW>(0, int(pieceEnd - pos) + 1);
            piece->setStringAndStringLength(s + pos, int(pieceEnd - pos));
            if (flags & AppendDecodeBasic) {
                // "&amp;" last, so that "&amp;lt;" becomes "&lt;", not "<".
                StrStoreW *p = piece.get();
                unescapeBasicEntities(&p, *piece, 2 | 4);
                unescapeBasicEntities(&p, *piece, 1);
            }
            // Only the first piece can belong to the open line, as an LF separates each later
            // piece from it.
            if (first && openLine)
                openLine->appendString(piece->getString(), int(piece->getStringLength()));
            else
                pushLine(std::move(piece));
            first = false;
            // An LF that is the last unit ends its line without starting an empty one after it.
            if (stop >= n || stop + 1 == n)
                break;
            pos = stop + 1;
        }
    }
    info_[InfoLastLineOpen] = (flags & AppendKeepOpen) ? 1 : 0;
}

// The common step of getLine and getLineAnsi: checks the index, moves the cursor to the line and
// reports the position. A bad index or a null slot gives null and leaves all state as it was.
const char16_t *FileStoreW::handOut(int index, SpecificLocationW *location, bool makeCurrent)
{
    if (index < 0 || unsigned(index) >= lines_.getCount())
        return nullptr;
    StrStoreW *line = lineAt(unsigned(index));
    if (!line)
        return nullptr;
    // The index counts from 0, the recorded line from 1. The column becomes -1, which
    // readUntilText takes as the beginning of the line.
    info_[InfoLastLine] = index + 1;
    cursor_.line = index + 1;
    cursor_.charLocation = -1;
    if (location)
        *location = cursor_;
    if (makeCurrent)
        currentLine_ = line->getString();
    return line->getString();
}

const char16_t *FileStoreW::getLine(int index, SpecificLocationW *location)
{
    return handOut(index, location, true);
}

// Unlike getLine it leaves cursor_ alone, so it can be called in the middle of a getNextLine run
// without disturbing it.
const char16_t *FileStoreW::getLineText(int index)
{
    if (index < 0 || unsigned(index) >= lines_.getCount() || !lineAt(unsigned(index)))
        return nullptr;
    info_[InfoLastLine] = index + 1;
    currentLine_ = lineAt(unsigned(index))->getString();
    return currentLine_;
}

// currentLine_ is not touched here, because the text handed out is the 8-bit form and not the
// UTF-16 line it would point to.
const char *FileStoreW::getLineAnsi(int index, SpecificLocationW *location)
{
    if (!handOut(index, location, false))
        return nullptr;
    return lineAt(unsigned(index))->getStringA();
}

// Replaces tabs by spaces in a copy, so the stored line keeps them. The copy lives in work_ and
// the next call overwrites it; currentLine_ points to the stored line, not to the copy.
const char16_t *FileStoreW::getLineCopy(int index, SpecificLocationW *location)
{
    const char16_t *line = getLine(index, location);
    if (!line)
        return nullptr;
    const StrStoreW *source = lineAt(unsigned(index));
    work_.reset(0);
    std::u16string copy(source->getString(), source->getStringLength());
    for (char16_t &c : copy) {
        if (c == u'\t')
            c = u' ';
    }
    work_.setStringAndStringLength(copy.data(), int(copy.size()));
    return work_.getString();
}

// cursor_.line is the 1-based number of the line to hand out now. After getLine(4) it is 5, so the
// first call here returns index 4 once more and only then moves on.
const char16_t *FileStoreW::getNextLine(SpecificLocationW *location, bool *atEnd)
{
    // Unsigned: a cursor never reset (line -1) reads as past the end.
    const unsigned next = unsigned(cursor_.line);
    const unsigned count = lines_.getCount();
    if (atEnd)
        *atEnd = next >= count;
    if (next - 1 >= count)
        return nullptr;
    const char16_t *line = getLine(int(next - 1), location);
    if (!line)
        return nullptr;
    // getLine has just set the cursor to the line being returned, so one step leads to the
    // following one. location was filled before this step and names the returned line.
    cursor_.line += 1;
    cursor_.secondLine += 1;
    cursor_.charLocation = -1;
    return line;
}

// Leading spaces in a line are ignored. The result is an index from 0, -1 for no match, or -2 for
// a null text. Flag 1 makes the comparison case-sensitive; flag 2 moves the cursor to the match.
int FileStoreW::findLineStartingWith(const char16_t *text, unsigned flags)
{
    if (!text)
        return -2;
    const size_t n = u16len(text);
    for (unsigned i = 0; i < lines_.getCount(); ++i) {
        const StrStoreW *line = lineAt(i);
        if (!line)
            continue;
        const char16_t *start = skipSpace(line->getString());
        bool match = (flags & 1) ? u16ncmp(start, text, n) == 0 : compareIgnoreCaseNW(start, text, n) == 0;
        if (!match)
            continue;
        // Without this flag the cursor is untouched, so a plain search does not disturb reading.
        if (flags & 2) {
            cursor_.reset();
            cursor_.line = int(i) + 1;
            cursor_.charLocation = int(start - line->getString()) + 1;
        }
        return int(i);
    }
    return -1;
}

// Collects text from the cursor up to the marker and returns 1 with the cursor moved past it. Flag
// 1 is needed for any search, flag 2 collapses spaces in the result, and flag 4 lets the search
// run on into later lines.
int FileStoreW::readUntilText(StrStoreExW &out, const char16_t *marker, unsigned flags)
{
    if (!marker)
        return -2;
    out.reset(0);
    if (!(flags & 1))
        return 0;
    const size_t markerLength = u16len(marker);
    // Line and column must be read before the loop, because getLine sets the column to -1.
    int index = cursor_.line - 1;
    int column = cursor_.charLocation;
    for (;;) {
        const char16_t *line = getLine(index);
        if (!line)
            break;
        const size_t length = u16len(line);
        // A column beyond the end of the line is cut back to its length, so the search starts at
        // the terminating zero at the furthest.
        const size_t start = column > 0 ? std::min<size_t>(size_t(column), length) : 0;
        if (const char16_t *found = u16str(line + start, marker)) {
            out.appendString(line + start, int(found - line - start));
            cursor_.charLocation = int(found - line + markerLength) + 1;
            if (flags & 2)
                out.collapseSpaces();
            return 1;
        }
        if (!(flags & 4))
            break;
        // A space stands in for the line break, so words on either side do not run together. The
        // marker is looked for in one line at a time, so one split over two lines is not found.
        out.appendString(line + start, int(length - start));
        out.appendString(u" ");
        ++index;
        column = 0;
    }
    // Without the marker the collected text is dropped, but the cursor stays on the last line that
    // was looked at.
    out.reset(0);
    return 0;
}

int64_t FileStoreW::getSize(unsigned flags) const
{
    int64_t size = 0;
    for (unsigned i = 0; i < lines_.getCount(); ++i) {
        if (const StrStoreW *line = lineAt(i))
            size += int64_t(line->getStringLength()) + 1;
    }
    if (flags & 1)
        size += lines_.getCount() / 2;
    return size;
}

// Flag 1 builds the text, flag 2 chooses CR LF over LF, and flag 4 returns the pointer. Separators
// stand between lines only, so none follows the last; a null slot leaves an empty line. Without
// flag 1 the target is not changed.
const char16_t *FileStoreW::joinLines(StrStoreW &target, unsigned flags) const
{
    if (flags & 1) {
        const char16_t *separator = (flags & 2) ? u"\r\n" : u"\n";
        std::u16string joined;
        for (unsigned i = 0; i < lines_.getCount(); ++i) {
            if (i)
                joined += separator;
            if (const StrStoreW *line = lineAt(i))
                joined.append(line->getString(), line->getStringLength());
        }
        target.setStringAndStringLength(joined.data(), int(joined.size()));
    }
    return (flags & 4) ? target.getString() : nullptr;
}

// Joins the lines into one string that remembers the line each part came from. Unless flag 1 is
// set it does nothing and returns 0; a null target gives -1.
int FileStoreW::copyToLocatedString(StrStoreExW *target, unsigned flags)
{
    if (!target)
        return -1;
    if (!(flags & 1))
        return 0;
    cursor_.reset();
    target->reset(0);
    const unsigned count = lines_.getCount();
    for (unsigned i = 0; i < count; ++i) {
        const StrStoreW *line = lineAt(i);
        if (!line)
            continue;
        SpecificLocationW location;
        location.reset();
        location.line = location.secondLine = int(i) + 1;
        location.charLocation = 1;
        // The range is given by its first and last unit, both included. An empty line has no last
        // unit, and the pointer would fall before its start, so it is left out.
        if (line->getStringLength())
            target->addLocationRange(line->getString(), line->getString() + line->getStringLength() - 1, location);
        if ((flags & 2) && i + 1 < count)
            target->appendString(u" ");
    }
    return 0;
}

// Reduces each run of blank lines to one and removes those at the end, returning how many went.
// The lines a, blank, blank, b, blank become a, blank, b, and the result is 2. Without two
// neighbouring blank lines nothing changes, so even a blank last line stays.
int FileStoreW::collapseBlankLines()
{
    const unsigned count = lines_.getCount();
    bool pair = false;
    for (unsigned i = 1; i < count && !pair; ++i) {
        const StrStoreW *a = lineAt(i - 1), *b = lineAt(i);
        pair = a && b && isBlankText(*a) && isBlankText(*b);
    }
    if (!pair)
        return 0;
    bool previousBlank = false;
    for (unsigned i = 0; i < count; ++i) {
        const StrStoreW *line = lineAt(i);
        if (!line)
            continue;
        const bool blank = isBlankText(*line);
        // Leaves a hole rather than shifting the array, so i and count stay valid throughout the
        // loop.
        if (blank && previousBlank)
            lines_.setPointer(nullptr, i, true, false, 1);
        // A line just removed still counts as blank, so the third and later lines of a run go as
        // well.
        previousBlank = blank;
    }
    // The holes must be closed first, as the loop below dereferences the last line without a null
    // test.
    lines_.compact(1);
    while (lines_.getCount() && isBlankText(*lineAt(lines_.getCount() - 1)))
        lines_.deleteAt(lines_.getCount() - 1, true);
    return int(count - lines_.getCount());
}

bool FileStoreW::hasNonBlankLine() const
{
    for (unsigned i = 0; i < lines_.getCount(); ++i) {
        if (const StrStoreW *line = lineAt(i); line && !isBlankText(*line))
            return true;
    }
    return false;
}

void FileStoreW::decodeEntities()
{
    for (unsigned i = 0; i < lines_.getCount(); ++i) {
        if (StrStoreW *line = lineAt(i))
            line->decodeEntities();
    }
}

// Takes each length anew from the first zero unit. The count passed on includes that zero: a text
// of five units hands over 6.
void FileStoreW::recountLineLengths()
{
    for (unsigned i = 0; i < lines_.getCount(); ++i) {
        if (StrStoreW *line = lineAt(i))
            line->setStringLength(unsigned(u16len(line->getString())) + 1);
    }
}

void FileStoreW::minimizeMemory()
{
    fileName_.minimizeMemory();
    lines_.minimizeMemory(shrinkLine);
    wholeText_.shrink_to_fit();
    work_.minimizeMemory();
}

bool FileStoreW::looksLikeStyleSheet() const
{
    static const char16_t *const atRules[] = {u"charset", u"font-face", u"import", u"media",
                                              u"namespace", u"page", u"phonetic-alphabet"};
    for (unsigned i = 0; i < lines_.getCount(); ++i) {
        const StrStoreW *line = lineAt(i);
        if (!line)
            continue;
        if (startsWithFunction(line->getString()))
            return false;
        for (const char16_t *p = line->getString(); *p; ++p) {
            if (*p == u'<')
                return false;
            if (*p == u'{' || (p[0] == u'/' && p[1] == u'*'))
                return true;
            // An '@' not followed by a listed rule proves nothing, so the scan goes on behind it.
            if (*p == u'@') {
                for (const char16_t *rule : atRules) {
                    if (compareIgnoreCaseNW(p + 1, rule, u16len(rule)) == 0)
                        return true;
                }
            }
        }
    }
    return false;
}

// The word is tested before the characters, so the brace in "function f() {" does no harm. A '<'
// or '{' on an earlier line means markup or a style sheet.
bool FileStoreW::looksLikeScript() const
{
    for (unsigned i = 0; i < lines_.getCount(); ++i) {
        const StrStoreW *line = lineAt(i);
        if (!line)
            continue;
        if (startsWithFunction(line->getString()))
            return true;
        if (u16chr(line->getString(), u'<') || u16chr(line->getString(), u'{'))
            return false;
    }
    return false;
}

bool FileStoreW::isLinkList(int *count) const
{
    if (count)
        *count = 0;
    bool first = true, any = false;
    for (unsigned i = 0; i < lines_.getCount() && i < 10; ++i) {
        const StrStoreW *line = lineAt(i);
        if (!line)
            continue;
        // Compared with the first line present only, and the match must be exact; it then settles
        // the answer whatever follows. Otherwise each line among the first ten slots must be a web
        // address, and at least one must exist.
        if (first && u16cmp(line->getString(), u"ZELJOBTYPELINKCHECKTEXTLIST") == 0)
            return true;
        first = false;
        if (!isHttpUrl(line->getString(), 1))
            return false;
        any = true;
    }
    return any;
}

// An explicit encoding flag overrides the loaded code page; if several are set, the first in this
// order wins.
int FileStoreW::writeTo(FILE *stream, const char16_t *lineEnd, unsigned flags)
{
    int cp = loadedCodePage_;
    if (flags & WriteUtf16Le)
        cp = 1200;
    else if (flags & WriteAnsi)
        cp = 0;
    else if (flags & WriteUtf8)
        cp = 65001;
    else if (flags & WriteUtf16Be)
        cp = 1201;
    // These two flags upgrade a page that would otherwise go out in code page 0, and apply only if
    // that page was not demanded explicitly.
    if (cp == 0 && !(flags & WriteAnsi)) {
        if (flags & WriteAnsiAsUtf8)
            cp = 65001;
        else if (flags & WriteAnsiAsUtf16Le)
            cp = 1200;
    }
    // writeMark_ is still true from reset() when the file came in an 8-bit code page, so writing
    // such a page as UTF-8 puts a mark in front.
    return writeLines(stream, cp, writeMark_ ? 1 : 0, lineEnd);
}

int FileStoreW::writeLines(FILE *stream, int codePage, int mark, const char16_t *lineEnd)
{
    if (!stream)
        return WriteFailed;
    int cp = codePage;
    if (cp < 0 && loadedCodePage_ >= 0)
        cp = loadedCodePage_;
    if (cp < 0)
        cp = 0;
    // Checked before the first byte is written, so a code page that can't be converted to leaves
    // the stream as it was. The four exempted values have their own paths below.
    if (cp != 0 && cp != 1200 && cp != 1201 && cp != 65001 && !isCodePageUsable(cp))
        return WriteCannotConvert;
    // A mark of -1 means whatever the loaded file had, 0 means none, and other values ask for one;
    // code pages outside the three below get none in any case.
    const bool withMark = mark == -1 ? writeMark_ : mark != 0;
    const std::u16string_view end = lineEnd ? std::u16string_view(lineEnd) : std::u16string_view(u"\r\n");

    // Each text in the page's bytes; UTF-16 goes unit by unit.
    auto encode = [cp](std::u16string_view text) {
        std::string bytes;
        if (cp == 0)
            bytes = wideToAnsi(text);
        else if (cp == 65001)
            bytes = utf16ToUtf8(text);
        else
            utf16ToCodePage(cp, text, bytes);
        return bytes;
    };
    ByteSink sink(stream);
    const bool utf16 = cp == 1200 || cp == 1201;
    const bool bigEndian = cp == 1201;
    // The line end is the same for each line, so it is encoded once; UTF-16 writes it unit by unit
    // instead.
    const std::string endBytes = utf16 ? std::string() : encode(end);
    if (withMark) {
        if (cp == 1200)
            sink.put("\xFF\xFE", 2);
        else if (cp == 1201)
            sink.put("\xFE\xFF", 2);
        else if (cp == 65001)
            sink.put("\xEF\xBB\xBF", 3);
    }
    // The line end follows each line including the last, so "a" and "b" give a CR LF b CR LF by
    // default, even if the loaded file had no final line break.
    for (unsigned i = 0; i < lines_.getCount(); ++i) {
        const StrStoreW *line = lineAt(i);
        // Lines before the gap have been written by now; saveFile sees the error and does not
        // commit them.
        if (!line)
            return WriteMissingLine;
        std::u16string_view text(line->getString(), line->getStringLength());
        if (utf16) {
            sink.putUtf16(text.data(), text.size(), bigEndian);
            sink.putUtf16(end.data(), end.size(), bigEndian);
        } else {
            sink.put(encode(text));
            sink.put(endBytes);
        }
        if (!sink.ok())
            return WriteFailed;
    }
    return sink.ok() ? 0 : WriteFailed;
}

// Returns 0, or -1 when the file can't be opened, or -2 when writing or committing fails.
int FileStoreW::saveFile(const char16_t *fileName, const char16_t *lineEnd, unsigned flags)
{
    SafeFileWriter writer;
    const bool append = (flags & WriteAppend) != 0;
    if (!writer.open(fileName, append))
        return -1;
    // A byte-order mark belongs at the start of a file, never in its middle.
    const bool mark = writeMark_;
    // writeTo takes its decision about the mark from the member, so the member is changed for this
    // one call and restored straight after it.
    if (append && writer.existingSize() > 0)
        writeMark_ = false;
    int written = writeTo(writer.stream(), lineEnd, flags);
    writeMark_ = mark;
    // commit() is reached only if writeTo reported no failure, so a partly written document is not
    // committed.
    if (written < 0 || !writer.commit())
        return -2;
    return 0;
}
