// The facts of the HTML standard that the default configuration (data/config)
// must carry for the engine, read back from the built file through the
// configuration store.
#include "engine/api/LibraryHandleValues.h"
#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/ConfigurationPrograms.h"
#include "platform/DialogService.h"
#include "platform/TextCase.h"
#include "platform/Utf.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Loads the built default configuration into a CfgStoreW and checks its records against tables of
// what HTML asks for. SetUp() loads the file anew for each test; helpers then find an element's
// record, expand its attributes or gather a group's members, and the tests compare the results
// with fixed names, categories and slots. Records are addressed in two ways: where a store call
// takes a 1 after the table, the index is a position in name order, and where it takes a 0, it is
// a record number. List items are numbers, so a position found by a search must not be compared
// with them.
const char *const kDefaultFile = ZEL_DEFAULT_CONFIGURATION;

// Category numbers fixed in html.zcfg for the programs.
enum Category {
    // These values are compared directly with what GetCategory() and the active list give, so they
    // must change together with the data. The enum is unscoped so that its names convert to int in
    // the sets and pairs below.
    kHtml = 2, kHtml5 = 3, kHtml4Legacy = 4, kHtml4Transitional = 5, kHtml4Frameset = 6,
    kHtml5Transitional = 7, kObsolete = 8, kProprietary = 9, kAria = 10, kEvents = 11,
    kHtml5Events = 12, kHtml5Obsolete = 13, kHtml5InLegacy = 14, kRdfa = 15,
};

// The elements of the current HTML standard, with SVG and MathML roots.
const std::vector<std::u16string> kStandardElements = {
    u"a", u"abbr", u"address", u"area", u"article", u"aside", u"audio", u"b", u"base", u"bdi",
    u"bdo", u"blockquote", u"body", u"br", u"button", u"canvas", u"caption", u"cite", u"code",
    u"col", u"colgroup", u"data", u"datalist", u"dd", u"del", u"details", u"dfn", u"dialog",
    u"div", u"dl", u"dt", u"em", u"embed", u"fieldset", u"figcaption", u"figure", u"footer",
    u"form", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"head", u"header", u"hgroup", u"hr",
    u"html", u"i", u"iframe", u"img", u"input", u"ins", u"kbd", u"label", u"legend", u"li",
    u"link", u"main", u"map", u"mark", u"math", u"menu", u"meta", u"meter", u"nav", u"noscript",
    u"object", u"ol", u"optgroup", u"option", u"output", u"p", u"picture", u"pre", u"progress",
    u"q", u"rp", u"rt", u"ruby", u"s", u"samp", u"script", u"search", u"section", u"select",
    u"selectedcontent", u"slot", u"small", u"source", u"span", u"strong", u"style", u"sub",
    u"summary", u"sup", u"svg", u"table", u"tbody", u"td", u"template", u"textarea", u"tfoot",
    u"th", u"thead", u"time", u"title", u"tr", u"track", u"u", u"ul", u"var", u"video", u"wbr",
};

// Void elements, current and obsolete: no end tag.
const std::set<std::u16string> kVoid = {
    u"area", u"base", u"basefont", u"bgsound", u"br", u"col", u"command", u"embed", u"frame",
    u"hr", u"img", u"input", u"isindex", u"keygen", u"link", u"meta", u"nextid", u"param",
    u"source", u"spacer", u"track", u"wbr",
};

// End tags that may be omitted.
const std::set<std::u16string> kOptionalEnd = {
    u"body", u"caption", u"colgroup", u"dd", u"dt", u"head", u"html", u"li", u"optgroup",
    u"option", u"p", u"rb", u"rbc", u"rp", u"rt", u"rtc", u"tbody", u"td", u"tfoot", u"th",
    u"thead", u"tr",
    // Foreign content may close itself with "/>".
    u"svg", u"math",
};

// Content that is not parsed as markup.
const std::set<std::u16string> kRawText = {
    u"iframe", u"noembed", u"noframes", u"plaintext", u"script", u"style", u"textarea", u"title", u"xmp",
    u"zelignore",
};

