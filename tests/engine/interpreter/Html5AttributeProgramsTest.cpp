// Numbered programs 63 and 65: HTML5 attributes and attribute values by
// document type, and check 27's run of 65 for HTML5 input types.
#include "ProgramTestSupport.h"

namespace {

// The texts filed of one message type, in the order filed.
std::vector<std::string> textsOf(Programs &p, int type)
{
    // Warnings and compatibility notes are filed into one list. Splitting them by type lets the
    // tests count each kind without depending on how the two are interleaved.
    std::vector<std::string> texts;
    for (const auto &f : p.engine.filed())
        if (f.type == type)
            texts.push_back(f.text);
    return texts;
}

}

// The same attribute is put through program 63 twice, yet only two messages are filed: the
// assumption and the compatibility note. Once the first run has marked the document as HTML5, the
// second has nothing to assume.
TEST(Html5AttributePrograms, DocumentWithoutDoctypeIsTakenForHtml5AtTheFirstHtml5Attribute)
{
    Programs p;
    p.engine.docType = kNoDoctype;
    p.setAttributeTag(u"input", {{u"placeholder", u"Name"}}, u"placeholder");
    p.runs(u"63", PROGRAM_ATTRIBUTE);
    p.runs(u"63", PROGRAM_ATTRIBUTE);
    // The HTML5 flag is added to the "no doctype" value instead of replacing it, so later checks
    // can still tell that the doctype was missing.
    EXPECT_EQ(p.engine.docType, int(kNoDoctype) | int(DOCTYPE_HTML5));
    const auto filed = p.engine.filed();
    ASSERT_EQ(filed.size(), 2u);
    EXPECT_EQ(filed[0].text, "Assuming this is an HTML5 document because the HTML5 attribute \"placeholder\" was "
                             "encountered in an \"input\" tag.");
    EXPECT_EQ(filed[0].line, TagCheckEngine::kTagLine);
    // Columns count from 1: "<" is 1, "input" takes 2 to 6, the blank is 7, so the attribute name
    // starts at 8.
    EXPECT_EQ(filed[0].column, 8);
    // The compatibility note, once per attribute name.
    EXPECT_EQ(filed[1].type, MSGTYPE_MESSAGE);
    // The note belongs to no place in the document, hence line -1.
    EXPECT_EQ(filed[1].line, -1);
}

// Names already reported are remembered without regard to case, so NOVALIDATE after novalidate is
// silent. Three runs therefore give two warnings and two notes.
TEST(Html5AttributePrograms, NonHtml5DocumentsWarnOncePerAttributeName)
{
    Programs p;
    p.engine.docType = kHtml401Transitional;
    p.setAttributeTag(u"form", {{u"novalidate", nullptr}}, u"novalidate");
    p.runs(u"63", PROGRAM_ATTRIBUTE);
    p.setAttributeTag(u"form", {{u"NOVALIDATE", nullptr}}, u"NOVALIDATE");
    p.runs(u"63", PROGRAM_ATTRIBUTE);
    p.setAttributeTag(u"input", {{u"required", nullptr}}, u"required");
    p.runs(u"63", PROGRAM_ATTRIBUTE);
    EXPECT_EQ(textsOf(p, MSGTYPE_WARNING),
              (std::vector<std::string>{"The HTML5 attribute \"novalidate\" has been used in a \"form\" tag but this "
                                        "does not appear to be an HTML5 document. This message is displayed only once.",
                                        "The HTML5 attribute \"required\" has been used in an \"input\" tag but this "
                                        "does not appear to be an HTML5 document. This message is displayed only "
                                        "once."}));
    EXPECT_EQ(textsOf(p, MSGTYPE_MESSAGE).size(), 2u);

    // In an HTML5 document the warning falls away but the compatibility note stays. Both runs come
    // from a single program list here, and the note is still filed once.
    Programs html5;
    html5.engine.docType = kHtml5;
    html5.setAttributeTag(u"form", {{u"novalidate", nullptr}}, u"novalidate");
    html5.runs(u"63, 63", PROGRAM_ATTRIBUTE);
    EXPECT_TRUE(textsOf(html5, MSGTYPE_WARNING).empty());
    EXPECT_EQ(textsOf(html5, MSGTYPE_MESSAGE).size(), 1u);
}

