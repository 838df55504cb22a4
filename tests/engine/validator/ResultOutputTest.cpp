// The report and KEY=VALUE forms of a result's output lines.
#include "ResultOutputSupport.h"

#include "engine/model/StructureStoreW.h"
#include "tests/engine/model/StructureFeeder.h"

#include <algorithm>
#include <fstream>

namespace {

// The lines from the first one equal to start on.
Lines from(const Lines &lines, const std::string &start)
{
    // If start is missing the result is empty, so callers check the size before they index or step
    // into it.
    auto it = std::find(lines.begin(), lines.end(), start);
    return Lines(it, lines.end());
}

bool contains(const Lines &lines, const std::string &line)
{
    // Compares whole lines, so leading blanks and padding count.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Parentheses are needed: braces would build a string of two characters instead of fifty hyphens.
const std::string kSeparator(50, '-');

}

TEST(ResultOutput, KeyFormWritesThePairsInOrderAndOneBlockPerMessage)
{
    OutputRun run({u"<p>a", u"<p>b", u"<p>c", u"</p>"});
    run.keyForm();
    run.setOption(ZELCFGENTITYFLAGS40, 0x2, true);
    run.setOption(ZELCFGVALIDATORFLAGS40, 0x10, true);
    ResultClass &r = run.result();
    r.counters[1] = 2; // server-side blocks
    r.counters[2] = 1; // lines in ignored sections
    r.counters[4] = 3; // comments
    r.counters[6] = 1; // tags that do not count
    // Feeds the result's structure directly, without parsing a page. Three starts less the one tag
    // that does not count give 2 tag names; one end among them gives 50.0 percent closed.
    structure::Feeder feed(*r.structure);
    feed.start(u"p");
    feed.start(u"p");
    feed.reference(u"&amp");
    feed.start(u"p");
    feed.end(u"p");
    // Filed in the reverse of line order, to tell the order of presentation from the order of
    // filing. This text is the longer one and sets MAXMESSAGECHARS to 29.
    run.error(4, 3, u"Second filed, last presented.", 2);
    // A column of -1 means no place within the line, so its block has neither CHARLOCATION nor
    // CHARLOCATIONLENGTH.
    run.error(1, -1, u"First presented.");

    const Lines expected = {
        "VALIDATOR=ZEL Tagwarden Lite", "VERSION=10.02", "FILENAME=page.html",
        // Characters, one per line end too, under both names.
        "BYTESIZE=20", "CHARSIZE=20", "LINESCHECKED=3", "PERCENTLINESCHECKED=75.0", "LINESINFILE=4",
        "LINESIGNORED=1", "NUMBEROFENTITIES=1", "NUMBEROFTAGNAMES=2", "NUMBEROFCLOSINGTAGS=1",
        "PERCENTCLOSED=50.0", "SERVERSECTIONS=2", "NUMBEROFHTMLCOMMENTS=3", "NUMBEROFVALIDATORCOMMENTS=0",
        "NUMBEROFMESSAGES=0", "NUMBEROFERRORS=2", "NUMBEROFWARNINGS=0", "MAXMESSAGECHARS=29",
        // The key form numbers a message by its own sequence number.
        "MESSAGETYPE=ERROR", "MESSAGENUMBER=2", "LINENUMBER=1", "MESSAGE=First presented.",
        "MESSAGETYPE=ERROR", "MESSAGENUMBER=1", "LINENUMBER=4", "CHARLOCATION=3", "CHARLOCATIONLENGTH=2",
        "MESSAGE=Second filed, last presented.", "ENDOFFILE=YES"};
    EXPECT_EQ(run.output(), expected);
    // Asked again, by count or by line, the output is the one written first.
    EXPECT_EQ(run.output(), expected);
    // Producing the results a second time must not append a second copy of the lines.
    run.engine->produceResults();
    EXPECT_EQ(run.output(), expected);
}

TEST(ResultOutput, KeyFormWithoutMessagesOrWithoutListEndsAfterTheCounts)
{
    for (bool noList : {false, true}) {
        OutputRun run({u"<p>"});
        run.keyForm();
        if (noList) {
            run.error(1, 1, u"not listed");
            // Set after the error is filed: the flag drops the list when the output is written,
            // and the message itself stays stored. That is why the maximum is still 10, the length
            // of "not listed".
            run.job().settings.flags2 |= 0x2;
        }
        const Lines lines = run.output();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], noList ? "MAXMESSAGECHARS=10" : "MAXMESSAGECHARS=0");
        EXPECT_EQ(lines.back(), "ENDOFFILE=YES");
    }
}

