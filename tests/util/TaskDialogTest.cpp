#include "util/TaskDialog.h"

#include "platform/DialogService.h"
#include "util/JXTDInfo.h"

#include <gtest/gtest.h>

namespace {

struct Shown {
    int id;
    std::u16string caption;
};

std::vector<Shown> buttonsOf(const DialogRequest &r)
{
    std::vector<Shown> out;
    for (const DialogButton &b : r.buttons)
        out.push_back({b.id, b.caption});
    return out;
}

bool operator==(const Shown &a, const Shown &b)
{
    return a.id == b.id && a.caption == b.caption;
}

std::ostream &operator<<(std::ostream &os, const Shown &s)
{
    return os << s.id;
}

class TaskDialogTest : public testing::Test {
protected:
    DialogRequest last() const { return scripted.requests().back(); }

    ScriptedDialogService scripted;
    ScopedDialogService scope{&scripted};
};

}

TEST_F(TaskDialogTest, NoRecordYesNoQuestionMayBeClosedWithEscape)
{
    scripted.pushButton(IDYES);
    EXPECT_EQ(ShowTaskDialog(0, u"Are you sure?", u"ZEL Tagwarden: Reset?", 0x24, nullptr, nullptr), IDYES);
    DialogRequest r = last();
    EXPECT_EQ(r.kind, DialogRequest::Kind::TaskDialog);
    EXPECT_EQ(buttonsOf(r), (std::vector<Shown>{{IDYES, u"Yes"}, {IDNO, u"No"}}));
    EXPECT_EQ(r.icon, DialogRequest::Icon::Question);
    EXPECT_TRUE(r.cancelAllowed);
    EXPECT_EQ(r.cancelButton, IDCANCEL);
    EXPECT_EQ(r.defaultButton, -1);
    EXPECT_EQ(r.title, u"ZEL Tagwarden: Reset?");
    EXPECT_EQ(r.instruction, u"ZEL Tagwarden: Reset?");
    EXPECT_EQ(r.text, u"Are you sure?");
    EXPECT_FALSE(r.hyperlinks);
    // Unanswered, it takes No rather than the first button.
    EXPECT_EQ(ShowTaskDialog(0, u"Again?", u"t", 0x24, nullptr, nullptr), IDNO);
}

TEST_F(TaskDialogTest, CommonButtonsAndEscapeFollowStyleAndFlags)
{
    struct Case {
        unsigned style;
        int flags;
        bool custom;
        std::vector<int> ids;
        bool escape;
    };
    const Case cases[] = {
        {MB_OK, 0, false, {IDOK}, true},
        {MB_OKCANCEL, 0, false, {IDOK, IDCANCEL}, true},
        {MB_ABORTRETRYIGNORE, 0, false, {IDRETRY, IDCANCEL}, true},
        {MB_YESNOCANCEL, 0, false, {IDYES, IDNO, IDCANCEL}, true},
        {MB_RETRYCANCEL, 0, false, {IDRETRY, IDCANCEL}, true},
        {MB_CANCELTRYCONTINUE, 0, false, {IDRETRY, IDCANCEL}, true},
        {0x7, 0, false, {IDOK}, true},
        {MB_OKCANCEL, JXTD_NO_OK, false, {IDCANCEL}, true},
        {MB_YESNO, JXTD_ADD_CANCEL, false, {IDYES, IDNO, IDCANCEL}, true},
        {MB_OK, JXTD_ADD_CANCEL | JXTD_NO_OK, false, {IDCANCEL}, true},
        {MB_OK, JXTD_NO_OK, true, {100}, false},
        {MB_OK, 0, true, {100, IDOK}, true},
        {MB_YESNO, 0, true, {100, IDYES, IDNO}, true},
        {0x7, 0, true, {100}, false},
    };
    for (const Case &c : cases) {
        JXTDInfo info;
        info.flags = c.flags;
        if (c.custom)
            info.AddCustomButton(u"&Try Again");
        ShowTaskDialog(0, u"text", u"title", c.style, nullptr, &info);
        DialogRequest r = last();
        std::vector<int> ids;
        for (const DialogButton &b : r.buttons)
            ids.push_back(b.id);
        EXPECT_EQ(ids, c.ids) << "style " << c.style << " flags " << c.flags;
        EXPECT_EQ(r.cancelAllowed, c.escape) << "style " << c.style << " flags " << c.flags;
    }
}

