// Numbered programs 76 to 79, 89, 0x4000, 0x40000, 0x80000 and 0x100000:
// insecure content, links and image descriptions, anchors, the attributes
// a link takes by its rel, layout tables and notes on image sizes, formats
// and system colours.
#include "ProgramTestSupport.h"

TEST(LinkPrograms, InsecureContentOnASecurePageIsWarnedAboutFiveTimesInAll)
{
    Programs p;
    p.engine.https = true;
    // Six insecure images exceed the limit of five, and the script after them goes through another
    // program. The total stays at five, so both programs count against one limit. The scheme is
    // matched ignoring case, and the message quotes the address as written.
    for (int i = 0; i < 6; ++i) {
        p.engine.setTag(u"img", {{u"src", u"HTTP://example.com/a.png"}});
        p.runs(u"76");
    }
    p.engine.setTag(u"script", {{u"src", u"ftp://example.com/a.js"}});
    p.runs(u"78");
    const auto filed = p.engine.filed();
    ASSERT_EQ(filed.size(), 5u);
    EXPECT_EQ(filed[0].type, MSGTYPE_WARNING);
    EXPECT_EQ(filed[0].text,
              "[126] This content link \"HTTP://example.com/a.png\" for the \"src\" attribute of this \"img\" element "
              "is not secure but this document was (or is presumed to be) securely requested with HTTPS. This may "
              "cause some browsers and user agents to display a security warning question about only viewing content "
              "that was delivered securely with HTTPS. Consider delivering this content using HTTPS. This message is "
              "displayed up to 5 times.");
    // The fifth message replaces the sentence about the limit with the notice that it is the last.
    EXPECT_TRUE(filed[4].text.ends_with("Consider delivering this content using HTTPS. This is the last time this "
                                        "message will be displayed."));

    struct Case {
        bool https;
        const char16_t *tag;
        std::initializer_list<Attribute> attributes;
        int program;
        size_t warnings;
    };
    // A warning needs a secure page and an address that names an insecure scheme; "//a/b.png"
    // takes the page's own scheme and passes. For a link the rel decides: a stylesheet is content
    // of the page, an icon draws no warning here. A src on an element such as a is ignored.
    const Case cases[] = {
        {false, u"img", {{u"src", u"http://a/b.png"}}, 76, 0},
        {true, u"img", {{u"src", u"//a/b.png"}}, 76, 0},
        {true, u"img", {{u"src", u"https://a/b.png"}}, 76, 0},
        {true, u"link", {{u"rel", u"StyleSheet"}, {u"href", u"http://a/s.css"}}, 78, 1},
        {true, u"link", {{u"rel", u"icon"}, {u"href", u"http://a/i.ico"}}, 78, 0},
        {true, u"input", {{u"src", u"http://a/b.png"}}, 76, 1},
        {true, u"a", {{u"src", u"http://a/b.png"}}, 76, 0},
    };
    for (const Case &c : cases) {
        Programs q;
        q.engine.https = c.https;
        q.engine.setTag(c.tag, c.attributes);
        q.runs(std::u16string(c.program == 76 ? u"76" : u"78"));
        EXPECT_EQ(q.engine.filed().size(), c.warnings) << u8(c.tag) << " " << c.program;
    }
}

TEST(LinkPrograms, ImageLinksAreRecordedWithTheirKindAndADescriptionAtTheSameIndex)
{
    Programs p;
    SymbolValueStoreW &s = p.interpreter.getSymbols();
    // A link recorded earlier without a description.
    s.addSymbolValueEx(u"links", u"next.html", 0, -1);
    // This entry takes index 0 in links and linkstypes but has no description. The first image
    // must therefore put its description at index 1, not in the first free place of linkscomments.
    s.addSymbolValueEx(u"linkstypes", u"A HREF", 0, -1);
    p.engine.setTag(u"img", {{u"src", u"a.png"}, {u"alt", u""}, {u"width", u"5"}});
    p.runs(u"76");
    // An input that is not of type image still has its src recorded, but gets no description, so
    // index 2 stays empty in linkscomments.
    p.engine.setTag(u"input", {{u"type", u"text"}, {u"src", u"b.png"}});
    p.runs(u"76");
    // The null alt stands for an attribute without a value and is described as missing, unlike the
    // empty alt of the first image, which is quoted as "".
    p.engine.setTag(u"input", {{u"type", u"IMAGE"}, {u"src", u"c.png"}, {u"alt", nullptr}});
    p.runs(u"76");
    // An empty src records nothing, which is why index 4 of links is unset below.
    p.engine.setTag(u"img", {{u"src", u""}});
    p.runs(u"76");
    EXPECT_EQ(p.strVar(u"links", 1), "a.png");
    EXPECT_EQ(p.strVar(u"linkstypes", 1), "IMG SRC");
    // An unset element reads as "(null)", which tells it apart from an empty string.
    EXPECT_EQ(p.strVar(u"linkscomments", 0), "(null)");
    EXPECT_EQ(p.strVar(u"linkscomments", 1), "alt text is \"\", missing height");
    EXPECT_EQ(p.strVar(u"linkstypes", 2), "INPUT SRC");
    EXPECT_EQ(p.strVar(u"linkscomments", 2), "(null)");
    EXPECT_EQ(p.strVar(u"links", 3), "c.png");
    EXPECT_EQ(p.strVar(u"linkscomments", 3), "missing alt attribute, missing height and width");
    EXPECT_EQ(p.strVar(u"links", 4), "(null)");
}

