/*
 * Turns the *.txt files of two folders into menu items, each of which opens a new document from
 * its file. FillTemplatesMenu drives the build: it empties the menu, then, for the user's folder
 * and after it the program's, has ListTemplateFiles read the disk and BuildTemplatesMenu append
 * the result. A click comes later and stands on its own: the item carries copies of its folder and
 * file names, so the list is not needed again. Files added afterwards show up once the menu is
 * filled anew, which the Refresh item does.
 */
#include "editor/files/TemplatesMenu.h"

#include "editor/document/ProgramState.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tabs/TabOpener.h"
#include "editor/tabs/TabsWindow.h"
#include "editor/window/MenuBuilder.h"
#include "platform/TextCase.h"
#include "platform/DialogService.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"
#include "util/ui/TJXTipForm.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include <algorithm>

namespace {

constexpr uint32_t kTransitionalNotice = 0x1000;
constexpr uint32_t kHtml5Notice = 0x800000;

// The name must be longer than the extension, so a file called just ".txt" is passed over and no
// caption is empty: "a.txt" has 5 characters and gives "a".
bool endsWithTxt(std::u16string_view name)
{
    return name.size() > 4 && compareIgnoreCaseCountedW(name.data() + name.size() - 4, 4, u".txt", 4) == 0;
}

// A match may begin at index from or later. With from 1, "HTML 4.01 Transitional" matches
// "transitional" at index 10, while a text that has the word at its very start and nowhere else
// does not match.
bool containsIgnoringCase(std::u16string_view text, std::u16string_view part, size_t from)
{
    const std::u16string lower = lowerCopyW(text), lowerPart = lowerCopyW(part);
    const size_t at = lower.find(lowerPart, from);
    return at != std::u16string::npos;
}

void showQuickHelp(const std::u16string &userFolder, const std::u16string &programFolder)
{
    JXTDInfo info;
    info.SetFooterInfo(u"If a new template is added, then Tagwarden must be restarted or the Refresh menu option chosen "
                       u"so that the new template becomes available.",
                       0);
    const std::u16string text =
        u"New current-user document templates are stored in the \"" + userFolder +
        u"\" folder. New all-user document templates are stored in the \"" + programFolder +
        u"\" folder. The existing templates may be edited or new ones may be created by creating new *.txt files in "
        u"the appropriate folder.\n\nNote that when the template menu is created, current-user templates appear "
        u"before all-user templates and the template filenames are alphabetized.\n\nEnding the template filename "
        u"with a '-' causes it to be a separator. Example: \"MyNewTemplate-.txt\". The actual filenames ending in "
        u"'-' will not appear in the template menu because they will only result in a new separator. The filename "
        u"before the '-' is used to determine where the separator will go because it is alphabetized with the other "
        u"filenames.";
    // Without a main window the dialog is shown with no owner (handle 0).
    MainWindowLink *window = MainWindow();
    ShowTaskDialog(window ? windowHandleOf(window->window()) : 0, text.c_str(),
                   u"ZEL Tagwarden: New Document Template Help", MB_OK | MB_ICONINFORMATION,
                   u"Information about adding and editing templates.", &info);
}

}

std::vector<TemplateFile> ListTemplateFiles(const std::u16string &folder)
{
    std::vector<TemplateFile> found;
    const QDir dir(QString::fromStdU16String(folder));
    // QDir takes an empty path as the current directory, so without the first test an unset folder
    // would list whatever .txt files lie there.
    if (folder.empty() || !dir.exists())
        return found;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const std::u16string fileName = name.toStdU16String();
        if (endsWithTxt(fileName))
            found.push_back({fileName.substr(0, fileName.size() - 4), fileName});
    }
    // Captions that differ in case alone compare equal; the stable sort leaves them in the order
    // the directory listing gave.
    std::stable_sort(found.begin(), found.end(), [](const TemplateFile &a, const TemplateFile &b) {
        return compareIgnoreCaseCountedW(a.caption.data(), a.caption.size(), b.caption.data(), b.caption.size()) < 0;
    });
    return found;
}

void BuildTemplatesMenu(QMenu &menu, const std::u16string &folder, const std::vector<TemplateFile> &templates)
{
    for (const TemplateFile &t : templates) {
        if (t.caption.ends_with(u'-')) {
            menu.addSeparator();
            continue;
        }
        QString caption = QString::fromStdU16String(t.caption);
        // Qt reads a single & in an item's text as the mark of a shortcut letter, so "Q&A" is
        // passed as "Q&&A" to be shown as written. The status tip below takes the caption
        // unchanged.
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *item = menu.addAction(MenuBuilder::icon("document-new"), caption);
        item->setStatusTip(
            QString::fromStdU16String(u"New document using \"" + t.caption + u".txt\" as a template."));
        // Copies are captured because the caller's list is gone by the time of the click:
        // FillTemplatesMenu keeps it for one turn of its loop.
        QObject::connect(item, &QAction::triggered, &menu, [folder, t] { NewFromTemplate(folder, t); });
    }
}

