/*
 * Checks how the engine judges the place of a start tag against a small element configuration.
 * setTag makes the current tag, checkNesting looks up its definitions and files messages, and
 * addStartTagComponent then puts it into the structure, where it becomes the context for the next
 * tag. A tag that is only checked does not become open, so a test can try several tags in the same
 * place. The verdict is in elementNotAllowed, endTagKind, matchedTags and the kept messages.
 */
#include "ConfiguredRun.h"

#include "engine/model/StructureStoreW.h"

namespace {

// The smallest set that reaches each rule: p and note forbid themselves as parents, center sits in
// a category that is not active, and twice has two definitions that disagree on the end tag. The
// texts expected below quote these parents, so a change here changes them.
const char *const kElements = R"zcfg(element html
  end-tag required
  parents "(first tag)"
end
element body
  end-tag optional
  parents html
end
element ul
  end-tag required
  parents body
end
element li
  end-tag optional
  parents ul
end
element p
  end-tag optional
  parents body
  forbidden-parents p
end
element note
  end-tag optional
  parents body
  forbidden-parents note
end
element div
  end-tag required
  parents body
end
element center
  category off
  end-tag required
  parents body
end
element twice
  end-tag required
  parents body
end
element twice as twice.optional
  end-tag optional
  parents body
end
)zcfg";

class NestingCheck : public ::testing::Test {
protected:
    // Checks and adds a start tag as the dissection does.
    void open(ConfiguredRun &run, const std::u16string &name)
    {
        run.setTag(name);
        // True means that the check could go on, not that the element is allowed: an unknown
        // element gets true as well, together with error 445. So open() also works for a tag that
        // is out of place.
        ASSERT_TRUE(run.engine->checkNesting(0));
        ASSERT_TRUE(run.engine->addStartTagComponent(run.tag(0)));
    }
};

TEST_F(NestingCheck, UnknownElementsGoThroughTheConfigurationFunction)
{
    {
        ConfiguredRun run(kElements);
        run.setTag(u"foo");
        EXPECT_TRUE(run.engine->checkNesting(0));
        const Filed f = run.keptWithId(445);
        EXPECT_EQ(f.text, "The \"foo\" element is not a recognized element. Is it misspelled?");
        EXPECT_EQ(f.column, 1);
        EXPECT_TRUE(run.engine->elementNotAllowed);
        EXPECT_EQ(run.engine->endTagKind, 1);
    }
    // The function sees the element's name before the message is filed. Flags of 0 drop the
    // message, as for the hyphen in my-widget, and the appended text takes the place of "Is it
    // misspelled?", as for foo.
    const std::string withFunction = std::string(kElements) + R"zcfg(config
  program-text <<END
function onUnknownElementMessage()
{
  if (getStringStartIndex($ouem_element, '-') > 0) { #ouem_msgflags = 0; }
  $ouem_msgtextappend = ' Check its spelling.';
}
END
end
)zcfg";
    ConfiguredRun run(withFunction);
    run.setTag(u"my-widget");
    run.engine->checkNesting(0);
    EXPECT_EQ(run.countWithId(445), 0);
    run.setTag(u"foo");
    run.engine->checkNesting(0);
    EXPECT_EQ(run.keptWithId(445).text, "The \"foo\" element is not a recognized element. Check its spelling.");
}

TEST_F(NestingCheck, NamesWithColonsAreLeftUnreportedWhenAsked)
{
    ConfiguredRun run(kElements);
    run.setOption(ZELCFGVALIDATORFLAGS250, 0x8000, true);
    run.setTag(u"o:p");
    run.engine->checkNesting(0);
    EXPECT_EQ(run.countWithId(445), 0);
    EXPECT_TRUE(run.engine->tags.flags & TagDisArrayW::kNameHasColon);
}

