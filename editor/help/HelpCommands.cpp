/*
 * Connects the help items, the web links and the commands that hand a document to another program
 * with their actions. SetUpHelpCommands does the binding for the window; the rest runs on a click.
 * Help topics and web addresses go through the engine, and addresses fall back to the system's
 * shell when no engine is bound. The commands for outside programs work on the file on disk, so
 * they first bring the current document to a saved state and give up if that fails. Handlers ask
 * anew for the program, the engine and the document, since these may be absent.
 */
#include "editor/help/HelpCommands.h"

#include "editor/engine/EngineExports.h"
#include "editor/help/DynamicHelp.h"
#include "editor/document/fileinfoclass.h"
#include "editor/program/ProductNames.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/tabs/DocumentSaving.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/update/UpdateCheck.h"
#include "editor/web/WebAddresses.h"
#include "editor/window/TZELQEForm.h"
#include "platform/Process.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/EditorFiles.h"
#include "platform/DialogService.h"
#include "util/JXTDInfo.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLocale>
#include <QStandardPaths>
#include <QTime>

namespace {

// Bit of the options' optionFlags: save without asking before a document is used outside.
// OfferToSaveBeforeUse reads it; ViewExternalBtnClick reads it and can also set it from its
// question.
constexpr uint32_t kSaveBeforeOutsideUse = 0x800;

// One web link. item is both the name of the action it is bound to and the key LinkAddress
// searches for, so it has to match the action's name exactly.
struct Link {
    const char *item;
    const char *address;
    // A path on the maker's site instead of a full address.
    bool maker;
};

// The loop in SetUpHelpCommands binds whatever stands here, so a new link needs an entry and an
// action of the same name, but no handler of its own.
const Link kLinks[] = {
    {"LinksZELHome", "", true},
    {"LinksSupport", "/tagward/support.html", true},
    {"LinksWhatsNew", "/tagward/history.html", true},
    {"LinksRecommendedResources", "/tagward/resources.html", true},
    {"LinksReference", "/htmlandcssreference/?source=ZEL+Tagwarden&v=ZELLITE100211", true},
    {"HelpOnline", "/tagward/v100/docs/", true},
    {"LinksWorldWideWebConsortium", "https://www.w3.org/", false},
    {"LinksSpecsHTML401", "https://www.w3.org/TR/html401/", false},
    {"LinksSpecsHTML5", "https://www.w3.org/TR/html5/", false},
    {"LinksSpecsXHTML10", "https://www.w3.org/TR/xhtml1/", false},
    {"LinksSpecsXHTML11", "https://www.w3.org/TR/xhtml11/", false},
    {"LinksSpecsCSS1", "https://www.w3.org/TR/CSS1/", false},
    {"LinksSpecsCSS21", "https://www.w3.org/TR/CSS21/", false},
    {"LinksSpecsCSS3", "https://www.w3.org/Style/CSS/", false},
    {"LinksWCAG20", "https://www.w3.org/TR/WCAG20/", false},
    {"LinksSection508Accessibility", "https://www.section508.gov/?source=ZEL+Tagwarden", false},
};

// True also means that Program() was not null, which ViewExternalBtnClick relies on when it goes
// straight to the options.
bool ready(TZELQEForm &form)
{
    prgclass *program = Program();
    return program && form.startupComplete() && !program->state->exiting;
}

// True implies a program object; ProgramInfoReport reads the configuration handle on that ground.
bool engineBound()
{
    prgclass *program = Program();
    return program && program->state->engineBound();
}

fileinfoclass *currentDocument()
{
    DocumentTabs *tabs = MainDocumentTabs();
    return tabs ? tabs->GetCurrentFile() : nullptr;
}

// A new document without a file does not count as saved even when unmodified: there is nothing on
// disk for another program to read.
bool saved(fileinfoclass &document)
{
    return document.hasFile && !document.IsModified();
}

// Saves through the current tab's control, so the document has to be the one of the current tab.
// The outcome is read from the document's state afterwards: a save that left it modified or
// without a file counts as failed.
bool save(fileinfoclass &document)
{
    DocumentTabs *tabs = MainDocumentTabs();
    if (!tabs)
        return false;
    tabs->saving().SaveFileTab(tabs->GetCurrentTabControl(), &document, 0, nullptr);
    return saved(document);
}

// A copy of the path as it is at the moment of the call. Saving may give the document another
// path, so callers ask again afterwards.
QString documentPath(fileinfoclass &document)
{
    return QString::fromStdU16String(std::u16string(textView(document.path)));
}

void information(TZELQEForm &form, const char16_t *text, const char16_t *title, const char16_t *instruction,
                 unsigned flags = MessageInformation)
{
    JXTDInfo info;
    form.MessageBoxEx(text, title, &info, instruction, flags);
}
}

