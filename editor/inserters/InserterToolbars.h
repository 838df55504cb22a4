// InserterToolbars: the text inserters on screen: each inserter whose bit
// is set in the visibility word gets a closable toolbar holding a menu bar
// built from its configuration file's items; choosing an item inserts its
// text through InsertTag (Shift puts the item's shift text first), or
// edits, reloads or hides its inserter. The View menu's Inserters items
// show and hide them, the Options menu's edit and reload their files. A
// file is read only once the engine's configuration exists, so that a
// failing one is reported once and not read again at every idle.
//
// One per main window, a child of it (BindInserterToolbars); the toolbars
// are the window's children, the inserters and their items the run-time
// state's.
#pragma once

#include <QObject>
#include <QPointer>

#include <map>

class QMenu;
class QMenuBar;
class QToolBar;
class TZELQEForm;
class inserterclass;
class ticlass;

// Flags of ShowInserters and Update2.
enum : unsigned {
    InsertersFillPaths = 0x1,
    InsertersFollowBits = 0x2,
    InsertersOnlyPaths = 0x8,
    InsertersHideAll = 0x10,
    InsertersNoPositions = 0x20,
    InserterBuildOrShow = 0x1,
    InserterDestroy = 0x4,
    InserterHide = 0x10,
};

class InserterToolbars : public QObject {
public:
    explicit InserterToolbars(TZELQEForm &form);

    void ShowInserters(unsigned flags);
    void Update2(inserterclass &inserter, unsigned flags);
    // Fills the menu bar from the items.
    void ConstructMenu2(QMenuBar &bar, inserterclass &inserter);
    // Flag 1 edits the file, 2 reloads, 16 hides the inserter.
    void InserterCommand(int key, unsigned flags);
    void InserterItemClick(inserterclass &inserter, const ticlass &item);

    QToolBar *toolbarOf(const inserterclass &inserter) const;
    inserterclass *inserterWithKey(int key) const;
    // Floating toolbars hide while the application is inactive and come
    // back with it.
    void ApplicationStateChanged(Qt::ApplicationState state);

private:
    void toggle(unsigned bits, bool all);
    void showHint(inserterclass &inserter, const QString &hint);

    TZELQEForm &form_;
    std::map<int, QPointer<QToolBar>> toolbars_;
    bool applicationInactive_ = false;
};

InserterToolbars *BindInserterToolbars(TZELQEForm &form);
InserterToolbars *InserterToolbarsOf(TZELQEForm &form);
