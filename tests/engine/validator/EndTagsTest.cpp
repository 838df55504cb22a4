// End tags against the document structure, server-side code collapsed in
// tags, and the configuration programs of the current tag's records.
#include "DocumentRunSupport.h"

#include "engine/model/StructureStoreW.h"

namespace {

// The value starts at -1, and the tests read -1 as "the program never set this symbol".
int symbolInt(DocumentRun &run, const char16_t *name)
{
    int32_t value = -1;
    run.engine->getInterpreter().getSymbols().getSymbolValueInt(&value, name, 0);
    return value;
}

// Writes one text cell of a record. For a program the tests also switch on a slot of the same
// record: tag column 1 goes with slot 4, tag column 2 with slot 6, attribute column 2 with slot 4
// and value type column 0 with slot 2.
void setColumn(CfgStoreW &store, int table, int record, int column, const char16_t *text)
{
    StrStoreW value(text);
    store.SetTagStringStore(table, 0, record, column, &value);
}

int tagRecord(DocumentRun &run, const char16_t *name)
{
    return run.cfgStore().SearchForName(CFG_TABLE_TAGS, 0, name);
}

// The "p" record with the tag program given and no other program; -1 when
// the configuration has no such record.
int paragraphWithTagProgram(DocumentRun &run, const char16_t *program)
{
    // This sets the program slots of all tag records to 0, so it has to come before the one
    // program is put in; called afterwards it would switch that program off again.
    run.withoutPrograms();
    const int p = tagRecord(run, u"p");
    if (p < 0)
        return -1;
    setColumn(run.cfgStore(), CFG_TABLE_TAGS, p, 1, program);
    run.cfgStore().SetSlot(CFG_TABLE_TAGS, 0, p, 4, 1);
    return p;
}

TEST(EndTags, AnImpliedOuterElementIsClosedWithoutItsComponent)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    // prepare and pass are called separately, because the structure belongs to the new engine and
    // has to be filled before the pass begins.
    ASSERT_EQ(run.prepare(u"<li>x</li></ul>\n</ul>"), 0);
    // What the fragment recovery leaves: outer elements without components.
    StructureStoreW &structure = *run.engine->structureStore();
    // Opened from the outside in, so ul is the innermost element when the text starts. The first
    // </ul> closes it, and the second has only body and html around it.
    for (const char16_t *name : {u"html", u"body", u"ul"}) {
        StrStoreExW element(name);
        ASSERT_TRUE(structure.openTagRange(&element, -1, 0));
    }
    EXPECT_EQ(run.pass(), 0);
    EXPECT_EQ(run.ids(), (std::vector<int>{75, 226})) << run.summary();
    EXPECT_EQ(run.first(75).line, 2) << "only the second </ul> finds nothing to close";
}

TEST(EndTags, NameCaseRules)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    const uint32_t lowercase = 0x80000;
    // Each row gives the errors and warnings in the order they are filed. With the lowercase rule
    // on, </B> gets 315. An end tag name with server code in it gets no case message, but it does
    // not close the b either: 69 for the open element, 75 for the end tag. The .cfm row lacks the
    // 315 that the same text gets in an .html file. 461 is filed even with the rule off, since it
    // compares the end tag with its start tag.
    const struct {
        const char16_t *document;
        const char16_t *file;
        bool lowercaseRule;
        std::vector<int> ids;
    } cases[] = {
        {u"<b>x</B>", u"page.html", true, {315}},
        {u"<b>x</b>", u"page.html", true, {}},
        {u"<b>x</b<%= X %>>", u"page.html", true, {69, 75}},
        // The default configuration has no ColdFusion elements.
        {u"<cfoutput>x</CFOUTPUT>", u"page.cfm", true, {445}},
        {u"<cfoutput>x</CFOUTPUT>", u"page.html", true, {445, 315}},
        {u"<b>x</B>", u"page.html", false, {}},
        {u"<jsp:include>x</JSP:include>", u"page.html", false, {461}},
        {u"<b>x</b/>", u"page.html", false, {313}},
    };
    for (const auto &c : cases) {
        // Set on the configuration before the run, because the engine copies the options when it
        // is prepared.
        run.setOption(ZELCFGVALIDATORFLAGS40, lowercase, c.lowercaseRule);
        run.run(c.document, c.file);
        std::vector<int> ids;
        for (const Filed &f : run.kept())
            if (f.type != MSGTYPE_COMMENT && f.type != MSGTYPE_MESSAGE)
                ids.push_back(f.id);
        EXPECT_EQ(ids, c.ids) << u8(c.document) << " in " << u8(c.file) << "\n" << run.summary();
    }
    // The last row's result is still in place, so its message can be read without another run; 461
    // needs its document run again.
    EXPECT_EQ(run.first(313).text, "Cannot use the format </b/> for an end tag. Try </b>.");
    run.run(u"<jsp:include>x</JSP:include>");
    EXPECT_EQ(run.first(461).text,
              "The </JSP:include> end tag does not match the case of the start tag. The start tag was <jsp:include>.");
}

