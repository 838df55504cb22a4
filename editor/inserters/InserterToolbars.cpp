/*
 * Shows, hides and builds the inserter toolbars according to the bits of textInserterFlags. toggle
 * changes bits, then ShowInserters hands the inserters to Update2, which shows or hides an
 * existing toolbar or builds a missing one from its configuration file. ConstructMenu2 turns the
 * items into menus whose actions call InserterItemClick, and that runs the item's command or
 * passes its text to InsertTag. An inserter's key is both its visibility bit and its place in
 * toolbars_. The actions hold references to the inserter's items, so a toolbar must go before its
 * items are cleared.
 */
#include "editor/inserters/InserterToolbars.h"

#include "editor/document/ProgramState.h"
#include "editor/document/fileinfoclass.h"
#include "editor/inserters/inserterclass.h"
#include "editor/inserters/ticlass.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tags/TagInsertion.h"
#include "editor/view/CaretOperations.h"
#include "editor/window/DocumentTabsSeam.h"
#include "editor/window/StatusMessenger.h"
#include "editor/window/TZELQEForm.h"
#include "platform/DialogService.h"
#include "util/ErrorStoreW.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreWView.h"
#include "util/ui/WindowControl.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <string>

namespace {

QString qtext(const StrStoreW &s)
{
    const std::u16string_view v = textView(s);
    return QString::fromUtf16(v.data(), qsizetype(v.size()));
}

bool sameNoCase(const StrStoreW &a, const StrStoreW &b)
{
    return qtext(a).compare(qtext(b), Qt::CaseInsensitive) == 0;
}

// The picture of a window item an inserter item names by number.
QIcon pictureOf(TZELQEForm &form, int image)
{
    // A number outside this list, such as the default 0, gives an empty icon, and so does a window
    // without the named action.
    const char *name = image == 1    ? "FileExit"
                       : image == 2  ? "FileNewFromTemplate"
                       : image == 21 ? "ViewEditorSubmenu"
                       : image == 41 ? "TagsComment"
                                     : nullptr;
    QAction *a = name ? form.action(name) : nullptr;
    return a ? a->icon() : QIcon();
}

// The submenu captioned so among the parent's items, made at its end when
// there is none.
QMenu *submenuOf(QWidget &parent, const QString &caption)
{
    // The caption must match exactly, case included, so items that share a path end up in one menu
    // even when they are not neighbours in the file.
    for (QAction *a : parent.actions())
        if (a->menu() && a->text() == caption)
            return a->menu();
    auto *menu = new QMenu(caption, &parent);
    parent.addAction(menu->menuAction());
    return menu;
}

}

InserterToolbars::InserterToolbars(TZELQEForm &form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("InserterToolbars"));
    // A floating inserter is a window of its own: it goes with the
    // application and comes back when the application is active again.
    applicationInactive_ = QGuiApplication::applicationState() != Qt::ApplicationActive;
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &InserterToolbars::ApplicationStateChanged);
    // Each row ties menu items to an inserter's key. A null view name means that no show or hide
    // item is bound for that inserter here.
    const struct {
        const char *view;
        const char *edit;
        const char *reload;
        int key;
    } items[] = {
        {"ViewTagInserter", "OptionsTagInserterEdit", "OptionsTagInserterReload", 1},
        {"ViewCSSInserter", "OptionsCSSInserterEdit", "OptionsCSSInserterReload", 2},
        {nullptr, "OptionsUserInserterEdit", "OptionsUserInserterReload", 8192},
        {"ViewJavaScriptInserter", "OptionsJavaScriptInserterEdit", "OptionsJavaScriptInserterReload", 16384},
        {"ViewPHPInserter", "OptionsPHPInserterEdit", "OptionsPHPInserterReload", 4096},
    };
    for (const auto &i : items) {
        if (QAction *view = i.view ? form.action(i.view) : nullptr)
            connect(view, &QAction::triggered, this, [this, key = i.key] { toggle(unsigned(key), false); });
        if (QAction *edit = form.action(i.edit))
            connect(edit, &QAction::triggered, this, [this, key = i.key] { InserterCommand(key, 1); });
        if (QAction *reload = form.action(i.reload))
            connect(reload, &QAction::triggered, this, [this, key = i.key] { InserterCommand(key, 2); });
    }
    // 0x7003 is the five keys together: 1, 2, 0x1000 (4096), 0x2000 (8192) and 0x4000 (16384). A
    // new inserter's key has to be added to it here and in toggle.
    if (QAction *all = form.action("ViewInsertersAll"))
        connect(all, &QAction::triggered, this, [this] { toggle(0x7003, true); });
    if (QAction *none = form.action("ViewInsertersNone"))
        connect(none, &QAction::triggered, this, [this] { toggle(0x7003, false); });
}

