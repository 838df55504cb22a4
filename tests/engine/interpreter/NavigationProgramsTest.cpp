// Numbered programs 19, 31, 46 and 90: access keys, tab order, heading order
// and the step from one heading level to the next.
#include "ProgramTestSupport.h"

namespace {

// A new start tag carrying one attribute, as its attribute programs see it.
void startTag(Programs &p, const char16_t *tag, Attribute attribute)
{
    p.engine.feed(tag);
    // The attribute's own name is passed as the current one too, so a program run next works on
    // this attribute.
    p.setAttributeTag(tag, {attribute}, attribute.name);
}

}

TEST(NavigationPrograms, RepeatedAccessKeysAreErrorsOncePerKey)
{
    // With keyTable false the engine's accessKeyTable() answers null, so the same keys go through
    // both ways of remembering what was used.
    for (bool keyTable : {true, false}) {
        Programs p;
        p.engine.keyTable = keyTable;
        // With the table "S" already repeats "s", and the third key is not reported again. Without
        // it "S" is a new key and only the third one repeats. Either way there is exactly one
        // error.
        for (const char16_t *key : {u"s", u"S", u"s", u"t"}) {
            startTag(p, u"a", {u"accesskey", key});
            p.runs(u"19", PROGRAM_ATTRIBUTE);
        }
        // A second attribute program of the same tag examines it once.
        p.runs(u"19", PROGRAM_ATTRIBUTE);
        int comments = 0;
        int errors = 0;
        for (const auto &f : p.engine.filed()) {
            comments += f.type == MSGTYPE_COMMENT;
            errors += f.type == MSGTYPE_ERROR;
        }
        EXPECT_EQ(comments, 1);
        EXPECT_EQ(errors, 1) << keyTable;
        // The engine's table makes "s" and "S" one key; without one every
        // key is tracked by its value.
        if (keyTable) {
            // The slot marked is that of the upper-case letter, although "s" came first and "t"
            // was never written in upper case.
            EXPECT_EQ(p.engine.accessKeys[u'S'], 1);
            EXPECT_EQ(p.engine.accessKeys[u'T'], 1);
            EXPECT_FALSE(p.defined(u"accesskeyusedarray"));
        } else {
            // Values are kept in the order of first use. The repeated "s" takes no place, so "t"
            // stands at 2 and not at 3.
            EXPECT_EQ(p.strVar(u"accesskeyusedarray", 1), "S");
            EXPECT_EQ(p.strVar(u"accesskeyusedarray", 2), "t");
        }
    }

    // keyTable keeps its default of true here, yet the keys land in the array: a code such as
    // 0x436 lies beyond the table's 256 places. The upper- and lower-case letters then count as
    // two keys.
    Programs wide;
    for (const char16_t *key : {u"\u0436", u"\u0416", u"\u0436"}) {
        startTag(wide, u"a", {u"accesskey", key});
        wide.runs(u"19", PROGRAM_ATTRIBUTE);
    }
    EXPECT_EQ(wide.strVar(u"accesskeyusedarray", 0), "\xD0\xB6");
    EXPECT_EQ(wide.strVar(u"accesskeyusedarray", 1), "\xD0\x96");
    EXPECT_EQ(wide.engine.filed().size(), 2u);
}

TEST(NavigationPrograms, RepeatedTabIndexesAreWarnedOncePerValue)
{
    Programs p;
    for (const char16_t *value : {u"1", u"2", u"1", u"1", u"2"}) {
        startTag(p, u"input", {u"tabindex", value});
        // Running the program twice for each tag shows that a tag does not take its own value for
        // a repeat. The third tag warns about 1, the fourth stays silent and the fifth warns about
        // 2.
        p.runs(u"31, 31", PROGRAM_ATTRIBUTE);
    }
    EXPECT_EQ(p.texts(), (std::vector<std::string>{
                             "The tab index 1 is already used by another element in this document; elements of the "
                             "same \"tabindex\" are reached in the order they are written.",
                             "The tab index 2 is already used by another element in this document; elements of the "
                             "same \"tabindex\" are reached in the order they are written."}));
}

