// MenuBuilder: turns the action tables into the window's actions, menus and
// toolbars (all owned by the window through their Qt parents), keeps them
// by component name, ticks a menu's checkable rows from the settings when
// it opens, and runs a row's click: its handler, or the flag it flips and
// the refresh after it. Rows waiting for their feature are made and left
// unconnected. One per main window, owned by it.
#pragma once

#include "editor/window/ActionTable.h"

#include <QByteArray>
#include <QHash>

#include <deque>
#include <vector>

class QAction;
class QIcon;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

class MenuBuilder {
public:
    explicit MenuBuilder(TZELQEForm &form);

    // A menu made elsewhere that rows may link to by this name.
    void registerMenu(const char *name, QMenu *menu);
    void fillMenuBar(QMenuBar &bar, const ActionTable &table);
    QMenu *buildMenu(const ActionTable &table, QWidget *parent);
    // Appends rows to a menu that exists (the Validate drop-down).
    void appendRows(QMenu &menu, const ActionTable &table);
    QToolBar *buildToolbar(const ActionTable &table, QWidget *parent);
    // Linked rows and drop-downs get their menus once every table is built.
    void finish();
    // A menu that several items open answers its shortcuts through the last
    // item linked to it (Qt's menu action moves there, often into a pop-up
    // that is never on screen): its keys are the window's too.
    void exposeShortcuts(QMenu &menu);

    QAction *action(const char *name) const;
    QMenu *menu(const char *name) const;
    const ActionRow *row(const QAction *action) const;
    // Every action made from a toolbar table.
    const std::vector<QAction *> &toolbarActions() const { return toolbarActions_; }
    // Ticks the menu's checkable actions from the settings.
    void tick(QMenu &menu) const;
    void tick(QAction &action) const;

    static QIcon icon(const char *name);

private:
    QAction *makeAction(const ActionRow &row, QWidget *parent);
    void addRows(QWidget &target, const ActionTable &table, bool toolbar);
    void run(QAction &action, const ActionRow &row);
    // A twin's row: the menu item's, under the twin's name, without its
    // shortcut.
    const ActionRow &twinRow(const ActionRow &row);

    TZELQEForm &form_;
    QHash<QByteArray, QAction *> actions_;
    QHash<QByteArray, QMenu *> menus_;
    QHash<QByteArray, const ActionRow *> rows_;
    QHash<const QAction *, const ActionRow *> rowOf_;
    std::deque<ActionRow> twins_;
    struct Pending {
        QAction *action;
        const char *menu;
    };
    std::vector<Pending> pending_;
    std::vector<QAction *> toolbarActions_;
};
