/*
 * Loads one template file into a text store in three steps: it collects the raw bytes under a size
 * limit, chooses a code page for them, and rewrites the line ends of the decoded text. The
 * caller's store is written only at the very end, so a refused file leaves it as it was.
 */
#include "engine/interpreter/TemplateFile.h"

#include "engine/interpreter/InterpreterLimits.h"
#include "platform/FileSystem.h"
#include "util/StrStoreW.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct FileCloser {
    void operator()(FILE *f) const { std::fclose(f); }
};

// Goes by the shape of the bytes: a lead byte announces how many bytes of the form 10xxxxxx
// follow. Plain ASCII and an empty file pass too.
bool isValidUtf8(const std::string &bytes)
{
    size_t i = 0, n = bytes.size();
    while (i < n) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        // The value 4 marks a byte that cannot start a sequence, such as a continuation byte
        // standing alone.
        size_t extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : 4;
        if (extra == 4 || i + extra >= n)
            return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

}

TemplateFileResult loadTemplateFile(const char16_t *path, StrStoreW &out)
{
    // A null path is opened as an empty one. The pointer closes the file on every return below.
    std::unique_ptr<FILE, FileCloser> file(openFile(path ? path : u"", "rb"));
    if (!file)
        return TemplateFileResult::CannotOpen;
    // Four bytes a unit at most: a bigger file cannot give an admissible text.
    const long long maxBytes = 4ll * interpreter_limits::kMaxTextLength;
    std::string bytes;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        // Tested before the block is appended, so the collected bytes never exceed the limit.
        if ((long long)(bytes.size() + got) > maxBytes)
            return TemplateFileResult::TooLong;
        bytes.append(buffer, got);
    }

    // This value stays only when no mark is found and the bytes are not valid UTF-8.
    int codePage = 1252;
    size_t skip = 0;
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        codePage = 65001;
        skip = 3;
    } else if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFF\xFE") == 0) {
        codePage = 1200;
        skip = 2;
    } else if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFE\xFF") == 0) {
        codePage = 1201;
        skip = 2;
    } else if (isValidUtf8(bytes)) {
        codePage = 65001;
    }
    StrStoreW text;
    text.setStringFromCodePage(bytes.data() + skip, int64_t(bytes.size() - skip), codePage);
    if (text.getStringLength() > interpreter_limits::kMaxTextLength)
        return TemplateFileResult::TooLong;

    std::u16string joined;
    const char16_t *t = text.getString();
    unsigned n = text.getStringLength();
    for (unsigned i = 0; i < n; ++i) {
        if (t[i] != u'\r' && t[i] != u'\n') {
            joined += t[i];
            continue;
        }
        if (t[i] == u'\r' && i + 1 < n && t[i + 1] == u'\n')
            ++i;
        // An ending with nothing after it is dropped. In "a\n\n" the first LF gives CR LF and the
        // second, being the last unit, gives nothing.
        if (i + 1 < n)
            joined += u"\r\n";
    }
    out.setStringAndStringLength(joined.c_str(), int(joined.size()));
    return TemplateFileResult::Loaded;
}
