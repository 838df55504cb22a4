#include "editor/web/TOpenFromWebForm.h"

#include "editor/document/fileinfoextraclass.h"
#include "editor/engine/EngineCalls.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/EditorSettings.h"
#include "editor/settings/interfaceclass.h"
#include "editor/web/WebAddresses.h"
#include "editor/web/WebHistories.h"
#include "platform/qt/QtWindowHandle.h"
#include "platform/DialogService.h"
#include "util/JXTDInfo.h"
#include "util/NetworkConfigClassW.h"
#include "util/StringArrayStoreW.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"
#include "util/ui/FormPosition.h"
#include "util/ui/TJXTipForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr uint32_t kUseCredentials = 0x80000;
constexpr uint32_t kPasswordSecurity = 0x40;
constexpr uint32_t kCloseWhenDone = 0x8;
constexpr uint32_t kKeepOnTop = 0x200000;
constexpr uint32_t kPasswordNoticeTip = 0x2000;
constexpr int32_t kFirstStamp = 90191;
constexpr int32_t kAgentsStamp = 90230;
const QString kNotSpecified = QStringLiteral("(not specified)");

const char16_t *const kDefaultLanguages[] = {u"de", u"en", u"en-ca", u"en-gb", u"en-us", u"es",
                                             u"it", u"ja", u"fr",    u"pt",    u"(not specified)"};

const char16_t *const kDefaultAgents[] = {
    u"Mozilla/2.0 (compatible)",
    u"Mozilla/3.0 (compatible)",
    u"Mozilla/4.0 (compatible)",
    u"Mozilla/4.5 (compatible)",
    u"Mozilla/4.7 [en]",
    u"Mozilla/5.0 (compatible)",
    u"Mozilla/3.0 WebTV/1.2 (compatible; MSIE 2.0)",
    u"Mozilla/5.0 (Windows; U; Windows NT 5.1; en-US; rv:1.7.7) Gecko/20050414 Firefox/1.0.3",
    u"Mozilla/5.0 (Windows; U; Windows NT 5.1; en-US; rv:1.8.0.4) Gecko/20060508 Firefox/1.5.0.4",
    u"Mozilla/4.0 (Windows 95;US) Opera 3.60  [en]",
    u"Opera/6.0 (Linux 2.4.18-6mdk i586; U)  [en]",
    u"Opera/6.03 (Windows ME; U)  [de]",
    u"Mozilla/4.0 (compatible; MSIE 5.0; Windows XP) Opera 6.05  [en]",
    u"Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; en) Opera 8.54",
    u"Mozilla/2.0 (compatible; MSIE 3.0; Windows 95)",
    u"Mozilla/4.0 (compatible; MSIE 4.0; Windows 98)",
    u"Mozilla/4.0 (compatible; MSIE 5.0; Windows 98)",
    u"Mozilla/4.0 (compatible; MSIE 5.5; Windows 98)",
    u"Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)",
};

constexpr char16_t kMsie8Agent[] =
    u"Mozilla/4.0 (compatible; MSIE 8.0; Windows NT 6.0; WOW64; Trident/4.0; SLCC1; .NET CLR 2.0.50727; Media "
    u"Center PC 5.0; .NET CLR 3.5.30729; .NET CLR 3.0.30729)";

// The stored passwords are listed as masks: a look over the user's
// shoulder at the open list shows none of them.
class MaskedItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        return QString(value.toString().size(), QLatin1Char('*'));
    }
};

prgclass &program()
{
    return *Program();
}

interfaceclass &ui()
{
    return *Program()->interfaceSettings;
}

void putInFront(StringArrayStoreW &list, const char16_t *text)
{
    list.addStringEx2(text, SAS_PTR_TEXT, nullptr, SAS_REMOVE_DUPLICATES | SAS_CASE_SENSITIVE);
}

void fillCombo(QComboBox *combo, const StringArrayStoreW &list)
{
    combo->clear();
    for (unsigned i = 0; i < list.getCount(); ++i)
        combo->addItem(QString::fromUtf16(list.getString(i)));
    combo->setCurrentIndex(combo->count() ? 0 : -1);
    if (!combo->count())
        combo->setEditText(QString());
}

QComboBox *historyCombo(QWidget *parent, const char *name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(20);
    combo->setMinimumWidth(420);
    return combo;
}