// Elements whose attributes are not checked at all.
const std::set<std::u16string> kUnchecked = {u"math", u"svg", u"zelignore"};

// A null name becomes an empty string. Names in the store may hold capitals, as "(text, HTML 4)"
// does, so they are lowered before they are compared with the tables here.
std::u16string lower(const char16_t *s)
{
    std::u16string out(s ? s : u"");
    for (char16_t &c : out)
        c = toLowerW(c);
    return out;
}

// Each test loads its own store: expanding attribute lists changes records.
// Dialogs are scripted, so that one the load shows is seen.
class DefaultConfigurationData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // LoadFile() gives 0 on success. A fatal failure in SetUp() keeps the test body from
        // running on a store that has nothing loaded.
        ASSERT_EQ(store_.LoadFile(utf8ToUtf16(kDefaultFile).c_str(), -1), 0) << kDefaultFile;
    }

    // The result is negative when no record has the name, so callers check it before they use it
    // as an index.
    int position(int table, const char16_t *name) const { return store_.SearchForName(table, 1, name); }
    // Records that only report an element in the other family's documents
    // (obsolete in HTML5, HTML5's in HTML 4.01 and XHTML 1.x).
    bool reportsOnly(int p) const
    {
        // Such a record has the same name as the element's real one, so the category is what tells
        // the two apart.
        const int category = store_.GetCategory(CFG_TABLE_TAGS, 1, p);
        return category == kHtml5Obsolete || category == kHtml5InLegacy;
    }
    // The element's record of its own family.
    int familyRecord(const char16_t *name) const
    {
        // Starts at the first record with the name and walks on through its neighbours, which
        // works because records of equal name stand next to each other. For acronym, for instance,
        // the record in kHtml5Obsolete is passed over and the one in kHtml4Legacy is returned. The
        // name must be given in lower case, since only the store's side is lowered.
        for (int p = position(CFG_TABLE_TAGS, name); p >= 0 && p < store_.GetCount(CFG_TABLE_TAGS); ++p) {
            if (lower(store_.GetName(CFG_TABLE_TAGS, 1, p)) != name)
                return -1;
            if (!reportsOnly(p))
                return p;
        }
        // Also reached when the search found nothing, because a negative p skips the loop.
        return -1;
    }
    std::set<int> expanded(int tagPosition)
    {
        // Expansion rewrites list 3 of the record, so it has to come before the loop that reads
        // that list.
        EXPECT_EQ(store_.ExpandTagAttributes(1, tagPosition, 1), 1);
        std::set<int> out;
        for (int i = 0; i < store_.GetListCount(CFG_TABLE_TAGS, 1, tagPosition, 3); ++i)
            out.insert(store_.GetListItem(CFG_TABLE_TAGS, 1, tagPosition, 3, i));
        // The set drops repeats and order. A result of just {0} is how a record says that its
        // attributes are not checked.
        return out;
    }
    std::set<int> groupMembers(const char16_t *group)
    {
        // A group is itself a record of the attribute table, with its name in parentheses. The
        // collecting call wants its number, so the position is converted first.
        int number = store_.GetNumber(CFG_TABLE_ATTRIBUTES, 1, position(CFG_TABLE_ATTRIBUTES, group));
        IntStoreW members, visited;
        EXPECT_EQ(store_.CollectGroupAttributes(members, visited, number), 1) << utf16ToUtf8(group);
        std::set<int> out;
        for (unsigned i = 0; i < members.getCount(); ++i)
            out.insert(members[i]);
        return out;
    }

    // The scope needs the dialogs and the store needs the error list and the scope, so the order
    // of these members matters: they are built from top to bottom and destroyed in reverse.
    ScriptedDialogService dialogs_;
    ScopedDialogService scope_{&dialogs_};
    ErrorStoreW errors_;
    CfgStoreW store_{&errors_, std::make_unique<ConfigurationPrograms>(nullptr)};
};

