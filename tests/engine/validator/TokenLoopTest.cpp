// The token loop on small documents: what the tokenizer, the loop and the
// end-tag check report, and where.
#include "DocumentRunSupport.h"

#include "engine/model/StructureStoreW.h"
#include "util/JXNodeClassW.h"
#include "util/StrStoreWView.h"

#include <algorithm>
#include <tuple>

namespace {

// A message reduced to number and place. Equality takes all three fields, and here a column of -1
// is an ordinary value that must match: it is what a message without a column holds. Sorting goes
// by line, then column, then number.
struct Found {
    int id, line, column;
    bool operator==(const Found &) const = default;
    bool operator<(const Found &o) const { return std::tie(line, column, id) < std::tie(o.line, o.column, o.id); }
};

std::ostream &operator<<(std::ostream &os, const Found &f)
{
    return os << f.id << "@" << f.line << ":" << f.column;
}

// The errors and warnings of the run, in document order.
std::vector<Found> findings(DocumentRun &run)
{
    std::vector<Found> out;
    for (const Filed &f : run.kept())
        if (f.type != MSGTYPE_COMMENT && f.type != MSGTYPE_MESSAGE)
            out.push_back({f.id, f.line, f.column});
    std::sort(out.begin(), out.end());
    return out;
}

// One option bit and the state a row needs it in. As the test restores it by inverting, on must be
// the opposite of the default.
struct Option {
    int id;
    uint32_t mask;
    bool on;
};

// A document with everything it should report. An empty expected list is a claim of its own: the
// text looks odd but must pass without errors or warnings.
struct Case {
    const char *label;
    std::u16string document;
    std::vector<Found> expected;
    std::vector<Option> options = {};
};

TEST(TokenLoop, ReportsWhatTheDocumentGetsWrongWhereItIs)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    // Columns count from 1. In "a > b > c" the two ">" are the 3rd and 7th characters. Messages
    // about an end tag point at its slash: in "<b><i>x</b></i>" the "</b>" starts in column 8 and
    // is reported in column 9. A tag broken off by another is reported at the second "<", column
    // 11 in "<a href=x <b>".
    const Case cases[] = {
        {"a quoted value runs past the last line", u"<p title=\"abc\nxyz\ndef",
         {{92, 1, 1}, {62, 1, -1}, {62, 2, -1}, {62, 3, -1}}},
        {"the quote's '>' ends the line", u"<p title=\"abc>\n<b>x</b>", {{463, 1, 14}}},
        {"a CDATA section is not ended", u"<![CDATA[ x\ny", {{446, 1, 1}}},
        {"a tag is not ended", u"<p>x</p>\n<p class=x", {{53, 2, 1}}},
        {"stray '>' in text", u"a > b > c", {{110, 1, 3}, {110, 1, 7}}},
        {"an empty block", u"< >", {{304, 1, 1}}},
        {"spaces after '<'", u"< b>x</b>", {{416, 1, 1}}},
        {"a declaration that is no comment", u"<! x >", {{87, 1, 1}}},
        {"a DOCTYPE after an element", u"<p>x</p>\n<!DOCTYPE html>", {{98, 2, 1}}},
        {"a second DOCTYPE", u"<!DOCTYPE html>\n<!DOCTYPE html>", {{98, 2, 1}}},
        {"misnested elements", u"<b><i>x</b></i>", {{74, 1, 9}}},
        {"an end tag with an attribute", u"<b>x</b class=y>", {{72, 1, 6}}},
        {"spaces after the '/' still close", u"<b>x</ b>", {{73, 1, 6}}},
        {"an end tag without a name, read as an empty element", u"<p>x</>", {{88, 1, 5}}},
        {"and read as it stands", u"<p>x</ >", {{88, 1, 6}}, {{ZELCFGVALIDATORFLAGS40, 0x10000, false}}},
        {"end tags of elements never opened", u"</span></br>", {{75, 1, 2}, {75, 1, 9}}},
        {"the end tag of a void element", u"<br></br>", {{75, 1, 6}}},
        {"one end tag too many", u"<div>x</div></div>", {{75, 1, 14}}},
        {"an unclosed div, an unclosed p", u"<div><p>x", {{69, 1, 2}}},
        {"text after the html end tag", u"<html></html>\nx", {{449, 2, 1}}},
        {"nothing after the html end tag is read when asked", u"<html></html>\nx</b>", {},
         {{ZELCFGVALIDATORFLAGS250, 0x8, true}}},
        {"a script's text is not markup", u"<script>if (a < b) x = 'y';</script><p>z</p>", {}},
        {"a tag broken off by the next '<'", u"<a href=x <b>y</b>", {{52, 1, 11}}},
        {"stray quotes in text are allowed by default", u"say \"hi\"\n\"x\"", {}},
        {"one stray quote report per line", u"say \"hi\"\n\"x\"", {{94, 1, 5}, {94, 2, 1}},
         {{ZELCFGENTITYFLAGS40, 0x1, false}}},
        {"'>' and '<' inside a comment", u"<!-- a > b < c -->", {{102, 1, 8}, {104, 1, 12}},
         {{ZELCFGOUTPUTFLAGS40, 0x10, true}}},
        {"closing dashes, a blank, then '>'", u"<!-- x -- >y", {}},
    };
    // All rows share one run, so each must leave the options as it found them and run() must begin
    // with an empty result.
    for (const Case &c : cases) {
        for (const Option &o : c.options)
            run.setOption(o.id, o.mask, o.on);
        EXPECT_EQ(run.run(c.document), 0) << c.label;
        std::vector<Found> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(findings(run), expected) << c.label << "\n" << run.summary();
        for (const Option &o : c.options)
            run.setOption(o.id, o.mask, !o.on);
    }
}

