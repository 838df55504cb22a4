/*
 * Reads messages and writes them out as lines: bracketed numbers are taken from the text, long
 * text is wrapped, and a message becomes either headed text or KEY=value lines. The messages are
 * formatted without being filed, so the tests hold them in unique_ptr while a MsgStoreW serves as
 * their owner. That store carries the running numbers of the text form, so the order of formatText
 * calls decides the numbers in the expected headings.
 */
#include "MsgStoreTestSupport.h"

#include <memory>

using Lines = std::vector<std::string>;

TEST(SingleMsgStoreW, ReadsBracketNumbersAndStripsThem)
{
    // A second group is read after exactly one blank or tab; with two blanks or none it is not,
    // though stripping still removes it. An empty group gives 0, unlike the -1 for no group, and a
    // number too large stops at 2147483647. Groups behind other text are neither read nor
    // stripped.
    struct Case {
        const char16_t *text;
        int first, second;
        const char *stripped;
    } cases[] = {
        {u"[12] [3] Two groups.", 12, 3, "Two groups."},
        {u"[12]  [3] Two blanks between.", 12, -1, "Two blanks between."},
        {u"[12]\t[3]x", 12, 3, "x"},
        {u"[12][3] No blank between.", 12, -1, "No blank between."},
        {u"[] Empty group.", 0, -1, "Empty group."},
        {u"[99999999999] Long.", 2147483647, -1, "Long."},
        {u"Plain [4] [5] text.", -1, -1, "Plain [4] [5] text."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(utf16ToUtf8(c.text));
        SingleMsgStoreW m(nullptr);
        m.setFromText(nullptr, 1, -1, MSGTYPE_ERROR, c.text);
        EXPECT_EQ(m.getFlagNumber(), c.first);
        EXPECT_EQ(m.getFlagNumber2(), c.second);
        // The stored text keeps its groups; only the stripped copy loses them.
        EXPECT_EQ(u8(m.getText()), utf16ToUtf8(c.text));
        StrStoreW stripped;
        EXPECT_EQ(utf16ToUtf8(stripMessageFlagPrefix(c.text, stripped)), c.stripped);
    }

    // A later text without brackets leaves the numbers as they were.
    SingleMsgStoreW m(nullptr);
    m.setFromText(nullptr, 1, -1, MSGTYPE_ERROR, u"[5] [6] first");
    m.setFromText(nullptr, 1, -1, MSGTYPE_ERROR, u"second");
    EXPECT_EQ(m.getFlagNumber(), 5);
    EXPECT_EQ(m.getFlagNumber2(), 6);
}

TEST(SingleMsgStoreW, WrapsAtBlanksOrCutsHard)
{
    // A break uses up one blank: in the third row the first blank ends aaa, the second leaves an
    // empty line, and bbb follows. A trailing blank yields no extra line, a tab counts as a blank,
    // and a run without blanks is cut at the width.
    struct Case {
        const char16_t *text;
        int width;
        Lines lines;
    } cases[] = {
        {u"abcdefghijklmn", 10, {"abcdefghij", "klmn"}},
        {u"abc def ghi", 7, {"abc def", "ghi"}},
        {u"aaa  bbb", 3, {"aaa", "", "bbb"}},
        {u"abc ", 3, {"abc"}},
        {u"short", 80, {"short"}},
        {u"tab\tcut", 4, {"tab", "cut"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(utf16ToUtf8(c.text));
        FileStoreW lines;
        EXPECT_TRUE(SingleMsgStoreW::writeWrapped(lines, c.text, c.width));
        EXPECT_EQ(linesOf(lines), c.lines);
    }
    FileStoreW lines;
    // Empty text succeeds and width 0 fails, but neither writes a line, so the count stays 0 after
    // both.
    EXPECT_TRUE(SingleMsgStoreW::writeWrapped(lines, u"", 10));
    EXPECT_FALSE(SingleMsgStoreW::writeWrapped(lines, u"text", 0));
    EXPECT_EQ(lines.getLineCount(), 0u);
}

TEST(SingleMsgStoreW, TextFormPutsAMarkerUnderTheSourceAndAHeading)
{
    MsgStoreW store;
    std::unique_ptr<SingleMsgStoreW> m(
        makeMessage(&store, {MSGTYPE_ERROR, 12, 5, u"[7] The text.", -1, 0, 4, 3}));
    FileStoreW lines;
    ASSERT_TRUE(m->formatText(&lines, MSGFORM_TEXT, 80, true));
    // The heading takes the store's running number 1, not the message's own number 4; formatting
    // the same message again below gives it number 4 by count. The marked length of 3 gives the
    // three bars.
    EXPECT_EQ(linesOf(lines), (Lines{"----------|||", "", "[ZEL] Error number 1 in line 12:5:", "[7] The text."}));

    // A marked length of 1 gives a single bar; no column or no marker flag,
    // no marker line.
    FileStoreW plain;
    std::unique_ptr<SingleMsgStoreW> one(makeMessage(&store, {MSGTYPE_ERROR, 12, 5, u"x", -1, 0, 1, 1}));
    std::unique_ptr<SingleMsgStoreW> noColumn(makeMessage(&store, {MSGTYPE_ERROR, 12, -1, u"y", -1, 0, 1, 3}));
    ASSERT_TRUE(one->formatText(&plain, MSGFORM_TEXT, 80, true));
    ASSERT_TRUE(noColumn->formatText(&plain, MSGFORM_TEXT, 80, true));
    ASSERT_TRUE(m->formatText(&plain, MSGFORM_TEXT, 80, false));
    EXPECT_EQ(linesOf(plain), (Lines{"----------|", "", "[ZEL] Error number 2 in line 12:5:", "x", "",
                                     "[ZEL] Error number 3 in line 12:", "y", "",
                                     "[ZEL] Error number 4 in line 12:5:", "[7] The text."}));
}

TEST(SingleMsgStoreW, TextFormHeadingsAndRunningNumbersByKind)
{
    struct Case {
        MsgFields fields;
        const char *heading;
    } cases[] = {
        {{MSGTYPE_ERROR, 12}, "[ZEL] Error number 1 in line 12:"},
        {{MSGTYPE_TAGERROR, 3, 9}, "[ZEL] Error number 2 for the tag beginning in line 3:9:"},
        {{MSGTYPE_ERROR, -1}, "[ZEL] Error number 3:"},
        {{MSGTYPE_WARNING, 4}, "[ZEL] Warning number 1 in line 4:"},
        {{MSGTYPE_TAGWARNING, 4}, "[ZEL] Warning number 2 for the tag beginning in line 4:"},
        {{MSGTYPE_WARNING, 0}, "[ZEL] Warning number 3:"},
        {{MSGTYPE_COMMENT, 8}, "[ZEL] Comment number 1:"},
        {{MSGTYPE_MESSAGE, 8}, "[ZEL] Message number 1 for the tag beginning in line 8:"},
        {{MSGTYPE_MESSAGE, -1}, "[ZEL] Message number 2:"},
        {{2, 5}, "INTERNAL PROGRAM ERROR-- contact support@zel-tagwarden.invalid"},
        {{MSGTYPE_ERROR, 6}, "[ZEL] Error number 4 in line 6:"},
    };
    MsgStoreW store;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.heading);
        std::unique_ptr<SingleMsgStoreW> m(makeMessage(&store, c.fields));
        FileStoreW lines;
        ASSERT_TRUE(m->formatText(&lines, MSGFORM_TEXT, 200, false));
        EXPECT_EQ(linesOf(lines), (Lines{"", c.heading, "text"}));
    }
    std::unique_ptr<SingleMsgStoreW> m(makeMessage(&store, {MSGTYPE_WARNING, 2}));
    // Resetting needs neither a list nor a width, but it needs a message with an owner, whose
    // numbers it resets. The next warning is 1 again instead of 4.
    EXPECT_TRUE(m->formatText(nullptr, MSGFORM_RESET_NUMBERING, 0, false));
    FileStoreW lines;
    ASSERT_TRUE(m->formatText(&lines, MSGFORM_TEXT, 200, false));
    EXPECT_EQ(linesOf(lines)[1], "[ZEL] Warning number 1 in line 2:");
}

TEST(SingleMsgStoreW, KeyFormWritesOwnNumberAndOnlyKnownPlaces)
{
    MsgStoreW store;
    // The number here is the message's own: the first error says 4 though nothing was formatted
    // before it. The length line needs both a column and a marked length above 0, and a comment
    // names no place at all. Width 0 is accepted, unlike in the text form, and a line feed in the
    // text starts a new line.
    struct Case {
        MsgFields fields;
        Lines lines;
    } cases[] = {
        {{MSGTYPE_TAGERROR, 12, 5, u"[3] Bad.", 50, 0, 4, 3},
         {"MESSAGETYPE=ERROR", "MESSAGENUMBER=4", "LINENUMBER=12", "CHARLOCATION=5", "CHARLOCATIONLENGTH=3",
          "MESSAGE=[3] Bad."}},
        {{MSGTYPE_WARNING, 12, 5, u"w", -1, 0, 2, 0},
         {"MESSAGETYPE=WARNING", "MESSAGENUMBER=2", "LINENUMBER=12", "CHARLOCATION=5", "MESSAGE=w"}},
        {{MSGTYPE_MESSAGE, 12, -1, u"m", -1, 0, 1, 3},
         {"MESSAGETYPE=MESSAGE", "MESSAGENUMBER=1", "LINENUMBER=12", "MESSAGE=m"}},
        {{MSGTYPE_COMMENT, 12, 5, u"Two\nlines", 210, 0, 7},
         {"MESSAGETYPE=COMMENT", "MESSAGENUMBER=7", "MESSAGE=Two", "lines"}},
        {{7, -1, -1, u"odd"},
         {"MESSAGETYPE=INTERNAL PROGRAM ERROR-- contact author.", "MESSAGENUMBER=1", "MESSAGE=odd"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines.back());
        std::unique_ptr<SingleMsgStoreW> m(makeMessage(&store, c.fields));
        FileStoreW lines;
        ASSERT_TRUE(m->formatText(&lines, MSGFORM_KEYS, 0, false));
        EXPECT_EQ(linesOf(lines), c.lines);
    }
}

TEST(SingleMsgStoreW, FormatTextRefusesWithoutOwnerListOrKnownForm)
{
    MsgStoreW store;
    FileStoreW lines;
    std::unique_ptr<SingleMsgStoreW> orphan(makeMessage(nullptr, {}));
    EXPECT_FALSE(orphan->formatText(&lines, MSGFORM_TEXT, 80, false));
    EXPECT_FALSE(orphan->formatText(nullptr, MSGFORM_RESET_NUMBERING, 80, false));
    std::unique_ptr<SingleMsgStoreW> m(makeMessage(&store, {}));
    EXPECT_FALSE(m->formatText(nullptr, MSGFORM_TEXT, 80, false));
    EXPECT_FALSE(m->formatText(nullptr, MSGFORM_KEYS, 80, false));
    EXPECT_FALSE(m->formatText(&lines, 4, 80, false));
    EXPECT_FALSE(m->formatText(&lines, MSGFORM_TEXT, 0, false));
}