void information(QWidget *owner, const char16_t *title, const char16_t *instruction, const char16_t *text,
                 const char16_t *footer)
{
    JXTDInfo info;
    info.SetFooterInfo(footer, 0);
    ShowTaskDialog(windowHandleOf(owner), text, title, MB_OK | MB_ICONINFORMATION, instruction, &info);
}

}

QString NormalizeWebAddress(const QString &text)
{
    QString address = text.trimmed();
    if (address.isEmpty())
        return address;
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (!scheme.match(address).hasMatch())
        address.prepend(QStringLiteral("http://"));
    return address;
}

TOpenFromWebForm::TOpenFromWebForm(QWidget *parent, int mode_) : QDialog(parent), mode(mode_)
{
    setObjectName(QStringLiteral("OpenFromWebForm"));
    setWindowTitle(QStringLiteral("Open From the Web"));
    setMinimumWidth(599);
    auto *outer = new QVBoxLayout(this);
    auto *group = new QGroupBox(QStringLiteral("Enter HTTP request information (may require a network/Internet connection)"),
                                this);
    auto *grid = new QGridLayout(group);
    URLCombo = historyCombo(group, "URLCombo");
    AgentCombo = historyCombo(group, "AgentCombo");
    LangCombo = historyCombo(group, "LangCombo");
    UsernameCombo = historyCombo(group, "UsernameCombo");
    PasswordCombo = historyCombo(group, "PasswordCombo");
    PasswordCombo->lineEdit()->setEchoMode(QLineEdit::Password);
    PasswordCombo->setItemDelegate(new MaskedItems(PasswordCombo));
    PasswordEdit = new QLineEdit(group);
    PasswordEdit->setObjectName(QStringLiteral("PasswordEdit"));
    PasswordEdit->setEchoMode(QLineEdit::Password);
    auto label = [group](const char *text, QWidget *buddy) {
        auto *l = new QLabel(QString::fromLatin1(text), group);
        l->setBuddy(buddy);
        return l;
    };
    auto *agentHelp = new QPushButton(QStringLiteral("?"), group);
    agentHelp->setObjectName(QStringLiteral("AgentHelpButton"));
    agentHelp->setFixedWidth(28);
    auto *langHelp = new QPushButton(QStringLiteral("?"), group);
    langHelp->setObjectName(QStringLiteral("LangHelpButton"));
    langHelp->setFixedWidth(28);
    grid->addWidget(label("U&RL:", URLCombo), 0, 0);
    grid->addWidget(URLCombo, 0, 1, 1, 2);
    grid->addWidget(label("&Agent:", AgentCombo), 1, 0);
    grid->addWidget(AgentCombo, 1, 1);
    grid->addWidget(agentHelp, 1, 2);
    grid->addWidget(label("&Lang:", LangCombo), 2, 0);
    // The note sits beside the language, which is short.
    LangCombo->setMinimumWidth(160);
    auto *langRow = new QHBoxLayout;
    langRow->addWidget(LangCombo, 1);
    langRow->addWidget(new QLabel(QStringLiteral("If specified, sets the 'Accept-Language' header"), group));
    grid->addLayout(langRow, 2, 1);
    grid->addWidget(langHelp, 2, 2);
    usernameLabel_ = label("&Username:", UsernameCombo);
    passwordLabel_ = label("&Password:", PasswordCombo);
    grid->addWidget(usernameLabel_, 3, 0);
    grid->addWidget(UsernameCombo, 3, 1, 1, 2);
    grid->addWidget(passwordLabel_, 4, 0);
    grid->addWidget(PasswordCombo, 4, 1, 1, 2);
    grid->addWidget(PasswordEdit, 4, 1, 1, 2);
    UseUPCheckBox = new QCheckBox(QStringLiteral("U&se username and password (required for some requests)"), group);
    UseUPCheckBox->setObjectName(QStringLiteral("UseUPCheckBox"));
    grid->addWidget(UseUPCheckBox, 5, 1, 1, 2);
    outer->addWidget(group);

    auto *buttons = new QHBoxLayout;
    OpenFromWebOptions = new QToolButton(this);
    OpenFromWebOptions->setObjectName(QStringLiteral("OpenFromWebOptions"));
    OpenFromWebOptions->setText(QStringLiteral("Open From &Web Options"));
    OpenFromWebOptions->setPopupMode(QToolButton::InstantPopup);
    OpenFromWebOptionsMenu = new QMenu(OpenFromWebOptions);
    QAction *closeWhenDone = OpenFromWebOptionsMenu->addAction(QStringLiteral("Close Progress Dialog When Done"));
    closeWhenDone->setObjectName(QStringLiteral("OpenFromWebCloseProgressWhenDone"));
    closeWhenDone->setCheckable(true);
    QAction *keepOnTop = OpenFromWebOptionsMenu->addAction(QStringLiteral("Keep Progress Dialog on Top"));
    keepOnTop->setObjectName(QStringLiteral("OpenFromWebKeepProgressOnTop"));
    keepOnTop->setCheckable(true);
    QAction *deleteStored = OpenFromWebOptionsMenu->addAction(QStringLiteral("&Delete Passwords From Registry"));
    deleteStored->setObjectName(QStringLiteral("OpenFromWebDelFromRegistry"));
    QAction *proxy = OpenFromWebOptionsMenu->addAction(QStringLiteral("Edit/View &Proxy Options"));
    proxy->setObjectName(QStringLiteral("OpenFromWebEditViewProxyOptions"));
    QAction *help = OpenFromWebOptionsMenu->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("OpenFromWebHelp"));
    OpenFromWebOptions->setMenu(OpenFromWebOptionsMenu);
    OKBtn = new QPushButton(QStringLiteral("&OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addWidget(OpenFromWebOptions);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    outer->addLayout(buttons);

    connect(OKBtn, &QPushButton::clicked, this, &TOpenFromWebForm::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(UseUPCheckBox, &QCheckBox::clicked, this, &TOpenFromWebForm::UseUPCheckBoxClick);
    connect(agentHelp, &QPushButton::clicked, this, &TOpenFromWebForm::AgentHelpButtonClick);
    connect(langHelp, &QPushButton::clicked, this, &TOpenFromWebForm::LangHelpButtonClick);
    connect(deleteStored, &QAction::triggered, this, &TOpenFromWebForm::DeleteFromRegistryBtnClick);
    connect(OpenFromWebOptionsMenu, &QMenu::aboutToShow, this, [closeWhenDone, keepOnTop] {
        closeWhenDone->setChecked(ui().flags4 & kCloseWhenDone);
        keepOnTop->setChecked(ui().flags4 & kKeepOnTop);
    });
    connect(closeWhenDone, &QAction::triggered, this, [](bool on) {
        ui().flags4 = on ? (ui().flags4 | kCloseWhenDone) : (ui().flags4 & ~kCloseWhenDone);
    });
    connect(keepOnTop, &QAction::triggered, this,
            [](bool on) { ui().flags4 = on ? (ui().flags4 | kKeepOnTop) : (ui().flags4 & ~kKeepOnTop); });
    connect(proxy, &QAction::triggered, this, [this] { OpenValidatorOptions(this, 2); });
    connect(help, &QAction::triggered, this, [this] {
        prgclass *p = Program();
        if (p && p->state->engineBound())
            Engine().ZELDisplayHelpW(windowHandleOf(this), ZELHELPTOPIC, u"validate_a_url.htm", 0);
    });

    LoadWebHistories(program());
    LoadCredentialLists(program());
    UseUPCheckBox->setChecked(ui().flags40 & kUseCredentials);
    StringArrayStoreW &languages = ui().acceptLanguageHistory;
    StringArrayStoreW &agents = ui().userAgentHistory;
    if (!languages.getCount()) {
        for (const char16_t *language : kDefaultLanguages)
            putInFront(languages, language);
        SaveWebHistory(program(), languages, u"OpenFromWebAcceptLanguages");
        // Only a first opening starts the agents' upgrade: a stamp set each
        // time would cut the user's oldest agents at every opening.
        agents.version = kFirstStamp;
    }
    if (!agents.getCount()) {
        for (const char16_t *agent : kDefaultAgents)
            putInFront(agents, agent);
        putInFront(agents, DefaultUserAgent(3).getString());
    }
    if (agents.version < kAgentsStamp) {
        const int keep = std::max(0, agents.maxEntries - 2);
        while (int(agents.getCount()) > keep)
            agents.deleteAt(agents.getCount() - 1, true);
        for (const char16_t *agent : {u"(not specified)", kMsie8Agent})
            agents.addStringEx2(agent, SAS_PTR_TEXT, nullptr, SAS_REMOVE_DUPLICATES | SAS_CASE_SENSITIVE | SAS_APPEND);
        agents.version = kAgentsStamp;
        SaveWebHistory(program(), agents, u"OpenFromWebAgents");
    }
    RestoreFormPosition(ui().openFromWebFormPosition, this);
    if (!parent) {
        QWidget *owner = program().state->dialogParentWindow;
        if (!owner)
            if (MainWindowLink *window = MainWindow())
                owner = window->window();
        if (owner)
            setParent(owner, windowFlags());
    }
}

TOpenFromWebForm::~TOpenFromWebForm()
{
    if (Program())
        SaveFormPosition(ui().openFromWebFormPosition, this, 0);
}

void TOpenFromWebForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

void TOpenFromWebForm::FormShow()
{
    if (mode & 1)
        setWindowTitle(QStringLiteral("Enter URL Target to Add"));
    if (mode & 2)
        setWindowTitle(QStringLiteral("Open From the Web"));
    if (ui().flags3 & kPasswordSecurity)
        mode |= 4;
    else
        mode &= ~4;
    fillHistories();
    FillCredentialCombos();
    UpdateCredentialControls();
    for (const char *name : {"OpenFromWebCloseProgressWhenDone", "OpenFromWebKeepProgressOnTop"})
        if (auto *item = OpenFromWebOptionsMenu->findChild<QAction *>(QString::fromLatin1(name))) {
            item->setVisible(mode & 2);
            item->setEnabled(mode & 2);
        }
    URLCombo->setFocus();
    URLCombo->lineEdit()->selectAll();
}

void TOpenFromWebForm::fillHistories()
{
    if (!ui().urlHistory.getCount()) {
        const std::u16string home = MakerPage().toStdU16String();
        putInFront(ui().urlHistory, home.c_str());
    }
    fillCombo(URLCombo, ui().urlHistory);
    fillCombo(AgentCombo, ui().userAgentHistory);
    fillCombo(LangCombo, ui().acceptLanguageHistory);
}

void TOpenFromWebForm::FillCredentialCombos()
{
    fillCombo(UsernameCombo, ui().webUserNames);
    const bool secure = mode & 4;
    PasswordEdit->setVisible(secure);
    PasswordCombo->setVisible(!secure);
    PasswordEdit->clear();
    if (secure)
        PasswordCombo->clear();
    else
        fillCombo(PasswordCombo, ui().webPasswords);
}

void TOpenFromWebForm::UpdateCredentialControls()
{
    const bool on = UseUPCheckBox->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(UsernameCombo), static_cast<QWidget *>(PasswordCombo),
                       static_cast<QWidget *>(PasswordEdit), static_cast<QWidget *>(usernameLabel_),
                       static_cast<QWidget *>(passwordLabel_)})
        w->setEnabled(on);
}