// In the HTML syntax (an HTML5 DOCTYPE), the errors its tokenizer reports
// that the loop finds beside its own reading, each once and where it is; the
// same text in a document of another DOCTYPE gets none of them.
TEST(TokenLoop, ErrorsOfTheHtmlSyntax)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    const std::u16string html5 = u"<!DOCTYPE html>\n";
    const struct {
        const char *label;
        std::u16string body;
        std::vector<Found> expected;
        std::string starts;
    } cases[] = {
        {"an empty comment closed at once", u"<!-->\n<p>x</p>", {{-1, 2, 1}}, "This comment ends where it begins"},
        {"and with one more dash", u"<!--->\n<p>x</p><!-- y -->", {{-1, 2, 1}}, "This comment ends where it begins"},
        {"valid empty comments", u"<!----><!-- a -- b --><!--a--->", {}, ""},
        {"a comment closed with a bang", u"<!-- a --!>\n<p>x</p>", {{-1, 2, 8}}, "A comment ended with \"--!>\"."},
        {"a comment inside a comment", u"<!-- a <!-- b -->", {{-1, 2, 8}}, "Found \"<!--\" inside a comment."},
        {"\"<!-->\" ends the comment it stands in", u"<!-- a <!-->", {}, ""},
        {"a CDATA section in HTML", u"<p><![CDATA[x]]></p>", {{-1, 2, 4}}, "A CDATA section"},
        {"and in SVG", u"<svg><text><![CDATA[x]]></text></svg>", {}, ""},
        {"a backtick in an unquoted value", u"<p title=a`b>x</p>", {{-1, 2, 10}}, "An unquoted attribute value"},
        {"control characters", u"<p>a\u0001b\u0085c</p>", {{-1, 2, 5}}, "Found control characters, the first here (U+0001); the document holds 2 of them."},
        {"a noncharacter in a value", u"<p title=\"\U0010FFFF\">x</p>", {{-1, 2, 11}}, "Found the noncharacter U+10FFFF."},
        {"white space is no control", u"<p>a\tb\fc</p>", {}, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(run.run(html5 + c.body), 0) << c.label;
        EXPECT_EQ(findings(run), c.expected) << c.label << "\n" << run.summary();
        if (!c.starts.empty()) {
            // Compares just the beginning, so a row can stop before the explanation that follows.
            EXPECT_EQ(run.first(-1).text.substr(0, c.starts.size()), c.starts) << c.label;
        }
        EXPECT_EQ(run.run(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n" + c.body), 0) << c.label;
        // The older DOCTYPE may bring messages of its own, so the list need not be empty; it must
        // merely hold none with -1.
        for (const Found &f : findings(run))
            EXPECT_NE(f.id, -1) << c.label << " in HTML 4.01\n" << run.summary();
    }
}

// A DOCTYPE without a public identifier that is none of those recognised.
TEST(TokenLoop, DoctypesTheHtmlSyntaxDoesNotKnow)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    // In turn: extra text after the name, no blank before the name, no name at all, and a system
    // identifier that is not the accepted one. Each gives a single message at the start of the
    // document.
    for (const char16_t *doctype : {u"<!DOCTYPE html junk>", u"<!DOCTYPEhtml>", u"<!DOCTYPE>",
                                    u"<!DOCTYPE html SYSTEM \"about:blank\">"}) {
        run.run(std::u16string(doctype) + u"\n<p>x</p>");
        EXPECT_EQ(findings(run), (std::vector<Found>{{-1, 1, 1}})) << run.summary();
        EXPECT_EQ(run.first(-1).text.substr(0, 43), "This DOCTYPE is not a valid HTML DOCTYPE, a") << run.summary();
    }
    // Accepted are upper or lower case, the legacy system identifier, and a DOCTYPE that has a
    // public identifier even though nobody knows it.
    for (const char16_t *doctype : {u"<!DOCTYPE html>", u"<!doctype HTML>", u"<!DOCTYPE html SYSTEM \"about:legacy-compat\">",
                                    u"<!DOCTYPE html PUBLIC \"-//Example//DTD Own//EN\" \"own.dtd\">"}) {
        run.run(std::u16string(doctype) + u"\n<p>x</p>");
        EXPECT_EQ(findings(run), std::vector<Found>{}) << run.summary();
    }
}

// The recovery from missing and extra quotes (on by default) against values
// that only look broken.
TEST(TokenLoop, QuoteRecoveryTellsMissingQuotesFromQuotedMarkup)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    // The first two rows are real mistakes. In title="abc class="x" the value is ended at the
    // blank in column 14, and in title="a"" the second closing quote stands in column 13. The next
    // three hold quotes and tags inside a properly closed value, which recovery must leave alone.
    // In the last row the ">" in column 14 comes before any markup, so it is taken as the end of
    // the tag.
    const Case cases[] = {
        {"the value ends before the next attribute", u"<p title=\"abc class=\"x\">y</p>", {{463, 1, 14}}},
        {"a quote too many after a value", u"<p title=\"a\"\">y</p>", {{464, 1, 13}}},
        {"markup in single quotes inside double quotes",
         u"<div title=\"$v &lt;span class='kpd-date'&gt;($d)&lt;/span&gt;\">x</div>", {}},
        {"and the other way round", u"<div title='say <b class=\"x\">hi'>x</div>", {}},
        {"a tooltip's markup", u"<a data-content=\"<b>bold</b> text\" href=\"#\">x</a>", {}},
        {"a '>' before any markup still ends the tag", u"<a title=\"abc><b>x</b></a>", {{463, 1, 14}}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(run.run(c.document), 0) << c.label;
        // The expected list is not sorted here, which is fine while a row has at most one message;
        // a row with more would have to list them in document order.
        EXPECT_EQ(findings(run), c.expected) << c.label << "\n" << run.summary();
    }
}

TEST(TokenLoop, WordsMessagesByWhatWasSeen)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    // The same number can stand for different situations, and the wording has to say which. 75,
    // for instance, has one text for an element never opened, one for a void element and one for
    // an end tag too many.
    const struct {
        std::u16string document;
        int id;
        std::string starts;
    } cases[] = {
        {u"<p>x</p>\n<!DOCTYPE html>", 98, "Found an out of place document type declaration"},
        {u"<!DOCTYPE html>\n<!DOCTYPE html>", 98, "Found an extra document type declaration"},
        {u"</span>", 75, "The end tag for \"span\" was found, but no start tag for \"span\" was found."},
        {u"<br></br>", 75, "The end tag for \"br\" was found but \"br\" cannot have an end tag"},
        {u"<div>x</div></div>", 75, "The end tag for \"div\" was found, but all \"div\" start tags already"},
        {u"<b><i>x</b></i>", 74, "The end tag for \"i\" (started in line 1) should appear before the end tag for \"b\""},
        {u"<b>x</ b>", 73, "The '/' in the end tag </b> is followed"},
    };
    for (const auto &c : cases) {
        run.run(c.document);
        // Looks at the first message with that number; others in the document do not matter here.
        EXPECT_EQ(run.first(c.id).text.substr(0, c.starts.size()), c.starts) << run.summary();
    }
}