void InserterToolbars::toggle(unsigned bits, bool all)
{
    prgclass *program = Program();
    if (!program)
        return;
    uint32_t &word = program->interfaceSettings->textInserterFlags;
    // The full mask sets or clears the five bits as all says; a single key is flipped and all is
    // ignored. With the word at 0x3, key 2 gives 0x1, and "all" then gives 0x7003.
    if (bits == 0x7003)
        word = all ? (word | bits) : (word & ~bits);
    else
        word ^= bits;
    // The bits must be changed before this call, which reads them. The menu checks follow it
    // because a toolbar that fails to build has its bit cleared again.
    ShowInserters(InsertersFollowBits);
    form_.UpdateMenuChecks();
    SafeSetFocus(form_.CurrentEditView);
}

inserterclass *InserterToolbars::inserterWithKey(int key) const
{
    prgclass *program = Program();
    if (!program)
        return nullptr;
    PointerArrayManagerW &list = program->state->inserters;
    for (unsigned i = 0; i < list.walkLength(); ++i)
        if (auto *inserter = static_cast<inserterclass *>(list.getPointer(i)); inserter && inserter->key == key)
            return inserter;
    return nullptr;
}

QToolBar *InserterToolbars::toolbarOf(const inserterclass &inserter) const
{
    // The map holds QPointers, so a toolbar deleted elsewhere reads as null here and not as a
    // dangling pointer.
    const auto found = toolbars_.find(inserter.key);
    return found == toolbars_.end() ? nullptr : found->second.data();
}

void InserterToolbars::ShowInserters(unsigned flags)
{
    prgclass *program = Program();
    if (!program)
        return;
    PointerArrayManagerW &list = program->state->inserters;
    for (unsigned i = 0; i < list.walkLength(); ++i) {
        auto *inserter = static_cast<inserterclass *>(list.getPointer(i));
        if (!inserter)
            continue;
        // Paths are filled first because a build further down in the same pass reads configFile.
        if (flags & InsertersFillPaths)
            inserter->fillDefaultConfigFile(program->userDataFolder);
        if (flags & InsertersOnlyPaths)
            continue;
        // The flags of this method and of Update2 overlap in value but not in meaning (0x1 fills
        // paths here and builds there), so they are translated and not passed through.
        if (flags & InsertersFollowBits)
            Update2(*inserter, InserterBuildOrShow | (flags & InsertersNoPositions));
        if (flags & InsertersHideAll)
            Update2(*inserter, InserterHide);
    }
}

