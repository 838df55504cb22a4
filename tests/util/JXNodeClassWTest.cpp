/*
 * Checks the nodes of a markup tree: how they answer questions about names, texts, children and
 * siblings, and how they hold up when room is reused or the tree grows very deep. Trees hang from
 * a root the test owns; element and text add nodes below a parent and return plain pointers, good
 * until a Reset or the root's end destroys the node. The early tests fix the meaning of flags and
 * the search order. The later ones write, reset and write again, then reread the nodes that
 * stayed, since names, texts and child lists share room within a tree.
 */
#include "util/JXNodeClassW.h"

#include "platform/Exception.h"
#include "platform/Utf.h"
#include "util/SpecificLocationW.h"
#include "util/StringLibraryErrorStore.h"
#include "tests/util/LocatedText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The name is a local that ends with this call, so AddChild has to take over its contents rather
// than the pointer. Flag 0 adds a new child even when one of that name exists.
JXNodeClassW *element(JXNodeClassW &parent, const char16_t *name)
{
    StrStoreExW n(name);
    return parent.AddChild(&n, 0);
}

// A child added with a null name has no name of its own, and SetText then gives it its text. The
// flags go through unchanged and mark the kind, such as 1 for a comment or declaration.
JXNodeClassW *text(JXNodeClassW &parent, const char16_t *content, unsigned flags = 0)
{
    JXNodeClassW *child = parent.AddChild(nullptr, 0);
    StrStoreExW t(content);
    child->SetText(&t, flags);
    return child;
}

// A text located at line, column.
StrStoreExW locatedText(const char16_t *content, int line, int column)
{
    StrStoreExW t;
    SpecificLocationW at;
    at.reset();
    at.line = line;
    at.charLocation = column;
    // The end pointer names the last unit, not the one past it, so content must hold at least one
    // unit. Unit i then sits at column + i.
    t.addLocationRange(content, content + std::u16string_view(content).size() - 1, at);
    return t;
}

std::u16string str(const StrStoreW &s)
{
    return s.getString();
}

std::string nameOf(const JXNodeClassW *n)
{
    return n && n->getName() ? utf16ToUtf8(n->getName()->getString()) : std::string("<none>");
}

}

TEST(JXNodeClassW, TestsFirstLastAndNthChildren)
{
    JXNodeClassW root;
    root.AddAttribute(u"div", nullptr, 0);
    JXNodeClassW *a = element(root, u"a");
    text(root, u"between");
    element(root, u"b");
    element(*a, u"span");
    EXPECT_TRUE(root.FirstChildIs(u"A", false));
    EXPECT_TRUE(root.LastChildIs(u"b", false));
    EXPECT_FALSE(root.FirstChildIs(u"span", false));
    // With true the test follows first children downwards: root to a, then a to span. With false
    // it looks at the nearest level alone, so span was refused above.
    EXPECT_TRUE(root.FirstChildIs(u"span", true));
    // Counts from 1 and counts elements alone: the text at index 1 is skipped, so b is number 2. A
    // position of 0 or one past the last element gives 0.
    EXPECT_EQ(root.NthChildIs(u"b", 2), 2);
    EXPECT_EQ(root.NthChildIs(u"b", 3), 0);
    EXPECT_EQ(root.NthChildIs(u"a", 0), 0);
    EXPECT_EQ(root.LastElementChild(), root.childAt(2));
    EXPECT_EQ(root.IndexOfChild(root.childAt(1)), 1);
    EXPECT_EQ(root.IndexOfChild(a->childAt(0)), -1) << "another node's child at the same place";
    EXPECT_EQ(a->IndexOfChild(root.childAt(0)), -1);
    EXPECT_EQ(root.FindChild(u"B"), nullptr) << "exact name";
    EXPECT_EQ(root.FindChild(u"b"), root.childAt(2));
    StrStoreExW b(u"b");
    // Flag 1 hands back an existing child of that name instead of adding another, so the count
    // stays at 3.
    EXPECT_EQ(root.AddChild(&b, 1), root.childAt(2));
    EXPECT_EQ(root.childCount(), 3u);
}

TEST(JXNodeClassW, FindsHeaderCellsOutsideDataCells)
{
    JXNodeClassW table;
    table.AddAttribute(u"table", nullptr, 0);
    JXNodeClassW *row = element(table, u"tr");
    JXNodeClassW *cell = element(*row, u"TD");
    // A header cell nested in a data cell does not count, and the upper-case TD still shields it.
    // The TH added to the row itself then turns the answer to true.
    element(*cell, u"th");
    EXPECT_FALSE(table.HasHeaderCell(1));
    element(*row, u"TH");
    EXPECT_TRUE(table.HasHeaderCell(1));
    EXPECT_FALSE(table.HasHeaderCell(0));
}

