/*
 * A small always-on-top window takes files dropped on it and runs the chosen tool, the validator
 * or both on each in turn. Which of them run is kept as two bits in the program's options, shared
 * by this window's popup menu and the main window's menu; both flip the bits and then refresh
 * their ticks from them. SetUpDropWindow connects the main window's items and gives it the
 * function that makes the window. A drop passes from dropEvent to ProcessDroppedFiles, which runs
 * events while it works, so processing_ keeps a second drop out until it ends.
 */
#include "editor/dragdrop/TDragDropForm.h"

#include "editor/dialogs/Presenter.h"
#include "editor/document/DocumentValidation.h"
#include "editor/document/fileinfoclass.h"
#include "editor/dragdrop/TDragDropToolForm.h"
#include "editor/engine/EngineCalls.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/settings/toolsclass.h"
#include "editor/tools/TextTools.h"
#include "editor/window/TZELQEForm.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "util/TaskDialog.h"
#include "util/ui/WindowControl.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <optional>

namespace {

constexpr uint32_t kValidateDropped = 0x1;
constexpr uint32_t kToolOnDropped = 0x2;
constexpr uint32_t kDropWindowWanted = 0x1000;
// The same value as kValidateDropped but a bit of another word: this one is tested in the tools'
// toolFlags, the next in the engine configuration's flags.
constexpr uint32_t kAskForTool = 0x1;
constexpr uint32_t kResultsToFiles = 0x1;

prgclass &program()
{
    // Dereferenced without a test, so the program object must exist before any caller here runs.
    return *Program();
}

uint32_t &dropActions()
{
    // A reference, so callers flip bits in the stored options themselves: 0x3 ^ kToolOnDropped
    // leaves 0x1, validator only.
    return program().options->optionFlags;
}

QAction *addItem(QMenu *menu, const char *name, const char *caption, const char *shortcut)
{
    QAction *item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    if (shortcut)
        item->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    return item;
}

// Waits with the events running: the window keeps painting while the next
// file waits its turn.
void pause(int milliseconds)
{
    QEventLoop loop;
    // The timer is started before the loop, whose quit it calls; the loop has no other end here.
    // User input is held back meanwhile, so clicks and keys wait until the pause is over.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool resultsGoToFiles()
{
    volatileclass &state = *program().state;
    if (!state.engineBound())
        return false;
    const int handle = state.ConfigHandle();
    // Only a positive answer counts as set; zero and negative results both mean the results do not
    // go to files.
    return handle >= 0 && Engine().ZELGetFlag(handle, ZELCFGGENERALFLAGS40, kResultsToFiles) > 0;
}

// The main window's items of the drop actions, also on its toolbar, show
// the actions at once, whichever window changed them.
void tickDropActions(TZELQEForm &form)
{
    // setChecked does not emit triggered, the signal the handlers are connected to, so ticking an
    // item here cannot flip its bit again.
    for (auto [name, bit] : {std::pair{"DragDropUseValidator", kValidateDropped},
                             std::pair{"DragDropUseTool", kToolOnDropped}})
        if (QAction *item = form.action(name))
            item->setChecked(dropActions() & bit);
    form.UpdateMenuChecks();
}

}

int RunToolOnFile(QWidget *window, int jobType, const QString &file)
{
    if (!program().state->engineBound())
        return -1;
    // A named copy, because the pointer from c_str must stay valid for the whole call below.
    const std::u16string name = file.toStdU16String();
    return RunToolOnDocument(window, jobType, ToolFromDisk | ToolQuiet, name.c_str()) < 0 ? -1 : 0;
}

int ShowDragDropToolDialog(TZELQEForm &form, int flags)
{
    QWidget *owner = &form;
    // Flag 1 wins over flag 2. With flag 2 but no drop window, the main window stays the owner.
    if (flags & 1)
        owner = nullptr;
    else if ((flags & 2) && form.DragDropForm)
        owner = form.DragDropForm;
    TDragDropToolForm dialog(owner);
    // Returns 1 when accepted and 2 otherwise, never 0, so callers must compare with 1 rather than
    // test for truth.
    return presenter().runForm(&dialog) == QDialog::Accepted ? 1 : 2;
}

// The program's icon lives in the editor's static library: nothing would
// pull it in without a call.
static void loadEditorPictures()
{
    // This macro declares a function of the global namespace, so the call has to stay outside the
    // unnamed namespace above.
    Q_INIT_RESOURCE(editor);
}

// The main window is the Qt parent and so destroys this window with itself, which is why form_ can
// be a plain reference.
TDragDropForm::TDragDropForm(TZELQEForm &form)
    : QWidget(&form, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), form_(form)
{
    loadEditorPictures();
    setObjectName(QStringLiteral("DragDropForm"));
    setWindowTitle(QStringLiteral("ZEL Tagwarden Drag and Drop Window"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(88, 31);
    setAcceptDrops(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    TagwardenIconImage = new QLabel(this);
    TagwardenIconImage->setObjectName(QStringLiteral("TagwardenIconImage"));
    TagwardenIconImage->setAlignment(Qt::AlignCenter);
    TagwardenIconImage->setToolTip(QStringLiteral("Drag and Drop Window"));
    TagwardenIconImage->setPixmap(QIcon(QStringLiteral(":/icons/zel-tagwarden.svg")).pixmap(28, 28));
    // The label covers the window; letting mouse events through it is what makes moving,
    // double-clicking and the context menu work on the picture.
    TagwardenIconImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(TagwardenIconImage);

    DragDropPopupMenu = new QMenu(this);
    DragDropPopupMenu->setObjectName(QStringLiteral("DragDropPopupMenu"));
    QAction *revalidate = addItem(DragDropPopupMenu, "RevalidateLastDocumentPopup", "&Revalidate Last Document", "F12");
    // The default item matches what a double click on the window does.
    DragDropPopupMenu->setDefaultAction(revalidate);
    DragDropPopupMenu->addSeparator();
    QAction *hide = addItem(DragDropPopupMenu, "HideDragDropWindowPopup", "&Hide Window", nullptr);
    DragDropPopupMenu->addSeparator();
    QAction *tool = addItem(DragDropPopupMenu, "DragDropUseToolPopup", "Use Selected &Tool on Dropped Files", "Ctrl+F1");
    tool->setCheckable(true);
    QAction *validator =
        addItem(DragDropPopupMenu, "DragDropUseValidatorPopup", "Use &Validator on Dropped Files", "Ctrl+F2");
    validator->setCheckable(true);
    DragDropPopupMenu->addSeparator();
    QAction *options = addItem(DragDropPopupMenu, "DragDropOptionsPopup", "&Drag and Drop Options...", "Ctrl+F3");
    QAction *engineOptions =
        addItem(DragDropPopupMenu, "DragDropValidatorEngineOptions", "Validator &Engine Options...", "Ctrl+F4");
    // The configuration editor and the batch wizard are not in this build:
    // their items are never made.
    connect(DragDropPopupMenu, &QMenu::aboutToShow, this, &TDragDropForm::DragPopupMenuPopup);
    connect(revalidate, &QAction::triggered, this, [] { RevalidateLastDocument(); });
    connect(hide, &QAction::triggered, this, [this] {
        // Hiding goes through the same flag bit that the main window's view item flips, so its
        // tick agrees with the window when the menu next opens.
        form_.setFlag({FlagWord::Flags40, kDropWindowWanted}, false);
        form_.UpdateDropWindow();
    });
    connect(tool, &QAction::triggered, this, [this] {
        // Qt has already toggled the item's own tick by now. The bit is what counts: UpdateChecks
        // sets the ticks from it each time the popup opens.
        dropActions() ^= kToolOnDropped;
        tickDropActions(form_);
    });
    connect(validator, &QAction::triggered, this, [this] {
        dropActions() ^= kValidateDropped;
        tickDropActions(form_);
    });
    connect(options, &QAction::triggered, this, [this] { ShowDragDropToolDialog(form_, 2); });
    connect(engineOptions, &QAction::triggered, this, [this] { OpenValidatorOptions(this, 4); });
}

TDragDropForm::~TDragDropForm() = default;

void TDragDropForm::UpdateChecks()
{
    for (auto [name, bit] : {std::pair{"DragDropUseValidatorPopup", kValidateDropped},
                             std::pair{"DragDropUseToolPopup", kToolOnDropped}})
        if (auto *item = DragDropPopupMenu->findChild<QAction *>(QString::fromLatin1(name)))
            item->setChecked(dropActions() & bit);
}

void TDragDropForm::DragPopupMenuPopup()
{
    UpdateChecks();
    // Revalidating needs a remembered file; with an empty name the item is greyed.
    if (auto *item = DragDropPopupMenu->findChild<QAction *>(QStringLiteral("RevalidateLastDocumentPopup")))
        item->setEnabled(program().tools->lastValidateToolFile.getStringLength() > 0);
}

void TDragDropForm::contextMenuEvent(QContextMenuEvent *event)
{
    DragDropPopupMenu->popup(event->globalPos());
}

void TDragDropForm::mousePressEvent(QMouseEvent *event)
{
    // Pressing any other button clears the mark, so only a press of the left button can start a
    // move.
    pressed_ = event->button() == Qt::LeftButton;
}

void TDragDropForm::mouseMoveEvent(QMouseEvent *event)
{
    // The whole window is its handle; where the compositor places windows
    // (Wayland) it moves it itself.
    if (pressed_ && (event->buttons() & Qt::LeftButton) && windowHandle()) {
        // Cleared before the move starts: the system takes over the mouse, and further move events
        // of the same press must not start a second move.
        pressed_ = false;
        windowHandle()->startSystemMove();
    }
}

void TDragDropForm::mouseDoubleClickEvent(QMouseEvent *)
{
    RevalidateLastDocument();
}

void TDragDropForm::dragEnterEvent(QDragEnterEvent *event)
{
    // Refusing here during processing shows the user at once that a drop will not be taken.
    if (!processing_ && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TDragDropForm::dropEvent(QDropEvent *event)
{
    // A drop while the last one is still processed is refused.
    if (processing_)
        return;
    QStringList files;
    // Web addresses and other non-local URLs are left out; a drop made only of these is accepted
    // but processes nothing.
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    event->acceptProposedAction();
    if (!files.isEmpty())
        ProcessDroppedFiles(files);
}

int TDragDropForm::askAfterFailure(const QString &file, bool last, bool tool)
{
    const std::u16string title = tool ? u"ZEL Tagwarden: Error Using Tool On Dropped File"
                                      : u"ZEL Tagwarden: Error Using Validator On Dropped File";
    std::u16string text = (tool ? u"An error occurred attempting to use the tool on the document \""
                                : u"An error occurred attempting to validate the document \"") +
                          file.toStdU16String() + u"\".";
    JXTDInfo info;
    // After the last file there is nothing to continue with, so the box only informs. The 0
    // returned makes the caller's loop break, as it would have ended anyway.
    if (last) {
        ShowTaskDialog(windowHandleOf(this), text.c_str(), title.c_str(), MB_OK | MB_ICONERROR,
                       tool ? u"Error using tool." : u"Error validating document.", &info);
        return 0;
    }
    text += u"\n\nDo you want to continue processing the rest of the dropped files?";
    return ShowTaskDialog(windowHandleOf(this), text.c_str(), title.c_str(), MB_YESNO | MB_ICONERROR,
                          u"Continue processing?", &info) == IDYES;
}

// Takes the files in order, the tool before the validator for each. A failure asks whether to go
// on; Yes after a failed tool still validates the same file, while No leaves the loop for the
// clean-up below it.
void TDragDropForm::ProcessDroppedFiles(const QStringList &files)
{
    if (processing_ || !Program())
        return;
    // Set before the first dialog, since dialogs and pauses run events in which another drop could
    // arrive. Each return from here on must go through done, or the window would refuse every
    // later drop.
    processing_ = true;
    std::optional<WindowControl> cursor;
    cursor.emplace(WindowControl::ScreenCursor, nullptr);
    cursor->setScreenCursor(Qt::WaitCursor);
    raise();
    // Read once, so flipping a menu item during the run does not change what happens to the
    // remaining files.
    const uint32_t actions = dropActions();
    const bool tool = actions & kToolOnDropped;
    const bool validate = actions & kValidateDropped;
    auto done = [this] { processing_ = false; };
    if (!tool && !validate) {
        JXTDInfo info;
        ShowTaskDialog(windowHandleOf(this),
                       u"You must first choose whether you want to use the dragged and dropped file(s) with the "
                       u"validator, the default tool, or both. You can choose this from the Drag and Drop Menu.",
                       u"ZEL Tagwarden: Drag And Drop Action Not Specified",
                       MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND, u"Need to specify drag and drop action.", &info);
        return done();
    }
    // Cancelling the choice of tool gives up the whole drop, validation included.
    if (tool && (program().tools->toolFlags & kAskForTool) && ShowDragDropToolDialog(form_, 2) != 1)
        return done();

    const QString oldCaption = form_.windowTitle();
    const QString oldStatus = form_.StatusTextStatusBarLabel ? form_.StatusTextStatusBarLabel->text() : QString();
    const int n = int(files.size());
    for (int i = 0; i < n; ++i) {
        const QString file = files[i].left(4096);
        // For the first of three files this gives "[1<>3] a.html". The file name is filled in
        // last, so a "%1" inside it is not taken for a placeholder.
        const QString caption = QStringLiteral("[%1<>%2] %3").arg(i + 1).arg(n).arg(QFileInfo(file).fileName());
        form_.setWindowTitle(caption);
        if (form_.StatusTextStatusBarLabel)
            form_.StatusTextStatusBarLabel->setText(caption);
        const bool last = i == n - 1;
        program().state->lastValidatedDocument.setString(file.toStdU16String().c_str());
        // The question is asked only when the tool returned a negative result, because && stops at
        // the first false part.
        if (tool && RunToolOnFile(this, program().tools->defaultDragAndDropTool, file) < 0 &&
            !askAfterFailure(file, last, true))
            break;
        if (validate) {
            // The call below gets a null document and no path, so the name is put in place right
            // before it, after the tool has run.
            program().state->lastValidatedDocument.setString(file.toStdU16String().c_str());
            if (fileinfoclass::Validate(nullptr, 0, 4) < 0 && !askAfterFailure(file, last, false))
                break;
        }
        // With three files and results not going to files, it waits after the first and second but
        // not after the third.
        if (validate && !last && !resultsGoToFiles())
            pause(kPauseMs);
    }
    // Reached after a break too, so the caption and status text come back however the loop ended.
    form_.setWindowTitle(oldCaption);
    if (form_.StatusTextStatusBarLabel)
        form_.StatusTextStatusBarLabel->setText(oldStatus);
    // A tool may have changed an open document's file.
    program().state->QueueCommand(u"-CheckForFileTimeChange", QueueReplacingEqual);
    done();
}

void SetUpDropWindow(TZELQEForm &form)
{
    // Only stores the function; no window exists until it is called. It holds a reference to the
    // form, as the handlers below do.
    form.makeDropWindow = [&form]() -> QWidget * { return new TDragDropForm(form); };
    auto bind = [&form](const char *name, auto handler) {
        // An item the form does not have is skipped. With the form as context object, Qt drops the
        // connection when the form is destroyed.
        if (QAction *item = form.action(name))
            QObject::connect(item, &QAction::triggered, &form, handler);
    };
    bind("DragDropUseValidator", [&form] {
        dropActions() ^= kValidateDropped;
        tickDropActions(form);
    });
    bind("DragDropUseTool", [&form] {
        dropActions() ^= kToolOnDropped;
        tickDropActions(form);
    });
    bind("DragDropViewDragDropWindow", [&form] {
        // The bit is flipped first and the window updated after it, the same order as in the
        // popup's hide item.
        program().interfaceSettings->flags40 ^= kDropWindowWanted;
        form.UpdateDropWindow();
    });
    bind("DragDropOptions", [&form] { ShowDragDropToolDialog(form, 0); });
    bind("DragDropValidatorEngineOptions", [&form] { OpenValidatorOptions(&form, 4); });
    // The bits can also change through the popup or the options dialog, so the ticks are read
    // afresh at each opening.
    if (QMenu *menu = form.menu("DragAndDropMenu"))
        QObject::connect(menu, &QMenu::aboutToShow, &form, [&form] {
            tickDropActions(form);
            if (QAction *item = form.action("DragDropViewDragDropWindow"))
                item->setChecked(program().interfaceSettings->flags40 & kDropWindowWanted);
        });
}