TEST_F(NestingCheck, AnElementOfAnInactiveCategoryGets66)
{
    ConfiguredRun run(kElements);
    open(run, u"html");
    open(run, u"body");
    run.setTag(u"center");
    run.engine->checkNesting(0);
    // The element is known but switched off, so it gets 66 and not the 445 of an unknown name.
    // Opening html and body first keeps placement messages out of the list.
    EXPECT_EQ(run.ids(), std::vector<int>{66});
    EXPECT_TRUE(run.engine->elementNotAllowed);

    // A program that activates the category between two tags (as
    // activateCategory() does) makes the next one of that name known.
    ASSERT_EQ(run.cfgStore().ActivateCategory(run.number(CFG_TABLE_CATEGORIES, u"off")), 1);
    run.setTag(u"center");
    run.engine->checkNesting(0);
    // The list still holds only the 66 of the first check, so the second check filed nothing.
    EXPECT_EQ(run.ids(), std::vector<int>{66});
    EXPECT_FALSE(run.engine->elementNotAllowed);
    EXPECT_EQ(run.engine->matchedTags.getCount(), 1u);
}

TEST_F(NestingCheck, ContainmentAndItsReasons)
{
    ConfiguredRun run(kElements);
    run.setOption(ZELCFGOUTPUTFLAGS40, 0x200, true);
    open(run, u"html");
    open(run, u"body");
    open(run, u"note");
    EXPECT_TRUE(run.store().getKeptCount() == 0);
    run.setTag(u"note");
    run.engine->checkNesting(0);
    // The configuration treats note like p, but an open note is not ended by the next one as a
    // paragraph is, so the second note is judged inside the first.
    EXPECT_EQ(run.keptWithId(67).text,
              "The \"note\" element cannot be used here. It is nested in another \"note\" tag and cannot be nested. "
              "Has the previous \"note\" element been ended with an end tag? This element may be contained in "
              "\"body\". This element may not be contained in \"note\".");
    EXPECT_TRUE(run.engine->elementNotAllowed);

    run.setTag(u"li");
    run.engine->checkNesting(0);
    // The 67 of the note is still kept, so the text compared here is that of the later one.
    EXPECT_EQ(run.keptWithId(67).text, "The \"li\" element cannot be used here. It is not contained in an element "
                                       "that allows its use. This element may be contained in \"ul\".");
    open(run, u"ul");
    // Counted after the ul is opened, because that ul stands in a note and its definition names
    // only body as a parent; whatever it files must not count against the item.
    const unsigned before = run.store().getKeptCount();
    run.setTag(u"li");
    run.engine->checkNesting(0);
    EXPECT_EQ(run.store().getKeptCount(), before);
    EXPECT_FALSE(run.engine->elementNotAllowed);
    EXPECT_EQ(run.engine->endTagKind, 1);

    // With this option on, even an html tag inside a list files nothing.
    run.setOption(ZELCFGVALIDATORFLAGS40, 0x80, true);
    run.setTag(u"html");
    run.engine->checkNesting(0);
    EXPECT_EQ(run.store().getKeptCount(), before);
}

// In the HTML syntax a start tag ends the open elements whose end tags it
// implies before its place is judged: a paragraph ends at the next one, an
// item at the next item; one that needs its end tag stays open.
TEST_F(NestingCheck, AStartTagEndsTheElementsItImpliesTheEndTagsOf)
{
    ConfiguredRun run(kElements);
    open(run, u"html");
    open(run, u"body");
    open(run, u"p");
    open(run, u"p");
    EXPECT_EQ(run.countWithId(67), 0);
    EXPECT_EQ(run.store().getKeptCount(), 0u);
    StructureStoreW &structure = *run.engine->result->structure;
    // Two paragraphs were opened but only html, body and the second p are open: the first ended
    // without a message.
    EXPECT_EQ(structure.openElementCount(), 3);
    open(run, u"ul");
    open(run, u"li");
    // The configuration allows div only in body and li only in ul, so these nestings are out of
    // place. From here on the test looks at the open elements, not at messages.
    open(run, u"div");
    open(run, u"li");
    // The div needs its end tag: the second item stands in it, and the next
    // item ends only that one.
    EXPECT_EQ(structure.openElementName(0), u"li");
    // Index 0 is the innermost open element and 1 the one around it.
    EXPECT_EQ(structure.openElementName(1), u"div");
    const int before = structure.openElementCount();
    open(run, u"li");
    // One item ended and one opened, so the count is the same. Had the div been ended too, it
    // would be lower.
    EXPECT_EQ(structure.openElementCount(), before);
    EXPECT_EQ(structure.openElementName(1), u"div");
}