TEST(EndTags, ServerSideCodeInATagBecomesItsMarker)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    const uint32_t collapseAsp = 0x100, miva = 0x2000, coldFusion = 0x200000;
    // The on and off bits are applied to the engine's private options, so they hold for that
    // engine only. With ASP collapsing off, the block is taken out and leaves an empty value, but
    // it is still counted: the second row has one block in href and one in title, hence 2. The PHP
    // row needs no option.
    const struct {
        const char16_t *tag;
        uint32_t on, off;
        const char *value;
        int aspBlocks;
    } cases[] = {
        {u"a href=\"<% x %>\"", collapseAsp, 0, "!ASP!", 1},
        {u"a href=\"<% x %>\" title=\"<%y%>\"", 0, collapseAsp, "", 2},
        {u"a href=\"<?php echo 1 ?>\"", 0, 0, "!PHP!", 0},
        {u"a href=\"&[x]\"", miva, 0, "!MIVA!", 0},
        {u"a href=\"#x#\"", coldFusion, 0, "!CF!", 0},
        {u"a href=\"#x#\"", 0, 0, "#x#", 0},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(run.prepare(u"x"), 0);
        ValEngineClassW &e = *run.engine;
        const int options = e.getPrivateOptionHandle();
        if (c.on)
            ZELSetFlag(options, ZELCFGVALIDATORFLAGS40, c.on, 1);
        if (c.off)
            ZELSetFlag(options, ZELCFGVALIDATORFLAGS40, c.off, 0);
        e.token.reset(1);
        // Column 2, because the "<" that is not part of the text would stand in column 1.
        located::addRange(e.token, c.tag, 1, 2);
        // Collapsing has to come before the dissection, so that the attribute record receives the
        // marker and not the code.
        e.collapseServerCode();
        e.dissectTag(0, 1);
        // Record 0 is the tag's name and record 1 its first attribute, so the lines below need at
        // least two records.
        ASSERT_GE(e.tags.recordCount, 2) << u8(c.tag);
        EXPECT_EQ(u8(e.tags.record(1)->getWrittenValue().getString()), c.value) << u8(c.tag);
        EXPECT_EQ(e.result->counters[1], c.aspBlocks) << u8(c.tag);
        // Only the "#x#" left as plain text means that nothing was collapsed; the empty value
        // comes from a block that was removed and counts as one.
        EXPECT_EQ(e.collapsedBlockCount() > 0, std::string(c.value) != "#x#") << u8(c.tag);
    }
    // PHP code in a tag is noted once, with its help comment.
    run.prepare(u"<a href=\"<?php echo 1 ?>\">x</a>");
    run.pass();
    EXPECT_TRUE(run.engine->engineState & ENGINE_PHP_SEEN);
    EXPECT_EQ(run.count(220), 1);
}

// A marker counts only while its code is collapsed into it: "!ASP!" needs
// both the "<%" blocks collapsed and the marker kept for them.
TEST(EndTags, AMarkerCountsOnlyWhereItsBlocksAreCollapsed)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    const uint32_t percents = 0x10, collapseAsp = 0x100;
    const struct {
        uint32_t on;
        bool marker;
    } cases[] = {{percents | collapseAsp, true}, {collapseAsp, false}, {percents, false}};
    for (const auto &c : cases) {
        ASSERT_EQ(run.prepare(u"x"), 0);
        ValEngineClassW &e = *run.engine;
        const int options = e.getPrivateOptionHandle();
        // Both bits are cleared first, whatever the configuration has set, so that each case runs
        // with exactly the bits it names.
        ZELSetFlag(options, ZELCFGVALIDATORFLAGS40, percents | collapseAsp, 0);
        ZELSetFlag(options, ZELCFGVALIDATORFLAGS40, c.on, 1);
        EXPECT_EQ(e.hasServerSideMarker(u"!ASP!", 8), c.marker) << std::hex << c.on;
    }
}

