// fileinfoclass: one document open in the editor. It owns the text (a
// DocumentText over the edit document both views share) and knows where
// the text came from (a file path, a web address with its request data, or
// nothing for an untitled document), its file type and schemes, the code
// page and byte-order mark it was read with and is written with, the
// file's time and size (to notice changes on disk), the engine result of
// its last validation with the messages read from it, and up to three
// older versions for Undo Last Major Change.
//
// Made by the opening of a tab or as the new version a text tool makes;
// held by the program's document list (volatileclass::documents, whose
// deleter destroys it) and by the tabs that show it; destroyed when its
// tab goes, when it is an older version that is cut off, or at exit.
//
// The members fall in three files: the object, names, queries, schemes and
// older versions here (fileinfoclass.cpp); loading, saving and changes on
// disk (DocumentFiles.cpp); validation and messages (DocumentValidation.cpp).
#pragma once

#include "util/StrStoreW.h"

#include <QPointer>
#include <QTreeWidget>

#include <cstdint>
#include <memory>

class DocumentText;
class EditDocument;
class FileStoreW;
class MessageList;
class PointerArrayManagerW;
class fileinfoextraclass;
class msginfoclass;
class parserclass;

// State flag bits.
enum : int {
    // The blank document that keeps a tab control from being empty; it
    // gives way to the first file opened while it is unmodified.
    PlaceholderState = 0x1,
};

class fileinfoclass {
public:
    // owningList: the program's document list, or null (older versions).
    explicit fileinfoclass(PointerArrayManagerW *owningList);
    ~fileinfoclass();
    fileinfoclass(const fileinfoclass &) = delete;
    fileinfoclass &operator=(const fileinfoclass &) = delete;

    // The new version a tool made takes over the source's state (flags: 2
    // keep the source's result; 4 no owning list). Each keeps its own web
    // data. -2 without a source, else 0.
    int CopyStateFrom(fileinfoclass *source, int flags);

    // Names and captions.
    const char16_t *GetString(StrStoreW &buffer, unsigned flags);
    void GetCaption(StrStoreW &out, unsigned flags);
    void GetEncodingDescription(StrStoreW &buffer, unsigned flags) const;
    const char16_t *GetExtraString(unsigned flags);

    // Queries.
    int GetInteger(int id);
    int GetLinkCount() const;
    int GetState(int id);
    int GetFileType(int flags);
    bool HasSourceToReload() const;
    bool IsEditable() const;
    bool IsValidatable();
    bool IsWebDocument() const;
    bool HasUnicodeCodePage() const;
    bool HasOverlongLine(int &computed, int &longest, int &line);

    // File type and schemes.
    void AssignScheme();
    int DetectFileTypeFromContent() const;

    // State.
    void SetSaved(bool saved);
    bool RefreshModifiedMark();
    void SetStateFlag(int bits, bool on);
    void RefreshTabCaption(int flags);
    bool IsModified() const;
    bool IsPlaceholder() const { return stateFlags & PlaceholderState; }

    // Loading and saving (DocumentFiles.cpp).
    int LoadFromFile(const char16_t *path, int flags);
    int SaveToFile(const char16_t *path, int codePage, bool usePreamble, int flags);
    int Save();
    // 1 reloaded from the file, 2 fetched again from the web, -1 or -2
    // failed, 0 nothing to reload.
    int Reload();
    // Fetches a web document's address into its local file and waits; the
    // web fetch installs it. 0 when fetched.
    static inline int (*fetchWebPage)(fileinfoextraclass &request) = nullptr;
    int SetFileTime(const char16_t *path);
    int CheckFileTimeChanged(int flags);
    void SetDefaultCodePage(int codePage);
    void UpdateLoadedCodePage();
    void AttachWebData(std::unique_ptr<fileinfoextraclass> web, int flags);
    int ReplaceTextFromJob(int resultHandle, int flags);
    int CopyLinesToFileStore(FileStoreW &store, int flags) const;