TEST(JXNodeClassW, TellsContent)
{
    JXNodeClassW root;
    root.AddAttribute(u"p", nullptr, 0);
    JXNodeClassW *blank = text(root, u" \t ");
    JXNodeClassW *comment = text(root, u"!-- words --", 1);
    JXNodeClassW *server = text(root, u"!--#include file=\"x\" --", 3);
    // Blank text and comments are no content. The include directive counts when 1 is passed but
    // not with 0, and it alone gives the root its content further down.
    EXPECT_FALSE(blank->HasContent(0));
    EXPECT_FALSE(comment->HasContent(1));
    EXPECT_TRUE(server->HasContent(1));
    EXPECT_FALSE(server->HasContent(0));
    EXPECT_TRUE(isServerSideText(u"!--#echo", 1));
    EXPECT_TRUE(isServerSideText(u"%=x%", 2));
    EXPECT_FALSE(isServerSideText(u"%", 2));
    EXPECT_TRUE(root.HasContent(1));
    EXPECT_FALSE(root.HasContent(0));
    EXPECT_TRUE(root.CheckChildren(1, 0));
    JXNodeClassW *inner = element(root, u"b");
    EXPECT_FALSE(root.CheckChildren(1, 0));
    text(*inner, u"x");
    EXPECT_TRUE(root.HasContent(0));
    EXPECT_TRUE(root.CheckChildren(2, 0));

    const char16_t *const names[] = {u"img", u""};
    JXNodeClassW figure;
    JXNodeClassW *wrapper = element(figure, u"span");
    EXPECT_FALSE(figure.HasContentOrElement(names));
    element(*wrapper, u"IMG");
    EXPECT_TRUE(figure.HasContentOrElement(names));
    EXPECT_TRUE(figure.HasContentOrElement(nullptr));
}

TEST(JXNodeClassW, CollectsTextContent)
{
    JXNodeClassW root;
    root.AddAttribute(u"p", nullptr, 0);
    StrStoreExW target(u"old");
    EXPECT_EQ(root.GetTextContent(target, 5), 1) << "no children";
    EXPECT_EQ(target.getStringLength(), 0u);

    StrStoreExW note = locatedText(u"!-- note --", 3, 7);
    root.AddChild(nullptr, 0)->SetText(&note, 1);
    EXPECT_EQ(root.GetTextContent(target, 3), 0);
    EXPECT_EQ(str(target), u" note ");
    SpecificLocationW at;
    // Stripping the comment's markers must not shift the locations: unit 1 is the n, which was
    // unit 4 of the comment, and 7 + 4 gives column 11.
    target.getLocation(at, 1, 0);
    EXPECT_EQ(at.line, 3);
    EXPECT_EQ(at.charLocation, 11);

    JXNodeClassW *b = element(root, u"b");
    StrStoreExW bold = locatedText(u"bold", 4, 1);
    b->AddChild(nullptr, 0)->SetText(&bold, 0);
    text(root, u"<% code %>", 0x20);
    StrStoreExW tail = locatedText(u" tail", 5, 1);
    root.AddChild(nullptr, 0)->SetText(&tail, 0);
    EXPECT_EQ(root.GetTextContent(target, 5), 0);
    EXPECT_EQ(str(target), u"bold<% code %> tail");
    // 37 is 5 with the 32 bit added, which puts a placeholder where the marked code text stood.
    EXPECT_EQ(root.GetTextContent(target, 37), 0);
    EXPECT_EQ(str(target), u"bold{text} tail");
    target.getLocation(at, 2, 0);
    EXPECT_EQ(at.line, 4);
    EXPECT_EQ(at.charLocation, 3);

    // The declaration test: the first child that decides.
    JXNodeClassW doc;
    // The blank text is passed over, so the declaration after it settles the answer as 1. In the
    // second tree real words come first and settle it as 0.
    text(doc, u"  ");
    text(doc, u"!DOCTYPE html", 1);
    EXPECT_EQ(doc.GetTextContent(target, 9), 1);
    JXNodeClassW words;
    text(words, u" words ");
    text(words, u"!DOCTYPE html", 1);
    EXPECT_EQ(words.GetTextContent(target, 9), 0);
}

