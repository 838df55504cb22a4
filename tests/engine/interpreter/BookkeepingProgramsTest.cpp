// Numbered programs 21, 22, 28, 32, 37, 39, 43 and 51: state recorded for
// later checks.
#include "ProgramTestSupport.h"

// Program 21 copies the attributes of the current tag into the newest node, but only if that node
// is the tag's own element.
TEST(BookkeepingPrograms, TheCurrentTagsAttributesAreRecordedInItsNodeOnce)
{
    Programs p;
    p.engine.feed(u"table tr td");
    p.engine.setTag(u"td", {{u"colspan", u"2"}, {u"nowrap", nullptr}, {u"title", u"a &amp; b"}});
    p.runs(u"21, 21");
    const JXNodeClassW *cell = p.engine.store.getLastNode();
    // Three attributes were written, but the node already holds one before anything is recorded,
    // as the second half shows, so 3 + 1 = 4. A second recording by the repeated run would raise
    // the number.
    ASSERT_EQ(cell->attributeCount(), 4u);
    EXPECT_EQ(cell->GetAttributeInt(u"COLSPAN", 1 | 2), 2);
    // An attribute without a value is still recorded: it can be found, but its value is null.
    EXPECT_NE(cell->FindAttribute(u"nowrap", 1), nullptr);
    EXPECT_EQ(cell->GetAttribute(u"nowrap", 1), nullptr);
    EXPECT_EQ(u8(cell->GetAttribute(u"title", 1)), "a & b");

    // The newest element is not the current tag's: nothing is recorded.
    Programs other;
    other.engine.feed(u"p");
    other.engine.setTag(u"td", {{u"colspan", u"2"}});
    other.runs(u"21");
    EXPECT_EQ(other.engine.store.getLastNode()->attributeCount(), 1u);
}

// Program 22 reads $contentvalue and leaves one sentence in runprogram22result, or an empty string
// if there is nothing to complain of.
TEST(BookkeepingPrograms, RobotsInstructionsLeaveTheirProblemsNamed)
{
    struct Case {
        const char16_t *content;
        const char *result;
    };
    // An instruction given three times is named once, an unknown word is quoted as it was written,
    // and several problems are joined by semicolons in one sentence. ALL is fine alone but not
    // beside another instruction.
    const Case cases[] = {
        {u"index, follow", ""},
        {u"ALL", ""},
        {u"", ""},
        {u"index,noindex",
         "The robots instructions have these problems: \"INDEX\" and \"NOINDEX\" were both specified (these are "
         "conflicting instructions)."},
        {u"noindex, NOINDEX, noindex",
         "The robots instructions have these problems: \"NOINDEX\" instruction specified more than once."},
        {u"index, nofolow",
         "The robots instructions have these problems: \"nofolow\" is not a recognized instruction."},
        {u"all, follow", "The robots instructions have these problems: \"ALL\" was used but it cannot be combined "
                         "with any other instruction."},
        {u"noserve, follow, nofollow",
         "The robots instructions have these problems: \"FOLLOW\" and \"NOFOLLOW\" were both specified (these are "
         "conflicting instructions); use \"NOARCHIVE\" instead of \"NOSERVE\" (\"NOSERVE\" is a synonym for "
         "\"NOARCHIVE\")."},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.setTag(u"meta");
        p.run((u"$contentvalue = '" + std::u16string(c.content) + u"';").c_str());
        p.runs(u"22");
        EXPECT_EQ(p.strVar(u"runprogram22result"), c.result) << u8(c.content);
    }
    // Here $contentvalue is never set. The result must still be defined, so that a script can read
    // it without having to test for it.
    Programs missing;
    missing.engine.setTag(u"meta");
    missing.runs(u"22");
    EXPECT_EQ(missing.strVar(u"runprogram22result"), "");
    EXPECT_TRUE(missing.defined(u"runprogram22result"));
}

// Program 28 appends without clearing, so running it twice doubles both lists: the first goes from
// 8 to 16 numbers, the second from 15 to 30. Index 14 is therefore the last number of the first
// run.
TEST(BookkeepingPrograms, CategoryListsGrowOnEveryRun)
{
    Programs p;
    p.runs(u"28, 28");
    EXPECT_EQ(p.engine.categoryLists[0], (std::vector<int>{2, 4, 7, 9, 10, 17, 31, 8, 2, 4, 7, 9, 10, 17, 31, 8}));
    ASSERT_EQ(p.engine.categoryLists[1].size(), 30u);
    EXPECT_EQ(p.engine.categoryLists[1][14], 46);
}

