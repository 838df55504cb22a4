/*
 * Holds one document: its text, its path or web address, its file type and encoding, and the
 * handle of its engine result. Flagged and numbered getters read it, some loading messages or
 * choosing the file type on the way. Choosing a type sets the scheme on the edit document and then
 * tells the window. Earlier and later versions hang off a document as undo and redo copies that it
 * owns; free functions at the end move that ownership. Program, window and engine may be absent,
 * so they are tested before use.
 */
#include "editor/document/fileinfoclass.h"

#include "editor/document/DocumentText.h"
#include "editor/document/DocumentWindow.h"
#include "editor/document/FileTypeTable.h"
#include "editor/document/fileinfoextraclass.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/results/MessageList.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/view/EditDocument.h"
#include "editor/view/EditViewSetup.h"
#include "editor/view/LineColouring.h"
#include "platform/CodePageConverter.h"
#include "platform/DialogService.h"
#include "platform/FileSystem.h"
#include "platform/TextCase.h"
#include "util/FileStoreW.h"
#include "util/JXTDInfo.h"
#include "util/PathProcessorW.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"

#include <Qsci/qsciscintilla.h>

#include <QString>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kShortNameLength = 25;
constexpr int kDetectionLines = 25;

// Incremented before use, so the first document gets serial 1.
unsigned nextSerial = 0;

std::u16string decimal(long long n)
{
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

interfaceclass *ui()
{
    prgclass *program = Program();
    return program ? program->interfaceSettings.get() : nullptr;
}

prgconfigclass *options()
{
    prgclass *program = Program();
    return program ? program->options.get() : nullptr;
}

// Has to hold before the Engine() calls here; a result handle alone does not show that the engine
// is bound.
bool engineReady()
{
    prgclass *program = Program();
    return program && program->state->engineBound();
}

std::u16string fileNameOf(const char16_t *path)
{
    StrStoreW name;
    PathProcessorW::getFileName(name, path, false);
    return std::u16string(textView(name));
}

bool startsWithNoCase(std::u16string_view text, std::u16string_view prefix)
{
    return text.size() >= prefix.size() &&
           compareIgnoreCaseCountedW(text.data(), prefix.size(), prefix.data(), prefix.size()) == 0;
}

bool containsNoCase(std::u16string_view text, std::u16string_view part)
{
    const std::u16string folded = foldedCopyW(text), key = foldedCopyW(part);
    return folded.find(key) != std::u16string::npos;
}

}

bool DeleteDocument(void *document)
{
    delete static_cast<fileinfoclass *>(document);
    return true;
}

fileinfoclass::fileinfoclass(PointerArrayManagerW *list)
    : owningList(list), text_(std::make_unique<DocumentText>()), serial_(++nextSerial)
{
    // The message list receives a raw pointer to the text, so the text has to exist first, and the
    // destructor drops the list before the text goes.
    messages_ = std::make_unique<MessageList>(this, text_.get());
    if (list && !list->getDeleter())
        list->setDeleter(DeleteDocument);
    if (interfaceclass *settings = ui())
        SetupEditDocument(&text_->edit(), DocumentNotifiesChanges, *settings);
    text_->edit().tag = this;
    // The text object is also the connection's context, so the lambda with its captured this is
    // not called once the text is destroyed.
    QObject::connect(text_.get(), &DocumentText::modifiedChanged, text_.get(), [this](bool) {
        if (DocumentWindow *window = DocumentsWindow())
            window->documentModifiedChanged(*this);
    });
    resultsSortState = GetInteger(0x8000);
}

// The views are detached in the body, while text_ still lives; members are destroyed only
// afterwards, and a view still showing the edit document would be left with a dead one. The undo
// and redo copies go first, each running this same destructor and removing its own temporary file.
fileinfoclass::~fileinfoclass()
{
    undoCopy.reset();
    redoCopy.reset();
    ClearMessages(1);
    webData.reset();
    messages_.reset();
    if (DocumentWindow *window = DocumentsWindow()) {
        if (LineColouring *colouring = window->lineColouring())
            colouring->flashLines().RemoveFlashLinesOfDocument(text_->edit().identity());
        for (QsciScintilla *view : window->documentViews())
            if (view && EditDocumentOf(view) == &text_->edit()) {
                text_->clearHighlight();
                ShowEditDocument(*view, nullptr);
            }
    }
    if (temporaryFilePath.getStringLength())
        std::remove(nativePath(temporaryFilePath.getString()).c_str());
}

