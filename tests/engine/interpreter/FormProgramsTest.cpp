// Numbered programs 70 to 74 and 80: form IDs collected and checked, input
// attributes by type, and the numbers of "progress" and "meter".
#include "ProgramTestSupport.h"

// Program 70 runs three times on the same Programs object, so the array grows from run to run.
// Only "Main" ends up stored, with its case kept: index 0 reads "Main" and index 1 reads "(null)",
// so neither the empty ID nor "!PHP!" added an entry.
TEST(FormPrograms, LabelableAndUsedIdsAreCollectedAndLookedUp)
{
    Programs p;
    p.engine.setTag(u"input", {{u"id", u"Main"}});
    p.runs(u"70");
    p.engine.setTag(u"input", {{u"id", u""}});
    p.runs(u"70");
    p.engine.setTag(u"input", {{u"id", u"!PHP!"}});
    p.runs(u"70");
    EXPECT_EQ(p.strVar(u"labelableidarray"), "Main");
    EXPECT_EQ(p.strVar(u"labelableidarray", 1), "(null)");

    struct Case {
        const char16_t *value;
        int used;
    };
    // Program 80 finds an ID whatever its case: "main" and "MAIN" both match the stored "Main". An
    // empty value counts as not used, even though the array has entries.
    for (const Case &c : {Case{u"main", 1}, Case{u"Main", 1}, Case{u"MAIN", 1}, Case{u"nav", 0}, Case{u"", 0}}) {
        Programs q;
        // Index -1 appends, so the three IDs become separate entries in this order. "top" and
        // "Top" differ only in case and are stored side by side, which the search has to cope
        // with.
        for (const char16_t *id : {u"top", u"Main", u"Top"})
            q.interpreter.getSymbols().addSymbolValueEx(u"idattusedarray", id, 0, -1);
        // Index 0 sets the first value in place rather than appending, which is why the same call
        // further down can swap in "nav" for the second search.
        q.interpreter.getSymbols().addSymbolValueEx(u"value", c.value, 0, 0);
        q.runs(u"80", PROGRAM_END_OF_DOCUMENT);
        EXPECT_EQ(q.intVar(u"idattused"), c.used) << u8(c.value);
        // Values appended after a search are found too.
        q.interpreter.getSymbols().addSymbolValueEx(u"idattusedarray", u"NAV", 0, -1);
        // "NAV" was appended after the first run had already searched the array, so an answer of 1
        // here shows that the second search does not rely on what the first one saw. It matters
        // most for the "nav" case, whose first answer was 0.
        q.interpreter.getSymbols().addSymbolValueEx(u"value", u"nav", 0, 0);
        q.runs(u"80", PROGRAM_END_OF_DOCUMENT);
        EXPECT_EQ(q.intVar(u"idattused"), 1);
    }
}

