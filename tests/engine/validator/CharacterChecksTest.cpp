/*
 * Tests how the engine checks character references, decodes them and reports high characters in
 * the source. Most tests build an engine on the small configuration below, set its document kind,
 * location and options by hand, call one check directly and read back the messages that the run
 * kept. The table cases go through checkReferences, which makes a new engine for each one, so that
 * a message or option of one case cannot reach the next. The last test sends a whole page through
 * a DocumentRun instead, so its lines and columns come from the parsed text.
 */
#include "ConfiguredRun.h"

#include "engine/model/JobClass.h"
#include "engine/model/StructureStoreW.h"
#include "engine/model/TagDisEngineW.h"

#include <algorithm>
#include <tuple>

namespace {

// "AMP" is one of the configured names HTML5 added; "oldname" is in an
// inactive category.
const char *const kEntities = R"zcfg(element p
  end-tag optional
  parents "(everywhere)"
end
entity AMP
end
entity apos
end
entity oldname
  category off
end
)zcfg";

// Bits of the ZELCFGENTITYFLAGS40 option. With all of them off, decimal 8364 is refused with 452
// and hexadecimal 41 with 96. The third bit lets 128 and 150 pass, which otherwise file 445.
constexpr uint32_t kUnicode = 0x4;
constexpr uint32_t kHexadecimal = 0x8;
constexpr uint32_t kControlReferences = 0x10;

struct ReferenceCase {
    const char16_t *line;
    int ampersand;
    // Offset of the closing semicolon when the reference is accepted: 6 for "a &amp; b", whose
    // ampersand is at 2. A refused reference gives back the offset of the ampersand itself, as 4
    // does for "Tom & Jerry".
    int answer;
    int message; // 0 none
    // Expected start of the message, not the whole of it. Left null, it also skips the checks of
    // line and column.
    const char *text = nullptr;
};

void checkReferences(const std::vector<ReferenceCase> &cases, uint32_t entityOptions, int kind = DOCUMENT_KIND_HTML)
{
    for (const ReferenceCase &c : cases) {
        ConfiguredRun run(kEntities);
        // The low eight bits are cleared first, so that a default of the configuration cannot
        // decide a case; only the options passed in are then on.
        run.setOption(ZELCFGENTITYFLAGS40, 0xff, false);
        run.setOption(ZELCFGENTITYFLAGS40, entityOptions, true);
        run.engine->docKind = kind;
        run.engine->currentLocation = located::at(3, 1);
        EXPECT_EQ(run.engine->ValidateCharacterReference(c.line, c.ampersand), c.answer) << u8(c.line);
        std::vector<int> errors;
        // Only errors are compared, so a comment or warning filed beside the error does not fail
        // the case.
        for (const Filed &f : run.kept())
            if (f.type == MSGTYPE_ERROR)
                errors.push_back(f.id);
        EXPECT_EQ(errors, c.message ? std::vector<int>{c.message} : std::vector<int>{}) << u8(c.line);
        if (c.text) {
            const Filed f = run.keptWithId(c.message);
            EXPECT_EQ(f.text.substr(0, std::string(c.text).size()), c.text) << u8(c.line);
            EXPECT_EQ(f.line, 3);
            // Offsets count from 0 and columns from 1. The line is placed at column 1, so the
            // ampersand at offset 4 in "Tom & Jerry" is reported at column 5.
            EXPECT_EQ(f.column, c.ampersand + 1);
        }
    }
}