EditDocument &fileinfoclass::Edit() const
{
    return text_->edit();
}

// Takes over the source's state but not its text or its undo history; this document's own copies
// are freed. Without flag 2 the engine result moves here and the source is left with handle -1, so
// only one of the two holds it. Flag 2 takes no result, and flag 4 leaves this document without an
// owning list. A null source gives -2 and changes nothing.
int fileinfoclass::CopyStateFrom(fileinfoclass *source, int flags)
{
    if (!source)
        return -2;
    forcedFileType = source->forcedFileType;
    currentCodePage = source->currentCodePage;
    currentByteOrderMark = source->currentByteOrderMark;
    loadedCodePage = source->loadedCodePage;
    loadedByteOrderMark = source->loadedByteOrderMark;
    saveCopyPath = source->saveCopyPath;
    copyCodePage = source->copyCodePage;
    copyByteOrderMark = source->copyByteOrderMark;
    text_->edit().colourScheme = source->text_->edit().colourScheme;
    text_->edit().syntaxScheme = source->text_->edit().syntaxScheme;
    path = source->path;
    hasFile = source->hasFile;
    fileTime = source->fileTime;
    fileTimeKnown = source->fileTimeKnown;
    fileSize = source->fileSize;
    fileType = source->fileType;
    documentFlags = source->documentFlags;
    stateFlags = source->stateFlags;
    overlongLineCache = source->overlongLineCache;
    listedLineCount = source->listedLineCount;
    resultsList = source->resultsList;
    resultsSortState = source->resultsSortState;
    resultStatus = source->resultStatus;
    undoCopy.reset();
    redoCopy.reset();
    // Both versions stay what they are: a page from the web keeps its
    // address in each, so either can be reloaded or undone to.
    webData = source->webData ? std::make_unique<fileinfoextraclass>(*source->webData) : nullptr;
    if (temporaryFilePath.getStringLength())
        std::remove(nativePath(temporaryFilePath.getString()).c_str());
    temporaryFilePath.setString(u"");
    owningList = (flags & 4) ? nullptr : source->owningList;
    if (flags & 2) {
        ClearMessages(1);
    } else {
        ClearMessages(1);
        resultHandle = source->resultHandle;
        source->ClearMessages(1 | 8);
        source->resultHandle = -1;
    }
    return 0;
}