// Unlike program 80, program 71 compares exactly: "colors" does not match the stored "Colors", nor
// "F1" the stored "f1". The references that do match, list=Colors and form=f1, file nothing.
TEST(FormPrograms, ReferencesToMissingIdsAreReportedCaseSensitivelyForEachMarkedKind)
{
    Programs p;
    p.engine.build({u"form id=f1", u"input list=colors", u"input list=Colors form=f1", u"input form=F1",
                    u"label for=name", u"label for=nobody", u"output form=x", u"/form"});
    // The ID arrays are filled by hand, so program 71 is tested without the programs that would
    // collect them. The built form tag with id=f1 is not what makes form=f1 known here; the entry
    // in formidarray is.
    SymbolValueStoreW &s = p.interpreter.getSymbols();
    s.addSymbolValueEx(u"datalistidarray", u"Colors", 0, -1);
    s.addSymbolValueEx(u"formidarray", u"f1", 0, -1);
    s.addSymbolValueEx(u"labelableidarray", u"name", 0, -1);
    // Each marker switches on one pass of program 71. With only the list and form markers set,
    // for=nobody goes unreported in this run, although no labelable ID has that name.
    s.addSymbolValueEx(u"listattused", int32_t(1), 0, 0);
    s.addSymbolValueEx(u"formattused", int32_t(1), 0, 0);
    p.runs(u"71", PROGRAM_END_OF_DOCUMENT);
    EXPECT_EQ(p.texts(),
              (std::vector<std::string>{
                  "The \"colors\" ID for this \"input\" tag appears to be non-existent or is not the ID of "
                  "\"datalist\" element. NOTE: IDs are treated as being case-sensitive.",
                  "The \"F1\" ID for this \"input\" tag appears to be non-existent or is not the ID of a form "
                  "element. NOTE: IDs are treated as being case-sensitive.",
                  "The \"x\" ID for this \"output\" tag appears to be non-existent or is not the ID of a form "
                  "element. NOTE: IDs are treated as being case-sensitive."}));
    EXPECT_EQ(p.engine.filed()[0].type, MSGTYPE_ERROR);
    // The label pass only runs with its marker.
    p.nextDocument();
    // The messages of the first run are dropped by hand so that the comparison below sees only the
    // second run. The tags built above are still there, since the label for "nobody" is reported
    // from them.
    p.engine.messages.clear();
    // The labelable ID and the marker are stored again for the new document. The list and form
    // markers are not, and the three messages of the first run do not come back.
    s.addSymbolValueEx(u"labelableidarray", u"name", 0, -1);
    s.addSymbolValueEx(u"labelforattused", int32_t(1), 0, 0);
    p.runs(u"71", PROGRAM_END_OF_DOCUMENT);
    EXPECT_EQ(p.texts(), std::vector<std::string>{"The \"nobody\" ID for this \"label\" tag appears to reference a "
                                                  "non-existent ID or is not the ID of a labelable element. NOTE: IDs "
                                                  "are treated as being case-sensitive."});
}

// Program 72 judges the attributes by the number in the inputtype symbol, which an earlier step
// would set and which is stored by hand here. Each attribute that does not fit gives its own
// warning.
TEST(FormPrograms, InputAttributesThatDoNotFitTheTypeAreWarnedAbout)
{
    struct Case {
        int type; // -2: no inputtype symbol
        // An initializer_list only refers to its elements. They live as long as the cases array
        // below, so a copy of a Case must not outlive that array.
        std::initializer_list<Attribute> attributes;
        size_t warnings;
    };
    // The third row has three unsuitable attributes, src, checked and max, and so expects three
    // warnings. The two hidden rows differ by attribute: autocomplete is accepted and placeholder
    // is not. In the last row no inputtype symbol exists, and src then passes without a check.
    const Case cases[] = {
        {4, {{u"type", u"text"}, {u"src", u"a.png"}}, 1},
        {1, {{u"type", u"image"}, {u"src", u"a.png"}}, 0},
        {0, {{u"type", u"foo"}, {u"src", u"a.png"}, {u"checked", nullptr}, {u"max", u"3"}}, 3},
        {22, {{u"type", u"number"}, {u"placeholder", u"n"}, {u"min", u"1"}}, 0},
        {8, {{u"type", u"hidden"}, {u"autocomplete", u"off"}}, 0},
        {8, {{u"type", u"hidden"}, {u"placeholder", u"x"}}, 1},
        {-2, {{u"src", u"a.png"}}, 0},
    };
    for (const Case &c : cases) {
        Programs p;
        if (c.type != -2)
            p.interpreter.getSymbols().addSymbolValueEx(u"inputtype", int32_t(c.type), 0, 0);
        p.engine.setTag(u"input", c.attributes);
        p.runs(u"72");
        EXPECT_EQ(p.engine.filed().size(), c.warnings) << c.type;
    }
    Programs typed;
    typed.interpreter.getSymbols().addSymbolValueEx(u"inputtype", int32_t(5), 0, 0);
    typed.engine.setTag(u"input", {{u"TYPE", u"checkbox"}, {u"Accept", u"image/*"}});
    typed.runs(u"72");
    // The message quotes the attribute and "TYPE" as the tag spells them, but the explanation
    // after it uses the lower-case name "accept".
    EXPECT_EQ(typed.texts(), std::vector<std::string>{"The \"Accept\" attribute does not apply when TYPE=\"checkbox\". "
                                                      "The \"accept\" attribute applies only to the file upload "
                                                      "control. Consider removing this attribute."});
    // The symbol gives the same type number as the text row above, but the tag has no type
    // attribute. That selects the longer wording, which explains why the control counts as a text
    // input.
    Programs untyped;
    untyped.interpreter.getSymbols().addSymbolValueEx(u"inputtype", int32_t(4), 0, 0);
    untyped.engine.setTag(u"input", {{u"checked", nullptr}});
    untyped.runs(u"72");
    EXPECT_EQ(untyped.texts(),
              std::vector<std::string>{"The \"checked\" attribute does not apply for text type inputs (this control "
                                       "defaults to a text control because the type is not specified with the "
                                       "\"type\" attribute). The \"checked\" attribute applies only to checkboxes and "
                                       "radio buttons. Consider removing this attribute."});
    EXPECT_EQ(untyped.engine.filed()[0].line, TagCheckEngine::kTagLine);
}