// A style sheet reaches the CSS checker as its element's text: a '<' that
// begins no tag must stay in it.
TEST(TokenLoop, RawTextKeepsALessThanThatBeginsNoTag)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    // In both sheets the "<" is followed by a blank or a quote. The first also has a ">" as a
    // child combinator, which must not be reported as stray.
    const std::u16string sheets[] = {
        u"/* x < y */ ul > li { color: red }",
        u"p:before { content: \"<\" } q { color: blue }",
    };
    for (const std::u16string &sheet : sheets) {
        EXPECT_EQ(run.run(u"<style>" + sheet + u"</style><p>x</p>"), 0);
        EXPECT_EQ(findings(run), std::vector<Found>{}) << run.summary();
        StructureStoreW &structure = *run.engine->structureStore();
        StrStoreExW text;
        // Finding no message is not enough, since the text could still have lost characters. The
        // text is therefore read back from the document tree and compared with the whole sheet.
        ASSERT_EQ(structure.getNodeText(text, structure.findPreviousNodeNamed(u"style"), 3), 0);
        EXPECT_EQ(located::str(text), sheet);
    }
}

// An element whose text is not checked keeps it so where it may not stand:
// its refusal is the one message, and its end tag still ends it.
TEST(TokenLoop, ARefusedRawTextElementKeepsItsTextUnread)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    // HTML5 knows xmp as obsolete; HTML 4.01 Strict refuses it by category.
    const char16_t *const html5 = u"<!DOCTYPE html>";
    const char16_t *const strict = u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                                   u"\"http://www.w3.org/TR/html4/strict.dtd\">";
    // Each row pairs a DOCTYPE with an element it refuses inside a div, and with the number of
    // that refusal.
    const struct {
        const char16_t *doctype;
        const char16_t *element;
        int refusal;
    } cases[] = {{html5, u"style", 67}, {strict, u"xmp", 66}};
    for (const auto &c : cases) {
        const std::u16string name = c.element;
        // The text holds a ">", a quoted "<" and a "<" directly before a letter, each of which
        // would add a message if it were read as markup.
        EXPECT_EQ(run.run(std::u16string(c.doctype) + u"<html><head><title>t</title></head><body><div><" + name +
                          u">.a>.b { x: \"<\" } i<j</" + name + u"><p>x</p></div></body></html>"),
                  0);
        const std::vector<Found> found = findings(run);
        ASSERT_EQ(found.size(), 1u) << run.summary();
        EXPECT_EQ(found[0].id, c.refusal) << run.summary();
        StructureStoreW &structure = *run.engine->structureStore();
        // No open element of that name may be left. If the refused element stayed open, the rest
        // of the page would be swallowed as its text.
        EXPECT_EQ(structure.getOpenTagComponent(c.element, 1), StructureStoreW::kNone) << "closed by its end tag";
    }
}