void InserterToolbars::Update2(inserterclass &inserter, unsigned flags)
{
    prgclass *program = Program();
    if (!program || ProgramExiting())
        return;
    interfaceclass &ui = *program->interfaceSettings;
    QToolBar *toolbar = toolbarOf(inserter);
    // Destroy comes before hide and build, and each branch returns, so a reload needs two calls:
    // one to destroy and one to build.
    if (flags & InserterDestroy) {
        if (toolbar) {
            form_.SaveToolbarPositions(0);
            delete toolbar;
        }
        toolbars_.erase(inserter.key);
        // Cleared only after the toolbar is deleted, since its menu actions refer to these items.
        inserter.items.clear();
        return;
    }
    if (flags & InserterHide) {
        if (toolbar)
            toolbar->hide();
        return;
    }
    if (!(flags & InserterBuildOrShow))
        return;
    // A cleared bit hides the toolbar but keeps it and its items, so showing it again does not
    // read the file.
    if (!(ui.textInserterFlags & uint32_t(inserter.key))) {
        if (toolbar)
            toolbar->hide();
        return;
    }
    if (toolbar) {
        // While the application is inactive a floating toolbar stays hidden;
        // ApplicationStateChanged runs this again on activation.
        if (!(toolbar->isFloating() && applicationInactive_))
            toolbar->show();
        return;
    }
    // Only once the engine's configuration is there: before, the bit stays
    // and the file is not read, so that it is read (and a failure told)
    // once, not at every idle.
    if (!program->state->engineBound() || program->state->engineConfigHandle < 0)
        return;
    WindowControl cursor(WindowControl::ScreenCursor, nullptr);
    cursor.setScreenCursor(Qt::WaitCursor);
    ErrorStoreW errors;
    if (LoadInserterConfiguration(inserter.items, inserter.configFile.getString(), &errors) != 0) {
        // Clearing the bit stops the next pass from reading the failing file again. Choosing the
        // inserter in the menu sets the bit and so makes a new attempt.
        ui.textInserterFlags &= ~uint32_t(inserter.key);
        std::u16string text = u"Failed to load inserter configuration file \"" +
                              std::u16string(textView(inserter.configFile)) +
                              u"\".\n\nMake sure that the file exists and that it is in the correct format.";
        if (errors.hasError()) {
            StrStoreW error;
            errors.formatText(error);
            text += u"\n\nError(s): " + std::u16string(textView(error));
        }
        ShowMessageFromStore(&form_, StrStoreW(text.c_str()), u"ZEL Tagwarden: Failed to Load Inserter Configuration",
                             MessageError, u"Error loading inserter configuration file.", nullptr);
        form_.UpdateMenuChecks();
        return;
    }
    toolbar = new QToolBar(qtext(inserter.caption), &form_);
    toolbar->setObjectName(qtext(inserter.toolbarName));
    toolbar->setAllowedAreas(Qt::AllToolBarAreas);
    toolbar->setFloatable(true);
    auto *bar = new QMenuBar(toolbar);
    bar->setObjectName(qtext(inserter.toolbarName) + QStringLiteral("Menus"));
    // Keeps the menus inside the toolbar on desktops that would move a menu bar to a global one.
    bar->setNativeMenuBar(false);
    toolbar->addWidget(bar);
    QAction *close = toolbar->addAction(QIcon::fromTheme(QStringLiteral("window-close")), QStringLiteral("Close"));
    close->setObjectName(qtext(inserter.toolbarName) + QStringLiteral("Close"));
    close->setToolTip(QStringLiteral("Close ") + qtext(inserter.caption));
    // The key is captured, not the inserter, and is looked up again when the button is used. The
    // command clears the bit too, so the toolbar stays closed.
    connect(close, &QAction::triggered, this, [this, key = inserter.key] { InserterCommand(key, 16); });
    ConstructMenu2(*bar, inserter);
    form_.addToolBarBreak(Qt::TopToolBarArea);
    form_.addToolBar(Qt::TopToolBarArea, toolbar);
    toolbars_[inserter.key] = toolbar;
    if (!(flags & InsertersNoPositions))
        form_.LoadToolbarPositions(0);
    toolbar->show();
}

void InserterToolbars::ApplicationStateChanged(Qt::ApplicationState state)
{
    // Set before ShowInserters, because Update2 reads it to decide whether a floating toolbar may
    // appear.
    applicationInactive_ = state != Qt::ApplicationActive;
    if (!applicationInactive_) {
        ShowInserters(InsertersFollowBits);
        return;
    }
    // The visibility bits are left alone, so they still tell which toolbars to bring back.
    for (auto &[key, toolbar] : toolbars_)
        if (toolbar && toolbar->isFloating())
            toolbar->hide();
}

void InserterToolbars::showHint(inserterclass &inserter, const QString &hint)
{
    if (ProgramExiting())
        return;
    // An empty hint puts the caption back in the title; the status bar then keeps its last
    // message.
    if (QToolBar *toolbar = toolbarOf(inserter))
        toolbar->setWindowTitle(hint.isEmpty() ? qtext(inserter.caption) : hint);
    if (!hint.isEmpty())
        form_.ShowStatusMessage(reinterpret_cast<const char16_t *>(hint.utf16()), 0);
}

