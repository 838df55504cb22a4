/*
 * Builds the window's actions from static row tables in two phases. First the tables are walked
 * and their rows become actions recorded by name, so that a later twin can copy an earlier row.
 * Then finish() attaches menus to the actions that asked for one by name, since that menu may be
 * built after them. At run time a click goes through run(), which flips a flag or calls the window
 * and then sets the check mark from the flag again. Addresses of rows and tables are kept, so both
 * have to outlive the actions.
 */
#include "editor/window/MenuBuilder.h"

#include "editor/window/TZELQEForm.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace {

QString text(const char16_t *s)
{
    return s ? QString::fromUtf16(s) : QString();
}

QString plainCaption(const char16_t *caption)
{
    // A doubled & is a literal one and is parked as \x01 while the mnemonic marks are removed:
    // "&Change <>&& to Entities" becomes "Change <>& to Entities".
    QString t = text(caption);
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

}

MenuBuilder::MenuBuilder(TZELQEForm &form) : form_(form) {}

QIcon MenuBuilder::icon(const char *name)
{
    if (!name)
        return {};
    const QString n = QString::fromLatin1(name);
    const QIcon ours(QStringLiteral(":/actions/%1.svg").arg(n));
    // Our own pictures for what the freedesktop names do not cover.
    if (n.startsWith(QLatin1String("zel-")))
        return ours;
    return QIcon::fromTheme(n, ours);
}

void MenuBuilder::registerMenu(const char *name, QMenu *menu)
{
    menus_.insert(QByteArray(name), menu);
}

const ActionRow &MenuBuilder::twinRow(const ActionRow &row)
{
    // The followed row must have been built already, since rows_ is filled while tables are
    // walked; tables with twins therefore come after the tables they copy from.
    const ActionRow *original = rows_.value(QByteArray(row.follows));
    Q_ASSERT_X(original, "MenuBuilder", row.follows);
    ActionRow copy = original ? *original : ActionRow{};
    copy.kind = RowKind::Item;
    copy.name = row.name;
    copy.shortcut = nullptr;
    copy.submenu = row.submenu;
    copy.dropDown = row.dropDown;
    copy.dropDownMenu = row.dropDownMenu;
    copy.follows = nullptr;
    // push_back on a deque leaves references to its elements valid. That matters because
    // makeAction() stores the row's address and the click uses it much later.
    twins_.push_back(copy);
    return twins_.back();
}

QAction *MenuBuilder::makeAction(const ActionRow &row, QWidget *parent)
{
    auto *action = new QAction(text(row.caption), parent);
    action->setObjectName(QString::fromLatin1(row.name));
    if (row.shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
    if (row.icon)
        action->setIcon(icon(row.icon));
    if (row.hint)
        action->setStatusTip(text(row.hint));
    action->setToolTip(row.hint ? text(row.hint) : plainCaption(row.caption));
    action->setCheckable(row.checkable);
    // A second row under the same name replaces the first in both name lookups, while rowOf_ still
    // tells the two actions apart.
    actions_.insert(QByteArray(row.name), action);
    rows_.insert(QByteArray(row.name), &row);
    rowOf_.insert(action, &row);
    if (row.handler || row.toggle.word != FlagWord::None)
        QObject::connect(action, &QAction::triggered, action, [this, action, &row] { run(*action, row); });
    else if (row.checkable)
        // Waiting for its feature: the tick keeps telling the setting.
        QObject::connect(action, &QAction::triggered, action, [this, action] { tick(*action); });
    return action;
}

void MenuBuilder::run(QAction &action, const ActionRow &row)
{
    // The refresh or the handler may destroy the action, so the tick at the end goes through the
    // guard.
    QPointer<QAction> guard(&action);
    // Qt has already switched a checkable action's mark before triggered arrives. While start-up
    // is not complete the flag stays as it was, and the final tick puts the mark back.
    if (!row.whenReady || form_.startupComplete()) {
        if (row.toggle.word != FlagWord::None) {
            form_.setFlag(row.toggle, !form_.flagValue(row.toggle));
            switch (row.refresh) {
            case Refresh::Layout: form_.UpdateLayout(row.refreshFlags); break;
            case Refresh::Interface: form_.UpdateInterface(row.refreshFlags); break;
            case Refresh::MenuChecks: form_.UpdateMenuChecks(); break;
            case Refresh::None: break;
            }
        }
        if (row.handler)
            (form_.*row.handler)();
    }
    if (guard)
        tick(*guard);
}

void MenuBuilder::tick(QAction &action) const
{
    const ActionRow *row = rowOf_.value(&action);
    if (row && row->check.word != FlagWord::None)
        action.setChecked(form_.flagValue(row->check));
}

void MenuBuilder::tick(QMenu &menu) const
{
    for (QAction *a : menu.actions())
        tick(*a);
}

QMenu *MenuBuilder::buildMenu(const ActionTable &table, QWidget *parent)
{
    auto *menu = new QMenu(text(table.caption), parent);
    menu->setObjectName(QString::fromLatin1(table.name));
    menu->menuAction()->setObjectName(QString::fromLatin1(table.name));
    menus_.insert(QByteArray(table.name), menu);
    addRows(*menu, table, false);
    // Marks are set first, so the opening handler has the last word on them. A nested menu built
    // here has its own connection, so tick() need not descend into it.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu, &table] {
        tick(*menu);
        if (table.opening)
            (form_.*table.opening)();
    });
    return menu;
}