TEST_F(NestingCheck, AFirstElementOutOfRangeOpensItsOuterSections)
{
    ConfiguredRun run(kElements);
    run.setTag(u"li");
    EXPECT_TRUE(run.engine->checkNesting(0));
    // Stops the test here if nothing was kept, since kept()[0] below needs an entry.
    ASSERT_EQ(run.store().getKeptCount(), 1u);
    const Filed f = run.kept()[0];
    EXPECT_EQ(f.type, MSGTYPE_MESSAGE);
    // The sections come from following the parents upwards: li needs ul, ul needs body, body needs
    // html.
    EXPECT_EQ(f.text, "The first tag in the document was out of range. The document has been checked with the "
                      "assumption that a block of HTML that belongs in a <html><body><ul> ... </ul></body></html> "
                      "section is being validated.");
    EXPECT_FALSE(run.engine->elementNotAllowed);
    // The implied sections stay open: the next item fits.
    ASSERT_TRUE(run.engine->addStartTagComponent(run.tag(0)));
    run.setTag(u"li");
    run.engine->checkNesting(0);
    EXPECT_EQ(run.store().getKeptCount(), 1u);
}

TEST_F(NestingCheck, EndTagKindsAndTheSlashMisuse)
{
    ConfiguredRun run(kElements);
    run.setOption(ZELCFGVALIDATORFLAGS40, 0x10000, true);
    open(run, u"html");
    open(run, u"body");
    run.setTag(u"div");
    run.tag(0).emptyElement = true;
    run.engine->checkNesting(0);
    // Kind 2 is a required end tag and 1 an optional one. The slash is misuse here because div
    // requires its end tag.
    EXPECT_EQ(run.engine->endTagKind, 2);
    const Filed misuse = run.keptWithId(314);
    EXPECT_EQ(misuse.text, "The \"div\" tag must be closed by using an end tag (like </div>). It should not be closed "
                           "by adding a slash to the end of the tag (<div ... /> is incorrect).");

    run.setTag(u"twice");
    run.engine->checkNesting(0);
    // Both definitions of twice fit in body, one requiring the end tag and one not. That is
    // reported once as 100, and the optional kind wins.
    EXPECT_EQ(run.countWithId(100), 1);
    EXPECT_EQ(run.engine->endTagKind, 1);
    EXPECT_EQ(run.engine->matchedTags.getCount(), 2u);
}

TEST_F(NestingCheck, TheStartTagComponentKeepsItsMarks)
{
    ConfiguredRun run(kElements);
    run.setTag(u"foo");
    run.tag(0).emptyElement = true;
    run.engine->checkNesting(0);
    ASSERT_TRUE(run.engine->addStartTagComponent(run.tag(0)));
    StructureStoreW &structure = *run.result().structure;
    const int component = run.engine->tagComponent;
    // What was found out about the tag now stays with its component: the mark for the unknown name
    // and the slash at its end. The engine's own elementNotRecognized is down again once the
    // component is added.
    EXPECT_EQ(structure.getComponentInt(component, StructureStoreW::IntMark, 0, 0), 1);
    EXPECT_EQ(structure.getComponentInt(component, StructureStoreW::IntSelfClosing, 0, 0), 1);
    EXPECT_FALSE(run.engine->elementNotRecognized);
}

TEST_F(NestingCheck, IgnoreAllLeavesTheAttributesUnchecked)
{
    ConfiguredRun run(std::string(kElements) + "element any\n  end-tag required\n  parents \"(everywhere)\"\n"
                                               "  attributes \"(ignore all)\"\nend\n");
    run.setTag(u"any");
    run.engine->checkNesting(0);
    // Works from the definitions the last checkNesting matched, so it has to follow that call.
    run.engine->markUncheckedAttributes();
    EXPECT_TRUE(run.engine->attributesUnchecked);
    // Reset by hand, so that the false expected for div cannot be confused with a value left over
    // from the first element.
    run.engine->attributesUnchecked = false;
    run.setTag(u"div");
    run.engine->checkNesting(0);
    run.engine->markUncheckedAttributes();
    EXPECT_FALSE(run.engine->attributesUnchecked);
}

}
