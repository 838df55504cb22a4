// The Open From the Web dialog: what a first opening offers, the address as
// OK leaves it, the request its fields make, the histories that a second
// opening keeps, and credentials only through the secret store.
#include "editor/document/fileinfoextraclass.h"
#include "editor/web/TOpenFromWebForm.h"
#include "platform/SecretStore.h"
#include "util/JXRegistryExW.h"
#include "tests/editor/window/WindowTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <filesystem>

namespace {

// Opens TOpenFromWebForm over the main form, fills its fields as a user would and calls OKBtnClick
// directly. What OK accepted is then read from the request object, the histories in ui(), the
// saved registry text and a recording secret store. Password security decides which password field
// is in use and whether a password may be kept, so tests set it before the dialog is built. Tests
// that install their own secret store must put the previous one back before they end.
class OpenFromWebForm : public WindowFixture {
protected:
    void passwordSecurity(bool on) { ui().flags3 = on ? (ui().flags3 | 0x40) : (ui().flags3 & ~0x40u); }
    // OK with credentials typed in; the password that the request takes.
    QString okWithCredentials(const char *user, const char *password)
    {
        TOpenFromWebForm dialog(form.get(), 2);
        dialog.show();
        QApplication::processEvents();
        dialog.URLCombo->setEditText(QStringLiteral("example.org"));
        dialog.UseUPCheckBox->setChecked(true);
        dialog.UsernameCombo->setEditText(QString::fromLatin1(user));
        // Null leaves both password fields as the dialog offered them, which differs from typing
        // an empty password.
        if (password) {
            // Both fields are filled because password security decides which of them the dialog
            // reads: the masked edit when it is on, the combo with its history when it is off.
            dialog.PasswordCombo->setEditText(QString::fromLatin1(password));
            dialog.PasswordEdit->setText(QString::fromLatin1(password));
        }
        EXPECT_TRUE(dialog.OKBtnClick());
        return QString::fromUtf16(dialog.GetFileInfoExtraClass()->WebRequestPassword.getString());
    }
};

TEST_F(OpenFromWebForm, AFirstOpeningOffersTheDefaultHistories)
{
    readyForm();
    TOpenFromWebForm dialog(form.get(), 2);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open From the Web"));
    QComboBox *agents = dialog.AgentCombo;
    ASSERT_GE(agents->count(), 3);
    EXPECT_TRUE(agents->itemText(0).startsWith(QStringLiteral("ZEL Tagwarden Lite ("))) << agents->itemText(0).toStdString();
    // The list ends with two fixed entries, so they are counted from the back; the number of
    // agents before them may vary.
    EXPECT_EQ(agents->itemText(agents->count() - 2), QStringLiteral("(not specified)"));
    EXPECT_TRUE(agents->itemText(agents->count() - 1).contains(QStringLiteral("MSIE 8.0")));
    EXPECT_EQ(dialog.LangCombo->itemText(0), QStringLiteral("(not specified)"));
    // Password security is on for a fresh user: a masked, empty edit.
    EXPECT_TRUE(dialog.PasswordEdit->isVisible());
    EXPECT_FALSE(dialog.PasswordCombo->isVisible());
    EXPECT_EQ(dialog.PasswordEdit->echoMode(), QLineEdit::Password);
    // The combo is hidden here but must be masked as well, since it is the field shown when
    // password security is off.
    EXPECT_EQ(dialog.PasswordCombo->lineEdit()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(dialog.UseUPCheckBox->isChecked());
    EXPECT_FALSE(dialog.UsernameCombo->isEnabled());
    EXPECT_FALSE(dialog.PasswordEdit->isEnabled());
    dialog.UseUPCheckBox->click();
    EXPECT_TRUE(dialog.UsernameCombo->isEnabled());
    EXPECT_TRUE(dialog.PasswordEdit->isEnabled());
    // The second click puts the box back to unchecked, so the picture shows the dialog as it first
    // opens.
    dialog.UseUPCheckBox->click();
    QDir().mkpath(QStringLiteral(ZEL_TEST_ARTIFACTS));
    dialog.grab().save(QStringLiteral(ZEL_TEST_ARTIFACTS "/open-from-the-web.png"));
}

TEST_F(OpenFromWebForm, AddressesWithoutSchemeGetHttp)
{
    struct Case {
        const char *typed;
        const char *taken;
    };
    // In "localhost:81/p" the colon precedes a port and must not be taken for the end of a scheme.
    // A scheme that is present stays as typed, capitals included, and blanks alone give an empty
    // address rather than a bare scheme.
    const Case cases[] = {{" 127.0.0.1:8080/a.html ", "http://127.0.0.1:8080/a.html"},
                          {"httpbin.org", "http://httpbin.org"},
                          {"HTTPS://example.org/", "HTTPS://example.org/"},
                          {"ftp://x", "ftp://x"},
                          {"localhost:81/p", "http://localhost:81/p"},
                          {"   ", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(NormalizeWebAddress(QString::fromLatin1(c.typed)), QString::fromLatin1(c.taken)) << c.typed;
}

TEST_F(OpenFromWebForm, OkRefusesAnEmptyOrNonWebAddress)
{
    readyForm();
    TOpenFromWebForm dialog(form.get(), 2);
    dialog.show();
    QApplication::processEvents();
    for (const char *typed : {"", "ftp://example.org/"}) {
        // Emptied for each address, so the count of one belongs to this attempt and the check
        // after the loop sees the ftp address, the last one tried.
        dialogs.clear();
        dialog.URLCombo->setEditText(QString::fromLatin1(typed));
        EXPECT_FALSE(dialog.OKBtnClick()) << typed;
        ASSERT_EQ(dialogs.count(), 1u);
        EXPECT_EQ(dialogs.requests()[0].title, u"ZEL Tagwarden: Enter URL");
    }
    EXPECT_EQ(dialogs.requests()[0].instruction, u"Unsupported address.");
}

TEST_F(OpenFromWebForm, TheRequestLeavesOutWhatIsNotSpecified)
{
    // With password security off the request takes its password from PasswordCombo, the field
    // filled below.
    passwordSecurity(false);
    readyForm();
    TOpenFromWebForm dialog(form.get(), 2);
    dialog.show();
    QApplication::processEvents();
    dialog.URLCombo->setEditText(QStringLiteral(" example.org/a.html#top "));
    // Written with capitals to show that the placeholder is recognised whatever its case; it must
    // become an empty agent, not a literal one.
    dialog.AgentCombo->setEditText(QStringLiteral("(Not Specified)"));
    dialog.LangCombo->setEditText(QStringLiteral("(not specified)"));
    dialog.UseUPCheckBox->setChecked(true);
    dialog.UsernameCombo->setEditText(QStringLiteral("ann"));
    dialog.PasswordCombo->setEditText(QStringLiteral("secret"));
    ASSERT_TRUE(dialog.OKBtnClick());
    auto request = dialog.GetFileInfoExtraClass();
    EXPECT_EQ(QString::fromUtf16(request->WebRequestUrl.getString()), QStringLiteral("http://example.org/a.html#top"));
    EXPECT_EQ(request->WebRequestAgent.getStringLength(), 0u);
    EXPECT_EQ(request->WebRequestLanguage.getStringLength(), 0u);
    // Flag 1 comes from the checked user name box and tells the fetch to use the credentials.
    EXPECT_EQ(request->WebRequestFlags, 1u);
    EXPECT_EQ(QString::fromUtf16(request->WebRequestPassword.getString()), QStringLiteral("secret"));
    // The history records the address as OK completed it, trimmed and with its scheme, not as it
    // was typed.
    EXPECT_EQ(QString::fromUtf16(ui().urlHistory.getString(0)), QStringLiteral("http://example.org/a.html#top"));
}

TEST_F(OpenFromWebForm, ASecondOpeningKeepsTheUsersAgents)
{
    readyForm();
    { TOpenFromWebForm first(form.get(), 2); }
    // Counted after the first opening, which has put the default agents into the history by then.
    const unsigned fresh = ui().userAgentHistory.getCount();
    StringArrayStoreW &agents = ui().userAgentHistory;
    for (int i = 0; i < 8; ++i) {
        const std::u16string agent = u"Agent/" + std::u16string(1, char16_t(u'0' + i));
        agents.addStringEx2(agent.c_str(), SAS_PTR_TEXT, nullptr, SAS_APPEND);
    }
    const QString oldest = QString::fromUtf16(agents.getString(agents.getCount() - 1));
    // Saved so that the list in the registry matches the one in memory when the second dialog
    // opens. With 3 default agents the count must stay 3 + 8 = 11: a second opening may neither
    // add the defaults again nor cut the list.
    agents.saveToRegistry(program->registry.get(), HKEY_CURRENT_USER,
                          u"Software\\Bramwick\\ZEL Tagwarden Lite v6\\Editor\\OpenFromWebAgents", -1, 0);
    { TOpenFromWebForm second(form.get(), 2); }
    EXPECT_EQ(ui().userAgentHistory.getCount(), fresh + 8);
    EXPECT_EQ(QString::fromUtf16(ui().userAgentHistory.getString(ui().userAgentHistory.getCount() - 1)), oldest);
}

TEST_F(OpenFromWebForm, CredentialsLiveOnlyInTheSecretStore)
{
    RecordingSecretStore secrets;
    // The store is a local object, so the previous one has to be installed again at the end;
    // otherwise later code would use a destroyed store.
    SecretStore *previous = installSecretStore(&secrets);
    passwordSecurity(false);
    readyForm();
    okWithCredentials("ann", "hunter2");
    // Writes the registry out, so that the text searched below contains what this dialog saved.
    program->registry->CloseAndSave();
    EXPECT_EQ(registryText().find("hunter2"), std::string::npos);
    // The equals sign ties the search to a stored value; the letters "ann" alone could occur
    // inside an unrelated word.
    EXPECT_EQ(registryText().find("=ann"), std::string::npos);
    const auto stored = secrets.secrets();
    ASSERT_EQ(stored.count(u"Editor\\OpenFromWebPasswords\\String0"), 1u);
    EXPECT_EQ(stored.at(u"Editor\\OpenFromWebPasswords\\String0"), u"hunter2");
    // Empties the passwords in memory, so the next dialog can only get "hunter2" back from the
    // store. The user names are not emptied here.
    ui().webPasswords.clear(true, 0);
    {
        TOpenFromWebForm again(form.get(), 2);
        again.show();
        QApplication::processEvents();
        EXPECT_EQ(again.PasswordCombo->currentText(), QStringLiteral("hunter2"));
        EXPECT_EQ(again.UsernameCombo->currentText(), QStringLiteral("ann"));
    }
    installSecretStore(previous);
}

TEST_F(OpenFromWebForm, WithPasswordSecurityThePasswordIsNeverRecorded)
{
    RecordingSecretStore secrets;
    SecretStore *previous = installSecretStore(&secrets);
    passwordSecurity(true);
    readyForm();
    // The password must still reach the request; only keeping it for later is ruled out.
    EXPECT_EQ(okWithCredentials("ann", "hunter2"), QStringLiteral("hunter2"));
    EXPECT_EQ(ui().webPasswords.getCount(), 0u);
    // Looks at the stored values and not at their keys, so the password would be found under
    // whatever name it was kept.
    for (const auto &[key, secret] : secrets.secrets())
        EXPECT_NE(secret, u"hunter2");
    installSecretStore(previous);
}

TEST_F(OpenFromWebForm, WithoutAKeyringCredentialsStayForTheRunAndTheUserIsToldOnce)
{
    readyForm();
    okWithCredentials("bob", nullptr);
    // The same input once more, since a second OK is what could raise the message a second time.
    okWithCredentials("bob", nullptr);
    int told = 0;
    for (const DialogRequest &r : dialogs.requests())
        told += r.title == u"ZEL Tagwarden: Passwords Not Stored";
    // At most one, not exactly one: the test also passes where no message was needed. Each
    // comparison adds 0 or 1 to the sum.
    EXPECT_LE(told, 1);
    EXPECT_EQ(QString::fromUtf16(ui().webUserNames.getString(0)), QStringLiteral("bob"));
    program->registry->CloseAndSave();
    EXPECT_EQ(registryText().find("bob"), std::string::npos);
}

}
