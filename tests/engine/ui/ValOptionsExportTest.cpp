// ZELOpenValidatorOptions: placing and running the dialog modally, one
// dialog per configuration, the answers and the write of flag 1, failures,
// and the call without a QApplication; linked in and through the dlopen'ed
// library.
#include "OptionsDialogFixture.h"

#include "engine/api/zelvalidator.h"
#include "platform/SettingsStore.h"
#include "platform/qt/QtWindowHandle.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// The stored place as text. In the strings expected below, the third to sixth numbers are left,
// top, width and height.
std::string positionOf(const ConfigClass &c)
{
    return text8(c.interface.optionsFormPosition);
}

// The raw settings file, so that a test can check that a key was not written.
std::string userSettingsText()
{
    return readText(fs::path(settingsStore().locations().userFile));
}

}

TEST_F(OptionsDialogTest, OpensAt50WithoutAnOwnerAndLaterWhereItWasLeft)
{
    std::string during;
    QRect shown;
    // The callback is set up first, because the call below runs the dialog modally and returns
    // only after a button has ended it.
    QtTestApp::whenModal([&](QWidget *w) {
        during = positionOf(*config);
        shown = w->geometry();
        // Moved and resized before OK, so the place stored on closing differs from the one stored
        // on opening.
        w->setGeometry(120, 90, 760, 450);
        w->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    });
    // The call answers 0 for OK and 2 for Cancel.
    EXPECT_EQ(ZELOpenValidatorOptions(0, handle, 0), 0);
    EXPECT_EQ(during, "1,4,50,50,750,442,");
    EXPECT_EQ(shown, QRect(50, 50, 750, 442));
    EXPECT_EQ(positionOf(*config), "1,5,120,90,760,450,0,");
    EXPECT_EQ(config->optionsDialog, nullptr);

    QtTestApp::whenModal([&](QWidget *w) {
        shown = w->geometry();
        w->findChild<QPushButton *>(QStringLiteral("CancelBtn"))->click();
    });
    EXPECT_EQ(ZELOpenValidatorOptions(0, handle, 0), 2);
    EXPECT_EQ(shown, QRect(120, 90, 760, 450));
}

// The expected place is worked out from the owner at 10,20 with size 780x560 and the dialog of
// 750x442: left is 10 + (780 - 750) / 2 = 25, top is 20 + (560 - 442) / 2 = 79.
TEST_F(OptionsDialogTest, FirstOpeningIsCentredOverTheOwner)
{
    QWidget owner;
    owner.setGeometry(10, 20, 780, 560);
    owner.show();
    enum class Way { Handle, ApplicationWindow };
    for (Way way : {Way::Handle, Way::ApplicationWindow}) {
        // Cleared in each round, since the round before stored a place and this one must count as
        // a first opening again.
        config->interface.optionsFormPosition.setString(u"");
        // In the second round the owner argument is 0 and only the application window can supply
        // the owner.
        applicationWindow().store(way == Way::ApplicationWindow ? windowHandleOf(&owner) : 0);
        std::string during;
        QtTestApp::whenModal([&](QWidget *w) {
            during = positionOf(*config);
            w->findChild<QPushButton *>(QStringLiteral("CancelBtn"))->click();
        });
        EXPECT_EQ(ZELOpenValidatorOptions(way == Way::Handle ? windowHandleOf(&owner) : 0, handle, 0), 2);
        EXPECT_EQ(during, "1,4,25,79,750,442,") << int(way);
    }
    // The owner is a local widget, so its handle must not stay behind in the shared value.
    applicationWindow().store(0);
}