TEST(TokenLoop, StrayGreaterThanCarriesTheProgramsFlagNumber)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    // The program stores 3 under index 2, and the number comes back in brackets at the front of
    // the message.
    run.cfgStore().SetConfigurationString(2, StrStoreW(u"setValueInt(2, 3);"));
    run.run(u"a > b");
    EXPECT_EQ(run.first(110).text.substr(0, 60),
              "[3] Found the character '>' with no previous character '<' t");
}

TEST(TokenLoop, StopsAtTheErrorLimit)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    // Four end tags could each be reported. With a limit of 2, two are kept and a single message
    // 50 then says that the run stopped.
    ZELSetInteger(run.configHandle, 4001, 2);
    run.run(u"</x>\n</x>\n</x>\n</x>");
    EXPECT_EQ(run.count(75), 2) << run.summary();
    EXPECT_EQ(run.count(50), 1);
}

TEST(TokenLoop, ATagOverSeveralLinesIsOneTokenWhoseCharactersKeepTheirPlaces)
{
    DocumentRun run;
    // prepare() sets the document up without running the loop, so the test can fetch the tokens
    // one by one.
    ASSERT_EQ(run.prepare(u"x\n<a\n  href=y\ntitle=z>"), 0);
    ValEngineClassW &e = *run.engine;
    ASSERT_TRUE(e.nextToken(true));
    ASSERT_TRUE(e.nextToken(false));
    EXPECT_EQ(e.tokenKind, TOKEN_TEXT);
    // The line end after "x" belongs to the text token and appears as a blank.
    EXPECT_EQ(located::str(e.token), u"x ");
    ASSERT_TRUE(e.nextToken(false));
    EXPECT_EQ(e.tokenKind, TOKEN_TAG);
    // Both line ends inside the tag became blanks as well: "a", one blank for the line end, two
    // for the indentation, then "href".
    ASSERT_EQ(located::str(e.token), u"a   href=y title=z");
    EXPECT_EQ(located::whereOf(e.token, 0), (located::Where{2, 2, -1}));
    EXPECT_EQ(located::whereOf(e.token, 1), (located::Where{2, 3, -1})) << "the line end";
    EXPECT_EQ(located::whereOf(e.token, 4), (located::Where{3, 3, -1}));
    EXPECT_EQ(located::whereOf(e.token, 11), (located::Where{4, 1, -1}));
    EXPECT_EQ(located::where(e.tagStartLocation).line, 2);
    // The tag was the last thing in the document, and the end is signalled by false.
    EXPECT_FALSE(e.nextToken(false));
}