TEST(LinkPrograms, AnchorsAreRecordedAndInternalTargetsCollected)
{
    Programs p;
    p.engine.setTag(u"a", {{u"name", u"x"}, {u"href", u"#top"}, {u"accesskey", u"k"}});
    p.runs(u"79");
    // These hold the attribute's place in the tag counted from 1, with 0 for an absent one: name
    // comes first, href second, and there is no id.
    EXPECT_EQ(p.intVar(u"hrefindex"), 2);
    EXPECT_EQ(p.intVar(u"nameindex"), 1);
    EXPECT_EQ(p.intVar(u"idindex"), 0);
    EXPECT_EQ(p.strVar(u"hrefvalue"), "#top");
    EXPECT_EQ(p.intVar(u"aaccesskeyused"), 1);
    EXPECT_EQ(p.intVar(u"mailtohref"), 0);
    // The internal target is stored without its "#", while the engine receives the link as
    // written.
    EXPECT_EQ(p.strVar(u"internallinksarray"), "top");
    ASSERT_EQ(p.engine.links.size(), 1u);
    EXPECT_EQ(p.engine.links[0], (std::pair<std::string, std::string>{"#top", "A HREF"}));

    // The scheme is recognised in capitals too. The count in atagused carries on from the first
    // anchor and becomes 2.
    p.engine.setTag(u"a", {{u"href", u"MAILTO:me@example.com"}});
    p.runs(u"79");
    EXPECT_EQ(p.intVar(u"mailtohref"), 1);
    EXPECT_EQ(p.intVar(u"mailtotipmsg"), 1);
    EXPECT_EQ(p.intVar(u"atagused"), 2);
    // An anchor without href must reset mailtohref, or the value of the previous anchor would
    // linger. It adds neither a link nor an internal target.
    p.engine.setTag(u"a", {{u"name", u"end"}});
    p.runs(u"79");
    EXPECT_EQ(p.intVar(u"mailtohref"), 0);
    EXPECT_EQ(p.engine.links.size(), 2u);
    EXPECT_EQ(p.strVar(u"internallinksarray", 1), "(null)");
}

TEST(LinkPrograms, LayoutTablesAreMarkedByIdOrSummary)
{
    struct Case {
        std::initializer_list<Attribute> attributes;
        int layout;
    };
    // The word is found inside a longer value and ignoring case, so both "mainLayout" and "LAYOUT
    // grid" count. A table with neither attribute still sets the variable, to 0.
    for (const Case &c : {Case{{{u"id", u"mainLayout"}}, 1}, Case{{{u"summary", u"LAYOUT grid"}}, 1},
                          Case{{{u"id", u"data"}}, 0}, Case{{}, 0}}) {
        Programs p;
        p.engine.setTag(u"table", c.attributes);
        p.runs(u"77");
        EXPECT_EQ(p.intVar(u"islayouttable"), c.layout);
    }
}