// Appends the flagged parts in a fixed order, whatever the caller had in mind: folder, extension,
// full path, name, path, short name. The web address is the exception, since it replaces what was
// gathered before it. The returned pointer points into buffer and lasts only while that is left
// alone.
const char16_t *fileinfoclass::GetString(StrStoreW &buffer, unsigned flags)
{
    std::u16string out;
    const std::u16string_view ownPath = textView(path);
    if (flags & 0x800) {
        StrStoreW folder = path;
        folder.removeLastPathSegment(1);
        out += textView(folder);
    }
    if (flags & 0x200)
        flags = 0x002 | 0x008;
    if (flags & 0x080) {
        StrStoreW extension;
        extension.getFileExtension(path, 1);
        out += textView(extension);
    }
    if (flags & 0x040) {
        if (hasFile) {
            out += ownPath;
        } else {
            // A document without a file gets a made-up path: serial 7 gives the temporary folder
            // followed by /7.html.
            prgclass *program = Program();
            out += program ? textView(program->state->tempFolder) : std::u16string_view();
            out += u"/" + decimal(serial_) + u".html";
        }
    }
    const std::u16string pathOrUntitled =
        ownPath.empty() ? std::u16string((flags & 0x400) ? u"" : u"[Untitled]") : std::u16string(ownPath);
    if (flags & 0x001)
        out += ownPath.empty() ? pathOrUntitled : fileNameOf(path.getString());
    if (flags & 0x002)
        out += pathOrUntitled;
    if ((flags & 0x008) && !hasFile && webData && webData->WebRequestUrl.getStringLength())
        out = webData->GetString((flags & 0x020) ? 64 : 16);
    if (flags & 0x010) {
        std::u16string shortName;
        if (hasFile && !ownPath.empty()) {
            shortName = fileNameOf(path.getString());
        } else if (webData && webData->WebRequestUrl.getStringLength()) {
            const std::u16string_view address = textView(webData->WebRequestUrl);
            StrStoreW segment;
            // A last segment of up to 25 characters is used whole. Otherwise the tail of the
            // address serves: 40 characters become "..." and the last 25, 28 in all.
            PathProcessorW::getLastUrlSegment(segment, webData->WebRequestUrl.getString(), 0);
            if (segment.getStringLength() && segment.getStringLength() <= unsigned(kShortNameLength) &&
                !textView(segment).ends_with(u'/'))
                shortName = textView(segment);
            else
                shortName = u"..." + std::u16string(address.size() > size_t(kShortNameLength)
                                                        ? address.substr(address.size() - kShortNameLength)
                                                        : address);
        } else {
            shortName = ownPath.empty() ? u"[Untitled]" : fileNameOf(path.getString());
        }
        out += shortName;
        if (!(flags & 0x100) && IsModified())
            out += u"**";
    }
    assignText(buffer, out);
    return buffer.getString();
}

void fileinfoclass::GetCaption(StrStoreW &out, unsigned flags)
{
    out.setString(u"");
    if (!(flags & 1))
        return;
    StrStoreW name;
    std::u16string caption;
    if (IsWebDocument()) {
        caption = u"\"" + std::u16string(GetString(name, 0x110)) + u"\" [" +
                  std::u16string(textView(webData->WebRequestUrl)) + u"]";
    } else {
        caption = u"\"" + std::u16string(GetString(name, 0x001)) + u"\"";
    }
    assignText(out, caption);
}

// Flag 2 appends to the text already in buffer, which is copied before the buffer is rewritten. A
// code page of 0 or less, or one without a description, adds nothing, though flag 8 still adds its
// full stop.
void fileinfoclass::GetEncodingDescription(StrStoreW &buffer, unsigned flags) const
{
    const int codePage = (flags & 4) ? loadedCodePage : currentCodePage;
    std::u16string text = (flags & 2) ? std::u16string(textView(buffer)) : std::u16string();
    if (const char16_t *description = codePage > 0 ? codePageDescription(codePage) : nullptr)
        text += (flags & 1) ? u" [" + std::u16string(description) + u"]" : std::u16string(description);
    if (flags & 8)
        text += u".";
    assignText(buffer, text);
}

// Only the first branch that applies is tried; without an engine result, flag 0x01 gives way to
// the others. When nothing is found the answer is null, or an empty text with flag 0x02. The text
// sits in extraBuffer, so the next call that returns text overwrites it.
const char16_t *fileinfoclass::GetExtraString(unsigned flags)
{
    std::u16string text;
    bool found = false;
    if ((flags & 0x01) && resultHandle >= 0 && engineReady()) {
        // 3 errors and 12 warnings give "03e,12w".
        char counts[32];
        std::snprintf(counts, sizeof counts, "%02de,%02dw", Engine().ZELGetIntegerEZ(resultHandle, ZELRESULTERRORCOUNT),
                      Engine().ZELGetIntegerEZ(resultHandle, ZELRESULTWARNINGCOUNT));
        text.assign(counts, counts + std::char_traits<char>::length(counts));
        found = true;
    } else if ((flags & (0x04 | 0x08 | 0x10)) && webData) {
        if (const char16_t *s = webData->GetString(flags & (0x04 | 0x08 | 0x10))) {
            text = s;
            found = true;
        }
    } else if (flags & 0x20) {
        if (resultHandle >= 0 && engineReady()) {
            const int symbol = Engine().ZELGetInteger4EZW(resultHandle, ZELRESULTSYMBOLINDEX, u"basehref");
            if (symbol >= 0 && Engine().ZELGetInteger2EZ(resultHandle, ZELRESULTSYMBOLVALUECOUNT, symbol) > 0)
                if (const char16_t *value = Engine().ZELGetString4W(resultHandle, ZELRESULTSYMBOLVALUE, symbol, 0)) {
                    StrStoreW decoded(value);
                    decoded.decodeEntities();
                    text = textView(decoded);
                    found = true;
                }
        }
        if (!found && webData && webData->GetString(64) && *webData->GetString(64)) {
            text = webData->GetString(64);
            found = true;
        }
        if (!found && hasFile) {
            text = textView(path);
            found = true;
        }
    }
    if (!found && !(flags & 0x02))
        return nullptr;
    assignText(extraBuffer, text);
    return extraBuffer.getString();
}