TEST(NavigationPrograms, AHeadingThatSkipsALevelIsRecordedOnce)
{
    struct Case {
        std::initializer_list<const char16_t *> headings;
        bool skipped;
    };
    // A skip is measured from the heading just before: in h2, h3, h2, h4 the h4 skips a level
    // although an h3 came earlier. A document may begin at h3, and going back up is no skip.
    const Case cases[] = {
        {{u"h1", u"h3"}, true},
        {{u"h2", u"h3", u"h2", u"h4"}, true},
        {{u"h3", u"h4"}, false},
        {{u"H1", u"H2", u"h3", u"h1", u"h2"}, false},
        {{u"h1", u"h6", u"h6"}, true},
        {{u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"h6"}, false},
        {{u"p", u"h1"}, false},
    };
    for (const Case &c : cases) {
        Programs p;
        for (const char16_t *heading : c.headings) {
            p.engine.setTag(heading);
            p.runs(u"46");
        }
        EXPECT_EQ(p.defined(u"hxstylemessage"), c.skipped) << u8(*c.headings.begin()) << " ...";
        if (c.skipped) {
            EXPECT_EQ(p.intVar(u"hxstylemessage"), 1);
        }
        // Program 46 leaves its finding in the variable alone and files no message.
        EXPECT_TRUE(p.engine.filed().empty());
    }
    Programs p;
    for (const char16_t *heading : {u"h2", u"h1", u"h2", u"h2"}) {
        p.engine.setTag(heading);
        p.runs(u"46");
    }
    EXPECT_EQ(p.intVar(u"numheadingused"), 4);
    EXPECT_EQ(p.intVar(u"h1tagcount"), 1);
    EXPECT_EQ(p.intVar(u"h2tagcount"), 3);
    EXPECT_EQ(p.intVar(u"h2tagused"), 2);
}

TEST(NavigationPrograms, AHeadingIsAtMostOneLevelDeeperThanTheOneBeforeIt)
{
    struct Case {
        std::initializer_list<const char16_t *> headings;
        // Places count from 0 and include tags that are not headings: in H1, H2, h4, p, h6 the p
        // takes place 3, so the refused h6 is 4.
        std::vector<int> refused; // the places in the list of the headings refused
    };
    const Case cases[] = {
        {{u"h2", u"h3", u"h4", u"h2", u"h3"}, {}},
        {{u"h3", u"h1", u"h2"}, {}},
        {{u"h1", u"h3"}, {1}},
        {{u"H1", u"H2", u"h4", u"p", u"h6"}, {2, 4}},
        {{u"h1", u"h2", u"h1", u"h3"}, {3}},
    };
    int row = 0;
    for (const Case &c : cases) {
        Programs p;
        std::vector<int> refused;
        int at = 0;
        for (const char16_t *heading : c.headings) {
            p.engine.setTag(heading);
            // A refusal is recognised by the growing number of filed messages, so the count is
            // taken before each run.
            const size_t before = p.engine.filed().size();
            p.runs(u"90");
            if (p.engine.filed().size() > before)
                refused.push_back(at);
            ++at;
        }
        EXPECT_EQ(refused, c.refused) << "case " << row;
        ++row;
    }
    Programs p;
    for (const char16_t *heading : {u"h2", u"h5"}) {
        p.engine.setTag(heading);
        p.runs(u"90");
    }
    ASSERT_EQ(p.engine.filed().size(), 1u);
    EXPECT_EQ(p.engine.filed()[0].type, MSGTYPE_ERROR);
    // After h2 the deepest level allowed is h3, and the message has to name it, not just the h5
    // that was refused.
    EXPECT_NE(p.engine.filed()[0].text.find("h3"), std::string::npos) << p.engine.filed()[0].text;
}