void TOpenFromWebForm::UseUPCheckBoxClick()
{
    UpdateCredentialControls();
}

QString TOpenFromWebForm::passwordText() const
{
    return (mode & 4) ? PasswordEdit->text() : PasswordCombo->currentText();
}

bool TOpenFromWebForm::record(StringArrayStoreW &list, const QString &text, const char16_t *keyName)
{
    const std::u16string value = text.toStdU16String();
    if (!list.addStringEx2(value.c_str(), SAS_PTR_TEXT, nullptr, SAS_REMOVE_DUPLICATES | SAS_CASE_SENSITIVE)) {
        JXTDInfo info;
        ShowTaskDialog(windowHandleOf(this), u"addString() Error", u"ZEL Tagwarden: Error", MB_OK | MB_ICONERROR,
                       u"Error!", &info);
        return false;
    }
    if (keyName)
        SaveWebHistory(program(), list, keyName);
    return true;
}

bool TOpenFromWebForm::OKBtnClick()
{
    const QString address = NormalizeWebAddress(URLCombo->currentText());
    auto refuse = [this](const char16_t *text, const char16_t *instruction) {
        JXTDInfo info;
        ShowTaskDialog(windowHandleOf(this), text, u"ZEL Tagwarden: Enter URL", MB_OK | MB_ICONERROR, instruction,
                       &info);
        URLCombo->setFocus();
        return false;
    };
    if (address.isEmpty())
        return refuse(u"Please enter a URL.", u"URL needed.");
    URLCombo->setEditText(address);
    const QString scheme = address.section(QStringLiteral("://"), 0, 0).toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return refuse(u"Only http and https addresses can be opened from the web.", u"Unsupported address.");
    record(ui().urlHistory, address, u"OpenFromWeb");
    const QString agent = AgentCombo->currentText().trimmed();
    record(ui().userAgentHistory, agent.isEmpty() ? kNotSpecified : agent, u"OpenFromWebAgents");
    const QString language = LangCombo->currentText().trimmed();
    record(ui().acceptLanguageHistory, language.isEmpty() ? kNotSpecified : language, u"OpenFromWebAcceptLanguages");
    ui().flags40 = UseUPCheckBox->isChecked() ? (ui().flags40 | kUseCredentials) : (ui().flags40 & ~kUseCredentials);
    if (UseUPCheckBox->isChecked()) {
        const QString user = UsernameCombo->currentText();
        if (!user.isEmpty() && record(ui().webUserNames, user, nullptr))
            SaveCredentialList(program(), ui().webUserNames, u"OpenFromWebUsernames");
        if (!(mode & 4)) {
            const QString password = passwordText();
            if (!password.isEmpty() && record(ui().webPasswords, password, nullptr))
                SaveCredentialList(program(), ui().webPasswords, u"OpenFromWebPasswords");
        } else {
            // A tip of its own window: the dialog is about to close.
            ShowTips(nullptr,
                     u"To remember username and passwords, go to 'Options->Editor Options' and disable password "
                     u"security in the 'Miscellaneous' page.",
                     &ui().tipFlags, 0, kPasswordNoticeTip);
        }
    }
    return true;
}