TEST(JXNodeClassW, KeepsAttributesBesideTheName)
{
    JXNodeClassW node;
    // The first AddAttribute on a bare node sets its name, which then takes index 0. Further
    // attributes follow from 1, which puts checked at 3.
    EXPECT_EQ(node.AddAttribute(u"Width", nullptr, 0), 3);
    node.AddAttribute(u"width", u" 42", 0);
    node.AddAttribute(u"height", u"17", 0);
    node.AddAttribute(u"checked", u"ignored", 1);
    EXPECT_TRUE(node.isElement());
    EXPECT_EQ(nameOf(&node), "Width");
    EXPECT_EQ(node.FindAttribute(u"Width", 1), nullptr) << "the name is not an attribute";
    EXPECT_EQ(node.FindAttribute(u"Width", 0), node.attributeAt(0));
    // The second argument is a set of bits: 1 leaves out the name at index 0, 2 ignores case. With
    // 3, WIDTH passes over the name Width and finds the attribute width.
    EXPECT_EQ(node.FindAttribute(u"WIDTH", 3), node.attributeAt(1));
    EXPECT_EQ(node.FindAttribute(u"", 0), nullptr);
    EXPECT_EQ(std::u16string(node.GetAttribute(u"width", 1)), u" 42");
    EXPECT_EQ(node.GetAttribute(u"width", 1 | 4), nullptr) << "not all digits";
    EXPECT_EQ(std::u16string(node.GetAttribute(u"height", 1 | 4)), u"17");
    // The number reader accepts the leading blank that the digits-only bit 4 refused above.
    EXPECT_EQ(node.GetAttributeInt(u"width", 1), 42);
    EXPECT_EQ(node.GetAttributeInt(u"checked", 1), -1);
    EXPECT_EQ(node.attributeAt(3)->userFlags, 1u);
    node.GetAttributeValueSlot(u"height", 1)->setString(u"18");
    EXPECT_EQ(node.GetAttributeInt(u"height", 1), 18);
}

