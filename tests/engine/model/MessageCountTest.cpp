// What a store counts of each class of its kept messages, without one too.
#include "engine/model/MsgStoreEngineLink.h"
#include "engine/model/MsgStoreW.h"

#include <gtest/gtest.h>

namespace {

// Shows every kind and holds one error back.
class OneErrorEngine : public MsgStoreEngineLink {
public:
    bool optionFlag(int id, uint32_t) override { return id == MsgStoreW::kOutputFlags; }
    // The error limit is 1, while every other limit is 100 and so out of reach for this test.
    int optionInteger(int id) override { return id == MsgStoreW::kMaxErrors ? 1 : 100; }
};

void file(MsgStoreW &store, int type)
{
    auto *m = new SingleMsgStoreW(&store);
    m->setFromText(nullptr, 1, -1, type, u"text");
    store.addMessage(m);
}

}

TEST(MessageCount, CountsTheKeptMessagesOfEachClass)
{
    EXPECT_EQ(countMessages(nullptr, 1), 0);
    OneErrorEngine engine;
    MsgStoreW store;
    store.setEngine(&engine);
    // Two messages of each class are filed, except for a single comment. The second error exceeds
    // the limit, so class 1 counts 1 and not 2, while warnings count 2, comments 1 and plain
    // messages 2. The numbers 0 and 5 name no class and count 0.
    for (int type : {MSGTYPE_ERROR, MSGTYPE_TAGERROR, MSGTYPE_WARNING, MSGTYPE_TAGWARNING, MSGTYPE_COMMENT,
                     MSGTYPE_MESSAGE, MSGTYPE_MESSAGE})
        file(store, type);
    EXPECT_EQ(countMessages(&store, 1), 1);
    EXPECT_EQ(countMessages(&store, 2), 2);
    EXPECT_EQ(countMessages(&store, 3), 1);
    EXPECT_EQ(countMessages(&store, 4), 2);
    EXPECT_EQ(countMessages(&store, 0), 0);
    EXPECT_EQ(countMessages(&store, 5), 0);
}
