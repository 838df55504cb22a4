// The document object: its names and captions, the file type of a name
// and of a text, the state a tool's new version takes over, and the older
// versions kept for Undo Last Major Change.
#include "editor/document/DocumentText.h"
#include "editor/schemes/FileTypeTable.h"
#include "editor/schemes/parserclass.h"
#include "editor/document/fileinfoclass.h"
#include "editor/document/fileinfoextraclass.h"
#include "editor/view/EditDocument.h"
#include "tests/editor/DocumentTestSupport.h"
#include "util/PointerArrayManagerW.h"

namespace {

using DocumentObject = DocumentFixture;

// Checks what a document says about itself and how its older versions are owned. The helpers build
// untitled, file and web documents, and the tests ask these for names, captions, encodings and
// file types under different flags and settings. The later tests copy state from one version to
// another and chain versions through undoCopy and redoCopy, where each version owns the one it
// points to while the list holds only the current one.
std::u16string name(fileinfoclass &document, unsigned flags)
{
    StrStoreW buffer;
    return document.GetString(buffer, flags);
}

std::unique_ptr<fileinfoclass> webDocument(const char16_t *address)
{
    auto document = newDocument();
    auto web = std::make_unique<fileinfoextraclass>();
    web->WebRequestUrl.setString(address);
    web->WebCharset.setString(u"iso-8859-1");
    web->WebResponseHeaders.appendText(u"Content-Type: text/html; charset=iso-8859-1");
    // The web data is moved into the document, so the local pointer is empty afterwards.
    document->AttachWebData(std::move(web), 2);
    return document;
}

TEST_F(DocumentObject, NamesAndCaptionsOfFilesUntitledAndWebDocuments)
{
    auto untitled = newDocument();
    // Flags 10 give the placeholder for a document without a name, while 1026 gives an empty text.
    EXPECT_EQ(name(*untitled, 10), u"[Untitled]");
    EXPECT_EQ(name(*untitled, 1026), u"");
    EXPECT_EQ(name(*untitled, 16), u"[Untitled]");

    auto page = newDocument();
    page->path.setString(u"/home/u/site/page.html");
    page->hasFile = 1;
    EXPECT_EQ(name(*page, 10), u"/home/u/site/page.html");
    EXPECT_EQ(name(*page, 1), u"page.html");
    EXPECT_EQ(name(*page, 0x800), u"/home/u/site");
    EXPECT_EQ(name(*page, 0x80), u"html");
    page->Text().setText(u"changed");
    // Flag 16 adds two asterisks for unsaved changes; 272 is 16 with 0x100 added and leaves them
    // out.
    EXPECT_EQ(name(*page, 16), u"page.html**");
    EXPECT_EQ(name(*page, 272), u"page.html");
    StrStoreW caption;
    page->GetCaption(caption, 1);
    EXPECT_EQ(std::u16string(caption.getString()), u"\"page.html\"");

    auto folderPage = webDocument(u"http://www.example.com/articles/2024/");
    EXPECT_EQ(name(*folderPage, 10), u"http://www.example.com/articles/2024/");
    // The address ends in a slash and so has no file name to show. Its tail is shown instead,
    // behind three dots and 28 characters long in all.
    EXPECT_EQ(name(*folderPage, 272), u"...xample.com/articles/2024/");
    auto article = webDocument(u"http://www.example.com/a/story.html?id=4");
    // The query after the question mark is not part of the short name, though the caption below
    // shows the whole address.
    EXPECT_EQ(name(*article, 272), u"story.html");
    article->GetCaption(caption, 1);
    EXPECT_EQ(std::u16string(caption.getString()), u"\"story.html\" [http://www.example.com/a/story.html?id=4]");
    EXPECT_TRUE(article->IsWebDocument());
    EXPECT_TRUE(article->HasSourceToReload());
    EXPECT_FALSE(untitled->HasSourceToReload());
}

TEST_F(DocumentObject, TheEncodingIsDescribedAsWindowsNamesIt)
{
    auto document = newDocument();
    StrStoreW text(u"Opened");
    document->GetEncodingDescription(text, 11);
    // A new document has no code page to describe yet, so only the full stop is added.
    EXPECT_EQ(std::u16string(text.getString()), u"Opened.");
    for (auto [codePage, expected] : {std::pair{65001, u"Opened [Unicode (UTF-8)]."},
                                      std::pair{1252, u"Opened [Western European (Windows)]."},
                                      std::pair{1201, u"Opened [Unicode (Big-Endian)]."}}) {
        document->currentCodePage = codePage;
        // The description is added to what the text already holds, so the text is set back in each
        // round.
        text.setString(u"Opened");
        document->GetEncodingDescription(text, 11);
        EXPECT_EQ(std::u16string(text.getString()), expected);
    }
}

TEST_F(DocumentObject, FileTypesComeFromTheExtensionTheSettingAndTheText)
{
    struct Case {
        const char16_t *name;
        int flags;
        int type;
    } cases[] = {
        {u"page.HTML", 0, 1},           {u"/site/style.css", 0, 11},        {u"script.js", 0, 13},
        {u"notes.txt", 0, 8},           {u"/site/readme", 0, 10},           {u"/site/readme", 1, -1},
        {u"data.xyz", 0, 7},            {u"", 0, 7},                        {u"page.php", 0, 1},
        {u"page.html.en", 0, 1},        {u"http://x.org/a/b.css?v=2", 2, 11}, {u"/dir.v2/readme", 0, 10},
    };
    // The bare name "readme" gives 10 with flags 0 but -1 with flags 1. Flag 2 goes with a web
    // address, whose query must not hide the .css. In "/dir.v2/readme" the dot belongs to the
    // folder and makes no extension, and "page.html.en" is still type 1.
    for (const Case &c : cases)
        EXPECT_EQ(GetFileTypeIdFromName(c.name, nullptr, c.flags), c.type) << std::string(QString::fromUtf16(c.name).toUtf8());
    options().noExtensionFileTypeId.setString(u"HTML");
    // With the setting filled in, the name that gave -1 above now gives the type of HTML.
    EXPECT_EQ(GetFileTypeIdFromName(u"/site/readme", nullptr, 1), 1);

    auto readme = newDocument();
    readme->path.setString(u"/site/readme");
    readme->hasFile = 1;
    EXPECT_EQ(readme->GetFileType(1), 1);
    options().noExtensionFileTypeId.setString(u"");
    // Clearing the setting and assigning the scheme again takes the same document from type 1 to
    // 10.
    readme->AssignScheme();
    EXPECT_EQ(readme->GetFileType(0), 10);

    auto untitled = newDocument();
    untitled->Text().setText(u"\n\n<HTML><body></body></html>\n");
    // With no name to go by, the text decides: neither the blank lines before the tag nor its
    // capitals get in the way. Asking for the type also sets the syntax scheme.
    EXPECT_EQ(untitled->GetFileType(1), 1);
    EXPECT_EQ(untitled->Edit().syntaxScheme, QStringLiteral("HTML"));
    EXPECT_TRUE(untitled->IsValidatable());
    auto sheet = newDocument();
    sheet->Text().setText(u"/* site */\nbody { margin: 0 }\n");
    EXPECT_EQ(sheet->GetFileType(1), 11);
    auto plain = newDocument();
    plain->Text().setText(u"just words");
    EXPECT_EQ(plain->GetFileType(1), 7);
    EXPECT_FALSE(plain->IsValidatable());
}

TEST_F(DocumentObject, ANewVersionTakesTheStateAndBothKeepTheirWebData)
{
    auto source = webDocument(u"http://www.example.com/page.html");
    source->currentCodePage = 65001;
    source->fileType = 1;
    fileinfoclass version(nullptr);
    ASSERT_EQ(version.CopyStateFrom(source.get(), 2), 0);
    EXPECT_EQ(version.currentCodePage, 65001);
    EXPECT_EQ(version.fileType, 1);
    ASSERT_TRUE(source->webData);
    ASSERT_TRUE(version.webData);
    // Two separate objects, so either document can change or drop its web data without touching
    // the other's.
    EXPECT_NE(source->webData.get(), version.webData.get());
    // The code page comes from the charset iso-8859-1 in the web data, not from the 65001 set on
    // the document.
    EXPECT_EQ(version.webData->GetCodePage(-1), 28591);
    EXPECT_EQ(std::u16string(version.webData->WebResponseHeaders.getLine(0)),
              u"Content-Type: text/html; charset=iso-8859-1");
    EXPECT_EQ(name(version, 10), u"http://www.example.com/page.html");
    EXPECT_EQ(name(*source, 10), u"http://www.example.com/page.html");
    EXPECT_TRUE(version.HasSourceToReload());
    EXPECT_EQ(version.CopyStateFrom(nullptr, 0), -2);
}

TEST_F(DocumentObject, UndoCopiesAreCutToThreeAndRedoTakesTheReplacedVersion)
{
    PointerArrayManagerW list;
    auto *current = new fileinfoclass(&list);
    list.push(current);
    for (int i = 0; i < 4; ++i) {
        auto *next = new fileinfoclass(nullptr);
        SetUndoPointCopy(next, current, u"Quick Lowercase Tags Tool");
        // Removes the entry without deleting the document, because the new version now owns it as
        // its undo copy.
        list.deleteAt(0, false);
        list.push(next);
        current = next;
    }
    EXPECT_EQ(current->owningList, &list);
    int depth = 0;
    for (fileinfoclass *v = current->undoCopy.get(); v; v = v->undoCopy.get())
        ++depth;
    // Four rounds replace four versions, but only three are kept: the oldest has been dropped from
    // the end of the chain.
    EXPECT_EQ(depth, 3);
    EXPECT_EQ(std::u16string(current->undoCopy->changeDescription.getString()), u"Quick Lowercase Tags Tool");
    EXPECT_EQ(current->undoCopy->owningList, nullptr);

    // Undo: the older version comes back, the newer one is its redo copy.
    fileinfoclass *older = current->undoCopy.release();
    SetRedoPointCopy(older, current);
    list.deleteAt(0, false);
    list.push(older);
    EXPECT_EQ(older->redoCopy.get(), current);
    EXPECT_EQ(older->owningList, &list);
    // This deletes the version that current still points to, so current must not be used from here
    // on.
    FreeLastMajorChangeCopies(&list);
    EXPECT_FALSE(older->redoCopy);
    EXPECT_FALSE(older->undoCopy);
    list.clear(true, 0);
    // An empty list has no modified document and answers true, while no list at all answers false.
    EXPECT_TRUE(NoDocumentModified(&list));
    EXPECT_FALSE(NoDocumentModified(nullptr));
}

TEST_F(DocumentObject, BlankTextsAndXhtmlDoctypes)
{
    auto document = newDocument();
    EXPECT_TRUE(IsDocumentBlank(&document->Text()));
    document->Text().setText(u" \r\n\t\n");
    EXPECT_TRUE(IsDocumentBlank(&document->Text()));
    // The doctype is found on the second line here; further down, with two empty lines before it,
    // it is no longer detected.
    document->Text().setText(u"\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\">\n");
    EXPECT_FALSE(IsDocumentBlank(&document->Text()));
    EXPECT_TRUE(DetectXhtmlDoctype(&document->Text()));
    // The lowest bit of the state follows the detected XHTML doctype.
    EXPECT_EQ(document->GetState(1) & 1, 1);
    document->Text().setText(u"\n\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\">\n");
    EXPECT_FALSE(DetectXhtmlDoctype(&document->Text()));
}

}
