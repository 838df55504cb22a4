// The document pass: which documents are checked, what a run changes for
// itself only, the HTTP headers a document was fetched with, and how a run
// ends.
#include "DocumentRunSupport.h"

#include "util/StringLibraryErrorStore.h"

namespace {

// The kept errors and warnings.
std::vector<int> problems(DocumentRun &run)
{
    // The filter goes by type and not by id, so a warning filed under a negative id, such as the
    // empty document's -1, stays in the list. The ids come out in the order the messages were
    // kept, and the tests compare that order too.
    std::vector<int> out;
    for (const Filed &f : run.kept())
        if (f.type != MSGTYPE_COMMENT && f.type != MSGTYPE_MESSAGE)
            out.push_back(f.id);
    return out;
}

// The first kept message whose text starts so (id -2 when none).
Filed startingWith(DocumentRun &run, const std::string &text)
{
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    for (const Filed &f : run.kept())
        if (f.text.rfind(text, 0) == 0)
            return f;
    Filed none;
    // -1 is the id of a real warning (the empty document's), so "not found" needs a value of its
    // own.
    none.id = -2;
    return none;
}

bool hasCommentStarting(DocumentRun &run, const std::string &text)
{
    for (const Filed &f : run.kept())
        if (f.type == MSGTYPE_COMMENT && f.text.rfind(text, 0) == 0)
            return true;
    return false;
}

// googletest builds a new fixture for each test, so each one starts from a freshly loaded
// configuration. Within a test the runs share one configuration and one job: a content type or
// header lines set on the job stay in force for the following runs until they are replaced.
class DocumentPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        // loaded stays false when the build names no default configuration or the file fails to
        // load; a fatal failure here keeps the test body from running. The programs are taken out
        // only after loading, because loading is what puts them there.
        ASSERT_TRUE(run.loaded);
        run.withoutPrograms();
    }
    DocumentRun run;
};

TEST_F(DocumentPass, AnEmptyDocumentGetsOneWarning)
{
    // prepare appends nothing for an empty text, so the source holds no line at all, not one empty
    // line.
    EXPECT_EQ(run.run(u""), 1);
    ASSERT_EQ(problems(run), std::vector<int>{-1});
    const Filed empty = run.first(-1);
    EXPECT_EQ(empty.type, MSGTYPE_WARNING);
    EXPECT_EQ(empty.text, "Source document is empty.");
    // The warning is about the document as a whole, so it carries no line number.
    EXPECT_EQ(empty.line, -1);
}

TEST_F(DocumentPass, DocumentsThatAreNotCheckedSayWhy)
{
    // Answer 1 goes with documents that cannot be checked, answer 0 with style sheets and scripts,
    // which are passed over with a comment. The extension counts in either case ("VBS", "CSS"),
    // and a content type decides over an html extension: page.html sent as image/png is refused.
    const struct {
        const char16_t *file;
        const char16_t *contentType;
        int answer;
        std::string comment;
    } cases[] = {
        {u"macro.VBS", u"", 1, "Cannot check VBScript documents (\"VBS\" file extension)."},
        {u"page.html", u"image/png", 1, "Cannot check documents of type \"image/png\"."},
        {u"styles.CSS", u"", 0, "This style sheet was not checked"},
        {u"page.html", u"text/css", 0, "This style sheet was not checked"},
        {u"app.js", u"", 0, "This script was not checked"},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(run.prepare(u"<div>\np { color: red }", c.file), 0);
        // The type is set after Initialize has already run, so it is the pass itself that must
        // read it.
        run.job().settings.contentType.setString(c.contentType);
        EXPECT_EQ(run.pass(), c.answer) << u8(c.file);
        // The open <div> in the text would be filed as 69, as in the last case below, so an empty
        // list shows that the text was never looked at.
        EXPECT_EQ(problems(run), std::vector<int>{}) << u8(c.file) << "\n" << run.summary();
        EXPECT_TRUE(hasCommentStarting(run, c.comment)) << u8(c.file) << "\n" << run.summary();
        EXPECT_FALSE(hasCommentStarting(run, "Congratulations")) << u8(c.file);
        // The job outlives the engine of each case; without this the next prepare would start with
        // this case's content type.
        run.job().settings.contentType.setString(u"");
    }
    // A content type the configuration checks lets a VBScript file name pass.
    ASSERT_EQ(run.prepare(u"<div>", u"macro.vbs"), 0);
    run.job().settings.contentType.setString(u"text/html");
    EXPECT_EQ(run.pass(), 0);
    EXPECT_EQ(problems(run), std::vector<int>{69});
    run.job().settings.contentType.setString(u"");
}