// Counts read from the engine are -1 without a result. Ids 9 and 8192 count the message list
// instead, so they load it first. An unknown id shows an error box and gives -1.
int fileinfoclass::GetInteger(int id)
{
    auto fromResult = [this](int identifier) {
        return resultHandle >= 0 && engineReady() ? Engine().ZELGetIntegerEZ(resultHandle, identifier) : -1;
    };
    switch (id) {
    case 1: return fromResult(ZELRESULTERRORCOUNT);
    case 2: return fromResult(ZELRESULTWARNINGCOUNT);
    case 8: return fromResult(ZELRESULTMSGTOTAL);
    case 256: return fromResult(ZELRESULTCOMMENTCOUNT);
    case 2048: return fromResult(ZELRESULTMESSAGECOUNT);
    case 4: return GetLinkCount();
    case 9: LoadMessages(8); return messages_->counted(0);
    case 4096: {
        // Tested before adding, so a missing result stays -1 and does not become -2.
        const int errors = fromResult(ZELRESULTERRORCOUNT);
        return errors < 0 ? -1 : errors + fromResult(ZELRESULTWARNINGCOUNT);
    }
    case 8192: LoadMessages(8); return messages_->counted(1) + messages_->counted(2);
    case 24: {
        const int total = fromResult(ZELRESULTMSGTOTAL);
        if (total < 1)
            if (DocumentWindow *window = DocumentsWindow())
                window->showFixedNotice(1);
        return total;
    }
    case 0x8000: {
        interfaceclass *settings = ui();
        return settings && (settings->flags2V45 & 0x20) ? 7 : 0;
    }
    default: break;
    }
    JXTDInfo info;
    const std::u16string text =
        u"Error in call to fileinfoclass::GetInteger(); bad getwhat value " + decimal(id) + u".";
    ShowTaskDialog(0, text.c_str(), u"ZEL Tagwarden: Error", MB_OK | MB_ICONERROR, u"Error!", &info);
    return -1;
}

// Gives 0, not -1, when there is no result or no links symbol, and raises a negative count to 0.
int fileinfoclass::GetLinkCount() const
{
    if (resultHandle < 0 || !engineReady())
        return 0;
    const int symbol = Engine().ZELGetInteger4EZW(resultHandle, ZELRESULTSYMBOLINDEX, u"links");
    if (symbol < 0)
        return 0;
    return std::max(0, Engine().ZELGetInteger2EZ(resultHandle, ZELRESULTSYMBOLVALUECOUNT, symbol));
}

int fileinfoclass::GetState(int id)
{
    switch (id) {
    case 1: LoadMessages(0x40); return documentFlags;
    case 2: return text_->lineCount();
    case 3: return resultHandle >= 0;
    default: return -1;
    }
}

// Flag 1 chooses a type when none has been chosen (0), flag 2 tries again after no match (7). A
// forced type replaces only 7: with type 7 and forced 13 the answer is 13, with type 2 it stays 2.
int fileinfoclass::GetFileType(int flags)
{
    if (((flags & 1) && fileType == 0) || ((flags & 2) && fileType == NoMatchingFileType))
        AssignScheme();
    return fileType == NoMatchingFileType && forcedFileType >= 0 ? forcedFileType : fileType;
}