void MenuBuilder::appendRows(QMenu &menu, const ActionTable &table)
{
    addRows(menu, table, false);
}

void MenuBuilder::addRows(QWidget &target, const ActionTable &table, bool toolbar)
{
    for (const ActionRow &given : table.rows) {
        if (given.kind == RowKind::Separator) {
            if (auto *m = qobject_cast<QMenu *>(&target))
                m->addSeparator();
            else if (auto *t = qobject_cast<QToolBar *>(&target))
                t->addSeparator();
            continue;
        }
        if (given.kind == RowKind::KeyOnly) {
            // Shown nowhere; the window carries the shortcut.
            QAction *a = makeAction(given, &form_);
            form_.addAction(a);
            continue;
        }
        const ActionRow &row = given.kind == RowKind::Twin ? twinRow(given) : given;
        QAction *a = nullptr;
        if (row.kind == RowKind::Submenu) {
            // The title shown is the submenu table's caption; the row gives the name and the icon,
            // and its own caption is not read here.
            QMenu *sub = buildMenu(*row.submenu, &target);
            if (row.icon)
                sub->setIcon(icon(row.icon));
            a = sub->menuAction();
            actions_.insert(QByteArray(row.name), a);
            rows_.insert(QByteArray(row.name), &row);
            rowOf_.insert(a, &row);
        } else {
            a = makeAction(row, &form_);
            if (row.kind == RowKind::Linked)
                pending_.push_back({a, row.follows});
            else if (row.dropDown && row.dropDownMenu)
                pending_.push_back({a, row.dropDownMenu});
            else if (row.dropDown && row.submenu)
                a->setMenu(buildMenu(*row.submenu, &form_));
        }
        target.addAction(a);
        // The toolbar has a button to return only once it holds the action, so this follows
        // addAction(). MenuButtonPopup keeps the click on the action and the menu on the arrow.
        if (toolbar) {
            toolbarActions_.push_back(a);
            if (row.dropDown)
                if (auto *button = qobject_cast<QToolButton *>(static_cast<QToolBar &>(target).widgetForAction(a)))
                    button->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
}

void MenuBuilder::fillMenuBar(QMenuBar &bar, const ActionTable &table)
{
    addRows(bar, table, false);
}

QToolBar *MenuBuilder::buildToolbar(const ActionTable &table, QWidget *parent)
{
    auto *toolbar = new QToolBar(text(table.caption), parent);
    toolbar->setObjectName(QString::fromLatin1(table.name));
    addRows(*toolbar, table, true);
    return toolbar;
}

void MenuBuilder::finish()
{
    for (const Pending &p : pending_) {
        QMenu *m = menus_.value(QByteArray(p.menu));
        // Where assertions are compiled out, an unknown name leaves the action without a menu.
        Q_ASSERT_X(m, "MenuBuilder::finish", p.menu);
        if (m) {
            p.action->setMenu(m);
            exposeShortcuts(*m);
        }
    }
    pending_.clear();
}

void MenuBuilder::exposeShortcuts(QMenu &menu)
{
    for (QAction *a : menu.actions()) {
        // Comparing with the menu itself stops endless recursion when a menu contains the action
        // that opens it.
        if (QMenu *sub = a->menu(); sub && sub != &menu)
            exposeShortcuts(*sub);
        else if (!a->isSeparator() && !form_.actions().contains(a))
            // Also a key the settings give it later (Ctrl+B on strong).
            form_.addAction(a);
    }
}

QAction *MenuBuilder::action(const char *name) const
{
    return actions_.value(QByteArray(name));
}

QMenu *MenuBuilder::menu(const char *name) const
{
    return menus_.value(QByteArray(name));
}

const ActionRow *MenuBuilder::row(const QAction *action) const
{
    return rowOf_.value(action);
}