TEST_F(DocumentPass, ACleanPageIsCongratulated)
{
    EXPECT_EQ(run.run(u"<!DOCTYPE html>\n<html><head><title>x</title></head>\n<body><p>Hello</p></body></html>\n"),
              0);
    EXPECT_EQ(problems(run), std::vector<int>{}) << run.summary();
    EXPECT_TRUE(hasCommentStarting(run, "Congratulations! There were no errors or warnings."));
    EXPECT_TRUE(hasCommentStarting(run, "0 errors, 0 warnings, 0 messages, 2 comments."));
    // The <div> left open is a problem, and the run gets a fresh result, so the first page's
    // congratulation cannot be found here by mistake.
    run.run(u"<div>");
    EXPECT_FALSE(hasCommentStarting(run, "Congratulations"));
}

TEST_F(DocumentPass, ColdFusionHandlingIsForTheRunOnly)
{
    const uint32_t coldFusion = 0x200000;
    run.run(u"<p>x</p>", u"page.cfm");
    // The engine reads its own copy of the options, while ZELGetFlag reads the configuration the
    // copy was made from. The bit has to be on in the first and still 0 in the second.
    EXPECT_TRUE(run.engine->optionFlag(ZELCFGVALIDATORFLAGS40, coldFusion));
    EXPECT_EQ(ZELGetFlag(run.configHandle, ZELCFGVALIDATORFLAGS40, coldFusion), 0);
    // An ordinary page run next on the same configuration shows that nothing was carried over from
    // the .cfm run.
    run.run(u"<p>x</p>", u"page.html");
    EXPECT_FALSE(run.engine->optionFlag(ZELCFGVALIDATORFLAGS40, coldFusion));
    // Fetched from a server, a ColdFusion page arrives as its output.
    run.job().headerLines = std::make_unique<FileStoreW>();
    run.job().headerLines->appendText(u"Content-Type: text/html; charset=UTF-8");
    run.run(u"<p>x</p>", u"page.cfml");
    EXPECT_FALSE(run.engine->optionFlag(ZELCFGVALIDATORFLAGS40, coldFusion));
}

TEST_F(DocumentPass, TheProgramsChangesToTheConfigurationStoreAreUndone)
{
    CfgStoreW &store = run.cfgStore();
    const int legacy = store.SearchForName(CFG_TABLE_CATEGORIES, 0, u"html4-legacy");
    ASSERT_GE(legacy, 0);
    // Taken before the run, so that the loop at the end can compare the restored list entry by
    // entry, order included, and not just the one category.
    const IntStoreW before = store.GetActiveCategories();
    ASSERT_TRUE(store.IsCategoryActive(legacy));
    ASSERT_EQ(run.prepare(u"<!DOCTYPE html>\n<p>x</p>"), 0);
    // The two halves of pass() are called one by one, because the change can be seen only between
    // them. The categories are changed in the configuration's own store, not in a copy, which is
    // why the restore is needed.
    run.engine->validateDocument();
    EXPECT_FALSE(store.IsCategoryActive(legacy)) << "the HTML5 document's hook";
    run.engine->restoreConfiguration();
    EXPECT_TRUE(store.IsCategoryActive(legacy));
    ASSERT_EQ(store.GetActiveCategories().getCount(), before.getCount());
    for (unsigned i = 0; i < before.getCount(); ++i)
        EXPECT_EQ(store.GetActiveCategories()[i], before[i]);
}

TEST_F(DocumentPass, TheElapsedTimeAndTheStringLibrarysErrorStore)
{
    ASSERT_EQ(run.prepare(u"<p>x</p>"), 0);
    // Moving the start back stands in for a long pass without waiting for one. It has to follow
    // prepare, which creates the result that holds the tick.
    run.engine->result->startTick -= 1500;
    run.engine->validateDocument();
    // 1,500 ticks are 1.5 seconds, plus whatever the pass itself took.
    EXPECT_GE(run.engine->result->elapsedSeconds, 1.5);
    // restoreConfiguration has not been called at this point, so the pass must have cleared the
    // pointer by itself. A pointer left behind would outlive the result it points at.
    EXPECT_EQ(stringLibraryErrorStore(), nullptr) << "pointed at the result for the run only";
}