TEST(TokenLoop, XmlDeclarationEncodings)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    // Names match in any case, as "utf-16" shows, and must match as a whole: "UTF-8x" is unknown
    // although it begins with a known name.
    const struct {
        const char16_t *encoding;
        bool known;
    } cases[] = {
        {u"UTF-8", true},   {u"utf-16", true},       {u"UTF-16LE", true}, {u"UTF-32", true},
        {u"GB18030", true}, {u"windows-874", true},  {u"ISO-8859-16", true}, {u"ISO-8859-1", true},
        {u"foo", false},    {u"UTF-8x", false},
    };
    for (const auto &c : cases) {
        std::u16string document = u"<?xml version=\"1.0\" encoding=\"";
        document += c.encoding;
        document += u"\"?>\n<html></html>";
        run.run(document);
        const std::string name = u8(c.encoding);
        if (c.known) {
            EXPECT_EQ(findings(run), std::vector<Found>{}) << name << "\n" << run.summary();
        } else {
            // The place is the first character of the value: the text up to and including the
            // opening quote is 30 characters long, so the name starts in column 31.
            EXPECT_EQ(findings(run), (std::vector<Found>{{-1, 1, 31}})) << name;
            EXPECT_EQ(run.first(-1).text,
                      "The value for the \"encoding\" attribute specifies an unrecognized encoding named \"" + name +
                          "\".");
        }
        // The symbol gets the name as it was written, whether it is known or not.
        EXPECT_EQ(u8(run.engine->getInterpreter().getSymbols().getSymbolValue(u"xmldeclarationencoding", 0)), name);
    }
    // Out of place: reported, and its encoding is not looked at.
    run.run(u"<html>\n<?xml version=\"1.0\" encoding=\"foo\"?></html>");
    EXPECT_EQ(findings(run), (std::vector<Found>{{316, 2, 2}})) << "at the declaration's \"?\"";
    // Null also shows that the value set by the documents before this one did not survive into
    // this run.
    EXPECT_EQ(run.engine->getInterpreter().getSymbols().getSymbolValue(u"xmldeclarationencoding", 0), nullptr);
}

