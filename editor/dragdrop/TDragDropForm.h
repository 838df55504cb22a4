// TDragDropForm: the small always-on-top window onto which files are
// dropped from the desktop. Each dropped file is run through the default
// tool, validated, or both, as the Drag and Drop menu chose, without
// opening it in a tab; its pop-up menu revalidates the last file and
// reaches the actions and options. A frameless tool window that never
// takes the focus from the window that has it; dragging it anywhere moves
// it. Made by the main window when it is first wanted and owned by it.
#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QMenu;
class TZELQEForm;

class TDragDropForm : public QWidget {
public:
    explicit TDragDropForm(TZELQEForm &form);
    ~TDragDropForm() override;

    // Processes one drop of files, in order.
    void ProcessDroppedFiles(const QStringList &files);
    // Ticks the two action items from the settings.
    void UpdateChecks();
    bool processing() const { return processing_; }

    QLabel *TagwardenIconImage = nullptr;
    QMenu *DragDropPopupMenu = nullptr;

    // The pause between validated files, so that each result can be read.
    static constexpr int kPauseMs = 1500;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void DragPopupMenuPopup();
    // 1 go on, 0 stop.
    int askAfterFailure(const QString &file, bool last, bool tool);

    TZELQEForm &form_;
    bool processing_ = false;
    bool pressed_ = false;
};

// Runs the engine's text tool of the job type on a file, in place. 0 done,
// negative when the tool failed.
int RunToolOnFile(QWidget *window, int jobType, const QString &file);
// The tool chooser (TDragDropToolForm) with the owner the flags say: 1 none,
// 2 the drop window, else the main window. 1 OK, 2 Cancel, -1 not shown.
int ShowDragDropToolDialog(TZELQEForm &form, int flags);
// The main window's Drag and Drop menu and the drop window's making.
void SetUpDropWindow(TZELQEForm &form);
