// The window helpers every part calls: the reports of a function's failure
// and the detail of a printing failure.
#include "editor/program/WindowHelpers.h"
#include "tests/editor/EditorTestSupport.h"
#include "util/JXTDInfo.h"

namespace {

// Checks the wording users see when a function or a printout fails, and the value each helper
// hands back. The function errors are read from the fixture's recorded dialogs, while the printer
// errors need no window and work on a message and a JXTDInfo made on the spot.
class WindowHelpers : public ProgramFixture {};

TEST_F(WindowHelpers, FunctionErrorsNameTheFunctionAndAnswerTheCode)
{
    EXPECT_EQ(ZELError(-4, u"LoadFile", 1), -4);
    // The code passed in comes back even when the report is about ZELError itself: with these
    // arguments the text names ZELError(), not LoadFile().
    EXPECT_EQ(ZELError(-5, u"LoadFile", 2), -5);
    ASSERT_EQ(dialogs.count(), 2u);
    const auto r = dialogs.requests();
    EXPECT_EQ(r[0].title, u"ZEL Tagwarden Error");
    EXPECT_EQ(r[0].instruction, u"Error in function or function call.");
    EXPECT_EQ(r[0].text, u"ZEL Tagwarden error in function or function call for LoadFile(): NULL passed for needed "
                         u"parameter");
    EXPECT_EQ(r[1].text, u"ZEL Tagwarden error in function or function call for ZELError(): internal error in "
                         u"ZELError(); an error generated another error");
}

TEST(PrinterErrors, TheDetailFollowsTheMessageAndAMissingPrinterSaysWhatToDo)
{
    // No exception text leaves the message as it was, and other text follows after a blank line.
    // The missing default printer alone also fills the footer and answers false.
    struct Case {
        const char16_t *exceptionText;
        bool answer;
        const char16_t *message;
        bool footer;
    } cases[] = {
        {nullptr, true, u"Printing failed.", false},
        {u"Out of paper", true, u"Printing failed.\n\nError: Out of paper", false},
        {u"invalid (OR NOT SET) default system printer", false,
         u"Printing failed.\n\nError: invalid (OR NOT SET) default system printer", true},
    };
    for (const Case &c : cases) {
        // Made anew for each case, since the helper writes into both and an earlier footer would
        // spoil the next check.
        StrStoreW message(u"Printing failed.");
        JXTDInfo info;
        EXPECT_EQ(AddPrinterErrorDetail(c.exceptionText, message, &info), c.answer);
        EXPECT_EQ(std::u16string(message.getString()), c.message);
        EXPECT_EQ(info.footer.getStringLength() > 0, c.footer);
    }
}

}