// Program 32 keeps what follows the first "#", so "a#b#c" gives "b#c", and a value without "#"
// adds nothing. The repeated "top" is stored once, but "Top" is a separate target because letter
// case counts. That leaves 3 entries.
TEST(BookkeepingPrograms, InternalLinkTargetsAreCollectedOnce)
{
    Programs p;
    p.run(u"$value = 'page.html#top'; runProgram(32, 32); $value = '#Top'; runProgram(32); $value = 'page.html'; "
          u"runProgram(32); $value = 'a#b#c'; runProgram(32);");
    EXPECT_EQ(p.strVar(u"internallinksarray", 0), "top");
    EXPECT_EQ(p.strVar(u"internallinksarray", 1), "Top");
    EXPECT_EQ(p.strVar(u"internallinksarray", 2), "b#c");
    EXPECT_EQ(p.intVar(u"numinternallinks"), 3);
}

TEST(BookkeepingPrograms, RefreshAndOptionLinksAreRecorded)
{
    struct Case {
        std::initializer_list<Attribute> attributes;
        const char16_t *tag;
        const char *link; // null: none
    };
    // A meta refresh is recognised by http-equiv or by name, and gives a link only if its content
    // has a url part. An option's value is recorded only if it looks like an address, so "red" is
    // not; leading blanks are dropped and the link ends at the next blank.
    const Case cases[] = {
        {{{u"http-equiv", u"Refresh"}, {u"content", u"5; URL=next.html"}}, u"meta", "next.html"},
        {{{u"name", u"refresh"}, {u"content", u"0;url=/a"}}, u"meta", "/a"},
        {{{u"http-equiv", u"expires"}, {u"content", u"url=x"}}, u"meta", nullptr},
        {{{u"http-equiv", u"refresh"}, {u"content", u"5"}}, u"meta", nullptr},
        {{{u"value", u"  http://example.org/x ~window:main"}}, u"option", "http://example.org/x"},
        {{{u"value", u"http://example.org/y"}}, u"option", "http://example.org/y"},
        {{{u"value", u"red"}}, u"option", nullptr},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.setTag(c.tag, c.attributes);
        // Puts in a stale value first, so that the check below shows program 37 emptying the
        // variable when it finds no link, instead of leaving the old one.
        p.run(u"$runprogram37url = 'old';");
        p.runs(std::u16string(c.tag) == u"meta" ? u"37" : u"43");
        if (!c.link) {
            EXPECT_TRUE(p.engine.links.empty());
        } else {
            ASSERT_EQ(p.engine.links.size(), 1u);
            EXPECT_EQ(p.engine.links[0].first, c.link);
            EXPECT_EQ(p.engine.links[0].second, std::u16string(c.tag) == u"meta" ? "META REFRESH" : "OPTION VALUE");
        }
        if (std::u16string(c.tag) == u"meta") {
            EXPECT_EQ(p.strVar(u"runprogram37url"), c.link ? c.link : "");
        }
    }
}

TEST(BookkeepingPrograms, TheBodyBackgroundColourIsKeptAsANumber)
{
    struct Case {
        const char16_t *color;
        int value;
    };
    // White is 255 * 65536 + 255 * 256 + 255 = 16777215, and a colour name is turned into the same
    // kind of number. An unknown name or a hex value of the wrong length leaves the variable as it
    // was, hence the 7.
    for (const Case &c : {Case{u"#FFFFFF", 16777215}, Case{u"red", 0xff0000}, Case{u"nocolor", 7}, Case{u"#12", 7}}) {
        Programs p;
        // The starting 7 tells "left unchanged" apart from "set to 0".
        p.run(u"#bodybgcolorvalue = 7;");
        p.engine.setTag(u"body", {{u"bgcolor", c.color}});
        p.runs(u"51");
        EXPECT_EQ(p.intVar(u"bodybgcolorvalue"), c.value) << u8(c.color);
    }
}

// Program 39 runs twice on one engine: with an empty list it files nothing, and after a note is
// added it files a single comment containing the note's text.
TEST(BookkeepingPrograms, NotesInTheEnginesListBecomeAComment)
{
    Programs p;
    p.runs(u"39", PROGRAM_END_OF_DOCUMENT);
    EXPECT_TRUE(p.engine.filed().empty());
    p.engine.notes.addStringEx2(u"Frames are used.", SAS_PTR_TEXT, nullptr, SAS_APPEND | SAS_NO_CUT);
    p.runs(u"39", PROGRAM_END_OF_DOCUMENT);
    const auto filed = p.engine.filed();
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].type, MSGTYPE_COMMENT);
    EXPECT_TRUE(filed[0].text.starts_with("Notes on this document: ")) << filed[0].text;
    EXPECT_NE(filed[0].text.find("Frames are used."), std::string::npos) << filed[0].text;
}