bool fileinfoclass::HasSourceToReload() const
{
    return hasFile || (webData && webData->WebRequestUrl.getStringLength());
}

bool fileinfoclass::IsEditable() const
{
    return !text_->readOnly();
}

// Not const, because asking may first choose the file type, with all that AssignScheme changes.
bool fileinfoclass::IsValidatable()
{
    const int type = GetFileType(1);
    return type == 1 || type == 33 || resultHandle >= 0;
}

// A true answer also means webData is not null, which GetCaption relies on.
bool fileinfoclass::IsWebDocument() const
{
    return !hasFile && webData && webData->WebRequestUrl.getStringLength();
}

bool fileinfoclass::HasUnicodeCodePage() const
{
    return isUnicodeCodePage(text_->codePage);
}

bool fileinfoclass::IsModified() const
{
    return text_->modified();
}

// Measures the lines once and remembers the verdict. With a remembered verdict longest and line
// stay 0, so they mean something only when computed is 1. The line number counts from 1, and the
// first of equally long lines is named.
bool fileinfoclass::HasOverlongLine(int &computed, int &longest, int &line)
{
    longest = 0;
    line = 0;
    if (overlongLineCache >= 0) {
        computed = 0;
        return overlongLineCache == 1;
    }
    const int lines = text_->lineCount();
    for (int i = 0; i < lines; ++i) {
        const int length = text_->lineEnd(i) - text_->lineStart(i);
        if (length > longest) {
            longest = length;
            line = i + 1;
        }
    }
    interfaceclass *settings = ui();
    const int limit = settings ? settings->editorMaxLineLengthToParse : 1000;
    // A line exactly at the limit passes: with 1000, length 1000 gives 0 and 1001 gives 1.
    overlongLineCache = longest > limit ? 1 : 0;
    computed = 1;
    return overlongLineCache == 1;
}

// HTML is tested first, so a page with a doctype or html tag is not taken for 11 or 13 because of
// its styles or scripts. Gives -1 when nothing fits.
int fileinfoclass::DetectFileTypeFromContent() const
{
    FileStoreW head;
    CopyLinesToFileStore(head, 1);
    for (int i = 0;; ++i) {
        const char16_t *line = head.getLine(i);
        if (!line)
            break;
        const std::u16string_view text(line);
        if (containsNoCase(text, u"<!doctype") || containsNoCase(text, u"<html"))
            return 1;
    }
    if (head.looksLikeStyleSheet())
        return 11;
    if (head.looksLikeScript())
        return 13;
    return -1;
}

// Uses the first source that applies: web MIME type, file name, then content. A forced type
// overrides content detection outright, but with the other two it counts only where they name no
// known type. The type is stored before the window is told, so its handler can read the new one.
void fileinfoclass::AssignScheme()
{
    interfaceclass *settings = ui();
    EditDocument &edit = text_->edit();
    if (settings)
        edit.maxLineLengthToParse = settings->editorMaxLineLengthToParse;
    PointerArrayManagerW &table = FileTypeTable();
    parserclass *entry = nullptr;
    int type = 0;
    bool decided = false;
    if (webData && !hasFile && webData->WebMimeType.getStringLength()) {
        const char16_t *mime = webData->WebMimeType.getString();
        if (compareIgnoreCaseW(mime, u"text/html") == 0 || compareIgnoreCaseW(mime, u"application/xhtml+xml") == 0)
            type = 1;
        else if (compareIgnoreCaseW(mime, u"text/css") == 0)
            type = 11;
        else
            type = forcedFileType >= 0 ? forcedFileType : NoMatchingFileType;
        decided = true;
    }
    if (!decided && hasFile) {
        type = GetFileTypeIdFromName(path.getString(), &entry, 0);
        // A name without an extension comes back as 10, an unlisted extension as 7. The configured
        // type replaces either, and a forced type then replaces that.
        if (type == NoMatchingFileType || type == NoExtensionFileType) {
            prgconfigclass *o = options();
            if (o && o->noExtensionFileTypeId.getStringLength())
                if (parserclass *named = FindParser(table, 1, 0, o->noExtensionFileTypeId.getString())) {
                    type = named->fileType;
                    entry = named;
                }
            if (forcedFileType >= 0) {
                type = forcedFileType;
                // The entry found so far belongs to the type just overridden; null makes the
                // lookup below fetch the one for the forced number.
                entry = nullptr;
            }
        }
    } else if (!decided) {
        const int content = DetectFileTypeFromContent();
        type = forcedFileType >= 0 ? forcedFileType : content > 0 ? content : NoMatchingFileType;
    }
    fileType = type;
    if (!entry)
        entry = FindParser(table, 2, type, nullptr);
    prgconfigclass *o = options();
    // Colouring needs an entry, the option bit and the entry's bit 0x1. Type 8 gets the default
    // colours but no syntax scheme.
    if (entry && o && (o->optionFlags & 0x200000) && (entry->flags & 0x1)) {
        edit.colourScheme = QStringLiteral("default");
        edit.syntaxScheme = entry->fileType == 8 ? QString() : QString::fromUtf16(entry->schemeName.getString());
    } else {
        edit.syntaxScheme = QString();
    }
    if (entry)
        text_->wordSeparators = QString::fromUtf16(entry->delimiters.getString());
    RefreshLineMarkers();
    if (settings)
        edit.maxLineLengthToParse = settings->editorMaxLineLengthToParse;
    if (DocumentWindow *window = DocumentsWindow())
        window->documentSchemeChanged(*this);
}

