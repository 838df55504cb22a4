/*
 * Runs small programs through an interpreter tied to a fake engine and checks what their message
 * and category calls leave behind. A program passes from the run helper to the interpreter, which
 * files messages in the engine's message store, raises boxes through the dialog service, or
 * switches categories in the configuration store. The tests then read back the stores, the
 * recorded dialogs, the program's variables and the last error. The engine owns the stores and the
 * options that decide what is shown, so a test sets options before the run they are meant to
 * affect.
 */
#include "InterpreterTestSupport.h"
#include "ValuesTestSupport.h"

#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/ConfigurationPrograms.h"
#include "engine/interpreter/ProgramTrial.h"
#include "engine/model/MsgStoreEngineLink.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/TagDisArrayW.h"
#include "engine/model/TagDisClassW.h"
#include "platform/DialogService.h"

#include <cstdlib>

namespace {

// Output options and limits of a message store: everything shown, or as set.
class StoreOptions : public MsgStoreEngineLink {
public:
    // One set bit of the mask is enough, and an id other than kOutputFlags reads as off.
    bool optionFlag(int id, uint32_t mask) override { return id == MsgStoreW::kOutputFlags && (output & mask); }
    // The id is ignored, so one value sets all integer limits at once; a test that puts 0 here
    // makes each of them 0.
    int optionInteger(int) override { return limit; }

    uint32_t output = 0x1000000 | 0x8 | 0x2 | 0x400;
    int limit = 100;
};

// An engine with a result and a configuration store of categories 3 to 7.
class MessageEngine : public FakeEngine {
public:
    // The stores get pointers to sibling members, so the declaration order matters: storeErrors
    // stands before categories and options before store, which makes each pointer's target live
    // longer than its user.
    MessageEngine() : categories(&storeErrors, std::make_unique<ConfigurationPrograms>(nullptr))
    {
        store.setEngine(&options);
        SpecificLocationW at;
        at.line = 8;
        at.secondLine = 8;
        at.charLocation = 3;
        const char16_t *words = u"  some text ";
        // The end pointer is the last character, not one past it: the text has 12 characters, so
        // its end is words + 11, and the one-letter tag name below passes the same pointer twice.
        text.addLocationRange(words, words + 11, at);
        // The current tag "p", its name at line 3, column 5.
        at.line = 3;
        at.secondLine = 3;
        at.charLocation = 5;
        const char16_t *name = u"p";
        tags.record(0)->addLocationRange(name, name, at);
        for (int n = 3; n <= 7; ++n) {
            TagTemplateW category;
            // Adding n to '0' gives a digit only up to 9. The string must stay alive until
            // AddRecord has been called, because category.name points into it.
            std::u16string name = u"category" + std::u16string(1, char16_t(u'0' + n));
            category.name = name.c_str();
            category.number = n;
            category.type = 0;
            categories.AddRecord(CFG_TABLE_CATEGORIES, category);
        }
    }

    MsgStoreW *messageStore() override { return &store; }
    // An arbitrary value that the box test looks for as the parent window of a dialog.
    intptr_t ownerWindow() const override { return 4242; }
    InterpreterConfiguration *configurationStore() override { return &categories; }
    TagDisArrayW *tagDissection() override { return &tags; }
    const StrStoreExW *currentText() const override { return &text; }

    StrStoreExW text;
    TagDisArrayW tags;
    StoreOptions options;
    MsgStoreW store;
    ErrorStoreW storeErrors;
    CfgStoreW categories;
};

// A plain copy of one stored message, so a test can compare its fields after later runs have
// changed the store.
struct Kept {
    int type;
    int id;
    int sequence;
    int line;
    int column;
    int category;
    int status;
    std::string text;
};

// The engine is declared before the interpreter that is attached to it, so it is destroyed after
// it. Messages, variables and category states carry over from one run to the next within the same
// object.
class MessageRun {
public:
    MessageRun() { in.interpreter.attachEngine(&engine); }

    bool run(const char16_t *program, unsigned type = PROGRAM_DOCUMENT_START) { return in.run(program, type); }