TEST_F(DefaultConfigurationData, LoadsWithItsHooksAndDocumentPrograms)
{
    // The function index lists definitions that start a line, so a hook that is missing from the
    // program text or merely indented there gives -1 and fails here.
    for (const char16_t *hook :
         {u"onDocTypeFlagsChange", u"onUnknownElementMessage", u"onUnknownCSSPropertyMessage", u"cssPropertyIndex"})
        EXPECT_GE(store_.FindProgramFunction(hook), 0) << utf16ToUtf8(hook);
    // Loading runs the load hook, if any, without a complaint.
    EXPECT_EQ(dialogs_.count(), 0u);
    // Document start, end of document and text runs.
    for (int s : {2, 3, 4})
        EXPECT_GT(store_.GetConfigurationString(s)->getStringLength(), 0u) << "string " << s;
    // Lines that wait for a later built-in never reach the engine.
    for (int s : {2, 3, 4, 5})
        EXPECT_EQ(utf16ToUtf8(store_.GetConfigurationString(s)->getString()).find("# pending"), std::string::npos)
            << "string " << s;
}

TEST_F(DefaultConfigurationData, ActivatesEveryFamilyButObsoleteAndProprietary)
{
    // Copied into a set so that the order and repeats in the list do not matter. The comparison is
    // for equality, so a category switched on by mistake fails just as a missing one does.
    std::set<int> active;
    const IntStoreW &list = store_.GetActiveCategories();
    for (unsigned i = 0; i < list.getCount(); ++i)
        active.insert(list[i]);
    EXPECT_EQ(active, (std::set<int>{kHtml, kHtml5, kHtml4Legacy, kHtml4Transitional,
                                      kHtml4Frameset, kHtml5Transitional, kAria, kEvents,
                                      kHtml5Events, kRdfa}));
    // The yes-or-no query must agree with the list read above.
    EXPECT_FALSE(store_.IsCategoryActive(kObsolete));
    EXPECT_FALSE(store_.IsCategoryActive(kProprietary));
}

TEST_F(DefaultConfigurationData, EveryStandardElementHasAnActiveRecord)
{
    for (const std::u16string &name : kStandardElements) {
        // The plain search could return the record that only reports the element, whose category
        // would fail the check below.
        int p = familyRecord(name.c_str());
        ASSERT_GE(p, 0) << utf16ToUtf8(name);
        EXPECT_EQ(store_.GetType(CFG_TABLE_TAGS, 1, p), CFG_TYPE_USER) << utf16ToUtf8(name);
        int category = store_.GetCategory(CFG_TABLE_TAGS, 1, p);
        // The three categories accepted are those of current HTML, and the test above shows them
        // active. A standard element filed under one of the HTML 4 categories fails here.
        EXPECT_TRUE(category == kHtml || category == kHtml5 || category == kHtml5Transitional)
            << utf16ToUtf8(name) << " in category " << category;
    }
}

TEST_F(DefaultConfigurationData, ElementsAreKnownInTheirFamilies)
{
    // Pins the category of elements whose place is easy to mistake: ruby, rt and rp belong to
    // HTML5, but rb to the HTML 4 legacy family.
    const std::vector<std::pair<std::u16string, int>> cases = {
        {u"acronym", kHtml4Legacy}, {u"tt", kHtml4Legacy}, {u"font", kHtml4Transitional},
        {u"center", kHtml4Transitional}, {u"frameset", kHtml4Frameset}, {u"frame", kHtml4Frameset},
        {u"keygen", kObsolete}, {u"marquee", kProprietary}, {u"blink", kProprietary},
        {u"ruby", kHtml5}, {u"rt", kHtml5}, {u"rp", kHtml5}, {u"rb", kHtml4Legacy},
    };
    for (const auto &[name, category] : cases) {
        int p = familyRecord(name.c_str());
        ASSERT_GE(p, 0) << utf16ToUtf8(name);
        EXPECT_EQ(store_.GetCategory(CFG_TABLE_TAGS, 1, p), category) << utf16ToUtf8(name);
    }
}

