/*
 * Turns relative paths into absolute ones and "file:" URLs into paths. Both conversions pass
 * through the byte form of a file name and back, and both leave the caller's text unchanged when
 * it does not qualify.
 */
#include "util/PathProcessorW.h"

#include "platform/TextCase.h"
#include "platform/Utf.h"
#include "util/StrStoreW.h"
#include "util/StrStoreWView.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::u16string currentFolder()
{
    // With an error_code a failure is reported, not thrown; the empty folder then makes
    // expandToFullPath leave the path alone.
    std::error_code error;
    std::filesystem::path cwd = std::filesystem::current_path(error);
    return error ? std::u16string() : fileNameToUtf16(cwd.string());
}

}

void PathProcessorW::expandToFullPath(StrStoreW &path, const char16_t *base)
{
    std::u16string_view text = textView(path);
    if (text.empty() || text[0] == u'/')
        return;
    std::u16string folder = base && *base ? std::u16string(base) : currentFolder();
    if (folder.empty() || folder[0] != u'/')
        return;
    // lexically_normal works on the text alone: "/home/u" with "../x" gives "/home/x", without
    // following links or asking whether it exists.
    std::filesystem::path full = std::filesystem::path(fileNameToBytes(folder)) / fileNameToBytes(text);
    std::u16string result = fileNameToUtf16(full.lexically_normal().string());
    if (result != text)
        assignText(path, result);
}

int PathProcessorW::fileUrlToPath(StrStoreW &text)
{
    std::u16string_view t = textView(text);
    if (t.size() < 6 || compareIgnoreCaseNW(t.data(), u"file:/", 6) != 0)
        return 0;
    std::u16string_view rest = t.substr(5);
    // "file://host/path": only this machine's files are paths here.
    if (rest.starts_with(u"//")) {
        rest.remove_prefix(2);
        size_t slash = rest.find(u'/');
        std::u16string_view host = rest.substr(0, slash);
        if (!host.empty() && compareIgnoreCaseCountedW(host.data(), host.size(), u"localhost", 9) != 0)
            return 0;
        rest = slash == std::u16string_view::npos ? std::u16string_view(u"/") : rest.substr(slash);
    }
    // A query or a fragment names no part of the file: a "#" or "?" in a
    // name is written "%23" or "%3F".
    rest = rest.substr(0, rest.find_first_of(u"?#"));
    // The escapes are bytes of UTF-8.
    std::string bytes = fileNameToBytes(rest), decoded;
    // Decoding yields single bytes, converted together afterwards, since a character such as
    // "%C3%A4" spans two escapes.
    for (size_t i = 0; i < bytes.size(); ++i) {
        auto hex = [](char c) {
            return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        };
        // "%00" stays as written, so no null character comes from an escape; a "%" without two hex
        // digits is copied too.
        if (bytes[i] == '%' && i + 2 < bytes.size() && hex(bytes[i + 1]) >= 0 && hex(bytes[i + 2]) >= 0 &&
            (hex(bytes[i + 1]) || hex(bytes[i + 2]))) {
            decoded += char(hex(bytes[i + 1]) * 16 + hex(bytes[i + 2]));
            i += 2;
        } else {
            decoded += bytes[i];
        }
    }
    assignText(text, fileNameToUtf16(decoded));
    return 1;
}