TEST(JXNodeClassW, ResetDestroysChildrenAndKeepsTheParent)
{
    JXNodeClassW root;
    JXNodeClassW *child = element(root, u"div");
    element(*child, u"p");
    text(*child, u"x");
    child->Reset(0);
    EXPECT_EQ(child->childCount(), 0u);
    EXPECT_EQ(child->getParent(), &root);
    EXPECT_EQ(child->getKind(), JXNodeClassW::KindEmpty);
    EXPECT_EQ(child->getName(), nullptr);
    // Bit 8 holds back the detaching that bit 1 alone does in the next Reset.
    child->Reset(1 | 8);
    EXPECT_EQ(child->getParent(), &root);
    child->Reset(1);
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST(JXNodeClassW, WalksSiblings)
{
    JXNodeClassW root;
    JXNodeClassW *first = text(root, u"start");
    element(root, u"b");
    text(root, u"   ");
    JXNodeClassW *words = text(root, u"words");
    JXNodeClassW *last = element(root, u"i");
    // Looking for a text with words, 2 passes both the element b and the blank text, while 1 looks
    // for the next element.
    EXPECT_EQ(first->NextSibling(2), words);
    EXPECT_EQ(first->NextSibling(1), root.childAt(1));
    EXPECT_EQ(first->NextSibling(0), root.childAt(1));
    EXPECT_EQ(words->NextSibling(3), last);
    EXPECT_EQ(last->NextSibling(0), nullptr);
    EXPECT_EQ(last->PreviousSibling(0), words);
    EXPECT_EQ(last->PreviousSibling(1), root.childAt(1));
    EXPECT_EQ(first->PreviousSibling(0), nullptr);
    EXPECT_EQ(root.NextSibling(0), nullptr);
}

TEST(JXNodeClassW, SearchesInDocumentOrder)
{
    // <html><head><title/></head><body><div><p id=1/><form><p id=2/></form></div><p id=3/></body></html>
    JXNodeClassW html;
    html.AddAttribute(u"html", nullptr, 0);
    JXNodeClassW *head = element(html, u"head");
    element(*head, u"title");
    JXNodeClassW *body = element(html, u"body");
    JXNodeClassW *div = element(*body, u"div");
    JXNodeClassW *p1 = element(*div, u"p");
    JXNodeClassW *form = element(*div, u"form");
    JXNodeClassW *p2 = element(*form, u"P");
    JXNodeClassW *p3 = element(*body, u"p");

    // Without flag 1 a node's own descendants are searched, from the end: p3 is met before the p
    // nodes inside div.
    EXPECT_EQ(body->FindPreviousByName(u"p", 0), p3) << "own children, last first";
    EXPECT_EQ(p3->FindPreviousByName(u"p", 1 | 4), p3) << "the node itself";
    EXPECT_EQ(p3->FindPreviousByName(u"P", 1 | 2 | 4), p3);
    EXPECT_EQ(form->FindPreviousByName(u"p", 0), p2);
    // Flag 1 leaves out what lies below form, so its inner P is ignored and the walk goes back
    // through earlier siblings and then up. It can reach title in another branch, or body as an
    // ancestor; adding 4 keeps it from going that far.
    EXPECT_EQ(form->FindPreviousByName(u"p", 1), p1) << "earlier sibling";
    EXPECT_EQ(form->FindPreviousByName(u"title", 1), head->childAt(0));
    EXPECT_EQ(form->FindPreviousByName(u"title", 1 | 4), nullptr) << "not above the parent";
    EXPECT_EQ(form->FindPreviousByName(u"body", 1), body);
    EXPECT_EQ(form->FindPreviousByName(nullptr, 0), nullptr);

    const char16_t *const ps[] = {u"p", u""};
    EXPECT_EQ(html.FindNextByNames(ps, nullptr, 0), p1);
    EXPECT_EQ(p1->FindNextByNames(ps, nullptr, 0), p2);
    // Flag 2 lets the starting node itself match; without it the search begins after p1.
    EXPECT_EQ(p1->FindNextByNames(ps, nullptr, 2), p1);
    EXPECT_EQ(p2->FindNextByNames(ps, nullptr, 0), p3) << "climbs out of the form";
    EXPECT_EQ(p2->FindNextByNames(ps, div, 0), nullptr) << "not past the limit";
    // The limit bounds how far the walk may climb, and may be the starting node itself: its
    // descendants are still searched.
    EXPECT_EQ(div->FindNextByNames(ps, div, 0), p1);
    const char16_t *const none[] = {u"table", u""};
    EXPECT_EQ(html.FindNextByNames(none, nullptr, 2), nullptr);
}

TEST(JXNodeClassW, FindsAncestors)
{
    JXNodeClassW root;
    root.AddAttribute(u"asp:Panel", nullptr, 0);
    JXNodeClassW *div = element(root, u"div");
    JXNodeClassW *span = element(*div, u"span");
    JXNodeClassW *words = text(*span, u"x");
    // A prefix is enough here, with case ignored: ASP: matches asp:Panel. The node itself is
    // tested when flag 1 is passed, as the next two checks on root show.
    EXPECT_TRUE(span->HasAncestorNamed(u"ASP:", 0));
    EXPECT_FALSE(root.HasAncestorNamed(u"asp:", 0));
    EXPECT_TRUE(root.HasAncestorNamed(u"asp:", 1));
    EXPECT_FALSE(words->HasAncestorNamed(u"asp:", 0)) << "only for an element";
    EXPECT_FALSE(span->HasAncestorNamed(u"", 0));
    EXPECT_EQ(words->FindAncestorOrSelf(u"DIV", 0), div);
    // A null name accepts the first node looked at, which flag 1 moves from span itself to its
    // parent.
    EXPECT_EQ(span->FindAncestorOrSelf(nullptr, 0), span);
    EXPECT_EQ(span->FindAncestorOrSelf(nullptr, 1), div);
    EXPECT_EQ(span->FindAncestorOrSelf(u"table", 0), nullptr);
    // Unlike the prefix test above, this one wants the whole name, so di finds nothing. The result
    // is one level above the match.
    EXPECT_EQ(span->ParentOfAncestorNamed(StrStoreW(u"Div")), &root);
    EXPECT_EQ(span->ParentOfAncestorNamed(StrStoreW(u"di")), nullptr);
}

TEST(JXNodeClassW, JoinsTheTextOfLines)
{
    JXNodeClassW node;
    FileStoreW &lines = node.SetLines();
    lines.appendText(u"one\ntwo\n");
    StrStoreW own;
    node.GetOwnText(own);
    EXPECT_EQ(str(own), u"one\r\ntwo\r\n");
    EXPECT_TRUE(node.HasContent(0));
    StrStoreExW locatedText;
    node.GetOwnTextLocated(locatedText);
    EXPECT_EQ(str(locatedText), u"onetwo");
    SpecificLocationW at;
    locatedText.getLocation(at, 3, 0);
    EXPECT_EQ(at.line, 2);
}

TEST(JXNodeClassW, HandlesDeeplyNestedDocuments)
{
    // At this depth a walk or a destructor that calls itself for each level could use up the
    // stack, so the calls below have to work without leaning on such recursion.
    constexpr int kDepth = 100000;
    auto root = std::make_unique<JXNodeClassW>();
    root->AddAttribute(u"html", nullptr, 0);
    JXNodeClassW *node = root.get();
    for (int i = 0; i < kDepth; ++i)
        node = element(*node, (i % 7) ? u"div" : u"td");
    JXNodeClassW *leaf = text(*node, u"deep");

    StrStoreExW target;
    EXPECT_EQ(root->GetTextContent(target, 5), 0);
    EXPECT_EQ(str(target), u"deep");
    EXPECT_TRUE(root->HasContent(0));
    EXPECT_TRUE(root->HasContentOrElement(nullptr));
    EXPECT_FALSE(root->HasHeaderCell(1));
    EXPECT_FALSE(root->FirstChildIs(u"span", true));
    EXPECT_TRUE(root->LastChildIs(u"td", true));
    EXPECT_EQ(root->FindPreviousByName(u"html", 0), root.get());
    EXPECT_EQ(leaf->FindAncestorOrSelf(u"html", 0), root.get());
    const char16_t *const names[] = {u"form", u""};
    EXPECT_EQ(root->FindNextByNames(names, nullptr, 0), nullptr);
    EXPECT_EQ(leaf->FindNextByNames(names, nullptr, 0), nullptr);
    root->MinimizeMemory();
    node = root->childAt(0);
    // Frees the long chain, leaf with it, so leaf must not be used from here on. The emptied node
    // then carries a second chain, which the root's destructor has to take down.
    node->Reset(0);
    for (int i = 0; i < kDepth; ++i)
        node = element(*node, u"div");
    root.reset();
}

// A node keeps one string of its own; the cases below give it a second one or
// replace it, which must keep both and lose neither.
TEST(JXNodeClassW, KeepsANameAndATextGivenTheSameNode)
{
    JXNodeClassW named;
    named.AddAttribute(u"p", nullptr, 0);
    StrStoreExW first(u"first");
    named.SetText(&first, 0);
    EXPECT_EQ(nameOf(&named), "p");
    EXPECT_EQ(std::u16string(named.getText()->view()), u"first");
    EXPECT_EQ(named.attributeCount(), 1u);

    JXNodeClassW *textNode = text(named, u"words");
    StrStoreExW replaced(u"other words");
    textNode->SetText(&replaced, 0);
    EXPECT_EQ(std::u16string(textNode->getText()->view()), u"other words");
    StrStoreExW again;
    textNode->getText()->copyTo(again);
    // The text is replaced by an equal string copied out of the same node, which must not be lost
    // while the old one is released.
    textNode->SetText(&again, 0);
    EXPECT_EQ(std::u16string(textNode->getText()->view()), u"other words") << "set from its own copy";

    textNode->AddAttribute(u"span", nullptr, 0);
    textNode->AddAttribute(u"id", u"x", 0);
    EXPECT_EQ(nameOf(textNode), "span");
    EXPECT_EQ(std::u16string(textNode->GetAttribute(u"id", 1)), u"x");
    EXPECT_EQ(std::u16string(textNode->getText()->view()), u"other words");
    EXPECT_EQ(textNode->attributeAt(2), nullptr);

    named.Reset(2);
    EXPECT_EQ(named.getName(), nullptr);
    EXPECT_EQ(named.getText(), nullptr);
    EXPECT_EQ(named.attributeCount(), 0u);
    named.AddAttribute(u"div", nullptr, 0);
    EXPECT_EQ(nameOf(&named), "div") << "a reset node takes a new name";
}

// The nodes below a tree's top share slots that a reset subtree gives back:
// new nodes take them without touching the nodes that stay, and a top that
// is reset starts again.
TEST(JXNodeClassW, NodesMadeAfterAResetKeepTheOthersIntact)
{
    JXNodeClassW root;
    root.AddAttribute(u"body", nullptr, 0);
    JXNodeClassW *list = element(root, u"ul");
    JXNodeClassW *after = element(root, u"p");
    for (int i = 0; i < 500; ++i)
        text(*element(*list, u"li"), u"item");
    list->Reset(2);
    // The reset gave back 1000 places, 500 li nodes and a text for each, so these 700 nodes can be
    // housed in them. The p beside the list must stay untouched.
    for (int i = 0; i < 700; ++i)
        element(*list, i % 2 ? u"dd" : u"dt");
    EXPECT_EQ(nameOf(after), "p");
    EXPECT_EQ(list->childCount(), 700u);
    EXPECT_EQ(nameOf(list->childAt(699)), "dd");
    EXPECT_EQ(root.FindNextByNames(std::vector<const char16_t *>{u"p", u""}.data(), nullptr, 0), after);

    auto heapTop = std::make_unique<JXNodeClassW>();
    element(*element(*heapTop, u"div"), u"span");
    heapTop.reset();

    root.Reset(2);
    EXPECT_EQ(root.childCount(), 0u);
    EXPECT_EQ(nameOf(element(*element(root, u"div"), u"em")->getParent()), "div");
}

// What a node holds apart from itself (attributes beside its name, a second
// string, lines) is found by the node's address: a node made later in the
// same place, or another top, must never see what an earlier one held.
TEST(JXNodeClassW, NodesInAReusedPlaceStartWithoutWhatTheOldOnesHeldApart)
{
    JXNodeClassW root;
    JXNodeClassW *list = element(root, u"ul");
    for (int i = 0; i < 50; ++i) {
        // Gives the item each thing that is held apart: an attribute beside the name, a text
        // beside the name, and lines.
        JXNodeClassW *item = element(*list, u"li");
        item->AddAttribute(u"class", u"old", 0);
        StrStoreExW words(u"words");
        item->SetText(&words, 0);
        item->SetLines();
    }
    list->Reset(2);
    for (int i = 0; i < 50; ++i)
        element(*list, u"dt");
    for (unsigned i = 0; i < list->childCount(); ++i) {
        const JXNodeClassW *fresh = list->childAt(i);
        // The one attribute is the new node's name; a count of 2 would mean the old class entry
        // was found under the reused address.
        EXPECT_EQ(fresh->attributeCount(), 1u);
        EXPECT_EQ(fresh->getText(), nullptr);
        EXPECT_EQ(fresh->getLines(), nullptr);
        EXPECT_EQ(fresh->FindAttribute(u"class", 1), nullptr);
    }

    auto other = std::make_unique<JXNodeClassW>();
    other->AddAttribute(u"html", nullptr, 0);
    other->AddAttribute(u"lang", u"en", 0);
    // Both tops hold attributes apart at the same time, so ending other has to remove its own
    // entries and leave root's.
    root.AddAttribute(u"body", nullptr, 0);
    root.AddAttribute(u"id", u"b", 0);
    element(*other, u"head");
    other.reset();
    EXPECT_EQ(std::u16string(root.GetAttribute(u"id", 1)), u"b");
    EXPECT_EQ(root.GetAttribute(u"lang", 1), nullptr);
    EXPECT_EQ(nameOf(list->childAt(49)), "dt") << "the arena of root outlives the other top";
    root.Reset(2);
    EXPECT_EQ(root.attributeCount(), 0u);
    EXPECT_EQ(nameOf(element(root, u"p")), "p");
}

// A node keeps most names and texts in a compact form and the others whole;
// either way it must answer every location question as the located string it
// was given, hand the same string back, and become a whole attribute entry
// when asked for one.
TEST(JXNodeClassW, AnswersForItsStringsAsTheLocatedStringsGiven)
{
    struct Case {
        const char *what;
        StrStoreExW given;
    };
    std::vector<Case> cases;
    cases.push_back({"one run", StrStoreExW()});
    located::addRange(cases.back().given, u"  two words ", 3, 5);
    cases.push_back({"no locations", StrStoreExW(u"plain")});
    cases.push_back({"no text", StrStoreExW()});
    cases.push_back({"three units", StrStoreExW()});
    located::addRange(cases.back().given, u"t d", 5, 9);
    cases.push_back({"a zero unit inside", StrStoreExW()});
    cases.back().given.addLocationRange(u"a\0b", u"a\0b" + 2, located::at(6, 1));
    cases.push_back({"two lines", StrStoreExW()});
    located::addRange(cases.back().given, u"ab ", 1, 7);
    located::addRange(cases.back().given, u"cd", 2, 1);
    cases.push_back({"a marked start", StrStoreExW()});
    cases.back().given.addLocationRange(u"xyz", u"xyz" + 2, located::at(4, 2, 3));
    cases.push_back({"a read position", StrStoreExW()});
    located::addRange(cases.back().given, u"abc", 2, 2);
    cases.back().given.readPos = 2;

    // Declared before the scope that points to it, so it is still alive when the scope ends.
    // Faults raised while asking for a location are gathered here and compared as text.
    ErrorStoreW errors;
    StringLibraryErrorStoreScope scope(&errors);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const StrStoreExW kept(c.given, 1 | StrStoreExW::kLocatedTextOnly);
        JXNodeClassW root;
        JXNodeClassW *textNode = root.AddChild(nullptr, 0);
        textNode->SetText(&c.given, 0);
        JXNodeClassW *element = root.AddChild(&c.given, 0);
        for (const JXNodeStringW *s : {textNode->getText(), element->getName()}) {
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(std::u16string(s->view()), located::str(kept));
            EXPECT_EQ(s->hasLocationData(), kept.hasLocationData());
            // The index runs up to the length itself, so the place one past the last unit is asked
            // for in each mode, and a fault there must read the same as the reference's.
            for (int mode = 0; mode <= 4; ++mode)
                for (int i = 0; i <= int(kept.getStringLength()); ++i) {
                    SpecificLocationW want, got;
                    // Emptied before each of the two calls, so that a message from one cannot be
                    // taken for the other's.
                    errors = ErrorStoreW();
                    kept.getLocation(want, i, mode);
                    const std::u16string wantFault = errors.getText();
                    errors = ErrorStoreW();
                    s->getLocation(got, i, mode);
                    EXPECT_EQ(located::where(got), located::where(want)) << "mode " << mode << " at " << i;
                    EXPECT_EQ(std::u16string(errors.getText()), wantFault);
                }
            SpecificLocationW want, got;
            kept.getLocation(want);
            s->getLocation(got);
            EXPECT_EQ(located::where(got), located::where(want));
            StrStoreExW back;
            // copyTo must hand over text, locations and read position but leave the receiver's own
            // tag alone.
            back.userTag = 9;
            s->copyTo(back);
            EXPECT_EQ(located::str(back), located::str(kept));
            EXPECT_EQ(back.readPos, kept.readPos);
            EXPECT_EQ(back.userTag, 9u);
            if (kept.hasLocationData()) {
                EXPECT_EQ(located::whereOf(back, 1, 1), located::whereOf(kept, 1, 1));
            }
        }

        const char16_t *units = element->getName()->getString();
        // attributeAt is the call that turns a compact name into a whole entry. The pointer in
        // units was read before it and must still lead to the same contents afterwards.
        StrStoreExW *entry = element->attributeAt(0);
        ASSERT_NE(entry, nullptr);
        // The length is passed because the case with a zero unit inside would end early if read as
        // a terminated string.
        EXPECT_EQ(std::u16string(units, kept.getStringLength()), located::str(kept))
            << "the units read before the name became a whole entry";
        if (kept.getStringLength()) {
            EXPECT_EQ(element->FindAttribute(kept.getString(), 0), entry);
        }
        EXPECT_EQ(entry->userFlags, 1u) << "a name has no value";
        EXPECT_EQ(entry->readPos, kept.readPos);
        if (kept.hasLocationData()) {
            EXPECT_EQ(located::whereOf(*entry, 0, 1), located::whereOf(kept, 0, 1));
        }
        EXPECT_EQ(std::u16string(element->getName()->view()), located::str(kept)) << "the name after it became whole";
        EXPECT_EQ(element->getName()->hasLocationData(), kept.hasLocationData());

        JXNodeClassW valued;
        valued.AddAttribute(c.given, u"value", 0);
        EXPECT_EQ(std::u16string(valued.attributeAt(0)->getExtraString(0)), u"value");
    }
}