void fileinfoclass::SetSaved(bool saved)
{
    text_->setModified(!saved);
    RefreshModifiedMark();
}

bool fileinfoclass::RefreshModifiedMark()
{
    const int saved = IsModified() ? 0 : 1;
    if (cachedSavedState != saved) {
        RefreshTabCaption(1);
        cachedSavedState = saved;
    }
    return saved == 1;
}

void fileinfoclass::SetStateFlag(int bits, bool on)
{
    stateFlags = on ? (stateFlags | bits) : (stateFlags & ~bits);
}

// A version held as an undo or redo copy has had its owning list taken away, so no tab is touched
// for it.
void fileinfoclass::RefreshTabCaption(int flags)
{
    if (!(flags & 1) || !owningList)
        return;
    if (DocumentWindow *window = DocumentsWindow())
        window->refreshTabCaption(*this, (flags & 2) ? 1 : 0);
}

// Looks at the first two lines only, which leaves room for an XML declaration above. The doctype
// has to start its line, with xhtml on the same line.
bool DetectXhtmlDoctype(const DocumentText *text)
{
    if (!text)
        return false;
    for (int i = 0; i < 2 && i < text->lineCount(); ++i) {
        const std::u16string line = text->line(i);
        if (startsWithNoCase(line, u"<!doctype") && containsNoCase(line, u"xhtml"))
            return true;
    }
    return false;
}

bool IsDocumentBlank(const DocumentText *text)
{
    return !text || !text->hasVisibleText();
}

// True for an empty list, but false for a null one.
bool NoDocumentModified(const PointerArrayManagerW *list)
{
    if (!list)
        return false;
    for (unsigned i = 0; i < list->getCount(); ++i)
        if (auto *document = static_cast<fileinfoclass *>(list->getPointer(i)); document && document->IsModified())
            return false;
    return true;
}

fileinfoclass *FindDocumentByEditDocument(const PointerArrayManagerW *list, const EditDocument *edit, int flags)
{
    if (!(flags & 1) || !list || !edit)
        return nullptr;
    for (unsigned i = 0; i < list->getCount(); ++i)
        if (auto *document = static_cast<fileinfoclass *>(list->getPointer(i)); document && &document->Edit() == edit)
            return document;
    return nullptr;
}