// An element of the other family is reported as such wherever it stands:
// an element HTML5 made obsolete in an HTML5 document, an HTML5 element in
// an HTML 4.01 or XHTML 1.x one, each through a record of its own that is
// off elsewhere and parses the element as its family's record does.
TEST_F(DefaultConfigurationData, ElementsOfTheOtherFamilyHaveARecordThatReportsThem)
{
    // Gathers the names found under each reporting category, for the spot checks after the loop.
    std::map<int, std::set<std::u16string>> reported;
    for (int p = 0; p < store_.GetCount(CFG_TABLE_TAGS); ++p) {
        if (!reportsOnly(p))
            continue;
        const int category = store_.GetCategory(CFG_TABLE_TAGS, 1, p);
        const std::u16string name = lower(store_.GetName(CFG_TABLE_TAGS, 1, p));
        reported[category].insert(name);
        // The element as a whole is reported, so its attributes are left unchecked.
        EXPECT_EQ(expanded(p), std::set<int>{0}) << utf16ToUtf8(name);
        // String 1 holds the record's program, and the whole text is compared. Program 60 goes
        // with elements obsolete in HTML5 and 62 with HTML5 elements in older documents.
        EXPECT_EQ(utf16ToUtf8(store_.GetStringRef(CFG_TABLE_TAGS, 1, p, 1)->getString()),
                  category == kHtml5Obsolete ? "runProgram(60);" : "runProgram(62);");
        // A reporting record without a real counterpart would leave nothing to compare its parsing
        // with, so this is a fatal check.
        const int family = familyRecord(name.c_str());
        ASSERT_GE(family, 0) << utf16ToUtf8(name);
        // Slot 0 is the kind of end tag and slot 1 the raw text flag. If they differed, switching
        // the document type would change how the same tags are parsed; frame, for one, has to stay
        // void in both records.
        for (int slot : {0, 1})
            EXPECT_EQ(store_.GetSlot(CFG_TABLE_TAGS, 1, p, slot), store_.GetSlot(CFG_TABLE_TAGS, 1, family, slot))
                << utf16ToUtf8(name) << " slot " << slot;
    }
    // Both reporting categories are off right after loading.
    EXPECT_FALSE(store_.IsCategoryActive(kHtml5Obsolete));
    EXPECT_FALSE(store_.IsCategoryActive(kHtml5InLegacy));
    // Indexing the map creates an empty set for a category that was not met, so a missing category
    // shows up as failed names.
    for (const char16_t *name : {u"acronym", u"applet", u"basefont", u"big", u"center", u"font", u"frame",
                                 u"frameset", u"marquee", u"strike", u"tt"})
        EXPECT_TRUE(reported[kHtml5Obsolete].count(name)) << utf16ToUtf8(name);
    for (const char16_t *name : {u"section", u"nav", u"video", u"main", u"dialog", u"wbr"})
        EXPECT_TRUE(reported[kHtml5InLegacy].count(name)) << utf16ToUtf8(name);
    // These elements exist in HTML 4.01 as well as in HTML5, so a record that reports them in
    // either family would be wrong.
    for (const char16_t *name : {u"s", u"u", u"abbr", u"menu", u"div"}) {
        EXPECT_FALSE(reported[kHtml5Obsolete].count(name)) << utf16ToUtf8(name);
        EXPECT_FALSE(reported[kHtml5InLegacy].count(name)) << utf16ToUtf8(name);
    }
}

// Slots 0, 1 and 5 decide how every element is parsed; an unset one means
// something else than 0 to the engine.
TEST_F(DefaultConfigurationData, EveryElementCarriesItsEndTagKindAndContentFlags)
{
    // Counted so that a table with too few element records cannot pass merely because the loop had
    // little to check.
    int users = 0;
    for (int p = 0; p < store_.GetCount(CFG_TABLE_TAGS); ++p) {
        if (store_.GetType(CFG_TABLE_TAGS, 1, p) != CFG_TYPE_USER)
            continue;
        ++users;
        std::u16string name = lower(store_.GetName(CFG_TABLE_TAGS, 1, p));
        // The void set is asked first, then the optional end tags: br gives 2, li gives 1 and div
        // gives 0.
        int kind = kVoid.count(name) ? 2 : kOptionalEnd.count(name) ? 1 : 0;
        EXPECT_EQ(store_.GetSlot(CFG_TABLE_TAGS, 1, p, 0), kind) << utf16ToUtf8(name);
        // The flag must be an explicit 0 for elements with ordinary content, such as p, and 1 for
        // those like script.
        EXPECT_EQ(store_.GetSlot(CFG_TABLE_TAGS, 1, p, 1), kRawText.count(name) ? 1 : 0)
            << utf16ToUtf8(name);
        EXPECT_EQ(store_.GetSlot(CFG_TABLE_TAGS, 1, p, 5), 0) << utf16ToUtf8(name);
        // List 0 names the allowed parents.
        EXPECT_GT(store_.GetListCount(CFG_TABLE_TAGS, 1, p, 0), 0) << utf16ToUtf8(name) << " has no parents";
    }
    EXPECT_GE(users, int(kStandardElements.size()));
}