// The children's room grows at each power of two: every child must stay at
// its index through each growth, and a reset must leave a list that grows
// again from nothing.
TEST(JXNodeClassW, KeepsChildrenInOrderWhileTheirRoomGrows)
{
    JXNodeClassW root;
    root.AddAttribute(u"ul", nullptr, 0);
    for (int round = 0; round < 2; ++round) {
        std::vector<JXNodeClassW *> added;
        // 70 children pass the sizes 1, 2, 4, 8, 16, 32 and 64, and each add is followed by a
        // check of the whole list, so a child misplaced by a move shows at the size that caused
        // it.
        for (int n = 0; n < 70; ++n) {
            added.push_back(n % 3 ? element(root, u"li") : text(root, u"gap"));
            ASSERT_EQ(root.childCount(), added.size());
            for (unsigned k = 0; k < added.size(); ++k) {
                ASSERT_EQ(root.childAt(k), added[k]) << "child " << k << " of " << added.size();
                ASSERT_EQ(root.IndexOfChild(added[k]), int(k));
            }
            EXPECT_EQ(root.childAt(unsigned(added.size())), nullptr);
        }
        EXPECT_EQ(added[4]->NextSibling(1), added[5]);
        EXPECT_EQ(added[5]->PreviousSibling(1), added[4]);
        root.Reset(2);
        EXPECT_EQ(root.childCount(), 0u);
        root.AddAttribute(u"ul", nullptr, 0);
    }
}