// The same placeholder attribute made the document HTML5 in the first test. Here the tag is set
// without a current attribute and the program is not run as an attribute program, so the document
// type must stay as it was.
TEST(Html5AttributePrograms, OutsideAttributeProgramsNothingIsNotedAndTheIndexIsAnError)
{
    Programs p;
    p.engine.docType = kNoDoctype;
    p.engine.setTag(u"input", {{u"placeholder", u"x"}});
    EXPECT_EQ(p.answer(u"63"), -99);
    // The refused index, then asked for its name.
    EXPECT_EQ(p.errorNumber(), 98081603);
    EXPECT_EQ(p.engine.docType, kNoDoctype);
    EXPECT_TRUE(p.engine.filed().empty());
}

// Run directly, program 65 files only the assumption about the document. The note appears further
// down, where check 27 starts the program.
TEST(Html5AttributePrograms, Html5ValuesNeedAnEqualsSignAndTheCompatibilityNoteComesFromCheck27Only)
{
    Programs p;
    p.engine.docType = kNoDoctype;
    p.setAttributeTag(u"input", {{u"type", u"email"}}, u"type");
    p.runs(u"65", PROGRAM_ATTRIBUTE);
    auto filed = p.engine.filed();
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].text, "Assuming this is an HTML5 document because the attribute \"type\" is set to the HTML5 "
                             "value \"email\".");
    // At the value, after the opening quote.
    EXPECT_EQ(filed[0].column, 14);

    Programs html4;
    html4.engine.docType = kHtml401Strict;
    html4.setAttributeTag(u"input", {{u"type", u"email"}}, u"type");
    // Check 27 runs 65 with its note for an HTML5 type; a second time the
    // warning and the note are not repeated.
    EXPECT_TRUE(html4.run(u"#a = checkStringEx(0, 27, \"email\"); #b = checkStringEx(0, 27, \"EMAIL\");"
                          u"#c = checkStringEx(0, 27, \"text\");",
                          PROGRAM_ATTRIBUTE))
        << html4.errorText();
    // Check 27 answers 15 for "email". The calls for "EMAIL" and "text" are judged by the
    // messages: neither adds a warning or a note to those of the first call.
    EXPECT_EQ(html4.intVar(u"a"), 15);
    EXPECT_EQ(textsOf(html4, MSGTYPE_WARNING),
              std::vector<std::string>{"The attribute \"type\" has an HTML5 value \"email\" but this does not appear "
                                       "to be an HTML5 document. This message is displayed only once."});
    EXPECT_EQ(textsOf(html4, MSGTYPE_MESSAGE).size(), 1u);
    // Flag 1 only classifies.
    Programs quiet;
    quiet.engine.docType = kHtml401Strict;
    quiet.setAttributeTag(u"input", {{u"type", u"email"}}, u"type");
    EXPECT_TRUE(quiet.run(u"#r = checkStringEx(1, 27, \"email\");", PROGRAM_ATTRIBUTE));
    // The classification is the same 15 as without the flag; only the filing of messages is
    // suppressed.
    EXPECT_EQ(quiet.intVar(u"r"), 15);
    EXPECT_TRUE(quiet.engine.filed().empty());

    // An attribute without "=" has no value to judge, so program 65 leaves the document type
    // alone, even for a name that HTML5 introduced.
    Programs bare;
    bare.engine.docType = kNoDoctype;
    bare.setAttributeTag(u"input", {{u"autofocus", nullptr}}, u"autofocus");
    bare.runs(u"65", PROGRAM_ATTRIBUTE);
    EXPECT_TRUE(bare.engine.filed().empty());
    EXPECT_EQ(bare.engine.docType, kNoDoctype);
}
