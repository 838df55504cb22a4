/*
 * Checks what a message box call answers when nobody can click: the default button without a
 * display, or the replies a test has scripted. The scripted service is reached through a scope
 * object, which must be alive when showMessageBox is called.
 */
#include "platform/DialogService.h"

#include <gtest/gtest.h>

TEST(DialogService, HeadlessAnswersTheDefaultWithoutBlocking)
{
    testing::internal::CaptureStderr();
    int answer = showMessageBox(0, u"Delete it?", u"ZEL Tagwarden: Question", MB_YESNO | MB_ICONQUESTION);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, IDYES);
    EXPECT_NE(err.find("ZEL Tagwarden: Question"), std::string::npos);
    EXPECT_NE(err.find("Delete it?"), std::string::npos);
}

TEST(DialogService, DefaultAnswerFallsBackToNoThenCancel)
{
    DialogRequest r;
    r.buttons = {{IDYES, u"Yes"}, {IDNO, u"No"}, {IDCANCEL, u"Cancel"}};
    // No default is set here, so No is taken before Cancel although Yes comes first. A default
    // button that is set wins over both, and without buttons the answer is OK.
    EXPECT_EQ(defaultAnswer(r).button, IDNO);
    r.buttons = {{IDRETRY, u"Retry"}, {IDCANCEL, u"Cancel"}};
    EXPECT_EQ(defaultAnswer(r).button, IDCANCEL);
    r.defaultButton = IDRETRY;
    EXPECT_EQ(defaultAnswer(r).button, IDRETRY);
    r.buttons.clear();
    r.defaultButton = -1;
    EXPECT_EQ(defaultAnswer(r).button, IDOK);
}

TEST(DialogService, ScriptedServiceRecordsAndAnswers)
{
    ScriptedDialogService scripted;
    ScopedDialogService scope(&scripted);
    scripted.pushButton(IDNO);
    EXPECT_EQ(showMessageBox(0, u"text", u"title", MB_YESNOCANCEL | MB_ICONWARNING), IDNO);
    // The one pushed answer is used up, so this call gets its default.
    EXPECT_EQ(showMessageBox(0, u"again", u"title", MB_OK), IDOK);
    auto requests = scripted.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].icon, DialogRequest::Icon::Warning);
    EXPECT_EQ(requests[0].buttons.size(), 3u);
    EXPECT_EQ(requests[1].text, u"again");
}