void TOpenFromWebForm::accept()
{
    if (OKBtnClick())
        QDialog::accept();
}

std::unique_ptr<fileinfoextraclass> TOpenFromWebForm::GetFileInfoExtraClass() const
{
    auto request = std::make_unique<fileinfoextraclass>();
    auto field = [](const QString &text) {
        return text.compare(kNotSpecified, Qt::CaseInsensitive) == 0 ? std::u16string() : text.toStdU16String();
    };
    request->WebRequestUrl.setString(NormalizeWebAddress(URLCombo->currentText()).toStdU16String().c_str());
    request->WebRequestAgent.setString(field(AgentCombo->currentText().trimmed()).c_str());
    request->WebRequestLanguage.setString(field(LangCombo->currentText().trimmed()).c_str());
    request->WebRequestUserName.setString(UsernameCombo->currentText().toStdU16String().c_str());
    request->WebRequestPassword.setString(passwordText().toStdU16String().c_str());
    request->WebRequestFlags = UseUPCheckBox->isChecked() ? 1 : 0;
    return request;
}

void TOpenFromWebForm::DeleteFromRegistryBtnClick()
{
    JXTDInfo info;
    const int answer = ShowTaskDialog(
        windowHandleOf(this),
        u"Do you want to delete these entries (if they exist) from the registry? If deleted, then the usernames and "
        u"passwords will no longer appear as selections in the dialog box and security will be increased.",
        u"ZEL Tagwarden: Delete Registry Entries?", MB_YESNO | MB_ICONQUESTION,
        u"Delete usernames and passwords from registry?", &info);
    if (answer != IDYES)
        return;
    DeleteStoredWebCredentials(program(), this, 1, 1);
    ui().webUserNames.clear(true, 0);
    ui().webPasswords.clear(true, 0);
    LoadCredentialLists(program());
    FillCredentialCombos();
    UpdateCredentialControls();
}

