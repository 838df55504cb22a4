// The text cursor over a file store, which the node-tree reader walks, and
// the line edits of the editing commands.
#include "util/FileStoreW.h"
#include "util/PointerArrayManagerW.h"
#include "util/StringArrayStoreW.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void fill(FileStoreW &store, const std::vector<std::u16string> &lines)
{
    for (const std::u16string &l : lines)
        store.appendLine(std::make_unique<StrStoreW>(l.c_str()), 0);
    store.setCursor(1, 1);
}

std::vector<std::u16string> linesOf(FileStoreW &store)
{
    std::vector<std::u16string> lines;
    for (unsigned i = 0; i < store.getLineCount(); ++i)
        lines.push_back(store.lineAt(i)->getString());
    return lines;
}

TEST(TextCursor, TokensRunAcrossLinesAndQuotesJoinThem)
{
    FileStoreW store;
    fill(store, {u"  <menu caption=\"Tag", u"Items\" key-1=x>", u"", u"   "});
    std::vector<std::u16string> tokens;
    StrStoreW token;
    for (store.readToken(token); token.getStringLength(); store.readToken(token))
        tokens.push_back(token.getString());
    EXPECT_EQ(tokens, (std::vector<std::u16string>{u"<", u"menu", u"caption", u"=", u"Tag Items", u"key-1", u"=", u"x",
                                                  u">"}));
    EXPECT_EQ(store.skipWhiteSpace(), 1);
}

TEST(TextCursor, PeeksMatchesAndReadsWithinALine)
{
    FileStoreW store;
    fill(store, {u"ab  cd>ef", u"last"});
    EXPECT_EQ(store.peekChar(), u'a');
    EXPECT_EQ(store.peekNextChar(0), u'b');
    store.setCursor(1, 2);
    // From the b at character 2, argument 1 looks past the two blanks to the c, while 0 as used
    // above takes the very next character.
    EXPECT_EQ(store.peekNextChar(1), u'c');
    store.setCursor(1, 1);
    EXPECT_TRUE(store.matchText(u"ab", 2));
    // The 2 in the call before moved the cursor behind "ab". This call skips the blanks with 1 but
    // leaves the cursor in front of them, which is why the read below still gets "  cd".
    EXPECT_TRUE(store.matchText(u"cd", 1));
    EXPECT_FALSE(store.matchText(u"cd", 0));
    EXPECT_TRUE(store.findCharInLine(u'>', 1));
    EXPECT_FALSE(store.findCharInLine(u'>', 0));
    StrStoreExW part;
    EXPECT_EQ(store.readUntilCharInLine(&part, u'>', 1), 1);
    EXPECT_EQ(std::u16string(part.getString()), u"  cd");
    EXPECT_EQ(store.peekChar(), u'>');
    // A character that is not in the line answers 0 and leaves the cursor where it was, on the >.
    EXPECT_EQ(store.readUntilCharInLine(&part, u'#', 1), 0);
    EXPECT_EQ(store.peekChar(), u'>');
    // The first line has 9 characters, so character 10 is its end: there is nothing to peek, but a
    // second line follows, so the text is not at its end.
    store.setCursor(1, 10);
    EXPECT_EQ(store.peekChar(), 0);
    EXPECT_FALSE(store.atEnd());
    store.setCursor(2, 5);
    EXPECT_TRUE(store.atEnd());
    const char16_t *p = store.cursorPointer();
    store.setCursor(2, 1);
    // The pointer was taken behind the last character of "last", at character 5. Two back is
    // character 3, the s.
    store.setCursorToPointer(p - 2);
    EXPECT_EQ(store.peekChar(), u's');
}

TEST(TextCursor, LinesAreReadUpToACharacterOrAMarker)
{
    FileStoreW store;
    fill(store, {u"first <", u"second", u"third ]]> rest"});
    // Character 8 is the end of the 7-character first line, so the first line read is empty. The
    // marker itself is consumed and the cursor ends on the blank behind it, whereas
    // readLinesUntilChar() below stops on the character it looked for.
    store.setCursor(1, 8);
    FileStoreW out;
    EXPECT_EQ(store.readLinesUntilText(&out, u"]]>", 0), 0);
    EXPECT_EQ(linesOf(out), (std::vector<std::u16string>{u"", u"second", u"third "}));
    EXPECT_EQ(store.peekChar(), u' ');
    store.setCursor(1, 1);
    EXPECT_EQ(store.readLinesUntilChar(&out, u'<', 1), 0);
    // Only the new line is there, so the output store is replaced by a read and not added to.
    EXPECT_EQ(linesOf(out), std::vector<std::u16string>{u"first "});
    EXPECT_EQ(store.peekChar(), u'<');
    // The answers tell the causes apart: -3 when the marker does not occur, -1 without an output
    // store, -2 for an empty marker.
    EXPECT_EQ(store.readLinesUntilText(&out, u"@@", 0), -3);
    EXPECT_EQ(store.readLinesUntilText(nullptr, u"@@", 0), -1);
    EXPECT_EQ(store.readLinesUntilText(&out, u"", 0), -2);
}