TEST(CharacterChecks, ReferencesInText)
{
    // The configuration takes part in these answers: "AMP" passes because it is configured, "Amp"
    // is pointed to that spelling, and "oldname" gets 97 instead of 96 because its category is
    // off.
    checkReferences(
        {
            {u"a &amp; b", 2, 6, 0},
            {u"&AMP;", 0, 4, 0},
            {u"&Amp;", 0, 0, 303,
             "The character entity reference \"&Amp;\" was found in the configuration, but its case did not match. "
             "Character entity references are case sensitive. Should this be \"&AMP;\"?"},
            {u"&NBSP;", 0, 0, 303, "The character entity reference \"&NBSP;\" was found in the configuration, but its "
                                   "case did not match. Character entity references are case sensitive. Should this "
                                   "be \"&nbsp;\"?"},
            {u"&oldname;", 0, 0, 97},
            {u"&foo;", 0, 0, 96, "The character reference \"&foo;\" is not recognized."},
            {u"&#xD800;", 0, 0, 96},
            {u"&#x110000;", 0, 0, 96},
            {u"&#99999999999999999999;", 0, 0, 96},
            {u"&#x1F642;", 0, 8, 0},
            {u"&#13;", 0, 0, 96},
            {u"&#9;", 0, 3, 0},
            {u"&#128;", 0, 0, 445,
             "Found an invalid character reference \"&#128;\". If you are wanting the euro sign, then we recommend"},
            {u"Tom & Jerry", 4, 4, 95, "Found an ampersand '&' without a valid character reference."},
            {u"&nbsp x", 0, 0, 95, "Found an ampersand '&' but could not find a following semicolon"},
            {u"&nbsp", 0, 0, 95},
        },
        kUnicode | kHexadecimal);
    checkReferences({{u"&#8364;", 0, 0, 452}, {u"&#x41;", 0, 0, 96}}, 0);
    checkReferences({{u"&#128;", 0, 5, 0}, {u"&#150;", 0, 5, 0}}, kControlReferences);
    // Only HTML documents hear of a bad reference.
    checkReferences({{u"&foo;", 0, 0, 0}, {u"Tom & Jerry", 4, 4, 0}}, kHexadecimal, 15);
}

TEST(CharacterChecks, ControlRangeAdviceAndTheXhtmlHexadecimalX)
{
    ConfiguredRun run(kEntities);
    run.setOption(ZELCFGENTITYFLAGS40, kControlReferences, false);
    run.setOption(ZELCFGENTITYFLAGS40, kHexadecimal, true);
    run.engine->docKind = DOCUMENT_KIND_HTML;
    // Number 150 is the en dash in Windows-1252, which is 8211 in Unicode, hence the advice. The
    // extra sentence about the euro sign belongs to 128, so it must be absent here.
    run.engine->ValidateCharacterReference(u"&#150;", 0);
    const std::string text = run.keptWithId(445).text;
    EXPECT_NE(text.find(" Consider using \"&#8211;\" instead."), std::string::npos) << text;
    EXPECT_EQ(text.find("euro"), std::string::npos);

    // From here on the document counts as XHTML. The capital X is then reported, yet the reference
    // is still accepted: the answer 5 is the offset of its semicolon.
    run.engine->docTypeFlagWord |= 0x20;
    run.engine->currentLocation = located::at(2, 1);
    EXPECT_EQ(run.engine->ValidateCharacterReference(u"&#X41;", 0), 5);
    EXPECT_TRUE(run.hasText("The \"x\" used to indicate a hexadecimal character reference must be in lowercase for "
                            "XHTML documents. This is in contrast to HTML, where the \"x\" may be lowercase or "
                            "uppercase. Use \"&#x41;\" instead of \"&#X41;\". Or use the more widely supported "
                            "decimal reference \"&#65;\" instead (recommended)."));
}

TEST(CharacterChecks, ValidReferencesAreRecordedAndAposWarnsOnce)
{
    ConfiguredRun run(kEntities);
    run.engine->docKind = DOCUMENT_KIND_HTML;
    run.engine->currentLocation = located::at(4, 1);
    // Both calls get the same line and differ only in the ampersand's offset, 2 and 9. Each
    // reference is recorded in the structure, but the warning is filed for the first alone.
    run.engine->ValidateCharacterReference(u"x &apos; &apos;", 2);
    run.engine->ValidateCharacterReference(u"x &apos; &apos;", 9);
    EXPECT_EQ(run.store().getWarningCount(), 1u);
    StructureStoreW &structure = *run.result().structure;
    ASSERT_EQ(structure.getTypeCount(StructureStoreW::KindCharReference), 2);
    const StrStoreW *name = structure.getComponentName(structure.getLastComponent(), 0, 0);
    ASSERT_TRUE(name);
    EXPECT_EQ(u8(name->getString()), "apos");
    SpecificLocationW at;
    structure.getLocationOfSlot(at, structure.getLastComponent(), 0, 0, 0, 0);
    EXPECT_EQ(at.line, 4);
    // The recorded place is that of the name, after the ampersand: the second one is at offset 9,
    // so its name starts at offset 10, column 11.
    EXPECT_EQ(at.charLocation, 11);
}