void TOpenFromWebForm::AgentHelpButtonClick()
{
    information(this, u"ZEL Tagwarden: Agent Quick Help", u"About the 'Agent' header...",
                u"The 'Agent' sets the 'User-Agent' header that is used to tell the web server what user agent or web "
                u"browser (and possibly other information like operating system) is requesting the document.\n\n"
                u"Examples:\nMozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0\n"
                u"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 "
                u"Safari/537.36\nMozilla/4.0 (compatible; MSIE 8.0; Windows NT 6.0)\nOpera/9.80 (Windows NT 6.1) "
                u"Presto/2.12 Version/12.16",
                u"If the web server doesn't care which agent is used (this is common), then the 'Agent' value should "
                u"not matter. Use \"(not specified)\" to NOT set an agent.");
}

void TOpenFromWebForm::LangHelpButtonClick()
{
    information(this, u"ZEL Tagwarden: Accept-Language Quick Help", u"About the 'Accept-Language' header...",
                u"The 'Accept-Language' header is used to tell the web server what language the client "
                u"prefers/accepts.\n\nExamples:\nde = German\nen = English\nen-gb = English (United Kingdom)\n"
                u"en-us = English (United States)\nen-us, en = English (United States), then any English\n"
                u"es = Spanish",
                u"If the web server doesn't care which language is accepted/requested (this is common), then the "
                u"'Accept-Language' value should not matter. Use \"(not specified)\" to NOT set a language.");
}