TEST(LineEdits, DuplicatesGoAndEmptyLinesStay)
{
    FileStoreW store;
    fill(store, {u"a", u"", u"b", u"a", u""});
    // Only the second "a" goes. Empty lines are not counted as duplicates of one another, and the
    // lines that stay keep their order.
    EXPECT_EQ(store.removeDuplicateLines(), 1);
    EXPECT_EQ(linesOf(store), (std::vector<std::u16string>{u"a", u"", u"b", u""}));
    // The line last handed out goes with its copy, not left dangling.
    FileStoreW current;
    fill(current, {u"x", u"x"});
    ASSERT_NE(current.getLine(1), nullptr);
    EXPECT_EQ(current.removeDuplicateLines(), 1);
    EXPECT_EQ(current.getCurrentLine(), nullptr);
    FileStoreW sorted;
    fill(sorted, {u"b", u"A", u"c", u"a"});
    sorted.sortLinesAscending();
    EXPECT_EQ(linesOf(sorted), (std::vector<std::u16string>{u"A", u"a", u"b", u"c"}));
    sorted.sortLinesDescendingNoCase();
    EXPECT_EQ(linesOf(sorted).front(), u"c");
    EXPECT_FALSE(sorted.containsHtmlMarkers());
    FileStoreW page;
    fill(page, {u"x", u"<!DOCTYPE html>"});
    EXPECT_TRUE(page.containsHtmlMarkers());
}

TEST(PointerArrays, FreeSlotsRemovalAndIdentity)
{
    int a = 1, b = 2, c = 3;
    PointerArrayManagerW dense;
    // With 0 the array may not grow, so an empty array has no slot to offer and answers -1. With 1
    // it grows and answers the index used.
    EXPECT_EQ(dense.addToFreeSlot(&a, 0), -1);
    EXPECT_EQ(dense.addToFreeSlot(&a, 1), 0);
    EXPECT_EQ(dense.addToFreeSlot(&b, 1), 1);
    EXPECT_TRUE(dense.containsPointer(&b));
    EXPECT_TRUE(dense.removePointer(&a, nullptr, false));
    EXPECT_FALSE(dense.containsPointer(&a));
    // The answer is true even for a pointer that was not stored, so it does not tell whether
    // something was removed.
    EXPECT_TRUE(dense.removePointer(&c, nullptr, false));
    PointerArrayManagerW slots;
    // Storing at index 3 leaves the slots before it free, and the next call takes slot 0 instead
    // of adding one at the end.
    slots.setPointer(&a, 3, false, true, 0);
    EXPECT_EQ(slots.addToFreeSlot(&b, 1), 0);
    EXPECT_TRUE(slots.containsPointer(&a));
}

TEST(PointerArrays, ACopyClonesWhatItsSourceOwnsAndSharesTheRest)
{
    StringArrayStoreW owned(15);
    owned.addStringEx2(u"/a.htm", SAS_PTR_TEXT, nullptr, 0);
    StringArrayStoreW copy(owned);
    ASSERT_EQ(copy.getCount(), 1u);
    // The copy holds an entry of its own at another address, so both stores can delete what they
    // own. The plain array below has no deleter, and its copy shares the same address.
    EXPECT_NE(copy.entry(0), owned.entry(0));
    EXPECT_EQ(std::u16string(copy.getString(0)), u"/a.htm");
    EXPECT_EQ(copy.maxEntries, 15);

    int a = 1;
    PointerArrayManagerW plain;
    plain.push(&a);
    PointerArrayManagerW shared(plain);
    EXPECT_EQ(shared.getPointer(0), &a);
    EXPECT_EQ(shared.getDeleter(), nullptr);
    EXPECT_EQ(shared.growthStep, 10);
}

}