TEST_F(DefaultConfigurationData, EveryElementReachesEveryGlobalAttribute)
{
    std::set<int> global = groupMembers(u"(global attributes)");
    std::set<int> events = groupMembers(u"(event handlers)");
    std::set<int> aria = groupMembers(u"(aria attributes)");
    // The lower bounds keep the loops below from passing on groups that are empty or have lost
    // much of their content.
    ASSERT_GE(global.size(), 30u);
    ASSERT_GE(events.size(), 80u);
    ASSERT_GE(aria.size(), 45u);
    for (int p = 0; p < store_.GetCount(CFG_TABLE_TAGS); ++p) {
        if (store_.GetType(CFG_TABLE_TAGS, 1, p) != CFG_TYPE_USER)
            continue;
        std::u16string name = lower(store_.GetName(CFG_TABLE_TAGS, 1, p));
        // Reporting records expand to {0} by design and would fail the check for global
        // attributes.
        if (reportsOnly(p))
            continue;
        // The expanded list holds record numbers, as the group sets do, so the two can be compared
        // directly.
        std::set<int> reach = expanded(p);
        // For math, svg and zelignore the rule is reversed: reaching a real attribute is the
        // failure.
        if (kUnchecked.count(name)) {
            EXPECT_EQ(reach, std::set<int>{0}) << utf16ToUtf8(name) << " should ignore all attributes";
            continue;
        }
        // The records of elements SVG shares with HTML, open only in svg.
        if (reach == std::set<int>{0} && store_.GetListCount(CFG_TABLE_TAGS, 1, p, 0) == 1 &&
            lower(store_.GetName(CFG_TABLE_TAGS, 0, store_.GetListItem(CFG_TABLE_TAGS, 1, p, 0, 0))) == u"svg")
            continue;
        // The sets are taken by pointer, so they are not copied for each element.
        for (const std::set<int> *group : {&global, &events, &aria})
            for (int a : *group) {
                // bdo has a dir of its own, which is required.
                if (name == u"bdo" && lower(store_.GetName(CFG_TABLE_ATTRIBUTES, 0, a)) == u"dir")
                    continue;
                EXPECT_TRUE(reach.count(a)) << utf16ToUtf8(name) << " lacks "
                                           << utf16ToUtf8(store_.GetName(CFG_TABLE_ATTRIBUTES, 0, a));
            }
    }
}

TEST_F(DefaultConfigurationData, RequiredAttributesOfTheStandard)
{
    // Pairs of an element and an attribute that must be marked as required on that element.
    const std::vector<std::pair<std::u16string, std::u16string>> required = {
        // An img needs src unless an HTML5 srcset gives it: its program asks.
        {u"img", u"alt"}, {u"bdo", u"dir"}, {u"data", u"value"},
        {u"optgroup", u"label"}, {u"track", u"src"}, {u"map", u"name"}, {u"meter", u"value"},
    };
    for (const auto &[element, attribute] : required) {
        // The attribute is looked for among those the element reaches and not by name in the whole
        // table, because several records can share a name: bdo has its own dir next to the global
        // one.
        std::set<int> reach = expanded(position(CFG_TABLE_TAGS, element.c_str()));
        bool found = false;
        // A 3 in slot 0 of the attribute marks it as required. The name alone is not enough, since
        // an optional attribute of the same name may be reached too.
        for (int a : reach)
            if (lower(store_.GetName(CFG_TABLE_ATTRIBUTES, 0, a)) == attribute
                && store_.GetSlot(CFG_TABLE_ATTRIBUTES, 0, a, 0) == 3)
                found = true;
        EXPECT_TRUE(found) << utf16ToUtf8(element) << " " << utf16ToUtf8(attribute);
    }
}