TEST_F(TaskDialogTest, SaveSetIsShownAgainWhenTheRecordIsUsedTwice)
{
    JXTDInfo info;
    info.flags = JXTD_SAVE_BUTTONS;
    for (int round = 0; round < 2; ++round) {
        ShowTaskDialog(0, u"index.html has changed.", u"ZEL Tagwarden: Save?", MB_OK | MB_ICONQUESTION, nullptr, &info);
        DialogRequest r = last();
        EXPECT_EQ(buttonsOf(r), (std::vector<Shown>{{100, u"&Save"}, {101, u"Do&n't Save"}, {IDCANCEL, u"Cancel"}}))
            << "round " << round;
        EXPECT_TRUE(r.buttons[0].custom && r.buttons[1].custom && !r.buttons[2].custom);
        EXPECT_EQ(r.defaultButton, 100);
        EXPECT_TRUE(r.cancelAllowed);
        EXPECT_EQ(info.flags & 0x18, 0x18);
        EXPECT_EQ(info.defaultButton, 0);
    }
}

TEST_F(TaskDialogTest, NoCancelFlagLeavesOnlyTheSetAndForbidsEscape)
{
    JXTDInfo info;
    info.flags = JXTD_SAVE_BUTTONS | JXTD_NO_CANCEL;
    scripted.pushButton(101);
    EXPECT_EQ(ShowTaskDialog(0, u"t", u"t", MB_OK, nullptr, &info), 101);
    DialogRequest r = last();
    EXPECT_EQ(buttonsOf(r), (std::vector<Shown>{{100, u"&Save"}, {101, u"Do&n't Save"}}));
    EXPECT_FALSE(r.cancelAllowed);
    EXPECT_EQ(info.flags & JXTD_ADD_CANCEL, 0);
}

TEST_F(TaskDialogTest, ReloadSetComesBeforeTheRecordsOwnButtons)
{
    JXTDInfo info;
    info.flags = JXTD_RELOAD_BUTTONS | JXTD_RELOAD_ALL | JXTD_NO_CANCEL | JXTD_COMMAND_LINKS;
    info.AddCustomButton(u"&Compare");
    info.AddCustomButton(nullptr);
    info.AddCustomButton(u"");
    info.AddCustomButton(u"&Compare");
    ShowTaskDialog(0, u"Document x has changed on disk. Reload?", u"ZEL Tagwarden: Reload Document?", MB_OK, nullptr,
                   &info);
    DialogRequest r = last();
    EXPECT_EQ(buttonsOf(r), (std::vector<Shown>{{100, u"&Reload"},
                                                {101, u"Do&n't Reload"},
                                                {102, u"Reload &All"},
                                                {103, u"&Compare"},
                                                {104, u"&Compare"}}));
    EXPECT_EQ(r.defaultButton, 100);
    EXPECT_TRUE(r.commandLinks);
    EXPECT_EQ(info.defaultButton, 100);
}

TEST_F(TaskDialogTest, DefaultButtonNamingNoButtonIsTheFirst)
{
    JXTDInfo info;
    info.defaultButton = IDNO;
    ShowTaskDialog(0, u"t", u"t", MB_YESNOCANCEL, nullptr, &info);
    EXPECT_EQ(last().defaultButton, IDNO);
    info.defaultButton = IDOK;
    ShowTaskDialog(0, u"t", u"t", MB_YESNOCANCEL, nullptr, &info);
    EXPECT_EQ(last().defaultButton, IDYES);
}