void InserterToolbars::ConstructMenu2(QMenuBar &bar, inserterclass &inserter)
{
    bar.clear();
    QWidget *parent = nullptr;
    const ticlass *before = nullptr;
    for (const std::unique_ptr<ticlass> &owned : inserter.items) {
        const ticlass &item = *owned;
        // Neighbouring items with the same menu and a non-empty, equal submenu path reuse the last
        // parent, ignoring case. Otherwise the path is walked again, and submenuOf finds the menus
        // that already exist.
        const bool samePath = before && before->menu.getStringLength() == item.menu.getStringLength() &&
                              sameNoCase(before->menu, item.menu) && before->submenu && item.submenu &&
                              before->submenu->getStringLength() && sameNoCase(*before->submenu, *item.submenu);
        if (!samePath || !parent) {
            parent = submenuOf(bar, qtext(item.menu));
            if (item.submenu) {
                // The long separator lets a segment contain "->" as plain text. One leading
                // separator is dropped, so "->Lists" and "Lists" lead to the same submenu.
                const QString separator =
                    (item.flags & InserterLongSeparator) ? QStringLiteral("-->>") : QStringLiteral("->");
                QString path = qtext(*item.submenu);
                if (path.startsWith(separator))
                    path.remove(0, separator.size());
                // Takes one segment a round. "Lists->Ordered" has its separator at 5: the first
                // round opens "Lists" and leaves "Ordered", the second finds no separator, opens
                // "Ordered" and empties the path.
                while (!path.isEmpty()) {
                    const qsizetype at = path.indexOf(separator);
                    const QString segment = at < 0 ? path : path.left(at);
                    path = at < 0 ? QString() : path.mid(at + separator.size());
                    parent = submenuOf(*parent, segment);
                }
            }
        }
        // Set before the branches below that continue, so separators and items without a caption
        // count as the previous item as well.
        before = &item;
        auto *menu = qobject_cast<QMenu *>(parent);
        const QIcon picture = pictureOf(form_, item.image);
        if (item.flags & InserterSeparator) {
            if (menu)
                menu->addSeparator();
            continue;
        }
        const bool shift = item.shiftPrependText && item.shiftPrependText->getStringLength();
        if (item.caption.getStringLength()) {
            QString caption = qtext(item.caption);
            QString hint = qtext(item.hint);
            if (shift) {
                caption = QStringLiteral("\u2022 ") + caption;
                if (!hint.isEmpty())
                    hint += QLatin1Char(' ');
                hint += QStringLiteral("(SHIFT prepends \"") + qtext(*item.shiftPrependText) + QStringLiteral("\")");
            }
            // An "&" in a snippet's caption is a character, not a key.
            caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
            auto *a = new QAction(picture, caption, parent);
            a->setStatusTip(hint);
            a->setToolTip(hint);
            parent->addAction(a);
            // The item is captured by reference. That holds because inserter.items owns it on the
            // heap and outlives this action.
            connect(a, &QAction::triggered, this, [this, &inserter, &item] { InserterItemClick(inserter, item); });
            connect(a, &QAction::hovered, this, [this, &inserter, hint] { showHint(inserter, hint); });
            continue;
        }
        // No caption: the item only describes its submenu.
        if (menu) {
            if (item.hint.getStringLength()) {
                const QString hint = qtext(item.hint);
                menu->menuAction()->setStatusTip(hint);
                connect(menu->menuAction(), &QAction::hovered, this,
                        [this, &inserter, hint] { showHint(inserter, hint); });
            }
            if (!picture.isNull())
                menu->setIcon(picture);
        }
    }
    // The search is recursive, so menus at every depth put the caption back in the title when they
    // close.
    for (QMenu *menu : bar.findChildren<QMenu *>())
        connect(menu, &QMenu::aboutToHide, this, [this, &inserter] { showHint(inserter, QString()); });
}

void InserterToolbars::InserterCommand(int key, unsigned flags)
{
    inserterclass *inserter = inserterWithKey(key);
    prgclass *program = Program();
    if (!inserter || !program || ProgramExiting())
        return;
    if (flags & 1)
        AddNewFileTab(form_, inserter->configFile.getString(), -1, 0);
    // With the bit clear, the second call builds nothing, and the changed file is read when the
    // inserter is next shown.
    if (flags & 2) {
        Update2(*inserter, InserterDestroy);
        Update2(*inserter, InserterBuildOrShow);
    }
    if (flags & 16) {
        // The bit goes before the hide; otherwise the next ShowInserters would bring the toolbar
        // back.
        program->interfaceSettings->textInserterFlags &= ~uint32_t(key);
        Update2(*inserter, InserterHide);
        form_.UpdateMenuChecks();
        SafeSetFocus(form_.CurrentEditView);
    }
}

