// WindowLayout: how the main window follows its interface settings: the
// views' editing settings, toolbars, message window, full screen, results
// panel and split view (UpdateLayout), the refresh steps chosen by flag
// bits (UpdateInterface), the toolbar buttons' ticks, the results panel's
// height rules, and the toolbar and panel positions kept in the settings.
// Owned by the main window and working on its components; the settings it
// changes are written at exit with the others.
#pragma once

#include <QByteArray>

class TZELQEForm;

class WindowLayout {
public:
    explicit WindowLayout(TZELQEForm &form);

    int UpdateLayout(int flags);
    int UpdateInterface(int flags);
    void UpdateMenuChecks();
    int ShowResultsPanel(int show, int flags);
    void RememberFormPosition();
    // The results height within its bounds: at least 150 pixels, at most
    // 0.85 of the editor-and-results area (truncated).
    int boundedResultsHeight(int height) const;
    void resultsSplitterMoved();
    // Split view sized by the ratio again (once the window has its size).
    void applySplitView(bool again);
    // Once the window has its size: the message window docked at a quarter
    // of the results panel's width when the panel first shows, unless the
    // user's positions were there.
    void sizeMessageWindow();

    // Toolbars, the editor toolbar's place and the message window's, as one
    // value; always in the registry (also in portable mode).
    void LoadToolbarPositions(int flags);
    void SaveToolbarPositions(int flags);
    QByteArray positions() const;
    void restorePositions(const QByteArray &positions);

private:
    void applyViewSettings();
    void applyFullScreen();
    void buildTemplatesMenu();
    void setToolbarLock(bool locked);

    TZELQEForm &form_;
    void fitMessageWindow();

    bool positionsRestored_ = false;
    bool messageWindowUnsized_ = false;
    // The results panel's positions as they were read, kept as they are
    // until the panel was shown in this run: a hidden panel's docks have no
    // sizes worth keeping.
    QByteArray restoredResults_;
    bool resultsShown_ = false;
};