// The nodes of one tree share the units of an element name they spell alike;
// a name too long for the table, or one past as many as it keeps, is each
// node's own, and every name reads back as it was given.
TEST(JXNodeClassW, SharesElementNamesWithinATree)
{
    JXNodeClassW root;
    root.AddAttribute(u"body", nullptr, 0);
    JXNodeClassW *outer = element(root, u"section");
    JXNodeClassW *inner = element(*outer, u"section");
    // Compares addresses, not spelling: both nodes must point to the same units.
    EXPECT_EQ(outer->getName()->getString(), inner->getName()->getString());
    EXPECT_EQ(std::u16string(inner->getName()->view()), u"section");

    const std::u16string longName(70, u'x');
    JXNodeClassW *first = element(root, longName.c_str());
    JXNodeClassW *second = element(root, longName.c_str());
    EXPECT_NE(first->getName()->getString(), second->getName()->getString());
    EXPECT_EQ(std::u16string(second->getName()->view()), longName);

    std::vector<std::pair<JXNodeClassW *, std::u16string>> many;
    for (int i = 0; i < 5000; ++i) {
        std::u16string name = u"name";
        for (char c : std::to_string(i))
            name += char16_t(c);
        many.emplace_back(element(root, name.c_str()), name);
    }
    // Read back after the last add, so that a name moved or overwritten by a later one would be
    // found.
    for (const auto &[node, name] : many)
        ASSERT_EQ(std::u16string(node->getName()->view()), name);

    outer->Reset(2);
    EXPECT_EQ(std::u16string(element(root, u"section")->getName()->view()), u"section")
        << "a subtree gone leaves the names to the others";
    root.Reset(2);
    root.AddAttribute(u"body", nullptr, 0);
    EXPECT_EQ(std::u16string(element(root, u"section")->getName()->view()), u"section") << "a new tree";
}

