/*
 * Checks the numbered values that programs read through getValueInt, getValueString and
 * getValueFloat. The tests first set up what a value draws on, such as engine fields, fed tokens,
 * entries of the handles table, symbols or clocks, and then read it by number under a program
 * type. They cover the answers without an engine, the refusals in unsuitable program types, and
 * the cases where a value is remembered or must belong to one particular element.
 */
#include "ValuesTestSupport.h"

#include "platform/Folders.h"
#include "platform/NumberText.h"
#include "util/JXNodeClassW.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace {

struct ValueCase {
    int n;
    int value;
};

struct TextCase {
    int n;
    const char *text;
};

}

TEST(NumberedValues, WithoutAnEngineEachValueAnswersItsNeutralValue)
{
    Values in(false);
    // The neutral answer differs by number: most rows give -1, some 0, and 5 and 38 give 1, so a
    // program cannot test for -1 alone.
    const ValueCase values[] = {
        {1, -1}, {4, -1}, {5, 1}, {6, -1}, {8, -1}, {9, -1}, {17, -1}, {20, -1}, {22, 0}, {24, 0},
        {25, 0}, {30, 0}, {37, -1}, {38, 1}, {39, 0}, {45, -1}, {50, 0}, {99, -1},
    };
    for (const ValueCase &v : values) {
        // The type matters even without an engine: value 25 is refused in a document start
        // program, and the next line expects no error.
        EXPECT_EQ(in.value(v.n, PROGRAM_TAG_NAME), v.value) << v.n;
        EXPECT_FALSE(in.errors.hasError()) << v.n;
    }
    // Compared with the interpreter's own counter and not with a fixed number, which would change
    // with the programs run above.
    EXPECT_EQ(in.integer(u"getValueInt(13)"), in.interpreter.getProgramsRun());

    // Rows that need the engine leave the core's output as it was.
    for (int n : {3, 4, 5, 6, 11, 12, 26}) {
        // Filled beforehand, so that an output left alone differs from one set to empty.
        StrStoreW out(u"kept");
        in.interpreter.getValueString(in.errors, out, n);
        EXPECT_EQ(u8(out), "kept") << n;
    }
    // Numbers without a value, such as 0 and 45, answer with a text that says so and not with an
    // empty one. Number 3, which left its output alone above, reads as empty through an
    // expression. The list in 29 is complete here, since no access key is taken.
    const TextCase texts[] = {
        {0, "(getValueString(0) not available)"},
        {45, "(getValueString(45) not available)"},
        {2, ""},
        {3, ""},
        {27, ""},
        {28, "(none to list)"},
        {29, "`-=[];',./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {42, "utf-8"},
    };
    for (const TextCase &t : texts)
        EXPECT_EQ(in.string((u"getValueString(" + decimalText(t.n) + u")").c_str()), t.text) << t.n;
}

TEST(NumberedValues, EngineValuesReadTheRunItsJobAndItsResult)
{
    Values in;
    in.engine.docType = 0x420;
    in.engine.kind = 10;
    in.engine.flagWord = 0x21;
    in.engine.strings.addStringEx2(u"a", SAS_PTR_TEXT, nullptr, SAS_APPEND);
    in.handles.words[{2, 2000}] = 0x4 | 0x100000;
    in.handles.words[{3, 3000}] = 0x8;
    // Value 31 depends on this word: it is 1 while the word is set and negative once the entry is
    // erased below.
    in.handles.words[{1, 1003}] = 0x40000;
    in.handles.integers[{2, 5004}] = -1;
    // The p is closed again and html stays open, so the values see open and finished elements as
    // well as text and a character reference.
    in.engine.feeder.feed(u"html p #x &amp /p");
    // Values 22 and 50 hand back the docType and flagWord set above unchanged, and the others are
    // worked out from the job's words, the result and the tokens.
    const ValueCase values[] = {
        {1, 3}, {2, 2}, {3, 1}, {4, 0},
        {6, 0}, {7, 1}, {36, 1},
        {8, 3}, {17, 31},
        {9, 2}, {10, 1}, {12, 1},
        {11, 4}, {32, 7},
        {19, 1}, {20, -1}, {22, 0x420}, {24, 1}, {31, 1}, {37, 1}, {38, 0}, {39, 1}, {50, 0x21},
    };
    for (const ValueCase &v : values)
        EXPECT_EQ(in.value(v.n), v.value) << v.n;
    in.handles.words.erase({1, 1003});
    // Only the sign is fixed for a missing word, not the exact number.
    EXPECT_LT(in.value(31), 0);
}

TEST(NumberedValues, ValuesOfSomeProgramTypesRefuseTheOthers)
{
    struct Gate {
        int n;
        unsigned type;
        int value;
        const char *name;
    };
    // A refused value still returns a number, and not always -1: 25 gives 0 and 44 gives 1.
    // Numbers 23 and 41 share one check, so both report "23/41".
    const Gate gates[] = {
        {21, PROGRAM_TAG_NAME, -1, "getValueInt(21)"},
        {23, PROGRAM_TAG_NAME, -1, "getValueInt(23/41)"},
        {41, PROGRAM_TEXT, -1, "getValueInt(23/41)"},
        {25, PROGRAM_DOCUMENT_START, 0, "getValueInt(25)"},
        {44, PROGRAM_ATTRIBUTE, 1, "getValueInt(44)"},
    };
    for (const Gate &g : gates) {
        Values in;
        EXPECT_EQ(in.value(g.n, g.type), g.value) << g.n;
        EXPECT_EQ(in.errorNumber(), 98093002) << g.n;
        EXPECT_EQ(in.errorText(), std::string("cannot do this or use this function in this program type: ") + g.name);
    }
    Values in;
    // For 33 and 30 the explanation is the returned string itself, and for 33 the error number is
    // checked as well.
    EXPECT_EQ(in.stringIn(PROGRAM_TAG_NAME, u"getValueString(33)"),
              "can only use getValueString(13/33) in a tag name close program");
    EXPECT_EQ(in.errorNumber(), 98093002);
    EXPECT_EQ(in.stringIn(PROGRAM_TEXT, u"getValueString(30)"),
              "can only use getValueString(30/32) in a tag name close program");
    // Number 8 is refused the other way round: the string is empty and the explanation is in the
    // error.
    EXPECT_EQ(in.stringIn(PROGRAM_TAG_NAME, u"getValueString(8)"), "");
    EXPECT_EQ(in.errorText(), "cannot do this or use this function in this program type: getValueString(8)");
}

TEST(NumberedValues, Value21IsTheRunningAttributesIndex)
{
    Values in;
    in.engine.setTag(u"a", {{u"href", u"x"}, {u"Class", u"y"}});
    // The engine gives no index here, so the attribute is looked up by name, ignoring case: CLASS
    // finds Class, which is number 2. A name the tag lacks, such as title below, gives -1.
    in.engine.attributeName = u"CLASS";
    EXPECT_EQ(in.value(21, PROGRAM_ATTRIBUTE), 2);
    in.engine.attributeName = u"title";
    EXPECT_EQ(in.value(21, PROGRAM_ATTRIBUTE), -1);
    // An index from the engine wins over the name: attributeName is still title, which the tag
    // lacks, yet the answer is 1.
    in.engine.attributeIndex = 1;
    EXPECT_EQ(in.value(21, PROGRAM_ATTRIBUTE_VALUE), 1);
    in.engine.setTag(u"br", {}, true);
    EXPECT_EQ(in.value(25, PROGRAM_TAG_NAME), 1);
}

TEST(NumberedValues, ElementTextIsThatOfTheElementJustClosed)
{
    // The outer close must not read the inner element, the newest of the
    // name.
    Values in;
    // The inner div opens later and closes first. It is empty, so reading it by mistake would give
    // length 0 instead of 1.
    auto &feed = in.engine.feeder;
    feed.start(u"div");
    feed.text(StructureStoreW::KindText, u" a ");
    feed.start(u"div");
    feed.end(u"div");
    feed.end(u"div");
    in.engine.setTag(u"div");
    // Value 23 is the length of the text without its outer blanks, and it leaves that text in
    // getvalueint23content. Number 30 keeps the blanks: " a " against "a".
    EXPECT_EQ(in.value(23, PROGRAM_TAG_NAME_CLOSE), 1);
    EXPECT_EQ(in.strVar(u"getvalueint23content"), "a");
    EXPECT_EQ(in.text(30, PROGRAM_TAG_NAME_CLOSE), " a ");
    // ASSERT stops the test on null, because the next line uses the pointer. The two children are
    // the text and the inner div.
    ASSERT_NE(in.interpreter.getContentNode(), nullptr);
    EXPECT_EQ(in.interpreter.getContentNode()->childCount(), 2u);

    Values p;
    p.engine.feeder.start(u"p");
    p.engine.feeder.text(StructureStoreW::KindText, u" hello ");
    p.engine.feeder.end(u"p");
    // The tag is in capitals while the element was fed as p, so the match ignores case.
    p.engine.setTag(u"P");
    // " hello " has seven characters, and five remain without the blanks.
    EXPECT_EQ(p.value(23, PROGRAM_TAG_NAME_CLOSE), 5);
    EXPECT_EQ(p.strVar(u"getvalueint23content"), "hello");
    EXPECT_EQ(p.text(13, PROGRAM_TAG_NAME_CLOSE), "hello");
    // The text's own location, not the tag's.
    EXPECT_EQ(p.interpreter.getContentLocation().line, 2);
}

TEST(NumberedValues, Value44TellsWhetherTheElementHoldsSomething)
{
    struct Case {
        const char16_t *tokens;
        int value;
    };
    // Text or an image counts at any depth shown, so an img inside a span makes the p filled,
    // while a span that is itself empty does not.
    const Case cases[] = {
        {u"p /p", 0},
        {u"p img /p", 1},
        {u"p span img /span /p", 1},
        {u"p #x /p", 1},
        {u"p span /span /p", 0},
    };
    for (const Case &c : cases) {
        Values in;
        in.engine.feeder.feed(c.tokens);
        in.engine.setTag(u"p");
        EXPECT_EQ(in.value(44, PROGRAM_TAG_NAME_CLOSE), c.value) << u8(c.tokens);
    }
}

TEST(NumberedValues, Value8ComparesTheDoctypeWithTheRecognisedList)
{
    // The text must begin with start. An empty start means that the whole text must be empty,
    // which the second check below ensures, since any text begins with "".
    struct Case {
        const char16_t *doctype;
        int docTypeFlags;
        const char *start;
    };
    const Case cases[] = {
        {u"!DOCTYPE html", 0x40000, ""},
        {u"!doctype html", 0x40000, ""},
        {u"!doctype html PUBLIC \"-//W3C//DTD HTML 4.01//EN\"", 0x8010,
         "This document's DOCTYPE matches a recognized DOCTYPE but without a perfect case-sensitivity match."},
        {u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Strict//EN\"", 0x8010,
         "This document's DOCTYPE is not a recognized DOCTYPE and may not be valid."},
    };
    for (const Case &c : cases) {
        Values in;
        // The list the doctype is compared with. The third row differs from the second entry in
        // case alone and gets the milder message, the fourth is in neither entry, and a lower-case
        // !doctype html draws no message at all.
        in.engine.store.addDoctype(u"!DOCTYPE html");
        in.engine.store.addDoctype(u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"");
        in.engine.docType = c.docTypeFlags;
        in.interpreter.getSymbols().addSymbolValueEx(u"doctypestring", c.doctype, 0, 0);
        std::string text = in.text(8, PROGRAM_DOCTYPE);
        EXPECT_EQ(text.substr(0, std::string(c.start).size()), c.start) << u8(c.doctype);
        EXPECT_EQ(text.empty(), !*c.start) << u8(c.doctype);
    }
    // Nothing is added to the list here, and even an unknown doctype then gives an empty text.
    Values none;
    none.interpreter.getSymbols().addSymbolValueEx(u"doctypestring", u"!DOCTYPE foo", 0, 0);
    EXPECT_EQ(none.text(8, PROGRAM_DOCTYPE), "");
}

TEST(NumberedValues, DocumentTypeInWords)
{
    struct Case {
        int flags;
        int documentType; // -2: no symbol
        const char *words14;
        const char *words15;
        const char *words19;
    };
    // The flags combine: 0x40000 alone gives HTML5 and with 0x20 XHTML5, and 0x10 gives "HTML
    // 4.01" with 0x8000 but "HTML 4.0/4.01" without it. The variant stands before the name in 14
    // and 15 and after it in 19. The article in 15 follows the sound of the next word: "a strict"
    // but "an HTML5". With no flags the documenttype symbol decides, and its value 7 yields no
    // words, so 15 is left with just "a ".
    const Case cases[] = {
        {0x20 | 0x80 | 0x4, -2, "transitional XHTML 1.0", "a transitional XHTML 1.0", "XHTML 1.0 Transitional"},
        {0x40000, -2, "HTML5", "an HTML5", "HTML5"},
        {0x20 | 0x40000, -2, "XHTML5", "an XHTML5", "XHTML5"},
        {0x10 | 0x8000 | 0x2, -2, "strict HTML 4.01", "a strict HTML 4.01", "HTML 4.01 Strict"},
        {0x10 | 0x8, -2, "frameset HTML 4.0/4.01", "a frameset HTML 4.0/4.01", "HTML 4.0/4.01 Frameset"},
        {0x20 | 0x20000, -2, "mobile XHTML", "a mobile XHTML", "XHTML Mobile"},
        {0, -2, "unknown", "an unknown", "unknown"},
        {0, 4, "XHTML", "an XHTML", "XHTML"},
        {0, 7, "", "a ", ""},
    };
    for (const Case &c : cases) {
        Values in;
        in.engine.docType = c.flags;
        if (c.documentType != -2)
            in.interpreter.getSymbols().addSymbolValueEx(u"documenttype", c.documentType, 0, 0);
        EXPECT_EQ(in.text(14), c.words14) << c.flags;
        EXPECT_EQ(in.text(15), c.words15) << c.flags;
        EXPECT_EQ(in.text(19), c.words19) << c.flags;
    }
}

TEST(NumberedValues, CharsetColourAndAccessKeyTexts)
{
    struct Charset {
        const char16_t *xml, *meta, *http;
        const char *text42, *text44;
    };
    // Number 42 passes over names it does not recognise and falls back to utf-8. In the third row
    // bogus is skipped and the meta charset wins over the HTTP one. Number 44 has no such
    // fallback: it is empty when nothing is given, and when no name is recognised it returns one
    // as it stands, the HTTP one in the last row.
    const Charset charsets[] = {
        {nullptr, nullptr, nullptr, "utf-8", ""},
        {nullptr, u"bogus", nullptr, "utf-8", "bogus"},
        {u"bogus", u"iso-8859-1", u"UTF-8", "iso-8859-1", "iso-8859-1"},
        {nullptr, u"bogus", u"other", "utf-8", "other"},
    };
    for (const Charset &c : charsets) {
        Values in;
        const std::pair<const char16_t *, const char16_t *> symbols[] = {
            {u"xmldeclarationencoding", c.xml}, {u"metadocumentcharset", c.meta}, {u"httpheadercharset", c.http}};
        // A null leaves the symbol undefined, which is a different case from an empty value.
        for (const auto &s : symbols)
            if (s.second)
                in.interpreter.getSymbols().addSymbolValueEx(s.first, s.second, 0, 0);
        EXPECT_EQ(in.text(42), c.text42);
        EXPECT_EQ(in.text(44), c.text44);
    }

    Values in;
    in.interpreter.getSymbols().addSymbolValueEx(u"getvaluestring31colorname", u"Red", 0, 0);
    EXPECT_EQ(in.text(31), " The color \"Red\" is equivalent to \"#FF0000\" in HTML/CSS.");
    // The same symbol now holds a hex code instead of a colour name, and the text is empty.
    in.interpreter.getSymbols().addSymbolValueEx(u"getvaluestring31colorname", u"FF0000", 0, 0);
    EXPECT_EQ(in.text(31), "");

    // The keys are set in another order than they are listed: 28 follows the fixed order of the
    // list in 29, and 29 is that list without the three taken keys.
    in.engine.accessKeys[u'A'] = 1;
    in.engine.accessKeys[u'1'] = 1;
    in.engine.accessKeys[u','] = 1;
    EXPECT_EQ(in.text(28), ",1A");
    EXPECT_EQ(in.text(29), "`-=[];'./023456789BCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST(NumberedValues, JobTextsAndTheirCaches)
{
    Values in;
    in.handles.strings[{2, 8000}] = u"/home/u/site/page.html";
    in.handles.strings[{2, 8003}] = u"html";
    in.handles.strings[{-1, 17014}] = u"note line";
    in.engine.doctype = u"!DOCTYPE html";
    // Flag 0x20 marks XHTML, and under it numbers 11 and 12 give the closing slash, with and
    // without a blank before it.
    in.engine.docType = 0x20;
    const TextCase texts[] = {
        {3, "!DOCTYPE html"}, {5, "/home/u/site/page.html"}, {6, "page.html"}, {11, " /"}, {12, "/"},
        {35, "html"}, {41, "note line"}, {4, ""},
    };
    for (const TextCase &t : texts)
        EXPECT_EQ(in.text(t.n), t.text) << t.n;
    // The extension is the document's, read once.
    in.handles.strings[{2, 8003}] = u"php";
    EXPECT_EQ(in.text(35), "html");

    // The dots in the host, in the folder a.b and in the query 1.2 are traps: the extension is
    // that of the last path part with the query cut off. The input is this symbol, not the job's
    // document.
    in.interpreter.getSymbols().addSymbolValueEx(u"getvaluestring40input", u"http://x.example/a.b/page.php?q=1.2", 0, 0);
    EXPECT_EQ(in.text(40), "php");
    EXPECT_EQ(in.text(1), u8((executableFolder() + u"/").c_str()));
}

TEST(NumberedValues, LocalTimeAndSecondsSinceTheRunStarted)
{
    // The values are in local time, so the zone is fixed to make them the same on any machine.
    // tzset makes the C library take up the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
    Values in;
    // 1710078330250 ms after the epoch is 2024-03-10 13:45:30.250 UTC. The month is counted from
    // 1, unlike tm_mon, so March is 3.
    in.interpreter.setWallClock(
        [] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1710078330250)); });
    const ValueCase values[] = {{100, 2024}, {101, 3}, {102, 10}, {103, 13}, {104, 45},
                                {105, 30},   {106, 250}, {107, 0}};
    for (const ValueCase &v : values)
        EXPECT_EQ(in.value(v.n), v.value) << v.n;

    auto start = std::chrono::steady_clock::time_point(std::chrono::seconds(100));
    in.engine.startedAt = start;
    // The clock is replaced by one that stands 2.5 seconds after the start, so value 1 is exactly
    // 2.5 and the doubled result 5.0. No waiting is involved.
    in.interpreter.setClock([start] { return start + std::chrono::milliseconds(2500); });
    EXPECT_DOUBLE_EQ(in.floating(u"getValueFloat(1) * 2"), 5.0);
    // A number without a float value gives -1.0, and so does value 1 below when there is no engine
    // to give a start time.
    EXPECT_DOUBLE_EQ(in.floating(u"getValueFloat(2)"), -1.0);
    Values none(false);
    EXPECT_DOUBLE_EQ(none.floating(u"getValueFloat(1)"), -1.0);

    // On the real clock, read just after the run started: never before it.
    Values real;
    for (int i = 0; i < 20; ++i) {
        // The start is taken before the value is read, and steady_clock never runs backwards, so
        // the difference cannot be negative. It may be 0 when both readings fall on one tick,
        // which is why the check allows equality.
        real.engine.startedAt = std::chrono::steady_clock::now();
        EXPECT_GE(real.floating(u"getValueFloat(1)"), 0.0) << i;
    }
}