TEST(CharacterChecks, DecodersReplaceOnlyWhatTheChecksAllow)
{
    // Without an owner there are no options or configuration to ask, and even an unknown name is
    // allowed.
    EXPECT_TRUE(decodeEntityCallback(nullptr, u"anything", 8));
    ConfiguredRun run(kEntities);
    // Even with these three bits on, surrogates and numbers above 10FFFF hexadecimal must stay
    // undecoded.
    run.setOption(ZELCFGENTITYFLAGS40, kUnicode | kHexadecimal | 0x20, true);
    TagDisEngineW *owner = run.engine;
    const struct {
        std::u16string name;
        bool decoded;
    } cases[] = {{u"amp", true},     {u"Amp", false},     {u"AMP", true},     {u"oldname", false},
                 {u"#x1F642", true}, {u"#xD800", false}, {u"#xDFFF", false}, {u"#x110000", false}};
    // Names arrive without ampersand and semicolon. A name that differs only in case, such as
    // "Amp", is left as it stands, although the check of references can suggest a spelling for it.
    for (const auto &c : cases)
        EXPECT_EQ(decodeEntityCallback(owner, c.name.data(), c.name.size()), c.decoded) << u8(c.name.c_str());
}

TEST(CharacterChecks, ByteChecksReportTheFirstByteOfALine)
{
    ConfiguredRun run(kEntities);
    FileStoreW &source = run.engine->job->source;
    source.appendText(u"plain\n\u00e9t\u00e9 \u20ac\nx\u20ac\u00e9\n");
    run.setOption(ZELCFGVALIDATORFLAGS40, 0x20, true);
    run.setOption(ZELCFGVALIDATORFLAGS250, 0x10000, true);
    run.engine->checkHighAsciiCharacters();
    run.engine->checkCharacters128To159();
    std::vector<std::tuple<int, int, int>> found;
    for (const Filed &f : run.kept())
        if (f.type == MSGTYPE_WARNING)
            found.emplace_back(f.id, f.line, f.column);
    // Sorting by id, line and column makes the comparison independent of the order in which the
    // two checks filed.
    std::sort(found.begin(), found.end());
    const std::vector<std::tuple<int, int, int>> expected = {{93, 2, 1}, {93, 3, 2}, {134, 2, 5}, {134, 3, 2}};
    EXPECT_EQ(found, expected);

    // The same characters with both option bits off: neither check may file a warning.
    ConfiguredRun quiet(kEntities);
    quiet.engine->job->source.appendText(u"\u00e9\u20ac\n");
    quiet.setOption(ZELCFGVALIDATORFLAGS40, 0x20, false);
    quiet.setOption(ZELCFGVALIDATORFLAGS250, 0x10000, false);
    quiet.engine->checkHighAsciiCharacters();
    quiet.engine->checkCharacters128To159();
    EXPECT_EQ(quiet.store().getWarningCount(), 0u);
}

}

#include "DocumentRunSupport.h"

namespace {

TEST(CharacterChecksInAPage, ReferencesOfTheDefaultConfigurationAtTheirPlaces)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    run.withoutPrograms();
    ASSERT_EQ(run.run(u"<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n"
                      u"<p>&Amp; &foo; &#xD800; &#128; Tom &nbspJerry &AMP; &#x1F642; &amp;</p>\n</body></html>\n"),
              0);
    // Each error becomes id, line and column in one string. The p tag fills columns 1 to 3, so
    // "Amp" is reported at 3:4, and the unfinished "nbsp" after "Tom" at 3:36.
    std::vector<std::string> found;
    for (const Filed &f : run.kept())
        if (f.type == MSGTYPE_ERROR)
            found.push_back(std::to_string(f.id) + "@" + std::to_string(f.line) + ":" + std::to_string(f.column));
    // An ampersand before a blank is text in HTML5: "A & B" is no error.
    EXPECT_EQ(found, (std::vector<std::string>{"303@3:4", "96@3:10", "96@3:16", "445@3:25", "95@3:36"}))
        << run.summary();
    EXPECT_EQ(run.first(303).text.rfind("The character entity reference \"&Amp;\" was found in the configuration, but "
                                        "its case did not match.",
                                        0),
              0u);
}

}
