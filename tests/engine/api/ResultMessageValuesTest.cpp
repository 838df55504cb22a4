// A result's messages as the integer and string exports read them, from a
// message store filled the way a run fills it.
#include "engine/model/MsgStoreEngineLink.h"
#include "engine/model/MsgStoreW.h"

#include "ResultFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Shows every kind, without limits.
class ShowEverything : public MsgStoreEngineLink {
public:
    // Says yes for every bit of the output flags and no for any other identifier.
    bool optionFlag(int id, uint32_t) override { return id == MsgStoreW::kOutputFlags; }
    int optionInteger(int) override { return 100; }
};

// Puts a message store into the result that ResultFixture made, so that a test files messages
// directly and reads them back through the exports.
class ResultMessageValues : public ResultFixture {
protected:
    void SetUp() override
    {
        ResultFixture::SetUp();
        // The result owns the store, and `store` is just a shortcut to it, valid as long as the
        // result keeps it.
        result->messages.reset(new MsgStoreW);
        store = result->messages.get();
        // `engine` is a member of the fixture, so it still exists when TearDown frees the handle.
        store->setEngine(&engine);
    }

    // Files one message as a run would and returns it, so that a test can go on changing it. The
    // status bits are set before the message is added.
    SingleMsgStoreW *file(int type, int id, int line, int charLocation, const char16_t *text, int status = 0)
    {
        auto *m = new SingleMsgStoreW(store);
        SpecificLocationW where;
        where.line = line;
        where.charLocation = charLocation;
        where.markedLength = 3;
        // Numbers start at 1 and follow the order of filing: with two messages kept, the next one
        // gets 3.
        m->setFromText(&where, int(store->getKeptCount()) + 1, id, type, text);
        m->addStatusBits(status);
        EXPECT_EQ(store->addMessage(m), 1);
        return m;
    }

    ShowEverything engine;
    MsgStoreW *store = nullptr;
};

}

TEST_F(ResultMessageValues, EachMessageAnswersItsFieldsInPresentationOrder)
{
    // Filed as comment, warning, error, message, but expected back as error, message, warning,
    // comment. The `number` column keeps the filing order, so it reads 3, 4, 2, 1 down the rows.
    file(MSGTYPE_COMMENT, 226, -1, -1, u"a comment");
    // The two bracketed numbers come back as the flag and the second flag, 12 and 3, while the
    // text keeps its brackets. The keep status makes `unmarked` 0 for this message alone.
    file(MSGTYPE_WARNING, 112, 9, 4, u"[12] [3] a warning", MSGSTATUS_KEEP);
    SingleMsgStoreW *error = file(MSGTYPE_ERROR, 90, 5, 7, u"an error");
    // Changed after filing, so the exports have to read the message itself and not values noted
    // when it was added.
    error->addCategoryBits(1);
    error->setSecondText(u"second");
    file(MSGTYPE_MESSAGE, -1, 5, 2, u"a message");

    struct Row {
        int type, line, charLocation, number, flag, secondFlag, category, unmarked, id;
        const char16_t *text;
    };
    const Row rows[] = {
        {1, 5, 7, 3, -1, -1, 1, 1, 90, u"an error"},
        {4, 5, 2, 4, -1, -1, 0, 1, -1, u"a message"},
        {2, 9, 4, 2, 12, 3, 0, 0, 112, u"[12] [3] a warning"},
        {3, -1, -1, 1, -1, -1, 0, 1, 226, u"a comment"},
    };
    // Messages are indexed from 1 and the rows from 0.
    for (int n = 1; n <= 4; ++n) {
        const Row &r = rows[n - 1];
        EXPECT_EQ(get2(15000, n), r.type) << n;
        EXPECT_EQ(get2(15001, n), r.line) << n;
        EXPECT_EQ(get2(15002, n), r.charLocation) << n;
        // The markedLength that file() gives to every message.
        EXPECT_EQ(get2(15003, n), 3) << n;
        EXPECT_EQ(get2(15004, n), r.number) << n;
        EXPECT_EQ(get2(15005, n), r.flag) << n;
        EXPECT_EQ(get2(15014, n), r.secondFlag) << n;
        EXPECT_EQ(get2(15013, n), r.category) << n;
        EXPECT_EQ(get2(15017, n), r.unmarked) << n;
        EXPECT_EQ(get2(15018, n), r.id) << n;
        EXPECT_EQ(textOf(ZELGetString2W(handle, 12001, n)), r.text) << n;
    }
    EXPECT_EQ(textOf(ZELGetString2W(handle, 12006, 1)), u"second");
    EXPECT_EQ(ZELGetString2W(handle, 12006, 2), nullptr);
    // get2 also expects the call to succeed, so an index past either end, here 5 and 0, is no
    // error: integers answer -1 and texts null.
    EXPECT_EQ(get2(15018, 5), -1);
    EXPECT_EQ(get2(15000, 0), -1);
    EXPECT_EQ(ZELGetString2W(handle, 12001, 5), nullptr);

    struct Count {
        int id, value;
    };
    // 6003 counts all four messages filed.
    for (Count c : {Count{6000, 1}, Count{6001, 1}, Count{6003, 4}, Count{6007, 1}, Count{6008, 1}})
        EXPECT_EQ(ZELGetIntegerEZ(handle, c.id), c.value) << c.id;
    EXPECT_EQ(ZELGetFlag(handle, 3001, 1), 1) << "errors or warnings were found";
}

TEST_F(ResultMessageValues, MessageLinesCanBeMovedButAMissingMessageIsACodeNotAnException)
{
    file(MSGTYPE_ERROR, 60, 5, 1, u"one");
    EXPECT_EQ(ZELSetInteger2(handle, 15001, 1, 8), 0);
    EXPECT_EQ(get2(15001, 1), 8);
    // -1 is accepted as "no line", so -2 is the first value refused. The call still answers 0, and
    // only reading the line back shows that nothing changed.
    EXPECT_EQ(ZELSetInteger2(handle, 15001, 1, -2), 0);
    EXPECT_EQ(get2(15001, 1), 8) << "a line below -1 changes nothing";

    // Capturing starts after the successful calls, so the report holds just what the two bad
    // indexes print. One message is filed, so both 2 and 0 are out of range.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ZELSetInteger2(handle, 15001, 2, 8), -5);
    EXPECT_EQ(ZELSetInteger2(handle, 15001, 0, 8), -5);
    std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("bad index for ZELRESULTMSGLINE"), std::string::npos) << report;
    // The missing message has to be turned into -5 and the ordinary bad-index text, without an
    // exception being reported on the way.
    EXPECT_EQ(report.find("exception"), std::string::npos) << report;
}
