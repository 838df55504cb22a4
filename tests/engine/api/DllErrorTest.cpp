// The library's error report as the dialog service receives it.
#include "engine/api/DllError.h"

#include "platform/DialogService.h"

#include <gtest/gtest.h>

// ZELError hands back its first argument, whatever the kind, so an export can report and return in
// one statement.
TEST(DllError, ReportNamesTheFunctionAndTheKindsText)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scope(&dialogs);
    EXPECT_EQ(ZELError(-3, u"ZELSetFlag", ZELERR_BAD_ID), -3);
    // 77 is not a known kind. The second report therefore names ZELError itself as the failing
    // function, not ZELSetFlag, while the caller still gets its -9.
    EXPECT_EQ(ZELError(-9, u"ZELSetFlag", 77), -9);
    auto requests = dialogs.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].title, u"ZEL Tagwarden: Error");
    EXPECT_EQ(requests[0].instruction, u"A validator DLL error occurred.");
    EXPECT_EQ(requests[0].text, u"ZEL Tagwarden Lite v10.0211 DLL error in ZELSetFlag():\n\n"
                                u"bad value identifier parameter passed to function");
    EXPECT_EQ(requests[0].icon, DialogRequest::Icon::Error);
    EXPECT_NE(requests[0].footer.find(u"support page"), std::u16string::npos);
    EXPECT_EQ(requests[1].text, u"ZEL Tagwarden Lite v10.0211 DLL error in ZELError():\n\n"
                                u"internal error in ZELError(); an error generated another error");
}