// Content models that forbid descendants: each forbidden element names the
// ancestor among its forbidden parents.
TEST_F(DefaultConfigurationData, ElementsForbiddenInsideCaptionThDtNameThem)
{
    // Each row gives an ancestor and elements that may not occur inside it. For th, for example,
    // the record of header must list th among its forbidden parents.
    const std::vector<std::pair<std::u16string, std::vector<std::u16string>>> cases = {
        {u"caption", {u"table"}},
        {u"th", {u"header", u"footer", u"article", u"aside", u"nav", u"section", u"h1", u"h2", u"h3", u"h4",
                 u"h5", u"h6", u"hgroup"}},
        {u"dt", {u"header", u"footer", u"article", u"aside", u"nav", u"section", u"h1", u"h6", u"hgroup"}},
    };
    for (const auto &[ancestor, forbidden] : cases) {
        // Asked for as a number, because list 1 of the forbidden element holds numbers; the
        // element itself is addressed by position below.
        int number = store_.SearchForName(CFG_TABLE_TAGS, 0, ancestor.c_str());
        ASSERT_GE(number, 0) << utf16ToUtf8(ancestor);
        for (const std::u16string &element : forbidden) {
            int p = position(CFG_TABLE_TAGS, element.c_str());
            ASSERT_GE(p, 0) << utf16ToUtf8(element);
            bool named = false;
            // One matching entry is enough, so the order of the list does not matter.
            for (int i = 0; i < store_.GetListCount(CFG_TABLE_TAGS, 1, p, 1); ++i)
                named = named || store_.GetListItem(CFG_TABLE_TAGS, 1, p, 1, i) == number;
            EXPECT_TRUE(named) << utf16ToUtf8(element) << " inside " << utf16ToUtf8(ancestor);
        }
    }
}

// HTML5 takes only its keywords for meta http-equiv (HTML 4.01 any text) and
// only "utf-8" for meta charset.
TEST_F(DefaultConfigurationData, MetaTakesTheKeywordsOfItsFamily)
{
    int meta = position(CFG_TABLE_TAGS, u"meta");
    ASSERT_GE(meta, 0);
    // Maps an attribute's name to the names and categories of its value types, in the order of the
    // record's list.
    std::map<std::u16string, std::vector<std::pair<std::u16string, int>>> values;
    // List 2 holds the attributes the element names itself, read here without expansion, so global
    // attributes are not needed in the record.
    for (int i = 0; i < store_.GetListCount(CFG_TABLE_TAGS, 1, meta, 2); ++i) {
        int a = store_.GetListItem(CFG_TABLE_TAGS, 1, meta, 2, i);
        std::u16string name = lower(store_.GetName(CFG_TABLE_ATTRIBUTES, 0, a));
        // The attribute's list 0 holds the numbers of its value types, which are looked up in the
        // third of the tables used here.
        for (int k = 0; k < store_.GetListCount(CFG_TABLE_ATTRIBUTES, 0, a, 0); ++k) {
            int v = store_.GetListItem(CFG_TABLE_ATTRIBUTES, 0, a, 0, k);
            values[name].push_back({lower(store_.GetName(CFG_TABLE_VALUE_TYPES, 0, v)),
                                    store_.GetCategory(CFG_TABLE_VALUE_TYPES, 0, v)});
        }
    }
    using Values = std::vector<std::pair<std::u16string, int>>;
    // Vectors compare in order, so the keywords must stand in the data in this sequence, with the
    // HTML 4 text entry last.
    EXPECT_EQ(values[u"http-equiv"], (Values{{u"content-type", kHtml5},
                                             {u"default-style", kHtml5},
                                             {u"refresh", kHtml5},
                                             {u"x-ua-compatible", kHtml5},
                                             {u"content-security-policy", kHtml5},
                                             {u"(text, html 4)", kHtml4Legacy}}));
    // There is no HTML 4 entry here, so a charset value has utf-8 as its single value type.
    EXPECT_EQ(values[u"charset"], (Values{{u"utf-8", kHtml5}}));
    // The search takes the name with its capitals, while the comparison above uses the lowered
    // form.
    int any = store_.SearchForName(CFG_TABLE_VALUE_TYPES, 1, u"(text, HTML 4)");
    EXPECT_EQ(store_.GetType(CFG_TABLE_VALUE_TYPES, 1, any), 4) << "a text test, like (string 4)";
}