// The texts of a tree's nodes share space the tree keeps: texts of every
// length must come back whole past the ends of its chunks, a text replaced or
// a subtree gone must leave the others as they were, and a pointer read from
// a text stays good once the text has become a whole located string.
TEST(JXNodeClassW, KeepsTheTextsOfItsNodesInItsOwnSpace)
{
    JXNodeClassW root;
    JXNodeClassW *body = element(root, u"body");
    std::vector<std::pair<JXNodeClassW *, std::u16string>> texts;
    for (int i = 0; i < 400; ++i) {
        // Lengths just below, at and above 1024 put texts on both sides of that size, and 5000
        // goes far past it. The letter changes from one text to the next, so units written over by
        // a neighbour show.
        const size_t lengths[] = {3, 4, 5, 300, 1023, 1024, 1025, 5000};
        std::u16string content(lengths[i % 8], char16_t(u'a' + i % 26));
        texts.emplace_back(text(*body, content.c_str()), content);
    }
    JXNodeClassW *gone = element(root, u"div");
    text(*gone, std::u16string(2000, u'z').c_str());
    JXNodeClassW *replaced = texts[3].first;
    StrStoreExW other(u"another text");
    replaced->SetText(&other, 0);
    // The expected list has to follow the replacement, or the comparison below would look for 300
    // letters d.
    texts[3].second = u"another text";
    gone->Reset(2);
    // 35,000 new units after the reset would write over space wrongly taken back from a text still
    // in use, before the 400 texts are compared.
    for (int i = 0; i < 50; ++i)
        text(*gone, std::u16string(700, u'y').c_str());
    for (const auto &[node, content] : texts)
        ASSERT_EQ(std::u16string(node->getText()->view()), content);

    const std::u16string longName(80, u'n');
    JXNodeClassW *named = element(*body, longName.c_str());
    const char16_t *before = named->getName()->getString();
    EXPECT_EQ(std::u16string(named->attributeAt(0)->getString()), longName);
    EXPECT_EQ(std::u16string(before), longName);
}