QString LinkAddress(const char *itemName)
{
    // string_view makes this a comparison of the characters, not of two pointers. An unknown name
    // gives an empty string.
    for (const Link &link : kLinks)
        if (std::string_view(link.item) == itemName)
            return link.maker ? MakerPage(QString::fromLatin1(link.address)) : QString::fromLatin1(link.address);
    return {};
}

void OpenHelpTopic(TZELQEForm &form, const char16_t *topic)
{
    // Topics have no fallback, unlike web addresses: without the engine the click does nothing.
    if (engineBound())
        Engine().ZELDisplayHelpW(windowHandleOf(&form), ZELHELPTOPIC, topic, 0);
}

void OpenWebAddress(TZELQEForm &form, const QString &address)
{
    // Kept in a variable so that the characters outlive the call that is given their pointer.
    const std::u16string text = address.toStdU16String();
    if (engineBound())
        Engine().ZELDisplayHelpW(windowHandleOf(&form), ZELHELPURL, text.c_str(), 0);
    else
        OpenDocumentWithShell(windowHandleOf(&form), text.c_str(), 0);
}

QString ProgramInfoReport()
{
    prgclass *program = Program();
    QString engineVersion;
    QString configurationVersion;
    // A version that cannot be read stays empty and its line still appears with the label alone,
    // so the report keeps its layout.
    if (engineBound()) {
        if (const char16_t *text = Engine().ZELGetString3W(ZELENGINEVERSIONTEXT))
            engineVersion = QString::fromUtf16(text);
        const int handle = program->state->ConfigHandle();
        // A negative handle is not passed to the engine; the null chosen instead leaves the
        // version empty.
        if (const char16_t *text = handle >= 0 ? Engine().ZELGetStringW(handle, ZELCFGVERSION) : nullptr)
            configurationVersion = QString::fromUtf16(text);
    }
    auto text = [](const StrStoreW &s) { return QString::fromStdU16String(std::u16string(textView(s))); };
    const QLocale locale = QLocale::system();
    QStringList lines;
    lines << QStringLiteral("PROGRAM NAME: ") + QString::fromUtf16(kEditorTitle)
          << QStringLiteral("VERSIONSTRING: ") + QString::fromUtf16(kEditorShortVersion)
          << QStringLiteral("VERSIONINTERNALSTRING: ") + QString::fromUtf16(kEditorVersionText)
          << QStringLiteral("DLLVERSIONSTRING: ") + engineVersion
          << QStringLiteral("ZELCFGVERSION: ") + configurationVersion
          << QStringLiteral("DATE: ") + locale.toString(QDate::currentDate(), QLocale::LongFormat)
          << QStringLiteral("TIME: ") + locale.toString(QTime::currentTime(), QLocale::ShortFormat)
          << QStringLiteral("EUREKALOG: NO")
          << QStringLiteral("PORTABLE MODE: ") + QLatin1String(program && program->portable() ? "true" : "false")
          << QStringLiteral("Qt: v") + QString::fromLatin1(qVersion());
    // Tested before the call because it may be unset; the spell checker's line is then left out.
    if (SpellCheckerVersion)
        lines << QStringLiteral("Hunspell: v") + SpellCheckerVersion();
    lines << QString() << QStringLiteral("--- ADVANCED ---");
    // The folders come from the program object, so without it the section ends at its heading.
    if (program)
        lines << QStringLiteral("APP DATA FOLDER: ") + text(program->userDataFolder)
              << QStringLiteral("DOC FOLDER: ") + text(program->state->documentationFolder)
              << QStringLiteral("INSTALL FOLDER: ") + text(program->programFolder)
              << QStringLiteral("WINDOWS TEMP FOLDER: ") + text(program->state->tempFolder);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void CopyProgramInfoToClipboardClick(TZELQEForm &form)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(ProgramInfoReport());
    information(form,
                u"Program information that may be helpful with troubleshooting has been copied to the Windows "
                u"clipboard.\n\nYou can now paste this information into emails or messages that you send to "
                u"Bramwick.",
                u"ZEL Tagwarden: Information Copied", u"Program information has been copied.");
}