TEST_F(DefaultConfigurationData, EveryAttributeHasValueTypesAndMediaTakesMediaQueries)
{
    int media = 0;
    for (int p = 0; p < store_.GetCount(CFG_TABLE_ATTRIBUTES); ++p) {
        // Records of other types, which include no attribute to be checked by its values, are
        // passed over.
        if (store_.GetType(CFG_TABLE_ATTRIBUTES, 1, p) != CFG_TYPE_USER)
            continue;
        std::u16string name = lower(store_.GetName(CFG_TABLE_ATTRIBUTES, 1, p));
        int count = store_.GetListCount(CFG_TABLE_ATTRIBUTES, 1, p, 0);
        // An attribute without a value type would give the engine nothing to test its value
        // against.
        EXPECT_GT(count, 0) << utf16ToUtf8(name);
        if (name != u"media")
            continue;
        ++media;
        // Several records can be named media, and each must have a single value type. The check is
        // fatal because the next line reads item 0.
        ASSERT_EQ(count, 1);
        int type = store_.GetListItem(CFG_TABLE_ATTRIBUTES, 1, p, 0, 0);
        EXPECT_EQ(store_.GetType(CFG_TABLE_VALUE_TYPES, 0, type), 27);
    }
    // Without this the test would pass if the table had no media attribute at all.
    EXPECT_GE(media, 1);
}

TEST_F(DefaultConfigurationData, StyleAttributesAndStyleElementsGoToTheCssChecker)
{
    const int style = position(CFG_TABLE_ATTRIBUTES, u"style");
    ASSERT_GE(style, 0);
    // String 2 holds the program in both records, and its whole text is compared, including the
    // line break in the element's program. An edit of the data that changes just the spacing fails
    // here too.
    EXPECT_EQ(std::u16string(store_.GetString(CFG_TABLE_ATTRIBUTES, 1, style, 2)), u"checkStyle(1);");
    const int element = position(CFG_TABLE_TAGS, u"style");
    ASSERT_GE(element, 0);
    EXPECT_EQ(std::u16string(store_.GetString(CFG_TABLE_TAGS, 1, element, 2)), u"checkStyle(2);\nrunProgram(32768);");
}

TEST_F(DefaultConfigurationData, NamedReferencesBeyondHtml4FillTheEntityTable)
{
    // The table has to fit in the store's kNumbers, so names cannot be added without limit. The
    // lower bound notices a build that lost a large part of them.
    EXPECT_LE(store_.GetCount(CFG_TABLE_ENTITIES), CfgStoreW::kNumbers);
    EXPECT_GT(store_.GetCount(CFG_TABLE_ENTITIES), 900);
    // Samples of names that HTML 4.01 does not define, apos among them, which is why they belong
    // to the HTML5 category.
    for (const char16_t *name : {u"apos", u"excl", u"Amacr", u"check"}) {
        int p = position(CFG_TABLE_ENTITIES, name);
        ASSERT_GE(p, 0) << utf16ToUtf8(name);
        EXPECT_EQ(store_.GetCategory(CFG_TABLE_ENTITIES, 1, p), kHtml5) << utf16ToUtf8(name);
    }
    // The HTML 4.01 names are the engine's own.
    EXPECT_LT(position(CFG_TABLE_ENTITIES, u"nbsp"), 0);
}

} // namespace