TEST(TokenLoop, CountsDeclarationsAndRunsTheirDefaultPrograms)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    for (int kind : {3, 4, 5})
        run.cfgStore().SetSpecialString(kind, StrStoreW(u""));
    // One document with every kind of declaration, so that a count that is too high or lands in
    // the wrong counter shows up. The server block counter ends at 1 although both "<?php" and
    // "<%" occur.
    run.run(u"<?xml version=\"1.0\"?>\n<!DOCTYPE html>\n<!-- a -->\n<![CDATA[x]]><?php x ?><% y %>");
    ResultClass &result = *run.engine->result;
    EXPECT_EQ(result.counters[0], 1) << "DOCTYPE";
    EXPECT_EQ(result.counters[1], 1) << "server block";
    EXPECT_EQ(result.counters[4], 1) << "comment";
    EXPECT_EQ(result.counters[5], 1) << "XML declaration";
    EXPECT_EQ(result.counters[7], 1) << "CDATA";
    SymbolValueStoreW &symbols = run.engine->getInterpreter().getSymbols();
    EXPECT_EQ(u8(symbols.getSymbolValue(u"doctypecount", 0)), "1");
    EXPECT_EQ(u8(symbols.getSymbolValue(u"xmldeclarationcount", 0)), "1");
    // The declaration is stored without its angle brackets.
    EXPECT_EQ(u8(symbols.getSymbolValue(u"doctypestring", 0)), "!DOCTYPE html");
    // Besides the counters, a PHP block leaves a flag in the engine's state.
    EXPECT_TRUE(run.engine->engineState & ENGINE_PHP_SEEN);
}

}

namespace {

// Reserves the full length first, so building the long test lines does not copy the text again and
// again. times must not be negative, as it is converted to size_t.
std::u16string repeated(const std::u16string &piece, int times)
{
    std::u16string out;
    out.reserve(piece.size() * size_t(times));
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Lines a hostile page may hold: every character a candidate of the quote
// recovery. Each is read in one pass over the line.
TEST(TokenLoop, RecoveryCandidatesOnAVeryLongLine)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    // The limit is raised far above what these documents should report, so that an early stop at
    // the limit cannot pass for a clean reading.
    ZELSetInteger(run.configHandle, 4001, 100000);
    // Large enough for repeated reading to be felt: going over the rest of the line again for each
    // of 200000 candidates would take some 40 billion steps, a single pass well under two million.
    constexpr int n = 200000;
    // In every row the quoted value is closed properly at the very end of the line, so each
    // candidate before it turns out to be plain text and no message is due.
    const struct {
        const char *label;
        std::u16string document;
        std::vector<int> ids;
    } cases[] = {
        {"'>' before the closing quote", u"<p title=\"" + repeated(u"a>", n) + u"\">", {}},
        {"blanks before no attribute", u"<p title=\"x" + repeated(u" ", n) + u"zz\">", {}},
        {"an event handler's '>' before a tag", u"<p onclick=\"" + repeated(u"'>", n) + u"<b>x</b>\">", {}},
        {"an include's dashes", u"<p title=\"<!--#" + repeated(u"-- id=1", n) + u"\">", {}},
    };
    for (const auto &c : cases) {
        run.run(c.document);
        // Compares the number of messages only, and cuts the summary so that a failure does not
        // print pages of text.
        EXPECT_EQ(findings(run).size(), c.ids.size()) << c.label << "\n" << run.summary().substr(0, 400);
    }
}

}