// Gives 7 for a missing name or an unlisted extension. Without an extension it gives 10, or with
// flag 1 the configured type, or -1 if that is unset or unknown. The parser pointer, when passed,
// is set on each path and is null where no entry matched.
int GetFileTypeIdFromName(const char16_t *name, parserclass **parser, int flags)
{
    if (parser)
        *parser = nullptr;
    if (!name || !*name)
        return NoMatchingFileType;
    StrStoreW extension;
    extension.getFileExtension(StrStoreW(name), (flags & 2) ? (1 | 4 | 8) : (1 | 8));
    PointerArrayManagerW &table = FileTypeTable();
    if (!extension.getStringLength()) {
        if (!(flags & 1))
            return NoExtensionFileType;
        prgconfigclass *o = options();
        parserclass *named = o && o->noExtensionFileTypeId.getStringLength()
                                 ? FindParser(table, 1, 0, o->noExtensionFileTypeId.getString())
                                 : nullptr;
        if (parser)
            *parser = named;
        return named ? named->fileType : -1;
    }
    parserclass *entry = FindParserByExtension(table, extension.getString());
    if (parser)
        *parser = entry;
    return entry ? entry->fileType : NoMatchingFileType;
}

int GetFileTypeIdFromText(const char16_t *name)
{
    return GetFileTypeIdFromName(name, nullptr, 0);
}

void RefreshSchemesOfDocuments(PointerArrayManagerW *list, int flags)
{
    if (!list)
        return;
    for (unsigned i = 0; i < list->getCount(); ++i) {
        auto *document = static_cast<fileinfoclass *>(list->getPointer(i));
        if (!document)
            continue;
        if (flags == 0)
            document->AssignScheme();
        else if (flags & 2)
            document->RefreshLineMarkers();
    }
}

// Afterwards newVersion owns oldVersion, so the caller must not delete it. An undo copy newVersion
// had before is freed. Only the owningList pointers change; the list's items stay as they are.
void SetUndoPointCopy(fileinfoclass *newVersion, fileinfoclass *oldVersion, const char16_t *description)
{
    if (!newVersion || !oldVersion || newVersion == oldVersion)
        return;
    // If oldVersion still owns newVersion as its redo copy, letting go first keeps the two from
    // owning each other, which would delete newVersion twice.
    if (oldVersion->redoCopy.get() == newVersion)
        (void)oldVersion->redoCopy.release();
    newVersion->undoCopy.reset(oldVersion);
    newVersion->owningList = oldVersion->owningList;
    oldVersion->owningList = nullptr;
    // The description is kept on the older version. Without a new one, the text that newVersion
    // carried moves over.
    if (description) {
        oldVersion->changeDescription.setString(description);
        newVersion->changeDescription.setString(u"");
    } else if (newVersion->changeDescription.getStringLength()) {
        oldVersion->changeDescription = newVersion->changeDescription;
        newVersion->changeDescription.setString(u"");
    }
    // Three steps back are kept. With versions 5, 4, 3, 2, 1 and 5 the newest, the loop stops at
    // 2, and its reset frees 1 and whatever 1 owned.
    fileinfoclass *third = newVersion;
    for (int i = 0; i < 3 && third; ++i)
        third = third->undoCopy.get();
    if (third) {
        third->undoCopy.reset();
        third->redoCopy.reset();
    }
}

// The mirror of SetUndoPointCopy for going back: restored becomes the owner of replaced, after
// replaced has let go of it, and keeps its own undo copy, so further steps back remain possible.
// The chain is not shortened here.
void SetRedoPointCopy(fileinfoclass *restored, fileinfoclass *replaced)
{
    if (!restored || !replaced || restored == replaced)
        return;
    if (replaced->undoCopy.get() == restored)
        (void)replaced->undoCopy.release();
    restored->redoCopy.reset(replaced);
    restored->owningList = replaced->owningList;
    replaced->owningList = nullptr;
    if (restored->changeDescription.getStringLength()) {
        replaced->changeDescription = restored->changeDescription;
        restored->changeDescription.setString(u"");
    }
}

// Resetting one link frees the whole chain behind it, because each copy's destructor frees its own
// copies. The documents in the list stay.
void FreeLastMajorChangeCopies(PointerArrayManagerW *list)
{
    if (!list)
        return;
    for (unsigned i = 0; i < list->getCount(); ++i)
        if (auto *document = static_cast<fileinfoclass *>(list->getPointer(i))) {
            document->undoCopy.reset();
            document->redoCopy.reset();
        }
}
