/*
 * Files messages into a MsgStoreW linked to a fake engine, then reads back what the store kept,
 * suppressed, counted and reordered. Messages go from MsgFields through makeMessage into
 * addMessage, while the engine's fields set the limits and output options, also when they change
 * after the link. Kept messages are read by one-based index in presentation order, suppressed ones
 * by zero-based index. The engine has to be linked before the first message, since a store without
 * one refuses it.
 */
#include "MsgStoreTestSupport.h"

#include "platform/Exception.h"

#include <string>
#include <vector>

namespace {

// Members are built in declaration order and destroyed in reverse, so the engine exists before the
// store that is linked to it and outlives it.
class MsgStoreWTest : public ::testing::Test {
protected:
    MsgStoreWTest() { store.setEngine(&engine); }

    // Hands the new message to the store and returns its answer, which is 1 for a suppressed
    // message too. A test has to look at the two counts to tell where the message went.
    int file(const MsgFields &fields) { return store.addMessage(makeMessage(&store, fields)); }

    // The kept messages' texts in presentation order.
    std::vector<std::string> keptTexts() const
    {
        std::vector<std::string> texts;
        for (unsigned i = 1; i <= store.getKeptCount(); ++i)
            texts.push_back(u8(store.getMessageByIndex(int(i))->getText()));
        return texts;
    }

    FakeMsgEngine engine;
    MsgStoreW store;
};

}

TEST_F(MsgStoreWTest, PresentsMessagesByLineColumnAndKind)
{
    file({MSGTYPE_COMMENT, -1, -1, u"comment 2", 201, 0, 2});
    file({MSGTYPE_MESSAGE, 5, 1, u"message on 5"});
    file({MSGTYPE_ERROR, 5, -1, u"error on 5 without column"});
    file({MSGTYPE_COMMENT, -1, -1, u"comment 1", 202, 0, 1});
    file({MSGTYPE_COMMENT, -1, -1, u"comment 3 ahead", 203, MSGSTATUS_COMMENT_FIRST, 3});
    file({MSGTYPE_ERROR, 5, 7, u"error at 5:7"});
    file({MSGTYPE_WARNING, 9, 2, u"warning at 9:2"});
    file({MSGTYPE_WARNING, 99, 1, u"warning put first", -1, MSGSTATUS_FIRST});
    file({MSGTYPE_TAGERROR, 2, 4, u"tag error at 2:4"});
    file({MSGTYPE_ERROR, 5, 3, u"error at 5:3"});
    EXPECT_EQ(keptTexts(), (std::vector<std::string>{"warning put first", "tag error at 2:4", "error at 5:3",
                                                     "error at 5:7", "error on 5 without column", "message on 5",
                                                     "warning at 9:2", "comment 3 ahead", "comment 1",
                                                     "comment 2"}));
    EXPECT_EQ(store.getErrorCount(), 4);
    EXPECT_EQ(store.getWarningCount(), 2);
    EXPECT_EQ(store.getCommentCount(), 3);
    EXPECT_EQ(store.getMessageCount(), 1);
}

TEST_F(MsgStoreWTest, ErrorLimitSuppressesButLetsTerminationAndExemptMessagesThrough)
{
    engine.maxErrors = 20;
    // Exactly the limit is still allowed: 20 errors fill it, and the flag goes up with the 21st.
    for (int i = 1; i <= 20; ++i)
        ASSERT_EQ(file({MSGTYPE_ERROR, i}), 1);
    EXPECT_FALSE(store.isErrorLimitReached());

    EXPECT_EQ(file({MSGTYPE_ERROR, 21, -1, u"the 21st"}), 1);
    EXPECT_TRUE(store.isErrorLimitReached());
    EXPECT_EQ(store.getSuppressedCount(), 1u);
    EXPECT_EQ(u8(store.getSuppressedMessage(0)->getText()), "the 21st");
    EXPECT_EQ(store.getErrorCount(), 20);

    // Past the limit four more errors get in: those with ids 50 and 90 and those flagged
    // MSGSTATUS_UNLIMITED or MSGSTATUS_KEEP. That makes 20 + 4 = 24, and the suppressed list does
    // not grow.
    file({MSGTYPE_ERROR, 22, -1, u"too many errors", 50});
    file({MSGTYPE_ERROR, 23, -1, u"too many warnings", 90});
    file({MSGTYPE_ERROR, 24, -1, u"exempt", -1, MSGSTATUS_UNLIMITED});
    file({MSGTYPE_ERROR, 25, -1, u"always kept", -1, MSGSTATUS_KEEP});
    EXPECT_EQ(store.getErrorCount(), 24);
    EXPECT_EQ(store.getSuppressedCount(), 1u);
    EXPECT_EQ(keptTexts().back(), "always kept");
    EXPECT_FALSE(store.isWarningLimitReached());
}