    // Validation and messages (DocumentValidation.cpp).
    static int Validate(fileinfoclass *document, int validationMode, int flags);
    void PassToJob(int jobHandle);
    int SetResultHandle(int handle, int flags);
    int LoadMessages(int flags);
    void ClearMessages(int flags);
    int GetLineMarkerKind(int line) const;
    bool SetLineMarker(int line, int kind);
    void ClearLineMarkers(int flags);
    void RefreshLineMarkers();
    int PlaceMessageMarkers();
    int UpdateMessageLinesFromMarkers();
    int GetMessageMarkerLine(int number, int flags);
    int FillResultsList(int flags);
    int SortMessagesByColumn(int column, int flags);
    void CopyMessagesToClipboard(int flags);
    static void FormatMessageText(const msginfoclass *message, StrStoreW &out, int index, int flags);
    msginfoclass *SelectedMessage() const;
    MessageList &Messages() const { return *messages_; }

    DocumentText &Text() const { return *text_; }
    EditDocument &Edit() const;

    // The last temporary copy written (deleted with the next one and with
    // the document).
    StrStoreW temporaryFilePath;
    StrStoreW nameBuffer;
    StrStoreW extraBuffer;
    StrStoreW saveCopyPath;
    // What Save Copy/Backup writes with; -1 until chosen or until the first
    // save gives the document's own.
    int copyCodePage = -1;
    bool copyByteOrderMark = false;
    int loadedCodePage = -1;
    bool loadedByteOrderMark = false;
    int hasFile = 0;
    int fileType = 0;
    // Bit 0x1: the text starts with an XHTML doctype.
    int documentFlags = 0;
    int stateFlags = 0;
    // Not owned; null for older versions.
    PointerArrayManagerW *owningList = nullptr;
    int forcedFileType = -1;
    int resultsSortState = 0;
    std::unique_ptr<fileinfoclass> undoCopy;
    std::unique_ptr<fileinfoclass> redoCopy;
    StrStoreW changeDescription;
    int listedLineCount = -1;
    int resultStatus = 0;
    int currentCodePage = -1;
    bool currentByteOrderMark = false;
    StrStoreW lastError;
    int resultHandle = -1;
    std::unique_ptr<fileinfoextraclass> webData;
    // Nanoseconds since 1970 (UTC) and bytes, when fileTimeKnown.
    int64_t fileTime = 0;
    bool fileTimeKnown = false;
    int64_t fileSize = 0;
    // -1 not yet told to the tab, else 1 (not modified) or 0.
    int cachedSavedState = -1;
    StrStoreW path;
    int overlongLineCache = -1;
    // The main window's results list; not owned (and gone with the window).
    QPointer<QTreeWidget> resultsList;

private:
    int reloadFromWeb();
    // The text first: the messages, whose markers are in it, go before it.
    std::unique_ptr<DocumentText> text_;
    std::unique_ptr<MessageList> messages_;
    // Unique among the open documents: an untitled one's temporary name.
    unsigned serial_;
};

// The deleter of the program's document list.
bool DeleteDocument(void *document);

// The edit document's text begins with an XHTML doctype (first two lines).
bool DetectXhtmlDoctype(const DocumentText *text);
// No text, no lines, or only white space.
bool IsDocumentBlank(const DocumentText *text);
// False for no list and as soon as one document is modified.
bool NoDocumentModified(const PointerArrayManagerW *list);
// Flag 1: the document of the list whose edit document it is.
fileinfoclass *FindDocumentByEditDocument(const PointerArrayManagerW *list, const EditDocument *edit, int flags);

// The file type of a name by its extension (flag 2: of the last URL
// segment): 7 when no type matches, 10 (flag 1: the NoExtensionFileTypeID
// type, -1 when none) without an extension. The entry, when one matched.
int GetFileTypeIdFromName(const char16_t *name, parserclass **parser, int flags);
int GetFileTypeIdFromText(const char16_t *name);
// Flag 0 assigns every document's schemes; flag 2 refreshes their line
// colours.
void RefreshSchemesOfDocuments(PointerArrayManagerW *list, int flags);

// Undo and redo of a major change.
void SetUndoPointCopy(fileinfoclass *newVersion, fileinfoclass *oldVersion, const char16_t *description);
void SetRedoPointCopy(fileinfoclass *restored, fileinfoclass *replaced);
void FreeLastMajorChangeCopies(PointerArrayManagerW *list);