// Program 73 runs at the closing tag and looks back at the element it closes. Without a usable max
// the limit is 1.0, so value=2 is too large and value=0.5 is not.
TEST(FormPrograms, ProgressValueMustNotExceedMax)
{
    struct Case {
        const char16_t *tag;
        const char *text; // null: nothing filed
    };
    const char *overMax = "The value of the \"value\" attribute must be equal to or less than the value of the "
                          "\"max\" attribute.";
    const char *overOne = "The value of the \"value\" attribute must be equal to or less than 1.0 because the "
                          "\"max\" attribute is omitted (or has an invalid value).";
    // A number is read up to the first character that does not belong to it: "5px" counts as 5 and
    // exceeds the max of 4. "abc" gives no number, so that max is treated as omitted and the 1.0
    // wording is used. The meter row shows that a closing progress tag does not make the program
    // check another element.
    const Case cases[] = {
        {u"progress value=2", overOne},      {u"progress value=2 max=abc", overOne},
        {u"progress value=5px max=4", overMax}, {u"progress value=3 max=4", nullptr},
        {u"progress value=0.5", nullptr},    {u"progress VALUE=2", nullptr},
        {u"meter value=2", nullptr},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.build({u"body", c.tag, u"/progress"});
        p.engine.store.getCurrentNode();
        p.runs(u"73", PROGRAM_TAG_NAME_CLOSE);
        const auto texts = p.texts();
        if (c.text)
            EXPECT_EQ(texts, std::vector<std::string>{c.text}) << u8(c.tag);
        else
            EXPECT_TRUE(texts.empty()) << u8(c.tag);
    }
}

// Program 74 may file several messages for one meter. The vectors are compared whole, so the order
// of the messages is part of what is tested.
TEST(FormPrograms, MeterValuesAreOrderedWithinTheirBounds)
{
    struct Case {
        const char16_t *tag;
        std::vector<std::string> texts;
    };
    // In the second row 5 is below min 10 and above max 1, so both bounds are reported. In the
    // last row low=-1 is compared with 0.00, the lower bound used without a min, and optimum=12
    // with max 10.00. Low is reported first although optimum comes first in the tag, so the order
    // is the program's own.
    const Case cases[] = {
        {u"meter min=abc low=0.5", {}},
        {u"meter value=5 min=10 max=1",
         {"The value of the \"value\" attribute must be equal to or greater than the value of the \"min\" attribute.",
          "The value of the \"value\" attribute must be equal to or less than the value of the \"max\" attribute."}},
        {u"meter value=-1",
         {"The value of the \"value\" attribute must be greater than or equal to 0 because the \"min\" attribute is "
          "omitted (or has an invalid value)."}},
        {u"meter value=0.5 low=0.8 high=0.25",
         {"The value of the \"low\" attribute (0.80) must be less than or equal to the value of the \"high\" "
          "attribute (0.25)."}},
        {u"meter value=5 max=10 optimum=12 low=-1",
         {"The value of the \"low\" attribute must be greater than or equal to the \"min\" value (0.00).",
          "The value of the \"optimum\" attribute must be less than or equal to the \"max\" value (10.00)."}},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.build({u"body", c.tag, u"/meter"});
        p.runs(u"74", PROGRAM_TAG_NAME_CLOSE);
        EXPECT_EQ(p.texts(), c.texts) << u8(c.tag);
    }
}