TEST(EndTags, TagCloseAttributeAndValuePrograms)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    const int p = paragraphWithTagProgram(run, u"#ran++;");
    ASSERT_GE(p, 0);
    CfgStoreW &store = run.cfgStore();
    setColumn(store, CFG_TABLE_TAGS, p, 2, u"#closed++;");
    store.SetSlot(CFG_TABLE_TAGS, 0, p, 6, 1);
    // Three start tags run the first program three times. Only two of the paragraphs have a </p>,
    // and the third stays open to the end of the text, so the close program runs twice.
    run.run(u"<p>x</p><p>y</p><p>z");
    EXPECT_EQ(symbolInt(run, u"ran"), 3);
    EXPECT_EQ(symbolInt(run, u"closed"), 2) << "only at an explicit end tag";

    // The slots switched on above stay on, so replacing the two texts is enough to make both
    // programs fail.
    setColumn(store, CFG_TABLE_TAGS, p, 1, u"@noSuchFunction();");
    setColumn(store, CFG_TABLE_TAGS, p, 2, u"@noSuchFunction();");
    run.run(u"<p>x</p>");
    const Filed tagFailure = run.first(305);
    EXPECT_EQ(tagFailure.line, 1);
    EXPECT_EQ(tagFailure.column, 2);
    EXPECT_NE(tagFailure.text.find("tag record " + std::to_string(p)), std::string::npos) << tagFailure.text;
    EXPECT_NE(tagFailure.text.find("noSuchFunction"), std::string::npos) << tagFailure.text;
    // In <p>x</p> the "<" of the end tag is in column 5, so the failure of the close program is
    // located at the slash. The tag program's failure above is at the "p" in column 2.
    EXPECT_EQ(run.first(309).column, 6);

    // Attribute and value programs run for the records the start-tag check
    // matched; only the first kind asked for runs.
    const int title = store.SearchForName(CFG_TABLE_ATTRIBUTES, 0, u"title");
    const int valueType = 0;
    ASSERT_GE(title, 0);
    setColumn(store, CFG_TABLE_ATTRIBUTES, title, 2, u"#attribute = CurrentAttIndex;");
    store.SetSlot(CFG_TABLE_ATTRIBUTES, 0, title, 4, 1);
    setColumn(store, CFG_TABLE_VALUE_TYPES, valueType, 0, u"#values++; @noSuchFunction();");
    store.SetSlot(CFG_TABLE_VALUE_TYPES, 0, valueType, 2, 1);
    ASSERT_EQ(run.prepare(u"x"), 0);
    ValEngineClassW &e = *run.engine;
    located::addRange(e.token, u"b id=i title=t", 1, 2);
    e.dissectTag(1, 1);
    // The two lists are filled by hand, since no start-tag check has run on this text.
    e.distinctAttributes.addInt(title);
    e.matchedValueTypes.addInt(valueType);
    // 2 asks for the attribute programs and 4 for the value programs. With both asked for only the
    // attribute program runs, so "values" is still unset below.
    e.runTagPrograms(2 | 4);
    // Records count from the tag name: b is 0, id is 1 and title is 2.
    EXPECT_EQ(symbolInt(run, u"attribute"), 2);
    EXPECT_EQ(u8(e.attributeName.getString()), "title");
    EXPECT_EQ(symbolInt(run, u"values"), -1);
    e.runTagPrograms(4);
    // The count is raised before the unknown function is reached, so the failing program still
    // leaves 1 behind.
    EXPECT_EQ(symbolInt(run, u"values"), 1);
    EXPECT_NE(run.first(430).text.find("value type record 0"), std::string::npos) << run.summary();
}

}