    // Copies the messages in the store's own order, which need not be the order of filing. The
    // store counts from 1, hence the loop up to and including the count.
    std::vector<Kept> kept()
    {
        std::vector<Kept> out;
        for (unsigned i = 1; i <= engine.store.getKeptCount(); ++i) {
            const SingleMsgStoreW &m = *engine.store.getMessageByIndex(int(i));
            out.push_back({m.getType(), m.getId(), m.getSequenceNumber(), m.getLocation().line,
                           m.getLocation().charLocation, m.getCategoryBits(), m.getStatusBits(), u8(m.getText())});
        }
        return out;
    }

    // The kept message with this text; equal places keep no fixed order.
    Kept find(const std::string &text)
    {
        for (const Kept &k : kept())
            if (k.text == text)
                return k;
        // The failure does not end the test: the caller goes on with a zeroed record, so its own
        // checks may fail after this one.
        ADD_FAILURE() << "no message \"" << text << "\"";
        return {};
    }

    MessageEngine engine;
    Interp in;
};

TEST(InterpreterMessages, MessageFilesByKindWithItsNumberAndPlace)
{
    MessageRun r;
    // A first argument of 0 turns the call off: it returns 0 and nothing reaches the store.
    EXPECT_TRUE(r.run(u"#a = Message(0, $MSG_ERROR, 'hidden');"));
    EXPECT_EQ(r.in.intVar(u"a"), 0);
    EXPECT_EQ(r.engine.store.getKeptCount(), 0u);

    ASSERT_TRUE(r.run(u"Message(1, MSG_ERROR, 'first'); #b = Message(1, $MSG_ERROR, 'x');", PROGRAM_TAG_NAME));
    EXPECT_EQ(r.in.intVar(u"b"), 1);
    ASSERT_EQ(r.kept().size(), 2u);
    Kept x = r.find("x");
    EXPECT_EQ(x.type, MSGTYPE_ERROR);
    EXPECT_EQ(x.sequence, 2);
    EXPECT_EQ(x.id, -1);
    EXPECT_EQ(x.line, 3);
    EXPECT_EQ(x.column, 5);
}

TEST(InterpreterMessages, DefaultPlacesFollowTheProgramType)
{
    // The expected lines tell the sources apart: 8 comes from the current text, 3 from the current
    // tag, 4 from the location passed in the call, and -1 means no place.
    struct Case {
        const char16_t *program;
        unsigned type;
        int messageType;
        int line;
    } cases[] = {
        {u"Message(1, MSG_WARNING, 'w');", PROGRAM_END_OF_DOCUMENT, MSGTYPE_WARNING, -1},
        {u"Message(1, MSG_MESSAGE, 'm');", PROGRAM_TEXT, MSGTYPE_MESSAGE, 8},
        {u"Message(1, MSG_WARNING, 'w');", PROGRAM_ATTRIBUTE_VALUE, MSGTYPE_WARNING, 3},
        {u"Message(1, MSG_COMMENT, 'c');", PROGRAM_TAG_NAME, MSGTYPE_COMMENT, -1},
        {u"Message(1, MSG_COMMENT, 'c', getLocation(6, 4));", PROGRAM_TAG_NAME, MSGTYPE_COMMENT, -1},
        {u"Message(1, MSG_ERROR, 'e', getLocation(6, 4));", PROGRAM_TAG_NAME, MSGTYPE_ERROR, 4},
    };
    for (const Case &c : cases) {
        // A new engine for each case, so that the store holds just the one message of that case.
        MessageRun r;
        ASSERT_TRUE(r.run(c.program, c.type)) << r.in.errorText();
        std::vector<Kept> kept = r.kept();
        ASSERT_EQ(kept.size(), 1u) << u8(c.program);
        EXPECT_EQ(kept[0].type, c.messageType) << u8(c.program);
        EXPECT_EQ(kept[0].line, c.line) << u8(c.program);
        if (c.messageType == MSGTYPE_COMMENT) {
            EXPECT_EQ(kept[0].id, 226);
        }
    }
    // A comment is placed nowhere, whatever place it is given.
    MessageRun r;
    SpecificLocationW at;
    at.line = 4;
    at.charLocation = 2;
    // Calls the interpreter directly with a ready location, so the result does not depend on how a
    // program's arguments are read. Both calls get the same place and differ only in kind and
    // text.
    EXPECT_EQ(r.in.interpreter.addMessage(r.in.errors, 1, 7, MSG_COMMENT, nullptr, StrStoreW(u"c"), &at), 1);
    EXPECT_EQ(r.in.interpreter.addMessage(r.in.errors, 1, 7, MSG_ERROR, nullptr, StrStoreW(u"e"), &at), 1);
    EXPECT_EQ(r.find("c").line, -1);
    EXPECT_EQ(r.find("c").id, 226);
    EXPECT_EQ(r.find("e").line, 4);
    EXPECT_EQ(r.find("e").id, -1);
}

TEST(InterpreterMessages, BoxesAreShownThroughTheDialogServiceAndFileNothing)
{
    MessageRun r;
    ScriptedDialogService dialogs;
    // Declared after the dialogs it refers to, so it goes out of scope before they do.
    ScopedDialogService scope(&dialogs);
    ASSERT_TRUE(r.run(u"#a = Message(1, 17, 'Look');"));
    EXPECT_EQ(r.in.intVar(u"a"), 1);
    EXPECT_EQ(r.engine.store.getKeptCount(), 0u);
    ASSERT_EQ(dialogs.count(), 1u);
    DialogRequest box = dialogs.requests()[0];
    EXPECT_EQ(box.title, u"ZEL Tagwarden: Information");
    EXPECT_EQ(box.text, u"Look");
    EXPECT_EQ(box.parentWindow, 4242);
    EXPECT_EQ(box.icon, DialogRequest::Icon::Information);

    // One answer is queued for two questions: the first box uses it up and gives 1, the second
    // finds none left.
    dialogs.pushButton(IDYES);
    ASSERT_TRUE(r.run(u"#y = Message(1, MSGBOX_YESNOQUESTION, 'Go on?'); #n = Message(1, 128, 'Again?');"));
    EXPECT_EQ(r.in.intVar(u"y"), 1);
    // Nobody to answer: No.
    EXPECT_EQ(r.in.intVar(u"n"), 0);
    // Index 0 is still the 'Look' box of the first run, so 'Go on?' is at 1.
    EXPECT_EQ(dialogs.requests()[1].title, u"ZEL Tagwarden: Question");

    // A box takes no location.
    EXPECT_FALSE(r.run(u"Message(1, MSGBOX_ERROR, 'x', 3);"));
    EXPECT_EQ(r.in.errorNumber(), 98012903);
}

TEST(InterpreterMessages, AKindWithoutAKnownBitStopsTheProgram)
{
    MessageRun r;
    // The second statement shows that the error ends the whole program and not just the call: b
    // stays undefined.
    EXPECT_FALSE(r.run(u"Message(1, 0, 'x'); #b = 1;"));
    EXPECT_EQ(r.in.errorNumber(), 98081404);
    EXPECT_EQ(r.in.errorText(), "invalid message type for Message()/MessageEx()");
    EXPECT_FALSE(r.in.defined(u"b"));
    EXPECT_EQ(r.engine.store.getKeptCount(), 0u);
}

TEST(InterpreterMessages, MessageExReadsItsOptionalArgumentsByItsFlags)
{
    MessageRun r;
    // The flags decide how the arguments are read. 5 is 1 + 4, and the 4 announces an id before
    // the kind; 9 is 1 + 8, and the 8 leaves out the extra text; 8193 is 1 + 8192, with neither,
    // so 'x' is the extra text and the message follows it.
    ASSERT_TRUE(r.run(u"MessageEx(5, 2002071604, MSG_WARNING, 'extra', 'with id');"
                      u"#e = MessageEx(9, MSG_ERROR, 'no extra');"
                      u"MessageEx(8193, MSG_COMMENT, 'x', '[12] first comment');"));
    ASSERT_EQ(r.kept().size(), 3u);
    Kept withId = r.find("with id");
    EXPECT_EQ(withId.type, MSGTYPE_WARNING);
    EXPECT_EQ(withId.id, -1);
    // The 0x4 of the id is the syntax's, not the status bit's.
    EXPECT_EQ(withId.status, 0);
    EXPECT_EQ(r.find("no extra").type, MSGTYPE_ERROR);
    EXPECT_EQ(r.in.intVar(u"e"), 1);
    EXPECT_EQ(r.find("[12] first comment").status, MSGSTATUS_COMMENT_FIRST);
    // The 12 is the number in brackets at the start of the text, which also stays in the text. The
    // comment is the third message, and the index counts from 1.
    EXPECT_EQ(r.engine.store.getMessageFlagByIndex(3), 12);

    // Without the 8 the only string is taken as the extra text, so the message text is missing and
    // the call is an error.
    EXPECT_FALSE(r.run(u"MessageEx(1, MSG_ERROR, 'lacks its text');"));
    EXPECT_EQ(r.in.errorNumber(), 98081402);
}

TEST(InterpreterMessages, FlagsSetCategoryAndStatusBits)
{
    MessageRun r;
    r.engine.options.output = 0x1000000;
    r.engine.options.limit = 0;
    // Kept although the output options hide messages and the limits are 0;
    // a hidden error or warning stays hidden.
    // 1035 = show, keep, no extra, CSS; 17929 = show, keep, no extra, first, category 8.
    ASSERT_TRUE(r.run(u"MessageEx(1035, MSG_MESSAGE, 'css'); MessageEx(17929, MSG_ERROR, 'first');"));
    std::vector<Kept> kept = r.kept();
    ASSERT_EQ(kept.size(), 2u);
    // Filed second but listed first: the status bit MSGSTATUS_FIRST moves the message ahead of
    // 'css'.
    EXPECT_EQ(kept[0].text, "first");
    EXPECT_EQ(kept[0].status, MSGSTATUS_KEEP | MSGSTATUS_FIRST);
    EXPECT_EQ(kept[0].category, 8);
    EXPECT_EQ(kept[1].category, 1);
    // Without 0x400 the hidden kind stays hidden.
    ASSERT_TRUE(r.run(u"#a = MessageEx(9, MSG_MESSAGE, 'hidden');"));
    // A hidden message still returns 1. It is counted as suppressed, while the kept count stays at
    // 2.
    EXPECT_EQ(r.in.intVar(u"a"), 1);
    EXPECT_EQ(r.engine.store.getKeptCount(), 2u);
    EXPECT_EQ(r.engine.store.getSuppressedCount(), 1u);
    // With no output bit set warnings are hidden too, and here the 0x400 in 1033 (1024 + 8 + 1)
    // does not keep the message.
    r.engine.options.output = 0;
    ASSERT_TRUE(r.run(u"MessageEx(1033, MSG_WARNING, 'hidden warning');"));
    EXPECT_EQ(r.engine.store.getSuppressedCount(), 2u);
}

TEST(InterpreterMessages, GatesFollowTheOptionsOfTheEnginesHandle)
{
    // The option words of a new configuration behind the engine's handle.
    const int handle = 3;
    FakeHandleValues values;
    values.handles.insert(handle);
    values.words[{handle, 1021}] = 0x3fef8000;
    values.words[{handle, 1035}] = 0xffff;
    MessageRun r;
    r.engine.handle = handle;
    // The constructor of MessageRun attached the engine before its handle was set to 3, so it is
    // attached again, and only then are the option values supplied.
    r.in.interpreter.attachEngine(&r.engine);
    r.in.interpreter.setHandleValues(&values);

    // 41 = show, no extra, gate 0x20 (1021 bit 0x800000).
    values.setFlag(handle, 1021, 0x800000, 0);
    ASSERT_TRUE(r.run(u"#a = MessageEx(41, MSG_WARNING, 'gated');"));
    EXPECT_EQ(r.in.intVar(u"a"), 0);
    // A closed gate differs from a hidden message: the call returns 0 and the store counts it
    // neither as kept nor as suppressed.
    EXPECT_EQ(r.engine.store.getKeptCount() + r.engine.store.getSuppressedCount(), 0u);

    values.setFlag(handle, 1021, 0x800000, 1);
    ASSERT_TRUE(r.run(u"#a = MessageEx(41, MSG_WARNING, 'gated');"));
    EXPECT_EQ(r.in.intVar(u"a"), 1);
    ASSERT_EQ(r.kept().size(), 1u);
    EXPECT_EQ(r.kept()[0].category, 2);

    // Every gate set must be open: 65577 adds the gate on 1035 bit 4.
    values.setFlag(handle, 1035, 0x4, 0);
    // 65577 is 41 + 65536. The gate of 41 is still open from the step before, so the 0 comes from
    // the second gate alone.
    ASSERT_TRUE(r.run(u"#a = MessageEx(65577, MSG_WARNING, 'gated twice');"));
    EXPECT_EQ(r.in.intVar(u"a"), 0);

    // An interpreter without options has every gate closed.
    Interp alone;
    ScriptedDialogService dialogs;
    ScopedDialogService scope(&dialogs);
    // A box is used because this interpreter has no engine to file in; the dialog count shows that
    // the gate is checked before anything is shown.
    ASSERT_TRUE(alone.run(u"#a = MessageEx(41, MSGBOX_INFORMATION, 'gated box');"));
    EXPECT_EQ(alone.intVar(u"a"), 0);
    EXPECT_EQ(dialogs.count(), 0u);
}

TEST(InterpreterMessages, CategoriesAreSwitchedInTheEnginesStore)
{
    MessageRun r;
    CfgStoreW &store = r.engine.categories;
    ASSERT_TRUE(r.run(u"activateCategories(1, 3, 5, 7); #a = isCatActive(5); #b = isCatActive(4);"));
    EXPECT_TRUE(store.IsCategoryActive(3) && store.IsCategoryActive(5) && store.IsCategoryActive(7));
    EXPECT_EQ(r.in.intVar(u"a"), 1);
    EXPECT_EQ(r.in.intVar(u"b"), 0);
    // Starting from 3, 5 and 7, an empty list changes nothing, 5 goes off, 4 comes on and the
    // unknown 900 is ignored, which leaves 3, 4 and 7. Asking about unknown numbers gives 0 and no
    // error.
    ASSERT_TRUE(r.run(u"activateCategories(1); activateCategory(5, 0); activateCategory(4, 1); activateCategory(900, 1);"
                      u"#c = isCatActive(5000) + isCatActive(-1);"));
    EXPECT_EQ(store.GetActiveCategories().getCount(), 3u);
    EXPECT_FALSE(store.IsCategoryActive(5));
    EXPECT_TRUE(store.IsCategoryActive(4));
    EXPECT_EQ(r.in.intVar(u"c"), 0);
    // The number -1 stands for all categories, so one call empties the active set.
    ASSERT_TRUE(r.run(u"activateCategory(-1, 0); #d = isCatActive(3) + isCatActive(4) + isCatActive(7);"));
    EXPECT_EQ(store.GetActiveCategories().getCount(), 0u);
    EXPECT_EQ(r.in.intVar(u"d"), 0);
    ASSERT_TRUE(r.run(u"$s = 'x' + getMessageCategory(3) + 'y';"));
    EXPECT_EQ(r.in.strVar(u"s"), "xy");

    // Both switching and asking are refused while a configuration is loading, each with the same
    // error number.
    for (const char16_t *refused : {u"activateCategory(3, 1);", u"activateCategories(1, 3);", u"#a = isCatActive(3);"}) {
        EXPECT_FALSE(r.run(refused, PROGRAM_CONFIGURATION_LOAD));
        EXPECT_EQ(r.in.errorNumber(), 98093002) << u8(refused);
    }
}

TEST(InterpreterMessages, WithoutAnEngineNothingIsFiledAndCategoriesFail)
{
    Interp alone;
    // A message without an engine is no error: the call returns 0 and the program runs to its end,
    // unlike the category call below.
    ASSERT_TRUE(alone.run(u"#a = Message(1, MSG_ERROR, 'x');"));
    EXPECT_EQ(alone.intVar(u"a"), 0);
    EXPECT_FALSE(alone.run(u"activateCategories(1, 3);"));
    EXPECT_EQ(alone.errorText(), "required pointer is NULL for activateCategories()");
    EXPECT_FALSE(alone.run(u"#a = isCatActive(3); activateCategory(3, 1); #b = 1;"));
    EXPECT_EQ(alone.intVar(u"a"), 0);
    EXPECT_FALSE(alone.defined(u"b"));

    // A trial reports the stop as status 1 and one line with the error's number and text, ended by
    // a line break.
    ProgramTrialResult trial = runProgramTrial(u"activateCategory(3, 1);", nullptr);
    EXPECT_EQ(trial.status, 1);
    EXPECT_EQ(utf16ToUtf8(trial.report), "error 99090501: required pointer is NULL for activateCategory()\n");
}

}