// These are the length checks of program 72, for the same type number as the text input above.
TEST(FormPrograms, AnInputValueFitsItsLengthLimits)
{
    struct Case {
        std::initializer_list<Attribute> attributes;
        std::vector<std::string> texts;
    };
    // Both limits are inclusive: "ab" passes with minlength and maxlength both 2. An empty value
    // is exempt from minlength, and a maxlength of "x" sets no limit. Limits that contradict each
    // other, 5 and 2, are reported even when the tag has no value.
    const Case cases[] = {
        {{{u"maxlength", u"2"}, {u"value", u"abc"}}, {"The value is 3 characters long, longer than the maxlength of 2."}},
        {{{u"minlength", u"4"}, {u"value", u"abc"}}, {"The value is 3 characters long, shorter than the minlength of 4."}},
        {{{u"minlength", u"4"}, {u"value", u""}}, {}},
        {{{u"minlength", u"5"}, {u"maxlength", u"2"}},
         {"The minlength (5) is greater than the maxlength (2): no value could be long enough and short enough."}},
        {{{u"minlength", u"2"}, {u"maxlength", u"2"}, {u"value", u"ab"}}, {}},
        {{{u"maxlength", u"x"}, {u"value", u"abc"}}, {}},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.docType = kHtml5;
        // No case has a type attribute, so the type comes from this symbol alone.
        p.interpreter.getSymbols().addSymbolValueEx(u"inputtype", int32_t(4), 0, 0);
        p.engine.setTag(u"input", c.attributes);
        p.runs(u"72");
        EXPECT_EQ(p.texts(), c.texts);
    }
}

// Two more passes of program 71, each with its own marker. The map name is compared without its
// "#", so "#Menu" is looked up as "Menu" and misses the stored "menu".
TEST(FormPrograms, UsemapsNameMapsAndOutputsNameIds)
{
    Programs p;
    // A usemap of just "#" names no map and is passed over. The second output is reported because
    // only "a" is stored as an element ID.
    p.engine.build({u"img usemap=#Menu", u"img usemap=#menu", u"img usemap=#", u"output for=a", u"/output",
                    u"output for=b", u"/output"});
    SymbolValueStoreW &s = p.interpreter.getSymbols();
    s.addSymbolValueEx(u"zelmapnamearray", u"menu", 0, -1);
    s.addSymbolValueEx(u"zelidarray", u"a", 0, -1);
    s.addSymbolValueEx(u"usemapattused", int32_t(1), 0, 0);
    s.addSymbolValueEx(u"outputforattused", int32_t(1), 0, 0);
    p.runs(u"71", PROGRAM_END_OF_DOCUMENT);
    EXPECT_EQ(p.texts(),
              (std::vector<std::string>{
                  "This usemap points to the map \"Menu\", but no \"map\" element of this document has that name "
                  "(names are compared exactly, case and all).",
                  "The \"for\" attribute of this \"output\" names the ID \"b\", which no element of this document "
                  "has. NOTE: IDs are treated as being case-sensitive."}));
}
