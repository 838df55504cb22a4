// The fixed dialogs of ZELDisplayMessage, the configuration editor's notice
// and the spell-check and pointer exports, through the dlopen'ed library,
// where nobody answers; linked in, with scripted answers, the About box's
// portable folder and the Yes answers.
#include "ZelLibrary.h"

#include "engine/api/Library.h"
#include "engine/api/zelvalidator.h"
#include "engine/config/ProgramConfigClass.h"
#include "platform/DialogService.h"

#include <string>

namespace {

// Eight-byte pointers give "64-bit". A process can load just libraries of its own word size, so
// the test's own pointer size is also the one the library reports.
const std::string kWordSize = std::to_string(sizeof(void *) * 8) + "-bit";

class LibraryMessages : public LibraryFixture {};

}

TEST_F(LibraryMessages, FixedDialogsShowTheirTextsAndAnswerNoWithoutAUser)
{
    // Both texts must be set before the About box is shown, as they supply its "Editor v10.02.3
    // (Lite)" part. The last test in this file sets neither, and its box names the engine alone.
    ASSERT_EQ(zel.SetString3W(ZELEDITORVERSIONTEXT, u"10.02.3"), 0);
    ASSERT_EQ(zel.SetString3W(ZELEDITOREDITIONTEXT, u"Lite"), 0);
    // The box is followed by the question about the latest version, and both land in one report.
    // With nobody to answer, the question counts as No and the call gives 0.
    std::string about = reportOf([&] { EXPECT_EQ(zel.DisplayMessage(0, ZELDISPLAYABOUT, 1), 0); });
    EXPECT_TRUE(has(about, "ZEL Tagwarden: About ZEL Tagwarden Lite...\n  About ZEL Tagwarden Lite...\n"
                           "  ZEL Tagwarden Lite v10.02 - " + kWordSize +
                               "\nEditor v10.02.3 (Lite); Engine DLL v10.0211 (Lite)\n\n"))
        << about;
    EXPECT_TRUE(has(about, "ZEL Tagwarden: Check For Latest Version?")) << about;

    std::string tidy = reportOf([&] { EXPECT_EQ(zel.DisplayMessage(0, ZELDISPLAYTIDYCONFIRM, 0), 0); });
    EXPECT_TRUE(has(tidy, "ZEL Tagwarden: Continue Anyway?\n  An HTML or XHTML type document is expected.")) << tidy;
    EXPECT_TRUE(has(tidy, "\n  Using this tool on documents for which it was not intended")) << tidy;

    std::string quickHelp = reportOf([&] { EXPECT_EQ(zel.DisplayMessage(0, ZELDISPLAYMSGIDHELP, 0), 0); });
    EXPECT_TRUE(has(quickHelp, "ZEL Tagwarden: Message ID Configuration Quick Help\n  Message ID Quick Help...")) << quickHelp;

    // An unknown dialog number gives -1, so a caller can tell it from the 0 of a No.
    std::string other = reportOf([&] { EXPECT_EQ(zel.DisplayMessage(0, 34002, 0), -1); });
    EXPECT_TRUE(has(other, "Unsupported Argument in Function Call to ZELDisplayMessage()")) << other;

    std::string editor = reportOf([&] { EXPECT_EQ(zel.OpenConfigurationEditor(0, 0, 0), 3); });
    EXPECT_TRUE(has(editor, "ZEL Tagwarden: Not Available\n  Not available in this edition.")) << editor;
}

TEST_F(LibraryMessages, SpellCheckingIsMissingAndPointersAreAcceptedOnlyForTheirTwoIds)
{
    for (int id : {ZELSPELLMOREOPTIONS, ZELSPELLRESULTSTRING}) {
        // The wide and the 8-bit forms must agree, so all four are called for both identifiers.
        EXPECT_EQ(zel.SpellCheckW(id), -6);
        EXPECT_EQ(zel.SpellCheck(id), -6);
        EXPECT_EQ(zel.SpellCheck2W(id, u"word", 0), -6);
        EXPECT_EQ(zel.SpellCheck2(id, "word", 0), -6);
    }
    EXPECT_EQ(zel.SetPointer(ZELGLOBALRESERVED30000, 1234), 0);
    // The address is passed as an integer; this checks just that a pointer value is accepted for
    // this identifier.
    EXPECT_EQ(zel.SetPointer(ZELSPELLOPTIONSCALLBACK, reinterpret_cast<intptr_t>(&zel)), 0);
    std::string report = reportOf([&] { EXPECT_EQ(zel.SetPointer(30001, 1234), -3); });
    EXPECT_TRUE(has(report, "ZELSetPointer():\n\nbad value identifier")) << report;
}

TEST(MessageExports, AboutNamesThePortableFolderWithASlashAndYesAnswersOne)
{
    FreshUser user;
    // Attaching has to come first, because the program configuration is dereferenced on the next
    // line. The exports are called directly here, so they share that configuration and the
    // scripted dialog service with the test.
    ASSERT_TRUE(ensureLibraryAttached());
    ProgramConfigClass &program = *programConfig();
    // The flags belong to the whole process, so the bit is cleared again below, ahead of the first
    // assertion that could leave the test after this point. Otherwise later tests would run in
    // portable mode.
    program.flags.fetch_or(ProgramConfigClass::kPortableFlag);
    // Given without a closing slash; the expected text shows "/opt/zel/", so the slash is added
    // for display.
    program.programFolder.setString(u"/opt/zel");
    ScriptedDialogService dialogs;
    ScopedDialogService scope(&dialogs);

    // Answers are used up in the order they are pushed: OK closes the About box and Yes answers
    // the version question, which makes the call return 1. The Yes pushed later is for the next
    // call.
    dialogs.pushButton(IDOK);
    dialogs.pushButton(IDYES);
    EXPECT_EQ(ZELDisplayMessage(0, ZELDISPLAYABOUT, 1), 1);
    dialogs.pushButton(IDYES);
    EXPECT_EQ(ZELDisplayMessage(0, ZELDISPLAYTIDYCONFIRM, 0), 1);
    program.flags.fetch_and(~ProgramConfigClass::kPortableFlag);

    const std::vector<DialogRequest> r = dialogs.requests();
    // Two dialogs from the About call and one from the tidy call. This must be an assertion that
    // stops the test, as the elements are indexed below.
    ASSERT_EQ(r.size(), 3u);
    // The word size is plain ASCII, so widening it character by character is enough.
    EXPECT_EQ(r[0].text, u"ZEL Tagwarden Lite v10.02 - " + std::u16string(kWordSize.begin(), kWordSize.end()) +
                             u"\nEngine DLL v10.0211 (Lite)\n\nRunning in portable mode from folder \"/opt/zel/\".\n\n");
    EXPECT_EQ(r[0].icon, DialogRequest::Icon::Information);
    EXPECT_EQ(r[1].instruction, u"Would you like to check to see if you're using the latest version?");
    EXPECT_EQ(r[1].icon, DialogRequest::Icon::Question);
    for (const DialogRequest &request : r)
        EXPECT_TRUE(request.style & MB_SETFOREGROUND) << request.title.size();
}