TEST_F(MsgStoreWTest, WarningLimitSetsItsOwnFlag)
{
    engine.maxWarnings = 1;
    // Warnings and tag warnings share one limit. The first fills it, the tag warning is suppressed
    // and raises the flag, and the exempt one is kept all the same.
    file({MSGTYPE_WARNING, 1});
    file({MSGTYPE_TAGWARNING, 2});
    file({MSGTYPE_WARNING, 3, -1, u"exempt", -1, MSGSTATUS_UNLIMITED});
    EXPECT_TRUE(store.isWarningLimitReached());
    EXPECT_FALSE(store.isErrorLimitReached());
    EXPECT_EQ(store.getWarningCount(), 2);
    EXPECT_EQ(store.getSuppressedCount(), 1u);
}

TEST_F(MsgStoreWTest, OutputOptionsHideKindsAndAlwaysKeepOnlyLiftsCommentsAndMessages)
{
    // Each row clears output bits and says whether the message survives. MSGSTATUS_KEEP rescues a
    // comment or a message but not a warning or an error, and comment 223 gets through without it.
    // The last row clears the whole mask, and kind 7 is still kept.
    struct Case {
        const char *what;
        uint32_t hiddenBit;
        MsgFields fields;
        bool kept;
    } cases[] = {
        {"warning", 0x8, {MSGTYPE_WARNING, 1}, false},
        {"warning, always kept", 0x8, {MSGTYPE_WARNING, 1, -1, u"w", -1, MSGSTATUS_KEEP}, false},
        {"tag warning, always kept", 0x8, {MSGTYPE_TAGWARNING, 1, -1, u"w", -1, MSGSTATUS_KEEP}, false},
        {"error, always kept", 0x1000000, {MSGTYPE_ERROR, 1, -1, u"e", -1, MSGSTATUS_KEEP}, false},
        {"comment", 0x2, {MSGTYPE_COMMENT, -1, -1, u"c", 210}, false},
        {"comment 223", 0x2, {MSGTYPE_COMMENT, -1, -1, u"c", 223}, true},
        {"comment, always kept", 0x2, {MSGTYPE_COMMENT, -1, -1, u"c", 210, MSGSTATUS_KEEP}, true},
        {"message", 0x400, {MSGTYPE_MESSAGE, 1}, false},
        {"message, always kept", 0x400, {MSGTYPE_MESSAGE, 1, -1, u"m", -1, MSGSTATUS_KEEP}, true},
        {"another kind", FakeMsgEngine::kShowAll, {7, 1}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MsgStoreW fresh;
        FakeMsgEngine hiding;
        hiding.outputFlags = FakeMsgEngine::kShowAll & ~c.hiddenBit;
        fresh.setEngine(&hiding);
        EXPECT_EQ(fresh.addMessage(makeMessage(&fresh, c.fields)), 1);
        EXPECT_EQ(fresh.getKeptCount(), c.kept ? 1u : 0u);
        EXPECT_EQ(fresh.getSuppressedCount(), c.kept ? 0u : 1u);
    }
    // A kind without class is kept and counted nowhere.
    file({7, 1});
    EXPECT_EQ(store.getErrorCount() + store.getWarningCount() + store.getCommentCount() + store.getMessageCount(), 0);
    // -2 marks a kept message whose kind has no class; a missing index would give -1.
    EXPECT_EQ(store.getMessageClassByIndex(1), -2);
}

TEST_F(MsgStoreWTest, WarningsBecomeErrorsWhenTheOptionAsks)
{
    // With this bit set the kind itself changes: a tag warning becomes a tag error and a plain
    // warning an error. Counts, first error line and heading then follow the new kind.
    engine.validatorFlags250 = 0x1;
    file({MSGTYPE_TAGWARNING, 4, 2, u"tag warning"});
    file({MSGTYPE_WARNING, 5, 2, u"warning"});
    EXPECT_EQ(store.getErrorCount(), 2);
    EXPECT_EQ(store.getWarningCount(), 0);
    EXPECT_EQ(store.getMessageByIndex(1)->getType(), MSGTYPE_TAGERROR);
    EXPECT_EQ(store.getMessageByIndex(2)->getType(), MSGTYPE_ERROR);
    EXPECT_EQ(store.getFirstErrorLine(), 4);
    FileStoreW lines;
    ASSERT_TRUE(store.getMessageByIndex(1)->formatText(&lines, MSGFORM_TEXT, 80, false));
    EXPECT_EQ(linesOf(lines)[1], "[ZEL] Error number 1 for the tag beginning in line 4:2:");
}

TEST_F(MsgStoreWTest, FirstLinesCountOnlyRealLines)
{
    file({MSGTYPE_ERROR, -1});
    file({MSGTYPE_WARNING, 0});
    EXPECT_EQ(store.getFirstErrorLine(), 0);
    EXPECT_EQ(store.getFirstWarningLine(), 0);
    file({MSGTYPE_ERROR, 7});
    file({MSGTYPE_ERROR, 3});
    file({MSGTYPE_ERROR, 9});
    file({MSGTYPE_TAGWARNING, 12});
    file({MSGTYPE_WARNING, -1});
    EXPECT_EQ(store.getFirstErrorLine(), 3);
    EXPECT_EQ(store.getFirstWarningLine(), 12);
    // A suppressed error names no line.
    engine.outputFlags &= ~0x1000000u;
    file({MSGTYPE_ERROR, 1});
    EXPECT_EQ(store.getFirstErrorLine(), 3);
}

TEST_F(MsgStoreWTest, RefusedMessageIsDestroyedAndLeavesNoTrace)
{
    // The leak checker of the sanitizer build fails this test when a refused
    // message is left to nobody.
    MsgStoreW unlinked;
    // No engine is linked here, so addMessage answers 0. The caller has given the message up even
    // so and must not use or delete it.
    EXPECT_EQ(unlinked.addMessage(makeMessage(&unlinked, {MSGTYPE_ERROR, 3})), 0);
    EXPECT_EQ(unlinked.getKeptCount() + unlinked.getSuppressedCount(), 0u);
    EXPECT_EQ(unlinked.getErrorCount(), 0);
    EXPECT_EQ(store.addMessage(nullptr), 0);
}

TEST_F(MsgStoreWTest, MessagesWithoutOwnerBelongToTheStoreThatFilesThem)
{
    SingleMsgStoreW *m = makeMessage(nullptr, {MSGTYPE_ERROR, 2});
    file({MSGTYPE_ERROR, 1});
    ASSERT_EQ(store.addMessage(m), 1);
    EXPECT_EQ(m->getOwner(), &store);
}

TEST_F(MsgStoreWTest, AnswersPerMessageQueriesByOneBasedIndex)
{
    // The comment is filed second but comes out at index 3, behind the error and the warning. The
    // bracketed numbers at the start of a text become its flags.
    file({MSGTYPE_ERROR, 3, 4, u"[12] [3] Validator error.", 77});
    file({MSGTYPE_COMMENT, -1, -1, u"Help comment.", 210});
    file({MSGTYPE_WARNING, 5, -1, u"[8] Configuration warning."});
    store.getMessageByIndex(1)->addCategoryBits(0x2);

    // Indexes 0 and 4 lie just outside the three messages and answer -1 throughout. An existing
    // message gives -1 for a flag or id it lacks, but 0 for a category without bits.
    struct Case {
        int index, messageClass, flag, flag2, category, id;
    } cases[] = {
        {0, -1, -1, -1, -1, -1},
        {1, MSGCLASS_ERROR, 12, 3, 2, 77},
        {2, MSGCLASS_WARNING, 8, -1, 0, -1},
        {3, MSGCLASS_COMMENT, -1, -1, 0, 210},
        {4, -1, -1, -1, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(store.getMessageClassByIndex(c.index), c.messageClass);
        EXPECT_EQ(store.getMessageFlagByIndex(c.index), c.flag);
        EXPECT_EQ(store.getMessageFlag2ByIndex(c.index), c.flag2);
        EXPECT_EQ(store.getMessageOptionsByIndex(c.index), c.category);
        EXPECT_EQ(store.getMessageIdByIndex(c.index), c.id);
    }
    // The bracket prefix counts: "[8] Configuration warning." has 26 characters, one more than the
    // validator error.
    EXPECT_EQ(store.getMaxMessageLength(), 26);
}

TEST_F(MsgStoreWTest, SetMessageLineMovesLineAndSecondLineOrRaises)
{
    file({MSGTYPE_ERROR, 3, 4});
    store.SetMessageLine(1, 40);
    EXPECT_EQ(store.getMessageByIndex(1)->getLocation().line, 40);
    EXPECT_EQ(store.getMessageByIndex(1)->getLocation().secondLine, 40);
    store.SetMessageLine(1, -1);
    EXPECT_EQ(store.getMessageByIndex(1)->getLocation().line, -1);
    store.SetMessageLine(1, -2);
    EXPECT_EQ(store.getMessageByIndex(1)->getLocation().line, -1);
    try {
        store.SetMessageLine(2, 1);
        ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(utf16ToUtf8(e.message()), "MsgStoreW::SetMessageLine(): msgptr is NULL");
    }
}

TEST_F(MsgStoreWTest, FindsKeptCommentsAndRepeatedWarningsOnlyWhenAsked)
{
    file({MSGTYPE_COMMENT, -1, -1, u"c", 210});
    SingleMsgStoreW *warning = makeMessage(&store, {MSGTYPE_WARNING, 2, -1, u"w", 100});
    warning->setExtraText(u"href");
    store.addMessage(warning);
    file({MSGTYPE_WARNING, 3, -1, u"w", 101});

    // The last argument switches the search on: with 0 the answer is false even for a message that
    // is there.
    EXPECT_TRUE(store.hasComment(210, 1));
    EXPECT_FALSE(store.hasComment(210, 0));
    EXPECT_FALSE(store.hasComment(211, 1));
    EXPECT_TRUE(store.hasWarningWithText(100, u"href", 1));
    EXPECT_FALSE(store.hasWarningWithText(100, u"HREF", 1));
    EXPECT_FALSE(store.hasWarningWithText(100, u"href", 0));
    // A warning without extra text matches the empty text.
    EXPECT_TRUE(store.hasWarningWithText(101, u"", 1));
    EXPECT_TRUE(store.hasWarningWithText(101, nullptr, 1));
    // A suppressed warning is not found.
    engine.outputFlags &= ~0x8u;
    file({MSGTYPE_WARNING, 4, -1, u"w", 102});
    EXPECT_FALSE(store.hasWarningWithText(102, u"", 1));
}

TEST_F(MsgStoreWTest, ClearEmptiesTheStoreButKeepsItsEngine)
{
    engine.maxErrors = 1;
    file({MSGTYPE_ERROR, 2});
    file({MSGTYPE_ERROR, 3});
    store.setOutputCursor(1);
    store.clear();
    EXPECT_EQ(store.getKeptCount() + store.getSuppressedCount(), 0u);
    EXPECT_EQ(store.getErrorCount(), 0);
    EXPECT_FALSE(store.isErrorLimitReached());
    EXPECT_EQ(store.getFirstErrorLine(), 0);
    EXPECT_EQ(store.getOutputCursor(), -1);
    // An unlinked store would answer 0, so the engine is still there. Its limit is still 1, so the
    // error is kept because the count went back to 0.
    EXPECT_EQ(file({MSGTYPE_ERROR, 4}), 1);
    EXPECT_EQ(store.getKeptCount(), 1u);
}