TEST(EndTags, AProgramTextChangedInPlaceRunsAsItNowReads)
{
    // A program's working copy is kept between runs: a text replaced in its
    // store, or cut short by a zero unit, must run as it then reads.
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    const int p = paragraphWithTagProgram(run, u"#first++;");
    ASSERT_GE(p, 0);
    ASSERT_EQ(run.prepare(u"x"), 0);
    ValEngineClassW &e = *run.engine;
    // Entered by hand as the matched record, so runTagPrograms(1) can run the tag program again
    // and again without a document pass.
    e.matchedTags.addInt(p);
    // A direct reference to the text in the store: the steps below change it in place, behind the
    // back of the engine's working copy.
    StrStoreW &text = *run.cfgStore().GetStringRef(CFG_TABLE_TAGS, 0, p, 1);
    // One engine serves all the steps, so the counts add up. The third text is 20 units long: 10
    // for "#second++;", the zero unit, and 9 for "#first++;". Only the part before the zero may
    // run, which takes second to 2 and leaves first at 1. The fourth step runs both and gives 2
    // and 3.
    const struct {
        std::u16string program;
        int first, second;
    } steps[] = {
        {u"#first++;", 1, -1},
        {u"#second++;", 1, 1},
        {std::u16string(u"#second++;\0#first++;", 20), 1, 2},
        {u"#second++;#first++;", 2, 3},
        {u"#first++;", 3, 3},
    };
    for (const auto &step : steps) {
        // The length is passed along because the third text has a zero unit inside, where a plain
        // C string would end.
        text.setStringAndStringLength(step.program.data(), int(step.program.size()));
        e.runTagPrograms(1);
        EXPECT_FALSE(e.programErrors.hasError()) << u8(step.program.c_str());
        EXPECT_EQ(symbolInt(run, u"first"), step.first) << u8(step.program.c_str());
        EXPECT_EQ(symbolInt(run, u"second"), step.second) << u8(step.program.c_str());
    }
}

// However an end tag is written, its component is named by the element alone,
// located at the name's first letter, and the messages about the extra text
// quote the name with its slash.
TEST(EndTags, TheNameIsLocatedAtItsFirstLetterWithoutTheSlash)
{
    const struct {
        const char16_t *document;
        const char *name;
        int line, column;
        std::vector<int> ids;
    } cases[] = {
        {u"<p>x</p>", "p", 1, 7, {}},
        {u"<p>x</p class=\"y\">", "p", 1, 7, {72}},
        {u"<p>x</ p>", "p", 1, 8, {73}},
        {u"<p>x</ p z>", "p", 1, 8, {72, 73}},
        {u"<p>x</p\n>", "p", 1, 7, {}},
        {u"<p>x\n</Pa\n  b>", "Pa", 2, 3, {72, 75}},
    };
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    for (const auto &c : cases) {
        ASSERT_EQ(run.run(c.document), 0) << u8(c.document);
        std::vector<int> ids;
        for (const Filed &f : run.kept()) {
            // Negative ids and 226 are left out, so that the table lists only what the form of the
            // end tag brings about.
            if (f.id >= 0 && f.id != 226)
                ids.push_back(f.id);
            if (f.id == 72 || f.id == 73) {
                EXPECT_NE(f.text.find("</" + std::string(c.name) + ">"), std::string::npos) << f.text;
            }
        }
        // The table lists ids in rising order, whatever order they were filed in.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.ids) << u8(c.document) << "\n" << run.summary();
        StructureStoreW &structure = *run.engine->structureStore();
        // The loop keeps the last end tag component found; -1 means that there was none.
        int endTag = -1;
        for (int i = 0; i < int(structure.getComponentCount()); ++i)
            if (structure.getComponentKind(i, 0) == StructureStoreW::KindEndTag)
                endTag = i;
        ASSERT_GE(endTag, 0) << u8(c.document);
        const StrStoreW *name = structure.getComponentName(endTag, 0, 0);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(u8(name->getString()), c.name);
        SpecificLocationW at;
        structure.getLocationOfSlot(at, endTag, 0, 0, 0, 0);
        EXPECT_EQ(at.line, c.line) << u8(c.document);
        EXPECT_EQ(at.charLocation, c.column) << u8(c.document);
    }
}

// The messages about a whole end tag quote its name as written, slash and
// all, however the name was cut for the structure.
TEST(EndTags, MessagesAboutTheWholeTagQuoteTheNameWithItsSlash)
{
    std::u16string manyAttributes = u"<p>x</p";
    // The loop runs from 0 to 10000 inclusive and so adds 10,001 attributes, one more than the
    // message allows.
    for (int i = 0; i <= 10000; ++i)
        manyAttributes += u" a";
    manyAttributes += u">";
    const struct {
        std::u16string document;
        std::string quoted;
    } cases[] = {
        {u"<p>x</p =>", "The \"/p\" tag has a misplaced or invalid equal sign"},
        {u"<p>x</p a==b>", "The \"/p\" tag has a misplaced or invalid equal sign"},
        {manyAttributes, "The \"/p\" tag has more than 10000 attributes"},
    };
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    for (const auto &c : cases) {
        run.run(c.document);
        bool found = false;
        // The quoted text may stand anywhere in a message and other messages may come with it, so
        // the ids are not compared here.
        for (const Filed &f : run.kept())
            found = found || f.text.find(c.quoted) != std::string::npos;
        EXPECT_TRUE(found) << c.quoted << "\n" << run.summary();
    }
}