void HelpAboutZELClick(TZELQEForm &form)
{
    if (!engineBound())
        return;
    // An answer of 1 from the About box leads on to the update check, provided the window has a
    // checker.
    if (Engine().ZELDisplayMessage(windowHandleOf(&form), ZELDISPLAYABOUT, 1) == 1)
        if (UpdateChecker *checker = WindowUpdateChecker())
            checker->CheckForUpdates("HelpAboutZEL", 0);
}

// Returns true only when the document has a file and is unmodified: it is so already, or the
// option saves it silently, or the user agrees and the save succeeds. A silent save that fails
// goes on to the question. purpose is put right after "must be saved" and therefore starts with
// its own space.
bool OfferToSaveBeforeUse(TZELQEForm &form, fileinfoclass &document, const char16_t *purpose)
{
    if (saved(document))
        return true;
    prgclass *program = Program();
    if (program && (program->options->optionFlags & kSaveBeforeOutsideUse) && save(document))
        return true;
    StrStoreW caption;
    document.GetCaption(caption, 0);
    const std::u16string text = std::u16string(textView(caption)) + u" must be saved" + purpose +
                                u".\n\nDo you want to save this document now?";
    JXTDInfo info;
    info.AddCustomButton(u"&Save");
    info.AddCustomButton(u"Do&n't Save");
    info.SetFooterInfo(u"Automatic saving can be enabled in the Editor Options so that this question is not asked.",
                       0);
    const int answer = ShowTaskDialog(windowHandleOf(&form), text.c_str(), u"ZEL Tagwarden: Save Document Now?",
                                      MB_ICONQUESTION, u"Save document now?", &info);
    // 100 is taken as the Save button; another answer gives false without a call to save.
    return answer == 100 && save(document);
}

void ViewExternalBtnClick(TZELQEForm &form)
{
    fileinfoclass *document = currentDocument();
    if (!ready(form) || !document)
        return;
    auto extensionMessage = [&form] {
        information(form,
                    u"This file must have a file extension before Windows knows how to view it with an external "
                    u"viewer.",
                    u"Tagwarden: File Extension Required", u"A file extension is required.");
    };
    // Looks at the last part of the path, so a dot in a folder's name does not count:
    // "/home/a.b/readme" gives "readme", which has none. The path is read on each call, because
    // saving may have changed it.
    auto hasExtension = [document] { return documentPath(*document).section(QLatin1Char('/'), -1).contains('.'); };
    // Tested ahead of the save step for a document already on disk, and once more below for one
    // that got its name during the save.
    if (saved(*document) && !hasExtension())
        return extensionMessage();
    if (!saved(*document)) {
        prgclass *program = Program();
        if (program->options->optionFlags & kSaveBeforeOutsideUse) {
            // The result is not needed here, since the tests below ask for the saved state again.
            save(*document);
        } else {
            StrStoreW caption;
            document->GetCaption(caption, 0);
            const std::u16string text = std::u16string(textView(caption)) +
                                        u" must be saved before viewing.\n\nDo you want to save this document now?";
            JXTDInfo info;
            info.AddCustomButton(u"&Save");
            info.AddCustomButton(u"Do&n't Save");
            info.verificationText = std::make_unique<StrStoreW>(u"Enable automatic saving and don't ask again");
            const int answer = ShowTaskDialog(windowHandleOf(&form), text.c_str(),
                                              u"ZEL Tagwarden: Save Document Now?", MB_ICONQUESTION,
                                              u"Save document now?", &info);
            // The tick counts whichever button was pressed, so it can turn on automatic saving for
            // later even when this document is not saved now.
            if (info.resultFlags & JXTD_RESULT_VERIFIED)
                program->options->optionFlags |= kSaveBeforeOutsideUse;
            if (answer == 100)
                save(*document);
        }
        if (saved(*document) && !hasExtension())
            return extensionMessage();
    }
    // Also reached with an unsaved document, after the question was declined or the save failed;
    // nothing is opened then.
    if (saved(*document) && engineBound()) {
        const std::u16string path = documentPath(*document).toStdU16String();
        Engine().ZELDisplayHelpW(windowHandleOf(&form), ZELHELPURL, path.c_str(), 16);
    }
}