TEST(ResultOutput, DocumentTheLoopNeverReadChecksNoLines)
{
    struct Case {
        std::initializer_list<const char16_t *> document;
        int kind; // -1: refused before its kind was known
        bool read;
        const char *percent; // null: no pair
    };
    // The percentage is padded to four places, hence the blank in " 0.0". A document without lines
    // has nothing to divide by and gets no pair at all.
    const Case cases[] = {
        {{}, -1, false, nullptr},
        {{u"<p>", u"x"}, -1, false, "PERCENTLINESCHECKED= 0.0"},
        // A style sheet is not read by the loop either.
        {{u"p { }"}, 10, true, "PERCENTLINESCHECKED= 0.0"},
    };
    for (const Case &c : cases) {
        OutputRun run(c.document, c.read);
        run.engine->docKind = c.kind;
        run.keyForm();
        const Lines lines = run.output();
        EXPECT_TRUE(contains(lines, "LINESCHECKED=0"));
        if (c.percent)
            EXPECT_TRUE(contains(lines, c.percent));
        else
            EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                                     [](const std::string &l) { return l.starts_with("PERCENTLINESCHECKED"); }));
    }

    // The text form of the same state: it writes zeros instead of leaving the lines out, and says
    // that nothing was found.
    OutputRun text({}, false);
    const Lines lines = text.output();
    EXPECT_TRUE(contains(lines, "     Number of lines checked: 0 in 0.00 seconds"));
    EXPECT_TRUE(contains(lines, " Number of lines in document: 0"));
    EXPECT_TRUE(contains(lines, "[ZEL] No errors or warnings were detected!"));
}

TEST(ResultOutput, TextFormListsTheLineBeforeEachMessageWithAMarkerUnderTheColumn)
{
    OutputRun run({u"<html>", u"<p>a", u"x", u"y", u"z", u"w", u"<p class=x id=y>", u"</html>"});
    run.setOption(ZELCFGOUTPUTFLAGS40, 0x1, true);
    run.error(7, 4, u"first on seven", 5);
    run.error(7, 14, u"second on seven");
    run.error(2, 1, u"on two");
    // A message without a line sorts ahead of all others, so it becomes number 1 and stands before
    // the first listed line.
    run.error(-1, -1, u"no line");
    run.engine->AddComment(ValEngineClassW::kCallerComment, u"a note", 0);

    const Lines expected = {
        "",
        "[ZEL] Error number 1:",
        "no line",
        "",
        "   1: <html>",
        "",
        "   2: <p>a",
        "------|",
        "",
        "[ZEL] Error number 2 in line 2:1:",
        "on two",
        "",
        "   3: x",
        "   4: y",
        "   5: z",
        "   6: w",
        "",
        "   7: <p class=x id=y>",
        "---------|||||",
        "",
        "[ZEL] Error number 3 in line 7:4:",
        "first on seven",
        "",
        "   7: <p class=x id=y>",
        "-------------------|",
        "",
        "[ZEL] Error number 4 in line 7:14:",
        "second on seven",
        // A comment follows the rest of the document.
        "",
        "   8: </html>",
        "",
        "[ZEL] Comment number 1:",
        "a note",
        "",
        kSeparator,
    };
    // Only the tail is compared, because the header holds the date of the run.
    const Lines lines = run.output();
    const Lines messages = from(lines, "[ZEL] Error number 1:");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(Lines(lines.end() - long(expected.size()), lines.end()), expected);
}

TEST(ResultOutput, TextFormCanListTheDocumentFirstAndMessagesUnmarked)
{
    OutputRun run({u"a", u"bc"});
    // With both bits the document is listed once, ahead of the messages. The messages then repeat
    // no line and draw no marker, though this one has a marked length of 1.
    run.setOption(ZELCFGOUTPUTFLAGS40, 0x1 | 0x4, true);
    run.error(2, 2, u"on two", 1);
    const Lines expected = {"", "   1: a", "   2: bc", "", kSeparator, "", "[ZEL] Error number 1 in line 2:2:",
                            "on two", "", kSeparator};
    const Lines lines = run.output();
    EXPECT_EQ(Lines(lines.end() - long(expected.size()), lines.end()), expected);
}

TEST(ResultOutput, TextFormHeaderAndCounts)
{
    // The size in the header counts line ends as well: 3 + 1 for "<p>" and 1 + 1 for "x" make 6.
    OutputRun run({u"<p>", u"x"});
    run.result().elapsedSeconds = 1.5f;
    run.error(2, 1, u"e");
    run.warning(1, 1, u"w");
    const Lines lines = run.output();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[1], kSeparator);
    EXPECT_EQ(lines[3], "ZEL Tagwarden Lite v10.02");
    EXPECT_EQ(lines[4], "Checking \"page.html\" (6 characters).");
    EXPECT_TRUE(lines[5].starts_with("File checked on ")) << lines[5];
    EXPECT_FALSE(lines[4].starts_with("File date is ")) << "page.html is no file";
    // The padding is part of the expected text, since the labels are aligned at their right end.
    // Each count names the first line with a message of its own type.
    for (const char *line : {"     Number of lines checked: 2 in 1.50 seconds",
                             " Number of lines in document: 2 (100.0% of lines checked)",
                             "            Number of errors: 1 (first in line 2)",
                             "          Number of warnings: 1 (first in line 1)"})
        EXPECT_TRUE(contains(lines, line)) << line;
    EXPECT_FALSE(contains(lines, "[ZEL] No errors or warnings were detected!"));
}