// Short child lists are taken from the tree and given back when they grow or
// their node is reset; a list taken again must never be one still in use.
TEST(JXNodeClassW, ShortChildListsGivenBackServeOtherNodes)
{
    JXNodeClassW root;
    std::vector<std::pair<JXNodeClassW *, std::vector<JXNodeClassW *>>> parents;
    for (unsigned i = 0; i < 60; ++i) {
        JXNodeClassW *parent = element(root, u"div");
        std::vector<JXNodeClassW *> children;
        // Gives the parents 0 to 11 children, so that lists of many sizes are in use at once when
        // half the parents are reset.
        for (unsigned k = 0; k < i % 12; ++k)
            children.push_back(element(*parent, u"span"));
        parents.emplace_back(parent, children);
    }
    for (unsigned i = 0; i < parents.size(); i += 2) {
        parents[i].first->Reset(2);
        parents[i].second.clear();
    }
    // The emptied parents take lists afresh while the kept ones grow, for instance from 11
    // children to 16, and outgrow the lists they had. If two parents were handed the same list,
    // the children of one would show up under the other in the comparison that follows.
    for (auto &[parent, children] : parents)
        for (unsigned k = 0; k < 5; ++k)
            children.push_back(text(*parent, u"x"));
    for (const auto &[parent, children] : parents) {
        ASSERT_EQ(parent->childCount(), children.size());
        for (unsigned k = 0; k < children.size(); ++k) {
            ASSERT_EQ(parent->childAt(k), children[k]);
            ASSERT_EQ(parent->IndexOfChild(children[k]), int(k));
        }
    }
}