void ValidateStyleSheetwithTopStyle1Click(TZELQEForm &form)
{
    // No message box is opened while the window is still starting or the program is exiting.
    if (!ready(form))
        return;
    // TopStyle has no program for this system.
    information(form,
                u"This feature requires TopStyle Pro 2.0 or greater. A compatible version of TopStyle was not found "
                u"on this system.",
                u"ZEL Tagwarden: TopStyle Not Found", u"Can't find a compatible version of TopStyle.");
}

void EditWithUltraEditClick(TZELQEForm &form)
{
    if (!ready(form))
        return;
    // Searched along PATH, "uex" first, and before the document is looked at: a missing editor is
    // reported without first asking the user to save something.
    QString program = QStandardPaths::findExecutable(QStringLiteral("uex"));
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("uestudio"));
    if (program.isEmpty()) {
        information(form,
                    u"This feature requires UltraEdit or UEStudio. Neither were found on this system.\n\nUltraEdit is a "
                    u"text, HEX, HTML, and programmer's editor with integrated support for ZEL Tagwarden. UEStudio "
                    u"includes all the features of UltraEdit plus more.",
                    u"Tagwarden: UltraEdit/UEStudio Not Found", u"A required program was not found.");
        return;
    }
    fileinfoclass *document = currentDocument();
    if (!document || !OfferToSaveBeforeUse(form, *document, u" before editing in UltraEdit"))
        return;
    // Read after the offer to save, as a new document gets its path there.
    const std::u16string path = documentPath(*document).toStdU16String();
    if (!startDetached(program.toStdU16String(), {fileArgument(path)})) {
        const std::u16string text = u"An error occurred opening this document with \"" + program.toStdU16String() + u"\".";
        information(form, text.c_str(), u"ZEL Tagwarden: Could Not Open With UltraEdit/UEStudio",
                    u"Can't open document.", MessageError);
    }
}

void SetUpHelpCommands(TZELQEForm &form)
{
    // The form is the connections' context, so they end when it is destroyed, which the captured
    // reference needs. A name without an action is skipped silently. Calling SetUpHelpCommands a
    // second time would connect each handler twice.
    auto bind = [&form](const char *name, auto handler) {
        if (QAction *item = form.action(name))
            QObject::connect(item, &QAction::triggered, &form, handler);
    };
    for (const char *name : {"HelpContents", "HelpContentsBtn", "HelpGettingStarted"})
        bind(name, [&form] { OpenHelpTopic(form, u"getting_started.htm"); });
    bind("ToolsHelp", [&form] { OpenHelpTopic(form, u"tools.htm"); });
    for (const Link &link : kLinks) {
        // The pointer leads to a string literal in the static table, so the handler may keep it;
        // the address itself is worked out on the click.
        const char *item = link.item;
        bind(item, [&form, item] { OpenWebAddress(form, LinkAddress(item)); });
    }
    bind("HelpOnlineChecker", [&form] { OpenWebAddress(form, OnlineCheckerPage()); });
    bind("HelpAboutZEL", [&form] { HelpAboutZELClick(form); });
    bind("CopyProgramInfoToClipboard", [&form] { CopyProgramInfoToClipboardClick(form); });
    for (const char *name : {"ViewExternalViewer", "ViewExternalBtn"})
        bind(name, [&form] { ViewExternalBtnClick(form); });
    bind("TopStyleItem", [&form] { ValidateStyleSheetwithTopStyle1Click(form); });
    bind("EditWithUltraEdit", [&form] { EditWithUltraEditClick(form); });
    // Makes the dynamic help object along with the other commands; its timer stays off until
    // UpdateDynamicHelp is called.
    SetUpDynamicHelp(form);
}