void FillTemplatesMenu(QMenu &menu, QAction *fileNew)
{
    // Without the program object the folders are unknown, so the menu is left as it was instead of
    // being emptied.
    prgclass *program = Program();
    if (!program)
        return;
    menu.clear();
    QAction *blank = menu.addAction(QStringLiteral("Blank Document"));
    blank->setObjectName(QStringLiteral("FileNewBlankDocument"));
    if (fileNew) {
        blank->setIcon(fileNew->icon());
        blank->setStatusTip(fileNew->statusTip());
        // The click is passed on to the given action, so both items run the same handlers.
        QObject::connect(blank, &QAction::triggered, fileNew, &QAction::trigger);
    }
    menu.addSeparator();
    const std::u16string userFolder(textView(program->state->userTemplatesFolder));
    const std::u16string programFolder(textView(program->state->programTemplatesFolder));
    for (const std::u16string *folder : {&userFolder, &programFolder}) {
        const std::vector<TemplateFile> templates = ListTemplateFiles(*folder);
        BuildTemplatesMenu(menu, *folder, templates);
        // The closing line is added just for a folder that gave some template, so a missing or
        // empty folder leaves no trace.
        if (!templates.empty())
            menu.addSeparator();
    }
    QAction *refresh = menu.addAction(MenuBuilder::icon("view-refresh"), QStringLiteral("Refresh"));
    refresh->setStatusTip(QStringLiteral("Refresh new document templates to update for newly added templates."));
    // Filling starts with menu.clear(), which deletes this very item while its signal would still
    // be in delivery; hence the queued call. The menu is the call's context, so the call is
    // dropped if the menu is destroyed in the meantime. fileNew is held as a plain pointer and has
    // to outlive the menu's items.
    QObject::connect(refresh, &QAction::triggered, &menu, [&menu, fileNew] {
        // Rebuilt after this item's own click has returned.
        QMetaObject::invokeMethod(
            &menu,
            [&menu, fileNew] {
                FillTemplatesMenu(menu, fileNew);
                ShowStatus(u"New document templates refreshed.", 0);
            },
            Qt::QueuedConnection);
    });
    QAction *help = menu.addAction(MenuBuilder::icon("help-contents"), QStringLiteral("Quick Help"));
    help->setStatusTip(QStringLiteral("Help about editing and adding new document templates."));
    QObject::connect(help, &QAction::triggered, &menu,
                     [userFolder, programFolder] { showQuickHelp(userFolder, programFolder); });
}

void NewFromTemplate(const std::u16string &folder, const TemplateFile &file)
{
    prgclass *program = Program();
    DocumentTabs *tabs = MainDocumentTabs();
    if (!program || !tabs || ProgramExiting())
        return;
    uint32_t &tipFlags = program->interfaceSettings->tipFlags;
    // The two notices exclude each other: a caption with "transitional" past its first character
    // gets the first, whatever else it holds. The second needs "HTML 5" with the space, its bit
    // set in tipFlags and a bound engine, which supplies the text; a null or empty text shows
    // nothing.
    if (containsIgnoringCase(file.caption, u"transitional", 1)) {
        ShowTips(nullptr,
                 u"We recommend that new documents not be transitional. For example, use HTML 4.01 Strict instead of "
                 u"HTML 4.01 Transitional.\n\nThis should improve document structure and compatibility.",
                 &tipFlags, 0, kTransitionalNotice);
    } else if (containsIgnoringCase(file.caption, u"HTML 5", 0) && (tipFlags & kHtml5Notice) &&
               program->state->engineBound()) {
        const char16_t *note = Engine().ZELGetString3W(ZELHTML5NOTE);
        if (note && *note)
            ShowTips(nullptr, note, &tipFlags, 0, kHtml5Notice);
    }
    // Built from the file's own name and not from the caption plus ".txt", since a file such as
    // "Page.TXT" would be missed on a case-sensitive file system.
    const std::u16string path = folder + u"/" + file.fileName;
    AddNewFileTabParmClass parameters;
    // source points into path, which therefore has to live until AddNewFileTab returns.
    parameters.source = path.c_str();
    parameters.openFlags = OpenUntitled | OpenUntitledSaved | OpenNoTypeQuestion | OpenNoValidation | OpenNotRecent;
    tabs->opener().AddNewFileTab(parameters);
}
