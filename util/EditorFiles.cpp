/*
 * Serves an editor's file work: reads a file's time and size, guesses its encoding, opens
 * documents through the platform's opener and words the message for a failed save. The two file
 * readers open the file, take what they need and close it before judging the result, so no stream
 * outlives a call. OpenDocumentWithShell reports a failed open to the user itself, while
 * FormatSaveErrorMessage just fills in texts for its caller to show.
 */
#include "util/EditorFiles.h"

#include "platform/DialogService.h"
#include "platform/DocumentOpener.h"
#include "platform/FileSystem.h"
#include "platform/TextCase.h"
#include "platform/Utf.h"
#include "util/FileStoreW.h"
#include "util/JXTDInfo.h"
#include "util/StrStoreWView.h"

#include <cstdio>
#include <string>

namespace {

constexpr size_t kSniffBytes = 1023;

// A file URL of an absolute path: every byte of its UTF-8 that may not stand
// in a URL's path as it is becomes "%" and two hexadecimal digits, so that a
// "#", "?", "%" or blank in a name stays part of it.
std::u16string fileUrlOf(std::u16string_view path)
{
    static const char kHex[] = "0123456789ABCDEF";
    static const std::string_view kPlain = "-._~/!$&'()*+,;=:@";
    std::u16string url = u"file://";
    for (unsigned char byte : fileNameToBytes(path)) {
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || kPlain.find(char(byte)) != std::string_view::npos;
        if (plain) {
            url += char16_t(byte);
        } else {
            url += u'%';
            url += char16_t(kHex[byte >> 4]);
            url += char16_t(kHex[byte & 0xF]);
        }
    }
    return url;
}

}

// A return of 0 does not by itself mean failure; success tells the two apart. On failure size is
// left untouched, so the caller should not read it without checking success.
int64_t getFileTimeAndSize(const char16_t *fileName, int64_t *size, bool *success)
{
    if (success)
        *success = false;
    FILE *stream = fileName && *fileName ? openRegularFileForReading(fileName) : nullptr;
    if (!stream)
        return 0;
    int64_t modified = 0, bytes = 0;
    const bool known = fileTimeAndSize(stream, modified, bytes);
    std::fclose(stream);
    if (!known)
        return 0;
    if (size)
        *size = bytes;
    if (success)
        *success = true;
    return modified;
}

int detectFileCodePage(const char16_t *fileName)
{
    if (!fileName || !*fileName)
        return -1;
    FILE *stream = openRegularFileForReading(fileName);
    if (!stream)
        return -1;
    char bytes[kSniffBytes];
    // A shorter file simply gives fewer bytes. An empty file gives none and is answered with -1,
    // the same as one that cannot be opened.
    const size_t n = std::fread(bytes, 1, sizeof bytes, stream);
    std::fclose(stream);
    return n ? FileStoreW::detectEncoding(bytes, n) : -1;
}

// The message has no owner: it must be seen even when the owner is gone.
int OpenDocumentWithShell(intptr_t, const char16_t *document, unsigned flags)
{
    StrStoreW text(document ? document : u"");
    text.trim(0);
    std::u16string target(textView(text));
    // Text that trims to nothing answers 0 without a message, unlike a document that fails to
    // open.
    if (target.empty())
        return 0;
    if ((flags & 1) && !(target.size() >= 7 && compareIgnoreCaseNW(target.c_str(), u"file://", 7) == 0))
        target = target.front() == u'/' ? fileUrlOf(target) : u"file://" + target;
    // The opener answers 0 for success, the reverse of this function's own result.
    if (documentOpener().open(target) == 0)
        return 1;
    // The message quotes the document as the caller gave it, not the trimmed or converted target.
    showMessageBox(0,
                   u"The operating system was unable to open the document \"" +
                       std::u16string(document ? document : u"") +
                       u"\". If this document is a URL or HTML document, then you may need an installed web browser "
                       u"and/or an active Internet connection to view it. Otherwise, you may need to tell Windows to "
                       u"associate a program with the file extension of the document.",
                   u"Error: Could Not Open Document", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    return 0;
}

// With file name "a.txt" and error text "disk full", out becomes "Error saving a.txt.", a blank
// line and "More info: disk full". A null or empty error text drops the second part. The advice on
// what to check goes to info's footer rather than into out, and is skipped when info is null.
void FormatSaveErrorMessage(StrStoreW &out, const char16_t *fileName, JXTDInfo *info, const char16_t *errorText)
{
    std::u16string text = u"Error saving " + std::u16string(fileName ? fileName : u"") + u".";
    if (errorText && *errorText)
        text += u"\n\nMore info: " + std::u16string(errorText);
    out.setStringAndStringLength(text.c_str(), int(text.size()));
    if (info)
        info->SetFooterInfo(u"Check the path, filename, and disk access rights (is the file read-only?, is it in use "
                            u"by another process?).",
                            0);
}