TEST(LinkPrograms, ImageNotesAreLimitedPerDocument)
{
    Programs formats;
    // The address contains both ".bmp" and ".png", yet one message is filed.
    formats.engine.setTag(u"img", {{u"src", u"a.BMP.png"}});
    formats.runs(u"1048576");
    EXPECT_EQ(formats.engine.filed().size(), 1u);
    EXPECT_EQ(formats.engine.filed()[0].type, MSGTYPE_WARNING);
    formats.engine.setTag(u"input", {{u"src", u"a.png.gif"}});
    // Listing a program twice runs it twice on the same tag, which shows whether a note repeats
    // within a document.
    formats.runs(u"1048576, 1048576");
    // The ".bmp" warning took the place of the ".png" note once only.
    ASSERT_EQ(formats.engine.filed().size(), 3u);

    Programs percent;
    // Seven images with a percentage height reach the limit, so five messages remain.
    for (int i = 0; i < 7; ++i) {
        percent.engine.setTag(u"img", {{u"width", u"20"}, {u"height", u"50%"}});
        percent.runs(u"16384");
    }
    EXPECT_EQ(percent.engine.filed().size(), 5u);

    Programs wide;
    wide.engine.setTag(u"table", {{u"width", u"120%"}});
    // The four runs of this part, two on the table and one on each image, file two messages
    // together.
    wide.runs(u"524288, 524288");
    wide.engine.setTag(u"img", {{u"width", u"150%"}});
    wide.runs(u"524288");
    wide.engine.setTag(u"img", {{u"width", u"100%"}});
    wide.runs(u"524288");
    EXPECT_EQ(wide.engine.filed().size(), 2u);

    Programs colour;
    // The system colour is checked twice and the plain colour red once, and a single warning
    // remains.
    colour.setAttributeTag(u"font", {{u"color", u"buttonface"}}, u"color");
    colour.runs(u"262144, 262144", PROGRAM_ATTRIBUTE);
    colour.setAttributeTag(u"font", {{u"color", u"red"}}, u"color");
    colour.runs(u"262144", PROGRAM_ATTRIBUTE);
    ASSERT_EQ(colour.engine.filed().size(), 1u);
    EXPECT_EQ(colour.engine.filed()[0].type, MSGTYPE_WARNING);
}

TEST(LinkPrograms, ALinkTakesTheAttributesItsRelNeeds)
{
    struct Case {
        bool inBody;
        std::initializer_list<Attribute> attributes;
        std::vector<std::string> faults; // a word in quotes in each error
    };
    // Each row pairs a link with the attributes faulted on it. as belongs to preload, which in
    // turn requires it; imagesizes also needs as to be image; sizes goes with an icon; integrity,
    // blocking and disabled are accepted on the stylesheet row. The rel value is a list, so
    // "Stylesheet Alternate" counts as a stylesheet in any case and order. In the body a canonical
    // link is an error unless it has an itemprop.
    const Case cases[] = {
        {false, {{u"rel", u"preload"}, {u"as", u"image"}, {u"imagesrcset", u"a.png 1x"}, {u"href", u"a.png"}}, {}},
        {false, {{u"rel", u"preload"}, {u"href", u"a.woff2"}}, {"as"}},
        {false, {{u"rel", u"stylesheet"}, {u"as", u"style"}, {u"href", u"a.css"}}, {"as"}},
        {false, {{u"rel", u"icon"}, {u"sizes", u"16x16"}, {u"href", u"i.png"}}, {}},
        {false, {{u"rel", u"alternate"}, {u"sizes", u"16x16"}, {u"href", u"i.png"}}, {"sizes"}},
        {false, {{u"rel", u"preload"}, {u"as", u"font"}, {u"imagesizes", u"50vw"}, {u"href", u"f.woff2"}},
         {"imagesizes"}},
        {false, {{u"rel", u"Stylesheet Alternate"}, {u"integrity", u"sha384-x"}, {u"blocking", u"render"},
                 {u"disabled", nullptr}, {u"href", u"a.css"}}, {}},
        {false, {{u"rel", u"icon"}, {u"integrity", u"sha384-x"}, {u"href", u"i.png"}}, {"integrity"}},
        {false, {{u"rel", u"preconnect"}, {u"blocking", u"render"}, {u"href", u"https://a.example/"}}, {"blocking"}},
        {false, {{u"rel", u"preload"}, {u"as", u"style"}, {u"disabled", nullptr}, {u"href", u"a.css"}},
         {"disabled"}},
        {true, {{u"rel", u"stylesheet"}, {u"href", u"a.css"}}, {}},
        {true, {{u"rel", u"canonical"}, {u"href", u"/a"}}, {"canonical"}},
        {true, {{u"rel", u"canonical"}, {u"itemprop", u"url"}, {u"href", u"/a"}}, {}},
    };
    int row = 0;
    for (const Case &c : cases) {
        Programs p;
        p.engine.docType = kHtml5;
        // The open elements decide whether the link stands in the head or the body, so they are
        // fed before the tag is set.
        p.engine.feed(c.inBody ? u"html body" : u"html head");
        p.engine.setTag(u"link", c.attributes);
        p.runs(u"89");
        const auto filed = p.engine.filed();
        // The assertion ends the test on a different count, which keeps the index into faults
        // below within range.
        ASSERT_EQ(filed.size(), c.faults.size()) << "case " << row;
        for (size_t i = 0; i < filed.size(); ++i) {
            EXPECT_EQ(filed[i].type, MSGTYPE_ERROR);
            EXPECT_EQ(filed[i].line, TagCheckEngine::kTagLine) << "case " << row;
            EXPECT_TRUE(filed[i].text.find("\"" + c.faults[i] + "\"") != std::string::npos)
                << "case " << row << ": " << filed[i].text;
        }
        ++row;
    }
}