TEST(ResultOutput, TextFormHeaderGivesTheDateOfADocumentFile)
{
    OutputRun run({u"<p>"});
    const std::string file = (run.home_.path() / "page.html").string();
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the report asks for its date.
    std::ofstream(file) << "<p>\n";
    run.job().settings.documentName.setString(utf8ToUtf16(file).c_str());
    const Lines lines = run.output();
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[4], "Checking \"" + file + "\" (4 characters).");
    // The date line is inserted before "File checked on", which moves from index 5 to index 6.
    // Only its start and end are compared, as the date varies.
    EXPECT_TRUE(lines[5].starts_with("File date is ") && lines[5].ends_with(".")) << lines[5];
    EXPECT_TRUE(lines[6].starts_with("File checked on ")) << lines[6];
}

TEST(ResultOutput, LongLinesAreListedAndMarkedOnlyUpToTheCap)
{
    const std::u16string page(20000, u'a');
    // One line of 20000 characters, which every message would otherwise repeat in full.
    OutputRun run({page.c_str()});
    run.setOption(ZELCFGOUTPUTFLAGS40, 0x1, true);
    // Below the error limit of 20.
    constexpr int kMessages = 15;
    for (int i = 0; i < kMessages; ++i)
        run.error(1, 15000 + i, u"far out", 400);
    // Starts two columns before the cut at 4000, so only columns 3999 and 4000 of the ten marked
    // are drawn: 6 + 3998 = 4004 hyphens and two bars.
    run.error(1, 3999, u"near the cut", 10);

    size_t total = 0;
    int listed = 0, farMarkers = 0;
    const std::string cut = std::string(4000, 'a') + "...";
    for (const std::string &line : run.output()) {
        total += line.size();
        if (line.starts_with("   1: ")) {
            ++listed;
            EXPECT_EQ(line, "   1: " + cut);
        }
        // A marked column past the cut stands on its first dot.
        farMarkers += line == std::string(4006, '-') + "|";
    }
    EXPECT_EQ(listed, kMessages + 1);
    EXPECT_EQ(farMarkers, kMessages);
    EXPECT_TRUE(contains(run.output(), std::string(4004, '-') + "||"));
    // A listed line of 4009 characters and a marker of at most 4007 leave room for the message
    // text below 9000. Uncut, the 16 listed lines alone would come to 320000.
    EXPECT_LT(total, size_t(kMessages + 1) * 9000);
}

TEST(ResultOutput, MessagesAreWrappedAtTheLineLengthAndWholeBelowOne)
{
    const std::u16string text = u"one two three four five six seven eight nine ten";
    struct Case {
        int width;
        Lines expected;
    };
    // At width 40 the first line ends after "eight" with 39 characters, because " nine" would make
    // it 44. Zero and negative widths switch the wrapping off.
    const Case cases[] = {
        {40, {"one two three four five six seven eight", "nine ten"}},
        {0, {u8(text.c_str())}},
        {-7, {u8(text.c_str())}},
    };
    for (const Case &c : cases) {
        OutputRun run({u"x"});
        ZELSetInteger(run.engine->getPrivateOptionHandle(), ZELCFGLINELENGTH, c.width);
        run.error(1, -1, text.c_str());
        const Lines lines = from(run.output(), "[ZEL] Error number 1 in line 1:");
        // The heading takes one line, so this size is needed before the iterators below may step
        // past it.
        ASSERT_GE(lines.size(), c.expected.size() + 1) << c.width;
        EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 1 + long(c.expected.size())), c.expected) << c.width;
    }
}

TEST(ResultOutput, StructureViewIsWrittenOnceWhenTheJobAsksForIt)
{
    for (bool asked : {false, true}) {
        OutputRun run({u"<p>"});
        structure::Feeder(*run.result().structure).start(u"p");
        if (asked)
            run.job().settings.flags |= 0x8000;
        // Asking for the count is what gets the view written. Asking again must give the same
        // number; a view appended twice would double it.
        const int count = ZELGetIntegerEZ(run.resultHandle, ZELRESULTSTRUCTURELINECOUNT);
        EXPECT_EQ(count > 0, asked);
        EXPECT_EQ(ZELGetIntegerEZ(run.resultHandle, ZELRESULTSTRUCTURELINECOUNT), count);
    }

    // The report carries the view at its end when the output options ask.
    OutputRun run({u"<p>"});
    structure::Feeder(*run.result().structure).start(u"p");
    run.setOption(ZELCFGOUTPUTFLAGS40, 0x40, true);
    FileStoreW view;
    // Built separately from the same structure, as the text the end of the report has to match
    // line by line.
    run.result().structure->buildStructureText(view, 0);
    const Lines lines = run.output();
    ASSERT_GT(view.getLineCount(), 1u);
    // Strictly greater, because the separator before the view is read at size - count - 1. These
    // are unsigned values and would wrap around if the report were no longer than the view.
    ASSERT_GT(lines.size(), view.getLineCount());
    for (unsigned i = 0; i < view.getLineCount(); ++i)
        EXPECT_EQ(lines[lines.size() - view.getLineCount() + i], u8(view.lineAt(i)->getString()));
    EXPECT_EQ(lines[lines.size() - view.getLineCount() - 1], kSeparator);
}