TEST_F(DocumentPass, HttpHeadersBecomeSymbolsAndNotices)
{
    const std::string charsetNotice = "It appears that no document charset (encoding) was given in the HTTP headers";
    const std::string contentTypeWarning = "It appears that no \"Content-Type\" HTTP header was provided";
    JobClass &job = run.job();
    job.headerLines = std::make_unique<FileStoreW>();
    // One text with three header lines: the status line has no header name, and the wanted header
    // is indented and in lower case. The symbol below drops the indent but keeps the name's case
    // as written.
    job.headerLines->appendText(u"HTTP/1.1 200 OK\r\n  content-type: text/html; charset=UTF-8\r\nServer: x");
    run.run(u"<p>x</p>");
    SymbolValueStoreW &symbols = run.engine->getInterpreter().getSymbols();
    EXPECT_EQ(u8(symbols.getSymbolValue(u"httpheadercontenttype", 0)), "content-type: text/html; charset=UTF-8");
    EXPECT_EQ(u8(symbols.getSymbolValue(u"httpheadermimetype", 0)), "text/html");
    EXPECT_EQ(u8(symbols.getSymbolValue(u"httpheadercharset", 0)), "UTF-8");
    // The pass writes the type it found back into the job's settings, where later runs see it.
    EXPECT_EQ(u8(job.settings.contentType.getString()), "text/html");
    EXPECT_EQ(startingWith(run, charsetNotice).id, -2);
    EXPECT_EQ(startingWith(run, contentTypeWarning).id, -2);

    // An encoding other than the server's.
    run.run(u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<p>x</p>");
    const Filed differs = startingWith(run, "The value for the \"encoding\" attribute specifies a \"ISO-8859-1\" "
                                            "encoding which is different than the \"UTF-8\" charset specified in the");
    EXPECT_EQ(differs.type, MSGTYPE_WARNING) << run.summary();
    EXPECT_EQ(differs.line, 1);

    // The first run left "text/html" here; it is cleared so that the next run has no content type
    // from either the settings or the headers.
    job.settings.contentType.setString(u"");
    job.headerLines = std::make_unique<FileStoreW>();
    job.headerLines->appendText(u"Server: x");
    run.run(u"<p>x</p>");
    const Filed notice = startingWith(run, charsetNotice);
    EXPECT_EQ(notice.type, MSGTYPE_MESSAGE) << run.summary();
    // No content-type header was given, so the notice must not go on to speak of one.
    EXPECT_EQ(notice.text.find("The content-type HTTP header that was given"), std::string::npos);
    EXPECT_EQ(startingWith(run, contentTypeWarning).type, MSGTYPE_WARNING);
}

TEST_F(DocumentPass, PhpBlocksAreNoted)
{
    // The text is what follows the "<?". Only an XML declaration and the "=" form are left out in
    // these cases; a bare "<?" with nothing after it counts as PHP.
    const struct {
        const char16_t *after;
        bool php;
    } cases[] = {{u"php echo 1; ", true}, {u"PHP", true}, {u" x", true}, {u"", true}, {u"xml version", false},
                 {u"=x", false}};
    for (const auto &c : cases) {
        // Each case gets a new engine, so a state bit set by an earlier case cannot answer for a
        // later one.
        ASSERT_EQ(run.prepare(u"x"), 0);
        run.engine->notePhpBlock(c.after);
        EXPECT_EQ((run.engine->engineState & ENGINE_PHP_SEEN) != 0, c.php) << u8(c.after);
    }
}

TEST_F(DocumentPass, DocumentKinds)
{
    ASSERT_EQ(run.prepare(u"x"), 0);
    // The extension comes without its dot and in either case. A content type that names a kind
    // wins over the extension: html with text/css is a style sheet. With no content type the
    // extension decides alone.
    const struct {
        const char16_t *extension;
        const char16_t *contentType;
        int kind;
    } cases[] = {
        {u"CSS", u"", DOCUMENT_KIND_STYLE_SHEET}, {u"html", u"text/css", DOCUMENT_KIND_STYLE_SHEET},
        {u"js", u"", DOCUMENT_KIND_SCRIPT},       {u"html", u"text/javascript", DOCUMENT_KIND_SCRIPT},
        {u"html", u"", DOCUMENT_KIND_HTML},       {u"", u"text/html", DOCUMENT_KIND_HTML},
    };
    for (const auto &c : cases) {
        run.job().settings.contentType.setString(c.contentType);
        EXPECT_EQ(run.engine->detectDocumentKind(c.extension), c.kind) << u8(c.extension) << u8(c.contentType);
    }
    run.job().settings.contentType.setString(u"");
}

}

namespace {

// Freeing the options handle from outside must not take the options from a living engine, which
// still has to answer the configuration's value. Freeing the result, which owns the engine, is
// what makes the handle go away.
TEST(DocumentPassHandles, ThePrivateOptionHandleLivesAsLongAsTheEngine)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.run(u"<p>x</p>");
    const int options = run.engine->getPrivateOptionHandle();
    ASSERT_NE(lookupConfig(options), nullptr);
    // Freed from outside while the result still reads options through it.
    ZELFreeHandle(options, 0);
    EXPECT_EQ(run.engine->optionInteger(4001), ZELGetIntegerEZ(run.configHandle, 4001));
    ZELFreeHandle(run.resultHandle, 0);
    // The destructor frees any handle that is not negative, so this keeps it from freeing the
    // result twice. The engine pointer must not be used after this point either.
    run.resultHandle = -1;
    EXPECT_EQ(lookupConfig(options), nullptr) << "freed with the engine";
}

}