void InserterToolbars::InserterItemClick(inserterclass &inserter, const ticlass &item)
{
    if (ProgramExiting())
        return;
    if (QToolBar *toolbar = toolbarOf(inserter))
        toolbar->setWindowTitle(qtext(inserter.caption));
    if (item.flags & InserterSeparator)
        return;
    if (item.flags & InserterHides) {
        InserterCommand(inserter.key, 16);
        return;
    }
    // These command numbers equal InserterCommand's flags for edit and reload, so the value is
    // passed on as it is. Other positive commands do nothing.
    if (item.command == 1 || item.command == 2) {
        InserterCommand(inserter.key, unsigned(item.command));
        return;
    }
    if (item.command > 0)
        return;
    const bool xhtml = IsCurrentDocumentXhtml(form_, 1);
    // The item's flags are masked with InsertTag's constants, so the bits they share must have the
    // same values in both sets. The remaining item flags are dealt with here.
    unsigned flags = unsigned(item.flags) & (InsertNewLine | InsertKeepCase | InsertLeadingBlank);
    if ((item.flags & InserterKeepCaseInXhtml) && xhtml)
        flags |= InsertKeepCase;
    std::u16string text(textView(item.insertText));
    // Shift is read at the moment of the click. The prefix is added before the split, so a "|"
    // inside it would become the split point.
    if ((QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) && item.shiftPrependText &&
        item.shiftPrependText->getStringLength())
        text = std::u16string(textView(*item.shiftPrependText)) + text;
    QsciScintilla *view = GetFocusedEditView(&form_);
    if (!view)
        view = form_.CurrentEditView;
    if (!view)
        return;
    // The snippet goes where the user was typing.
    SafeSetFocus(view);
    // 65001 is the code page number of UTF-8. It is set before the text goes in.
    if (item.flags & InserterUtf8)
        if (DocumentTabs *tabs = MainDocumentTabs())
            if (fileinfoclass *document = tabs->GetCurrentFile())
                document->SetDefaultCodePage(65001);
    // Drops the backspace from each such run, leaving "\t|\r". Each round removes one character of
    // a match, so the loop ends.
    for (size_t at; (at = text.find(u"\t|\r\b")) != std::u16string::npos;)
        text.erase(at + 3, 1);
    // Turns the last ">" into " />", as in "<br>" to "<br />", and returns false when the part has
    // none.
    auto emptyTag = [](std::u16string &part) {
        const size_t close = part.rfind(u'>');
        if (close == std::u16string::npos)
            return false;
        part.replace(close, 1, u" />");
        return true;
    };
    const bool xhtmlEmpty = (item.flags & InserterXhtmlEmptyTag) && xhtml;
    // Only the first "|" splits: "<b>|</b>" gives "<b>" and "</b>". Any later one stays in the end
    // part as text.
    const size_t split = text.find(u'|');
    if (split == std::u16string::npos) {
        if (xhtmlEmpty)
            emptyTag(text);
        InsertTag(form_, text, u"", flags);
    } else {
        std::u16string start = text.substr(0, split);
        std::u16string end = text.substr(split + 1);
        // The end part is tried first, since it holds the closing ">" when the caret belongs
        // inside the tag: <img src="|"> ends as " />. For "<br>|" the end part is empty, so the
        // start part is changed.
        if (xhtmlEmpty && !emptyTag(end))
            emptyTag(start);
        InsertTag(form_, start, end, flags);
    }
    SafeSetFocus(view);
}

InserterToolbars *BindInserterToolbars(TZELQEForm &form)
{
    // A second call returns the existing object, so the menu actions are not connected twice.
    if (InserterToolbars *bound = InserterToolbarsOf(form))
        return bound;
    return new InserterToolbars(form);
}

InserterToolbars *InserterToolbarsOf(TZELQEForm &form)
{
    // Found by the name the constructor sets, so the two strings must stay equal. Null before
    // BindInserterToolbars has run.
    return form.findChild<InserterToolbars *>(QStringLiteral("InserterToolbars"), Qt::FindDirectChildrenOnly);
}