TEST_F(TaskDialogTest, ShowOnceTextsAppearInTheFirstDialogOnly)
{
    JXTDInfo info;
    info.SetFooterInfo(u"This question is asked only once.", 1);
    info.flags &= ~JXTD_HYPERLINKS;
    info.SetExpandedText(u"Details", 1);
    info.SetInstructionOnce(u"Save document now?");

    ShowTaskDialog(0, u"t", u"Title", MB_YESNO, u"Argument instruction", &info);
    DialogRequest first = last();
    EXPECT_EQ(first.footer, u"This question is asked only once.");
    EXPECT_EQ(first.footerIcon, DialogRequest::Icon::Information);
    EXPECT_EQ(first.details, u"Details");
    EXPECT_EQ(first.expandCaption, u"More...");
    EXPECT_EQ(first.collapseCaption, u"Less...");
    EXPECT_EQ(first.instruction, u"Save document now?");
    EXPECT_EQ(info.flags & (JXTD_FOOTER_ONCE | JXTD_DETAILS_ONCE | JXTD_INSTRUCTION_ONCE), 0);

    ShowTaskDialog(0, u"t", u"Title", MB_YESNO, u"Argument instruction", &info);
    DialogRequest second = last();
    EXPECT_TRUE(second.footer.empty());
    EXPECT_TRUE(second.details.empty());
    EXPECT_EQ(second.instruction, u"Argument instruction");
    EXPECT_EQ(info.flags & JXTD_HYPERLINKS, 0);

    // A lasting instruction stays; expanded text may turn links on.
    info.SetInstruction(u"Lasting");
    info.SetExpandedText(u"More", 2);
    for (int round = 0; round < 2; ++round) {
        ShowTaskDialog(0, u"t", u"Title", MB_OK, u"Argument instruction", &info);
        EXPECT_EQ(last().instruction, u"Lasting");
        EXPECT_EQ(last().details, u"More");
    }
    EXPECT_NE(info.flags & JXTD_HYPERLINKS, 0);
}

TEST_F(TaskDialogTest, LastingFooterAndOwnDetailCaptionsStay)
{
    JXTDInfo info;
    info.SetUnsavedChangesWarning(1);
    info.details.setString(u"d");
    info.collapseCaption.setString(u"Show &details");
    info.expandCaption.setString(u"Hide &details");
    for (int round = 0; round < 2; ++round) {
        ShowTaskDialog(0, u"t", u"t", MB_OK, nullptr, &info);
        DialogRequest r = last();
        EXPECT_EQ(r.footer, u"Changes will be lost if not saved.");
        EXPECT_EQ(r.footerIcon, DialogRequest::Icon::Warning);
        EXPECT_EQ(r.expandCaption, u"Show &details");
        EXPECT_EQ(r.collapseCaption, u"Hide &details");
    }
    JXTDInfo other;
    other.SetUnsavedChangesWarning(2);
    EXPECT_EQ(other.footer.getStringLength(), 0u);
}

TEST_F(TaskDialogTest, VerificationStateComesBackIntoTheFlags)
{
    JXTDInfo info;
    info.verificationText = std::make_unique<StrStoreW>(u"Show these results");
    info.flags |= JXTD_VERIFY_CHECKED;
    DialogAnswer a;
    a.button = IDOK;
    a.verificationChecked = false;
    scripted.push(a);
    ShowTaskDialog(0, u"t", u"t", MB_OK | MB_ICONINFORMATION, nullptr, &info);
    DialogRequest r = last();
    EXPECT_EQ(r.verificationText, u"Show these results");
    EXPECT_TRUE(r.verificationChecked);
    EXPECT_EQ(info.flags & JXTD_VERIFY_CHECKED, 0);
    EXPECT_EQ(info.resultFlags & JXTD_RESULT_VERIFIED, 0);

    a.verificationChecked = true;
    scripted.push(a);
    ShowTaskDialog(0, u"t", u"t", MB_OK, nullptr, &info);
    EXPECT_FALSE(last().verificationChecked);
    EXPECT_NE(info.flags & JXTD_VERIFY_CHECKED, 0);
    EXPECT_EQ(info.resultFlags & JXTD_RESULT_VERIFIED, JXTD_RESULT_VERIFIED);
}

TEST_F(TaskDialogTest, WithoutAVerificationTextTheCheckedFlagIsOnlyReported)
{
    JXTDInfo info;
    info.verificationText = std::make_unique<StrStoreW>(u"");
    info.flags |= JXTD_VERIFY_CHECKED;
    ShowTaskDialog(0, u"t", u"t", MB_OK, nullptr, &info);
    EXPECT_TRUE(last().verificationText.empty());
    EXPECT_NE(info.flags & JXTD_VERIFY_CHECKED, 0);
    EXPECT_EQ(info.resultFlags, JXTD_RESULT_VERIFIED);
}