TEST_F(OptionsDialogTest, ASecondCallWhileOpenAnswersOneAndOpensNothing)
{
    int second = 0;
    int dialogs = 0;
    QtTestApp::whenModal([&](QWidget *w) {
        // This call is made from inside the running dialog. It has to return at once, or the
        // Cancel click below would never be reached.
        second = ZELOpenValidatorOptions(0, handle, 0);
        for (QWidget *top : QApplication::topLevelWidgets())
            dialogs += dynamic_cast<TValOptionsForm *>(top) && top->isVisible();
        w->findChild<QPushButton *>(QStringLiteral("CancelBtn"))->click();
    });
    EXPECT_EQ(ZELOpenValidatorOptions(0, handle, 0), 2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(config->optionsDialog, nullptr);
    // A count back at 0 shows that neither the refused call nor the finished one still holds the
    // configuration.
    EXPECT_EQ(config->lockCount.load(), 0);
}

TEST_F(OptionsDialogTest, StartPageComesFromTheFlags)
{
    struct Case {
        int flags;
        const char *node;
    };
    // 0xa is 0x2 | 0x8, and the proxy page wins. These flags are not the form's own start page
    // word: 8 opens Tools here, while the form given 8 stays on the root.
    const Case cases[] = {{0x2, "HTTP Proxy"}, {0x8, "Tools"}, {0xa, "HTTP Proxy"}, {0x10, "Validator Engine"}, {0, "Validator Engine"}};
    for (const Case &c : cases) {
        std::string node;
        QtTestApp::whenModal([&](QWidget *w) {
            node = static_cast<TValOptionsForm *>(w)->ValidatorOptionsTreeView->currentItem()->text(0).toStdString();
            w->findChild<QPushButton *>(QStringLiteral("CancelBtn"))->click();
        });
        EXPECT_EQ(ZELOpenValidatorOptions(0, handle, c.flags), 2);
        EXPECT_EQ(node, c.node) << c.flags;
    }
}

TEST_F(OptionsDialogTest, AnExceptionInTheDialogNeverLeavesTheCallWhichAnswersMinusThree)
{
    // The "Can't Play" question fails; the error report after it is kept.
    class FailingFirst : public DialogService {
    public:
        // Throws on the first request only. The title is noted before the throw, so the list is no
        // longer empty when the error report asks, and that second request gets its default
        // answer.
        DialogAnswer show(const DialogRequest &request) override
        {
            if (titles.empty()) {
                titles.push_back(request.title);
                throw std::runtime_error("dialog failed");
            }
            titles.push_back(request.title);
            return defaultAnswer(request);
        }
        std::vector<std::u16string> titles;
    } failing;
    ScopedDialogService scoped(&failing);
    setUnusualOptions(*config);
    const OptionValues before = optionValues(*config);
    QtTestApp::whenModal([](QWidget *w) {
        auto *form = static_cast<TValOptionsForm *>(w);
        // With no file name, the play button raises the "Can't Play" question, which is the
        // request that throws.
        form->SoundErrorsOrWarningsEdit->clear();
        form->PlayErrorsOrWarningsSoundSpeedButton->click();
    });
    // No button ends this dialog; the exception does. Flag 1 is passed as well, so the checks
    // below show that a failed run neither stores the options nor writes the settings.
    EXPECT_EQ(ZELOpenValidatorOptions(0, handle, 1), -3);
    ASSERT_EQ(failing.titles.size(), 2u);
    EXPECT_EQ(failing.titles[0], u"ZEL Tagwarden: Can't Play");
    EXPECT_EQ(failing.titles[1], u"ZEL Tagwarden: Error");
    EXPECT_EQ(optionValues(*config), before);
    EXPECT_EQ(config->optionsDialog, nullptr);
    EXPECT_EQ(config->lockCount.load(), 0);
    EXPECT_EQ(userSettingsText().find("MaximumErrors"), std::string::npos);
}

TEST_F(OptionsDialogTest, AnExceptionWhileOpeningEndsTheRunInsteadOfLeavingItHidden)
{
    // Selecting the start node fails, inside the show that starts the run.
    TValOptionsForm dialog;
    dialog.configClass = config;
    // The handler throws once only. The flag is checked at the end, to prove that the failure
    // really took place inside the opening.
    bool armed = true;
    QObject::connect(dialog.ValidatorOptionsTreeView, &QTreeWidget::currentItemChanged, [&armed] {
        if (armed) {
            armed = false;
            throw std::runtime_error("selection failed");
        }
    });
    // Should the run wait on a hidden dialog, it is ended here with 99.
    QTimer::singleShot(3000, &dialog, [&dialog] {
        // Ending the run this way makes the result check fail instead of letting the test hang.
        // The dialog is the timer's context, so the callback cannot run after the dialog is gone.
        dialog.show();
        dialog.done(99);
    });
    EXPECT_EQ(dialog.ShowModalAt(nullptr), TValOptionsForm::kFailedResult);
    EXPECT_EQ(dialog.failure(), u"selection failed");
    EXPECT_FALSE(armed);
}

// Freeing answers with the handle at once, but the running dialog still uses the configuration.
// The lookup finds it until the dialog has closed, and OK still works.
TEST_F(OptionsDialogTest, AHandleFreedWhileTheDialogRunsGoesWhenItCloses)
{
    QtTestApp::whenModal([&](QWidget *w) {
        EXPECT_EQ(freeHandle(handle, 0), handle);
        EXPECT_NE(lookupConfig(handle), nullptr) << "still in use";
        w->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    });
    EXPECT_EQ(ZELOpenValidatorOptions(0, handle, 0), 0);
    EXPECT_EQ(lookupConfig(handle), nullptr);
}

// No QApplication: the call must not block.
using OptionsDialogHeadless = OptionsDialogBase;

TEST_F(OptionsDialogHeadless, AsksTheServiceAndAnswersCancelWithoutStoringOrWriting)
{
    setUnusualOptions(*config);
    const OptionValues before = optionValues(*config);
    // The scripted OK must have no effect: the call answers 2, as for Cancel, and stores nothing.
    service.pushButton(IDOK);
    EXPECT_EQ(ZELOpenValidatorOptions(0, handle, 1), 2);
    ASSERT_EQ(service.count(), 1u);
    EXPECT_EQ(service.requests()[0].title, u"Validator Engine Options - ZEL Tagwarden Lite 10.02");
    EXPECT_EQ(optionValues(*config), before) << "the work name stays too";
    EXPECT_EQ(userSettingsText().find("MaximumErrors"), std::string::npos);

    service.clear();
    // A number that names no configuration gives -1 and an error message.
    EXPECT_EQ(ZELOpenValidatorOptions(0, handle + 1, 0), -1);
    ASSERT_EQ(service.count(), 1u);
    EXPECT_EQ(service.requests()[0].title, u"ZEL Tagwarden: Error");
}

TEST(OptionsDialogLibrary, HeadlessHostGetsCancelAndTheTitleOnStandardError)
{
    FreshUser user;
    HostRun run = runHost({"new:1", "options:$0:1"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // There is one answer for each command, so answers[1] belongs to the options call.
    ASSERT_EQ(run.answers.size(), 2u);
    EXPECT_EQ(run.answers[1], 2);
    EXPECT_NE(run.errors.find("Validator Engine Options - ZEL Tagwarden Lite 10.02"), std::string::npos) << run.errors;
}

TEST(OptionsDialogLibrary, ThroughTheLibraryOkKeepsEveryWordAndOnlyFlagOneWithOkWrites)
{
    FreshUser user;
    QtTestApp app;
    ZelLibrary lib;
    ASSERT_TRUE(lib.load());
    const int h = lib.GetNewHandle(1);
    ASSERT_GE(h, 0);
    // Bit patterns unlike the defaults, so a bit that the dialog dropped or changed on OK would
    // show when the words are read back.
    const std::pair<int, uint32_t> words[] = {{1008, 0xc3c3c3c3}, {1009, 0x5a5a5a5a}, {1010, 0xa5a5a5a5},
                                              {1011, 0x9696969b}, {1012, 0x7fff1235}, {1013, 0x69696969},
                                              {1014, 0xf0f0f0f5}};
    for (const auto &[id, value] : words)
        ASSERT_EQ(lib.SetFlag(h, id, 0, value), 0);
    const std::string settingsFile = (user.configHome() / "zel-tagwarden" / "registry.ini").string();

    struct Run {
        const char *button;
        int flags;
        int answer;
        bool written;
    };
    // The run that writes comes last. The key it leaves in the file would make the check of an
    // earlier run without writing fail.
    const Run runs[] = {{"CancelBtn", 1, 2, false}, {"OKBtn", 0, 0, false}, {"OKBtn", 1, 0, true}};
    for (const Run &r : runs) {
        std::string title;
        QtTestApp::whenModal([&](QWidget *w) {
            title = w->windowTitle().toStdString();
            w->findChild<QPushButton *>(QString::fromLatin1(r.button))->click();
        });
        EXPECT_EQ(lib.OpenValidatorOptions(0, h, r.flags), r.answer) << r.button << r.flags;
        EXPECT_EQ(title, "Validator Engine Options - ZEL Tagwarden Lite 10.02");
        for (const auto &[id, value] : words)
            EXPECT_EQ(uint32_t(lib.GetFlag(h, id, 0)), value) << id;
        EXPECT_EQ(readText(settingsFile).find("ValidatorFlags40=") != std::string::npos, r.written)
            << r.button << r.flags;
    }
    lib.FreeHandle(h, 0);
}