TEST_F(TaskDialogTest, RecordOptionsReachTheRequest)
{
    JXTDInfo info;
    ShowTaskDialog(0, u"t", u"t", MB_OK, nullptr, &info);
    EXPECT_TRUE(last().hyperlinks);
    info.flags = JXTD_MARQUEE;
    ShowTaskDialog(0, u"t", u"t", MB_OK, nullptr, &info);
    EXPECT_FALSE(last().hyperlinks);
    EXPECT_TRUE(last().marquee);
}

TEST_F(TaskDialogTest, ParentIsTheOwnerUnlessTheRecordNamesItsOwn)
{
    JXTDInfo info;
    info.parentWindow = 0x5000;
    ShowTaskDialog(0x1000, u"t", u"t", MB_OK, nullptr, &info);
    EXPECT_EQ(last().parentWindow, 0x1000);
    info.useParentWindow = 1;
    ShowTaskDialog(0x1000, u"t", u"t", MB_OK, nullptr, &info);
    EXPECT_EQ(last().parentWindow, 0x5000);
    ShowTaskDialog(0, u"t", u"t", MB_OK, nullptr, nullptr);
    EXPECT_EQ(last().parentWindow, 0);
}

TEST_F(TaskDialogTest, InputDialogTakesOnlyTheRecordsButtonsAndReturnsTheText)
{
    JXTDInfo info;
    info.inputKind = JXTD_INPUT_EDIT;
    info.inputText.setString(u"span");
    info.flags = JXTD_SAVE_BUTTONS | JXTD_COMMAND_LINKS | JXTD_VERIFY_CHECKED;
    info.verificationText = std::make_unique<StrStoreW>(u"Remember");
    info.AddCustomButton(u"&Default");
    DialogAnswer a;
    a.button = IDOK;
    a.inputText = u"div";
    scripted.push(a);
    EXPECT_EQ(ShowTaskDialog(0, u"Please enter the element name.", u"Tagwarden: Specify Element Name",
                             MB_OKCANCEL | MB_ICONQUESTION, u"What element do you want to enclose each line in?", &info),
              IDOK);
    DialogRequest r = last();
    EXPECT_EQ(r.kind, DialogRequest::Kind::Input);
    EXPECT_EQ(r.inputKind, JXTD_INPUT_EDIT);
    EXPECT_EQ(r.inputText, u"span");
    EXPECT_EQ(buttonsOf(r), (std::vector<Shown>{{100, u"&Default"}, {IDOK, u"OK"}, {IDCANCEL, u"Cancel"}}));
    EXPECT_TRUE(r.verificationText.empty());
    EXPECT_FALSE(r.commandLinks);
    EXPECT_EQ(r.instruction, u"What element do you want to enclose each line in?");
    EXPECT_EQ(std::u16string(info.inputText.getString()), u"div");
    EXPECT_EQ(info.flags, JXTD_SAVE_BUTTONS | JXTD_COMMAND_LINKS | JXTD_VERIFY_CHECKED);
}

TEST_F(TaskDialogTest, MessageBoxFallbackAppendsTheFooter)
{
    struct Case {
        int icon;
        std::u16string text;
    };
    const Case cases[] = {
        {JXTD_ICON_WARNING, u"Body\n\nWARNING! Foot"},
        {JXTD_ICON_ERROR, u"Body\n\nERROR! Foot"},
        {JXTD_ICON_INFORMATION, u"Body\n\nFoot"},
    };
    for (const Case &c : cases) {
        JXTDInfo info;
        info.footer.setString(u"Foot");
        info.footerIcon = c.icon;
        scripted.pushButton(IDNO);
        EXPECT_EQ(ShowMessageTaskDialog(0x42, u"Body", u"Title", MB_YESNO | MB_SETFOREGROUND, u"ignored", &info), IDNO);
        DialogRequest r = last();
        EXPECT_EQ(r.kind, DialogRequest::Kind::MessageBox);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.parentWindow, 0x42);
        EXPECT_EQ(r.style, unsigned(MB_YESNO | MB_SETFOREGROUND));
    }
    ShowMessageTaskDialog(0, u"Body", u"Title", MB_OK, nullptr, nullptr);
    EXPECT_EQ(last().text, u"Body");
}
