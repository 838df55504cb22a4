/*
 * Builds the editor's main window, runs its start in stages and routes events and menu commands to
 * the parts that do the work. The constructor makes the views, toolbars and labels in an order
 * later steps depend on; the first idle call then loads the engine and reopens documents, and
 * later ones load the configuration and keep the items' enabled states current. View commands
 * change a bit in the settings and call UpdateLayout() to make the window follow. An
 * application-wide event filter notes activity, and the dispatcher's aboutToBlock signal turns
 * each burst of it into one idle call.
 */
#include "editor/window/TZELQEForm.h"

#include "editor/dragdrop/TDragDropForm.h"
#include "editor/engine/EngineCalls.h"
#include "editor/engine/EngineExports.h"
#include "editor/help/DynamicHelp.h"
#include "editor/help/HelpCommands.h"
#include "editor/options/TrailingBlanks.h"
#include "editor/program/ExitSequence.h"
#include "editor/program/ProductNames.h"
#include "editor/program/TSplashForm.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/schemes/SchemeCollections.h"
#include "editor/spell/LiveSpelling.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/edit/EditCommands.h"
#include "editor/inserters/InserterToolbars.h"
#include "editor/search/SearchCommands.h"
#include "editor/tags/ElementNames.h"
#include "editor/tags/TagsMenuCommands.h"
#include "editor/update/UpdateCheck.h"
#include "editor/validate/ValidationCommands.h"
#include "editor/view/CaretOperations.h"
#include "editor/view/EditDocument.h"
#include "editor/view/GoToLine.h"
#include "editor/view/LineColouring.h"
#include "editor/web/WebCommands.h"
#include "editor/window/DocumentTabsSeam.h"
#include "editor/window/IdleSteps.h"
#include "editor/window/MenuBuilder.h"
#include "editor/window/StatusMessenger.h"
#include "editor/window/WindowLayout.h"
#include "editor/window/WindowViews.h"
#include "editor/window/WindowProgramHooks.h"
#include "platform/DialogService.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/IntStoreW.h"
#include "util/JXTDInfo.h"
#include "util/JXRegistryExW.h"
#include "util/StringArrayStoreW.h"
#include "util/TaskDialog.h"
#include "util/TextTests.h"
#include "util/ui/FormHelpers.h"
#include "util/ui/WindowControl.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <random>
#include <string>

namespace {

// Set at the start of the constructor and cleared in the destructor, so ZELQEForm() answers null
// outside that span and callers must expect it.
TZELQEForm *theForm = nullptr;

constexpr int kResultsMinimumHeight = 150;
// The first question comes after three minutes; while the focus is outside the window it is tried
// again every 20 seconds.
constexpr int kGettingStartedFirstMs = 180000;
constexpr int kGettingStartedAgainMs = 20000;

// A missing program object counts as exiting. Callers rely on this: once the answer is false they
// use Program() without a null test of their own, so the test must stay ahead of the first use.
bool exitingOrTerminating()
{
    prgclass *program = Program();
    return !program || program->state->exiting || QCoreApplication::closingDown();
}

// A view's text holds something other than white space. Asked on every
// idle: a document's own test reads its text in place, only the small
// message view's is copied.
bool hasVisibleText(QsciScintilla *view)
{
    if (!view)
        return false;
    // An empty optional means the view has no such quick test; the text is then copied and
    // searched below.
    if (const std::optional<bool> visible = ViewHasVisibleText(view))
        return *visible;
    const QString text = view->text();
    for (QChar c : text)
        if (!c.isSpace())
            return true;
    return false;
}

QLabel *separatorFor(QStatusBar *bar)
{
    auto *line = new QLabel(bar);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

std::u16string keyOf(const char16_t *subkey)
{
    // The result is a path below a registry root that the caller names separately:
    // "Editor\LastOpenFiles" is appended to the product key after one backslash.
    return std::u16string(kProductKey) + u"\\" + subkey;
}

}

TZELQEForm *ZELQEForm()
{
    return theForm;
}

// The pictures live in the editor's static library: nothing would pull
// them in without a call.
static void loadActionPictures()
{
    // The macro declares a function of the resource file at global scope and so must not stand
    // inside a namespace; that is why this helper sits outside the unnamed one.
    Q_INIT_RESOURCE(actions);
}

// The order of the body matters: toolbars before the results panel, whose builder connects to
// them; popup menus before the bookmark items that go into them; the status bar before anything
// that needs status_. Steps that read settings are skipped when there is no program object.
TZELQEForm::TZELQEForm()
    : lineColouring_(std::make_unique<LineColouring>(Program() ? Program()->interfaceSettings.get() : nullptr,
                                                     Program() ? Program()->options.get() : nullptr)),
      menus_(std::make_unique<MenuBuilder>(*this)), layout_(std::make_unique<WindowLayout>(*this)),
      idle_(std::make_unique<IdleSteps>()), hooks_(std::make_unique<WindowProgramHooks>(*this))
{
    // Published before any part is built, so code called from the steps below can already find the
    // window, though most of its members are still null at that point.
    theForm = this;
    setMainWindow(this);
    loadActionPictures();
    prgclass *program = Program();
    // The optional keeps the cursor control alive until the constructor returns. It stays empty
    // under an application object without widgets, which has no screen cursor to set.
    std::optional<WindowControl> cursor;
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        cursor.emplace(WindowControl::ScreenCursor, nullptr);
        cursor->setScreenCursor(Qt::WaitCursor);
    }
    // Marks the time of construction. LMDEditStatusChanged() ignores the views' reports while the
    // bit is set; it is cleared near the end of this constructor.
    if (program)
        program->state->runStateFlags |= MainWindowBuildingBit;
    SetSplashStatus(u"Entering main form constructor...", 0);
    setObjectName(QStringLiteral("ZELQEForm"));
    setWindowTitle(QString::fromStdU16String(composeCaption(nullptr)));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &TZELQEForm::Timer1Timer);
    MasterEditDocument = new EditDocument(this);
    MasterEditDocument->setObjectName(QStringLiteral("MasterEditDocument"));

    // The components of features this build lacks (their panels, pages and
    // items) are never made.
    EditorMainMenuSPX = menuBar();
    EditorMainMenuSPX->setObjectName(QStringLiteral("EditorMainMenuSPX"));
    auto *validateMenu = new QMenu(QStringLiteral("&Validate"), this);
    validateMenu->setObjectName(QStringLiteral("ValidateBigBtnMenu"));
    // RebuildValidateDropDown() and BuildValidateMenu() find the menu again by this name. It holds
    // no items yet; they come later.
    menus_->registerMenu("ValidateBigBtn", validateMenu);
    connect(validateMenu, &QMenu::aboutToShow, this, &TZELQEForm::ValidateBigBtnPopup);
    menus_->fillMenuBar(*EditorMainMenuSPX, menuBarTable());
    const auto toolbars = toolbarTables();
    MainToolbarSPX = menus_->buildToolbar(*toolbars[0], this);
    FileToolbarSPX = menus_->buildToolbar(*toolbars[1], this);
    addToolBar(Qt::TopToolBarArea, MainToolbarSPX);
    addToolBar(Qt::TopToolBarArea, FileToolbarSPX);
    // Makes MainPanel, which the next toolbar needs as its parent and which hosts it.
    buildEditorViews();
    EditorToolbarSPX = menus_->buildToolbar(*toolbars[2], MainPanel);
    // Its pictures stay small: large icons are the main and file toolbars'.
    EditorToolbarSPX->setIconSize(QSize(16, 16));
    EditorToolbarSPX->setAllowedAreas(Qt::TopToolBarArea);
    EditorToolbarSPX->setFloatable(false);
    MainPanel->addToolBar(Qt::TopToolBarArea, EditorToolbarSPX);
    // Must follow all three toolbars: the builder ends by connecting to their visibility signals.
    buildResultsPanel();
    for (const ActionTable *table : popupMenuTables())
        menus_->buildMenu(*table, this);
    // Until these are assigned the pointers are null, which is why the context menu handlers
    // connected by the panel builder test them first.
    EditorPopupMenu = menus_->menu("EditorPopupMenu");
    GenericEditViewPopup = menus_->menu("GenericEditViewPopup");
    ResultsPopupMenu = menus_->menu("ResultsPopupMenu");
    StatusBarPopupMenu = menus_->menu("StatusBarPopupMenu");
    menus_->finish();
    buildStatusBar();

    EditorAndResultsPanel = new QSplitter(Qt::Vertical, this);
    EditorAndResultsPanel->setObjectName(QStringLiteral("EditorAndResultsPanel"));
    // Dragging the splitter stops at each pane's minimum size instead of folding the pane away.
    EditorAndResultsPanel->setChildrenCollapsible(false);
    EditorAndResultsPanel->addWidget(MainPanel);
    EditorAndResultsPanel->addWidget(ResultsPanel);
    // Extra height goes to the editors; the results pane keeps its own height when the window
    // grows.
    EditorAndResultsPanel->setStretchFactor(0, 1);
    EditorAndResultsPanel->setStretchFactor(1, 0);
    // Handle 0 of a splitter is a hidden one before the first pane; the bar between the two panes
    // is handle 1.
    EditorAndResultsPanel->handle(1)->setObjectName(QStringLiteral("EditorResultsSplitter"));
    EditorAndResultsPanel->handle(1)->setToolTip(QStringLiteral("Resize Results Window"));
    connect(EditorAndResultsPanel, &QSplitter::splitterMoved, this, &TZELQEForm::EditorResultsSplitterMoved);
    setCentralWidget(EditorAndResultsPanel);

    if (program) {
        const interfaceclass &ui = *program->interfaceSettings;
        SetFormBounds(this, ui.mainFormLeft, ui.mainFormTop, ui.mainFormWidth, ui.mainFormHeight);
    }
    // 0x1B contains bit 0x2, the one the function acts on, so the results window's page tabs are
    // hidden here.
    HideAbsentFeatures(0x1B);

    SetSplashStatus(u"Initializing editors and other controls...", 0);
    SetUpViews(*this);
    // The first view is active from the start, so the steps after this one and the first idle call
    // have a view to work on.
    CurrentEditView = LMDEdit1;
    // The signal belongs to QGuiApplication, so under a plain core application nothing is
    // connected.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
            if (s == Qt::ApplicationActive)
                ApplicationActivate();
        });
    SetUpTabControls(*this);
    SetUpDocumentTabs(*this);
    SetUpWebCommands(*this);
    SetUpUpdateCheck(*this);
    SetUpDropWindow(*this);
    SetUpHelpCommands(*this);

    SetSplashStatus(u"Initializing syntax parsers...", 0);
    SetUpSchemes(this);
    SetUpLiveSpelling(*this);
    SetSplashStatus(u"Initializing other properties...", 0);
    restoreSearchOptions();

    UpdateInterface(0x40);
    UpdateInterface(0x8400000);
    LoadToolbarPositions(1);

    SetSplashStatus(u"Updating menus...", 0);
    ResultsPanel->setMinimumHeight(kResultsMinimumHeight);
    // Gives the panel its remembered height; the minimum set just above still holds if the stored
    // value is smaller.
    if (program)
        ResultsPanel->resize(ResultsPanel->width(), program->interfaceSettings->horzSplit1Position);
    MessagePanelSPX->setWindowTitle(QStringLiteral("Message Window"));
    buildBookmarkItems();
    if (program)
        InitElementNames(program->state->endTagNames);
    BindValidationCommands(*this);
    BindEditCommands(*this);
    BindSearchCommands(*this);
    BindTagsMenuCommands(*this);
    BindInserterToolbars(*this)->ShowInserters(InsertersFillPaths | InsertersFollowBits | InsertersNoPositions);

    // The state is added to the present one and set before show(), so the window appears maximised
    // at once rather than growing after it is seen.
    if (program && (program->interfaceSettings->flags40 & 0x4000))
        setWindowState(windowState() | Qt::WindowMaximized);
    if (program) {
        // From here on a toolbar that appears or vanishes can count as the user's doing. What the
        // next call changes does not, because the window itself is still hidden and
        // userVisibilityChange() asks for a visible one.
        program->state->layoutReady = true;
        UpdateLayout(10);
    }
    // Every two seconds Timer1Timer() looks for the quit signal.
    Timer1->start(2000);
    if (program) {
        // These commands are queued, not run: RunQueuedCommands() takes them in an idle call, when
        // the window is up and its start has been gone through.
        if (program->interfaceSettings->flags40 & 0x800)
            program->state->QueueCommand(u"-IFACETIPFLAGFULLSCREEN", QueueReplacingEqual);
        program->state->QueueCommand(u"-ShowStartupTips", QueueReplacingEqual);
        program->state->runStateFlags &= ~MainWindowBuildingBit;
    }
    // Installed on the application, the filter sees the events of all objects in the main thread,
    // not just this window's. It feeds the idle mechanism, the side buttons of the mouse, the
    // clicks on status labels and the change of active view.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    // The signal comes when the event loop has nothing left to do and is about to wait, which is
    // the moment aboutToBlock() uses to post the idle call.
    if (auto *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TZELQEForm::aboutToBlock);
    // Comes last because showEvent() runs FormShow() and sizes the message window, both of which
    // use components made above. The splash window goes after it, so there is no moment with
    // neither on screen.
    show();
    DestroySplash();
}

// Event sources are cut off first, then the command objects go, then the menu bar. The remaining
// child widgets are deleted by the base class afterwards, when this class's members no longer
// exist.
TZELQEForm::~TZELQEForm()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    // The components go with the platform's part of the window, after this
    // one's: what they signal on their way out must not reach its handlers.
    disconnect(QAbstractEventDispatcher::instance(thread()), nullptr, this, nullptr);
    if (auto *app = QCoreApplication::instance())
        disconnect(app, nullptr, this, nullptr);
    for (QObject *component : findChildren<QObject *>())
        disconnect(component, nullptr, this, nullptr);
    // Dropped by hand while the window's other members are still alive, instead of waiting for the
    // members' own destruction after this body.
    hooks_.reset();
    // The commands on documents go first: nothing the components tell on
    // their way out reaches them.
    delete InserterToolbarsOf(*this);
    delete TagsMenuCommandsOf(*this);
    delete SearchCommandsOf(*this);
    delete EditCommandsOf(*this);
    delete ValidationCommandsOf(*this);
    // Code reached from here on finds no active view, rather than one that is about to be deleted.
    CurrentEditView = nullptr;
    // Deleting a child takes it out of its parent's list, so the base class does not delete it a
    // second time; the pointer is cleared for whoever still looks at it.
    delete EditorMainMenuSPX;
    EditorMainMenuSPX = nullptr;
    // Should another window have been made since, the pointer is that one's and must stay.
    if (theForm == this)
        theForm = nullptr;
}

// Uses the program object without a null test, and so does options() below. Call them where a
// program is known to exist, for example after startupComplete() or exitingOrTerminating() has
// been asked.
interfaceclass &TZELQEForm::ui() const
{
    return *Program()->interfaceSettings;
}

prgconfigclass &TZELQEForm::options() const
{
    return *Program()->options;
}

// Turns true at the beginning of CompleteStartup(), not at its end, so it does not tell that the
// engine was loaded. Code that calls the engine must ask engineBound() as well.
bool TZELQEForm::startupComplete() const
{
    prgclass *program = Program();
    return program && program->state->mainWindowReady;
}

// Picks the settings word by name and tests the mask in it; with several bits in the mask, one
// that is set is enough. FlagWord::None and a missing program both give false.
bool TZELQEForm::flagValue(FlagBit bit) const
{
    prgclass *program = Program();
    if (!program)
        return false;
    const interfaceclass &u = *program->interfaceSettings;
    switch (bit.word) {
    case FlagWord::Flags40: return u.flags40 & bit.mask;
    case FlagWord::Flags2V45: return u.flags2V45 & bit.mask;
    case FlagWord::Flags3: return u.flags3 & bit.mask;
    case FlagWord::Flags4: return u.flags4 & bit.mask;
    case FlagWord::Flags5: return u.flags5 & bit.mask;
    case FlagWord::Options40: return program->options->optionFlags & bit.mask;
    case FlagWord::TextInserterFlags: return u.textInserterFlags & bit.mask;
    case FlagWord::None: break;
    }
    return false;
}

// The counterpart of flagValue(), with the same choice of words. Other bits are kept: clearing 0x4
// in 0x84 leaves 0x80. It changes the setting alone, and a caller that wants the window to follow
// calls UpdateLayout() afterwards.
void TZELQEForm::setFlag(FlagBit bit, bool on)
{
    prgclass *program = Program();
    if (!program)
        return;
    interfaceclass &u = *program->interfaceSettings;
    uint32_t *word = nullptr;
    switch (bit.word) {
    case FlagWord::Flags40: word = &u.flags40; break;
    case FlagWord::Flags2V45: word = &u.flags2V45; break;
    case FlagWord::Flags3: word = &u.flags3; break;
    case FlagWord::Flags4: word = &u.flags4; break;
    case FlagWord::Flags5: word = &u.flags5; break;
    case FlagWord::Options40: word = &program->options->optionFlags; break;
    case FlagWord::TextInserterFlags: word = &u.textInserterFlags; break;
    case FlagWord::None: return;
    }
    *word = on ? (*word | bit.mask) : (*word & ~bit.mask);
}

// May answer null for a name the tables did not make, so callers test the result before using it.
QAction *TZELQEForm::action(const char *name) const
{
    return menus_->action(name);
}

QMenu *TZELQEForm::menu(const char *name) const
{
    return menus_->menu(name);
}

// Nests the editing area from the outside in: MainPanel, a page control with one page, a splitter,
// and two panels with a view above its tab bar. MainPanel is a main window of its own so that it
// can hold the editor toolbar above the views.
void TZELQEForm::buildEditorViews()
{
    MainPanel = new QMainWindow(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    // QMainWindow makes itself a top-level window even when it has a parent. Resetting the flags
    // turns it into an ordinary child; without this it would open separately.
    MainPanel->setWindowFlags(Qt::Widget);
    MainPageControl = new QTabWidget(MainPanel);
    MainPageControl->setObjectName(QStringLiteral("MainPageControl"));
    // There is a single page, so its tab would tell the user nothing.
    MainPageControl->tabBar()->hide();
    MainPageControl->setDocumentMode(true);
    LMDEditorsSheet = new QWidget(MainPageControl);
    LMDEditorsSheet->setObjectName(QStringLiteral("LMDEditorsSheet"));
    MainPageControl->addTab(LMDEditorsSheet, QStringLiteral("Editors"));
    auto *sheetLayout = new QVBoxLayout(LMDEditorsSheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    BothLMDEditsPanel = new QSplitter(Qt::Horizontal, LMDEditorsSheet);
    BothLMDEditsPanel->setObjectName(QStringLiteral("BothLMDEditsPanel"));
    BothLMDEditsPanel->setChildrenCollapsible(false);
    sheetLayout->addWidget(BothLMDEditsPanel);

    // The view and the tab bar come back through the two reference parameters, which are the
    // window's own members; the panel is the return value.
    auto makePanel = [this](const char *panelName, const char *viewName, const char *tabsName, QsciScintilla *&view,
                            QTabBar *&tabs) {
        auto *panel = new QWidget(BothLMDEditsPanel);
        panel->setObjectName(QString::fromLatin1(panelName));
        panel->setMinimumSize(50, 50);
        auto *layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        view = new QsciScintilla(panel);
        view->setObjectName(QString::fromLatin1(viewName));
        // The tab bar below its view; tab order is the order of the
        // document list, so tabs do not move.
        tabs = new QTabBar(panel);
        tabs->setObjectName(QString::fromLatin1(tabsName));
        tabs->setShape(QTabBar::RoundedSouth);
        tabs->setMovable(false);
        tabs->setExpanding(false);
        tabs->setDrawBase(true);
        tabs->setContextMenuPolicy(Qt::CustomContextMenu);
        // Text height plus 12 pixels, so a font 16 pixels high gives at least 28. An empty tab bar
        // then keeps its place instead of collapsing.
        tabs->setMinimumHeight(tabs->fontMetrics().height() + 12);
        // The view has the stretch and takes all spare height; the tab bar stays at its own.
        layout->addWidget(view, 1);
        layout->addWidget(tabs);
        BothLMDEditsPanel->addWidget(panel);
        return panel;
    };
    LMDEdit1Panel = makePanel("LMDEdit1Panel", "LMDEdit1", "LMDTabControl1", LMDEdit1, LMDTabControl1);
    LMDEdit2Panel = makePanel("LMDEdit2Panel", "LMDEdit2", "LMDTabControl2", LMDEdit2, LMDTabControl2);
    // The second view exists from the start and is merely hidden. showEvent() turns the split on
    // when the settings ask for it, so code may use LMDEdit2 without a null test.
    LMDEdit2Panel->hide();
    BothLMDEditsPanel->handle(1)->setObjectName(QStringLiteral("LMDEditsSplitter"));
    MainPanel->setCentralWidget(MainPageControl);
}

// Builds the lower pane: a page with the results list and a text label in the same place, a
// dockable message window beside it and a strip of buttons above. The three toolbars of the
// constructor must exist already.
void TZELQEForm::buildResultsPanel()
{
    ResultsPanel = new QMainWindow(this);
    ResultsPanel->setObjectName(QStringLiteral("ResultsPanel"));
    // As with MainPanel, this makes the inner main window a child instead of a separate window.
    ResultsPanel->setWindowFlags(Qt::Widget);
    // Replaces Qt's default set of options, which also allows docks to be stacked as tabs; just
    // the animation remains.
    ResultsPanel->setDockOptions(QMainWindow::AnimatedDocks);
    ResultsPageControl = new QTabWidget(ResultsPanel);
    ResultsPageControl->setObjectName(QStringLiteral("ResultsPageControl"));
    MessagesSheet = new QWidget(ResultsPageControl);
    MessagesSheet->setObjectName(QStringLiteral("MessagesSheet"));
    auto *layout = new QVBoxLayout(MessagesSheet);
    layout->setContentsMargins(0, 0, 0, 0);
    ResultsListView = new QTreeWidget(MessagesSheet);
    ResultsListView->setObjectName(QStringLiteral("ResultsListView"));
    ResultsListView->setRootIsDecorated(false);
    ResultsListView->setHeaderLabels({QStringLiteral("Type"), QStringLiteral("Line"), QStringLiteral("Message")});
    ResultsListView->setColumnWidth(0, 100);
    ResultsListView->setColumnWidth(1, 40);
    ResultsListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ResultsListView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ResultsListView, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // The menu is made after this panel, hence the test. The position arrives in the
        // coordinates of the list's viewport, below the header, and is mapped from there.
        if (ResultsPopupMenu)
            ResultsPopupMenu->popup(ResultsListView->viewport()->mapToGlobal(p));
    });
    MessagesPanel = new QLabel(QString::fromUtf16(GetValidateFirstText(1)), MessagesSheet);
    MessagesPanel->setObjectName(QStringLiteral("MessagesPanel"));
    MessagesPanel->setAlignment(Qt::AlignCenter);
    MessagesPanel->setWordWrap(true);
    layout->addWidget(ResultsListView);
    layout->addWidget(MessagesPanel);
    // List and label share the page and take turns: with no results the label is shown and the
    // list hidden.
    ResultsListView->hide();
    ResultsPageControl->addTab(MessagesSheet, QStringLiteral("Messages"));
    ResultsPanel->setCentralWidget(ResultsPageControl);

    // The message window docks only beside the results list.
    MessagePanelSPX = new QDockWidget(QStringLiteral("Message Window"), ResultsPanel);
    MessagePanelSPX->setObjectName(QStringLiteral("MessagePanelSPX"));
    MessagePanelSPX->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    MessagePanelSPX->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    LMDResultsMessageEdit = new QsciScintilla(MessagePanelSPX);
    LMDResultsMessageEdit->setObjectName(QStringLiteral("LMDResultsMessageEdit"));
    LMDResultsMessageEdit->setText(QStringLiteral("This is a sample message. Welcome to ZEL Tagwarden!"));
    LMDResultsMessageEdit->setReadOnly(true);
    MessagePanelSPX->setWidget(LMDResultsMessageEdit);
    ResultsPanel->addDockWidget(Qt::RightDockWidgetArea, MessagePanelSPX);
    connect(MessagePanelSPX, &QDockWidget::visibilityChanged, this, &TZELQEForm::MessagePanelSPXVisibleChanged);
    // A docked message window takes a quarter of the results panel's width.
    connect(MessagePanelSPX, &QDockWidget::dockLocationChanged, this, [this](Qt::DockWidgetArea) {
        // A panel 1200 pixels wide gives 300 to the message window. It is done on each change of
        // dock side, since a dock gets a fresh size when it moves.
        ResultsPanel->resizeDocks({MessagePanelSPX}, {ResultsPanel->width() / 4}, Qt::Horizontal);
    });

    ResultsButtonStrip = menus_->buildToolbar(resultsButtonTable(), ResultsPanel);
    ResultsButtonStrip->setMovable(false);
    ResultsButtonStrip->setFloatable(false);
    ResultsButtonStrip->setIconSize(QSize(16, 16));
    ResultsPanel->addToolBar(Qt::TopToolBarArea, ResultsButtonStrip);
    ResultsPanel->hide();

    // Connected here and not where the toolbars are built; the handlers ignore the signals until
    // the layout is ready and the window is visible.
    connect(MainToolbarSPX, &QToolBar::visibilityChanged, this, &TZELQEForm::MainToolbarSPXClose);
    connect(FileToolbarSPX, &QToolBar::visibilityChanged, this, &TZELQEForm::FileToolbarSPXClose);
    connect(EditorToolbarSPX, &QToolBar::visibilityChanged, this, &TZELQEForm::EditorToolbarSPXVisibleChanged);
}

// Fills the bar from left to right and then creates the StatusMessenger that writes to its last
// label.
void TZELQEForm::buildStatusBar()
{
    TBXStatusBar = new QStatusBar(this);
    TBXStatusBar->setObjectName(QStringLiteral("TBXStatusBar"));
    TBXStatusBar->setSizeGripEnabled(true);
    auto label = [this](const char *name, const char *text) {
        auto *l = new QLabel(QString::fromLatin1(text), TBXStatusBar);
        l->setObjectName(QString::fromLatin1(name));
        l->setContentsMargins(4, 0, 4, 0);
        return l;
    };
    DocLocationStatusBarLabel = label("DocLocationStatusBarLabel", "1: 1");
    EditorStatusBarInsOvrLabel = label("EditorStatusBarInsOvrLabel", "INS");
    DocModifiedStatusBarLabel = label("DocModifiedStatusBarLabel", "CHANGED");
    StatusTextStatusBarLabel = label("StatusTextStatusBarLabel", "");
    StatusTextStatusBarLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reserves room for a five-digit line and a four-digit column, so the labels to the right do
    // not shift while the caret moves through a usual document.
    DocLocationStatusBarLabel->setMinimumWidth(DocLocationStatusBarLabel->fontMetrics().horizontalAdvance(
                                                   QStringLiteral("00000: 0000")));
    DocLocationStatusBarLabel->setCursor(Qt::PointingHandCursor);
    // Items in their order; the message label is the seventh (index 6).
    TBXStatusBar->addWidget(DocLocationStatusBarLabel);
    // Separators count as items too: the labels stand at 0, 2, 4 and 6. Adding or removing one
    // moves the indexes of everything after it.
    TBXStatusBar->addWidget(separatorFor(TBXStatusBar));
    TBXStatusBar->addWidget(EditorStatusBarInsOvrLabel);
    TBXStatusBar->addWidget(separatorFor(TBXStatusBar));
    TBXStatusBar->addWidget(DocModifiedStatusBarLabel);
    TBXStatusBar->addWidget(separatorFor(TBXStatusBar));
    // The stretch gives the message all the width that is left, and its text is aligned to the
    // right edge.
    TBXStatusBar->addWidget(StatusTextStatusBarLabel, 1);
    // Shown by the modified indicator while the document is changed.
    DocModifiedStatusBarLabel->hide();
    TBXStatusBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TBXStatusBar, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        if (StatusBarPopupMenu)
            StatusBarPopupMenu->popup(TBXStatusBar->mapToGlobal(p));
    });
    setStatusBar(TBXStatusBar);
    // Needs both the label and the bar. Before this point ShowStatusMessage() answers 1 and shows
    // nothing, and SetStatusText() does nothing.
    status_ = std::make_unique<StatusMessenger>(*this, *StatusTextStatusBarLabel, *TBXStatusBar);
}

// Adds ten items to each of two submenus of the editor's popup menu, which must have been built;
// if either is missing, none are added.
void TZELQEForm::buildBookmarkItems()
{
    QMenu *toggle = menu("EditorPopupToggleBookmark");
    QMenu *go = menu("EditorPopupGotoBookmark");
    if (!toggle || !go)
        return;
    // Toggling and going to bookmarks are the editing commands'; the items
    // carry the digit as their data.
    for (int i = 0; i <= 9; ++i) {
        // The ampersand makes the digit the access key. For 3 the caption is "Bookmark &3", with
        // Ctrl+Shift+3 to toggle and Ctrl+3 to go there.
        const QString caption = QStringLiteral("Bookmark &%1").arg(i);
        QAction *t = toggle->addAction(caption);
        t->setObjectName(QStringLiteral("EditorPopupToggleBookmark%1").arg(i));
        t->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+%1").arg(i)));
        t->setData(i);
        QAction *g = go->addAction(caption);
        g->setObjectName(QStringLiteral("EditorPopupGotoBookmark%1").arg(i));
        g->setShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(i)));
        g->setData(i);
    }
}

void TZELQEForm::restoreSearchOptions()
{
    prgclass *program = Program();
    if (!program)
        return;
    IntStoreW numbers;
    program->interfaceSettings->editorSearchDlgOptions.parseNumberList(numbers);
    // All or nothing: a stored list with three numbers or fewer leaves the four defaults
    // untouched, and numbers after the fourth are ignored. Each is cut to a byte, so 256 would
    // become 0.
    if (numbers.getCount() > 3)
        for (unsigned i = 0; i < 4; ++i)
            searchOptions[i] = uint8_t(numbers[i]);
}

// Status bar, caption and messages.

int TZELQEForm::ShowStatusMessage(const char16_t *text, unsigned flags)
{
    // Messages of the constructor's steps, before the status bar is there,
    // go to the splash window only.
    return status_ ? status_->show(text, flags) : 1;
}

void TZELQEForm::SetStatusText(const char16_t *text, unsigned flags)
{
    if (status_)
        status_->setText(text, flags);
}

// This method and the two after it use status_ without a test, unlike the two before, so they may
// be called once buildStatusBar() has run.
int TZELQEForm::MessageBoxEx(const char16_t *content, const char16_t *title, JXTDInfo *info,
                             const char16_t *instruction, unsigned flags)
{
    return status_->messageBox(content, title, info, instruction, flags);
}

void TZELQEForm::ShowFixedNotice(unsigned flags)
{
    status_->fixedNotice(flags);
}

int TZELQEForm::ShowSearchNotFound(const char16_t *searchText, int result)
{
    return status_->searchNotFound(searchText, result);
}

// Composes the caption for the document selected in the given tab bar, or in the active view's
// when none is given. A document that is not the selected one yields no value and leaves
// CaptionText alone, so a change in a background document cannot rename the window. A null
// document means whichever is selected.
std::optional<std::u16string> TZELQEForm::BuildCaption(QTabBar *tabControl, const void *document)
{
    std::u16string caption = u"[shutting down]";
    if (!exitingOrTerminating()) {
        QTabBar *tabs = tabControl ? tabControl : CurrentEditView == LMDEdit2 ? LMDTabControl2 : LMDTabControl1;
        const std::optional<TabDocument> shown = SelectedTabDocument(*this, tabs);
        if (shown && document && document != shown->document)
            return std::nullopt;
        caption = composeCaption(shown ? &*shown : nullptr);
    }
    // The desktop names the application by its main window's title. Qt's
    // application display name is left alone: Qt would append it to the
    // title of every dialog.
    CaptionText = caption;
    return caption;
}

void TZELQEForm::UpdateCaption(QTabBar *tabControl, const void *document)
{
    // No value means the caption belongs to another document, and the title stays.
    if (std::optional<std::u16string> caption = BuildCaption(tabControl, document))
        setWindowTitle(QString::fromStdU16String(*caption));
}

// Answers 3 while the program is ending, 1 when the results panel is hidden and there is nothing
// to fill, and 0 when the messages were shown.
int TZELQEForm::ShowDocumentResults(const void *document, int flags)
{
    if (exitingOrTerminating())
        return 3;
    if (ResultsPanel->isHidden())
        return 1;
    // Passes on just the bits 0x1, 0x2, 0x4 and 0x20: flags of 0x28 arrive as 0x20.
    ShowDocumentMessagesOf(*this, document, flags & 0x27);
    return 0;
}

// Layout.

int TZELQEForm::UpdateLayout(int flags)
{
    return layout_->UpdateLayout(flags);
}

int TZELQEForm::UpdateInterface(int flags)
{
    return layout_->UpdateInterface(flags);
}

void TZELQEForm::UpdateMenuChecks()
{
    layout_->UpdateMenuChecks();
}

int TZELQEForm::ShowResultsPanel(int show, int flags)
{
    return layout_->ShowResultsPanel(show, flags);
}

void TZELQEForm::RememberFormPosition()
{
    layout_->RememberFormPosition();
}

void TZELQEForm::LoadToolbarPositions(int flags)
{
    layout_->LoadToolbarPositions(flags);
}

void TZELQEForm::SaveToolbarPositions(int flags)
{
    layout_->SaveToolbarPositions(flags);
}

// Replaces the mode items at the head of the Validate menu and leaves everything from the first
// separator on. Can be called repeatedly; the fixed rows below the modes are added the first time.
void TZELQEForm::RebuildValidateDropDown()
{
    QMenu *dropDown = menus_->menu("ValidateBigBtn");
    if (!dropDown)
        return;
    // A copy of the list, so deleting actions in the loop does not disturb it. On the first call
    // the menu has no separator; the marker stays null, and inserting before null appends at the
    // end.
    const QList<QAction *> present = dropDown->actions();
    QAction *firstSeparator = nullptr;
    for (QAction *a : present) {
        if (a->isSeparator()) {
            firstSeparator = a;
            break;
        }
        delete a;
    }
    // The group goes after its actions have been deleted, and a new one is made for the new items.
    // A group is exclusive by default, so checking one mode unchecks the others.
    delete validationModes_;
    validationModes_ = new QActionGroup(dropDown);
    // Choosing a mode validates with it: the validation commands' part.
    auto addMode = [&](const QString &caption, int tag, const QString &key, const QString &hint) {
        auto *mode = new QAction(caption, dropDown);
        mode->setObjectName(QStringLiteral("ValidationMode%1").arg(tag));
        mode->setCheckable(true);
        // The number is the mode's index in the engine's configuration, with 0 for the full mode;
        // the object name carries it as well.
        mode->setData(tag);
        if (!key.isEmpty())
            mode->setShortcut(QKeySequence(key));
        mode->setStatusTip(hint);
        validationModes_->addAction(mode);
        dropDown->insertAction(firstSeparator, mode);
        return mode;
    };
    // Present even without an engine, so the menu has at least one mode. Each rebuild starts with
    // this one checked.
    addMode(QStringLiteral("Full"), 0, QStringLiteral("Alt+1"),
            QStringLiteral("Validate showing all validation messages (normal validation)."))
        ->setChecked(true);
    prgclass *program = Program();
    if (program && program->state->engineBound()) {
        const int handle = program->state->ConfigHandle();
        // A negative handle means no configuration: the count becomes 0 and the loop below adds
        // nothing.
        const int count = handle >= 0 ? Engine().ZELGetIntegerEZ(handle, ZELCFGVALIDATIONMODECOUNT) : 0;
        // Index 0 is skipped because the item above stands for it: a count of 3 adds modes 1 and
        // 2. At most 100 are added.
        for (int i = 1; i < count && i <= 100; ++i) {
            const char16_t *name = Engine().ZELGetString2W(handle, ZELCFGVALIDATIONMODENAME, i);
            if (!name || !*name)
                continue;
            // Alt+1 is taken by the full mode, so keys are shifted by one: mode 1 gets Alt+2, mode
            // 8 Alt+9, mode 9 Alt+0, and from mode 10 on there is no key.
            const QString key = i <= 8 ? QStringLiteral("Alt+%1").arg(i + 1) : i == 9 ? QStringLiteral("Alt+0") : QString();
            addMode(QString::fromUtf16(name), i, key, QString());
        }
    }
    // A null pointer shows that the fixed rows have not been appended yet. They come after the
    // modes were inserted, which puts the modes first in the menu.
    if (!ValidateCurrentItem)
        BuildValidateMenu();
    if (ValidateAllMessageItem)
        ValidateAllMessageItem->setChecked(program && (program->interfaceSettings->flags4 & 0x800000));
    menus_->exposeShortcuts(*dropDown);
}

// ValidateCurrentItem doubles as the mark that this has been done; a second call returns at once,
// so the rows are not added twice.
void TZELQEForm::BuildValidateMenu()
{
    QMenu *dropDown = menus_->menu("ValidateBigBtn");
    if (!dropDown || ValidateCurrentItem)
        return;
    menus_->appendRows(*dropDown, validateFixedTable());
    menus_->finish();
    // Looked up once the rows exist; the other members use these pointers and test them for null.
    ValidateCurrentItem = action("ValidateCurrentItem");
    TopStyleItem = action("TopStyleItem");
    ValidateAllMessageItem = action("ValidateAllMessageItem");
}

int TZELQEForm::HideMenuItem(QAction *item)
{
    // A null item is accepted, so the result of action() can be passed straight in.
    if (item) {
        item->setEnabled(false);
        item->setVisible(false);
    }
    return 0;
}

int TZELQEForm::HideAbsentFeatures(int flags)
{
    // The items of absent features are never made; what is left to do is
    // the results window's single page.
    if (flags & 0x2) {
        MessagesSheet->setEnabled(true);
        ResultsPageControl->tabBar()->hide();
        ResultsPageControl->setCurrentWidget(MessagesSheet);
    }
    return 0;
}

// Makes the drop window when it is first wanted and after that just shows or hides it. Its place
// lives in the settings, read before showing and written back before hiding.
void TZELQEForm::UpdateDropWindow()
{
    prgclass *program = Program();
    if (!program)
        return;
    interfaceclass &u = *program->interfaceSettings;
    const bool wanted = u.flags40 & 0x1000;
    if (!DragDropForm && !wanted)
        return;
    if (!DragDropForm) {
        // The factory is a hook that may not be set, and it may answer null; in both cases there
        // is no drop window and the settings stay as they are.
        DragDropForm = makeDropWindow ? makeDropWindow() : nullptr;
        if (!DragDropForm)
            return;
        SetFormBounds(DragDropForm, u.dragDropWindowLeft, u.dragDropWindowTop);
    }
    if (wanted) {
        // Showing a window can take the activation away, so the window that had it is remembered
        // and gets it back afterwards.
        QWidget *foreground = QApplication::activeWindow();
        // Negative coordinates are raised to 0, in the settings too: a stored left of -30 becomes
        // 0.
        u.dragDropWindowLeft = std::max(0, u.dragDropWindowLeft);
        u.dragDropWindowTop = std::max(0, u.dragDropWindowTop);
        SetFormBounds(DragDropForm, u.dragDropWindowLeft, u.dragDropWindowTop);
        DragDropForm->show();
        if (foreground)
            foreground->activateWindow();
    } else {
        // Read while the window is still shown, so the place the user dragged it to is kept for
        // the next time.
        const QRect place = DragDropForm->geometry();
        u.dragDropWindowTop = place.top();
        u.dragDropWindowLeft = place.left();
        DragDropForm->hide();
    }
}

// The idle event.

void TZELQEForm::aboutToBlock()
{
    // Once per burst of events: the idle call itself is no event that
    // makes another, so a window left alone runs nothing.
    if (idleQueued_ || !eventsSinceIdle_)
        return;
    idleQueued_ = true;
    // Queued, so the work runs from the event loop as an ordinary call and not inside the
    // dispatcher's signal.
    QMetaObject::invokeMethod(
        this,
        [this] {
            idleQueued_ = false;
            // Cleared before the work starts, while inIdle_ keeps the filter from setting it again
            // during the work. A dialog opened by the idle work therefore does not set off a
            // second idle call inside the first.
            eventsSinceIdle_ = false;
            inIdle_ = true;
            ApplicationEvents1Idle();
            inIdle_ = false;
        },
        Qt::QueuedConnection);
}

// Runs once after each burst of events, in a fixed order: finish the start, take one step of the
// start-up sequence, run queued commands, quit if asked, and then bring the items' enabled states
// up to date.
void TZELQEForm::ApplicationEvents1Idle()
{
    prgclass *program = Program();
    if (exitingOrTerminating())
        return;
    volatileclass &state = *program->state;
    if (!state.mainWindowReady) {
        // A fatal error before the start was completed: the queued commands still get their turn,
        // then the window closes without trying to load the engine.
        if (state.hasRunState(FatalQuitBit)) {
            RunQueuedCommands(*this);
            close();
            return;
        }
        CompleteStartup();
    }
    // One step per idle call, so the user's events are handled between the longer pieces of
    // start-up work.
    switch (idle_->advance()) {
    case IdleSteps::LoadConfiguration: LoadConfigurationAtStart(); break;
    case IdleSteps::AttachImages: AttachSystemImageList(); break;
    case IdleSteps::AutomaticUpdateCheck:
        if (UpdateChecker *checker = WindowUpdateChecker())
            checker->StartAutomaticUpdateCheck();
        break;
    case IdleSteps::UpdateQuestion:
        if (UpdateChecker *checker = WindowUpdateChecker())
            checker->RequestUpdateCheck();
        break;
    default: break;
    }
    RunQueuedCommands(*this);
    // "-Quit" sets the quit signal once the pump runs it; an engine that
    // could not be used quits as well.
    if (state.hasRunState(QuitSignalBit | FatalQuitBit)) {
        close();
        return;
    }

    QWidget *focused = QApplication::focusWidget();
    auto *inView = qobject_cast<QsciScintilla *>(focused);
    // A view in another window, such as a dialog, does not count; the items then follow the active
    // editor view instead.
    if (inView && !isAncestorOf(inView))
        inView = nullptr;
    QsciScintilla *target = inView ? inView : CurrentEditView;
    if (target) {
        const CurrentDocumentState document = CurrentDocument(*this);
        const bool text = hasVisibleText(target);
        const bool writable = !target->isReadOnly();
        const bool selection = target->hasSelectedText();
        const QClipboard *clipboard = QGuiApplication::clipboard();
        const bool clipboardText = clipboard && !clipboard->text().isEmpty();
        auto enable = [this](std::initializer_list<const char *> names, bool on) {
            for (const char *name : names)
                if (QAction *a = action(name))
                    a->setEnabled(on);
        };
        enable({"FileSaveAll", "FileSaveAllBtn"}, AnyDocumentModified(*this));
        // With the focus outside a view, paste, cut, copy and select all stay enabled, since they
        // may be meant for another control, as EditSelectAllClick() shows for a combo box. Inside
        // a view they follow its selection, text and read-only state.
        enable({"EditPaste", "EditPasteBtn"}, !inView || (clipboardText && writable));
        enable({"EditCut", "EditCutBtn"}, !inView || (selection && writable));
        enable({"EditCopy", "EditCopyBtn"}, !inView || selection);
        enable({"EditSelectAll"}, !inView || text);
        // The editor's own popup menu acts on a view, so its items look at the target without the
        // focus exception above.
        enable({"EditorPopupCut"}, selection && writable);
        enable({"EditorPopupCopy", "EditorPopupSelection"}, selection);
        enable({"IndentBtn", "UnindentBtn", "TagsMenu"}, writable);
        enable({"FilePrint", "FilePrintBtn"}, text);
        // With the focus in the message view these two keep their last state, because they concern
        // the document and not the message.
        if (target == CurrentEditView)
            enable({"ViewExternalBtn", "ViewExternalViewer"}, text);
        enable({"SearchFind", "SearchFindBtn", "SearchFindAgain", "SearchFindMatchingTag", "ResultsPopupValidateHTML"},
               text);
        enable({"SearchReplace", "SearchReplaceBtn"}, text && writable);
        // Asks about the document and not the target view, so validation stays available while the
        // message view has the focus.
        enable({"ValidateBtn", "ValidateBigBtn", "ValidateCurrentItem"}, document.exists && document.hasVisibleText);
        // In the active view, the document's older versions count too.
        const bool active = target == CurrentEditView;
        enable({"EditUndo", "EditUndoBtn"}, target->isUndoAvailable() || (active && document.hasUndoCopy));
        enable({"EditRedo", "EditRedoBtn"}, target->isRedoAvailable() || (active && document.hasRedoCopy));
        // Without a document, reload and save are left as they were.
        if (document.exists) {
            enable({"FileReload", "EditorPopupReload"}, document.canReload);
            enable({"FileSave", "FileSaveBtn"}, document.editable);
        }
    }
    UpdateInterface(0x800);
    DocumentIdleSteps(*this);
    if (InserterToolbars *inserters = InserterToolbarsOf(*this))
        inserters->ShowInserters(InsertersFollowBits);

    static std::minstd_rand dice(std::random_device{}());
    // On average one idle call in a hundred clears the pending lists. The generator is static and
    // seeded once, so its sequence continues from call to call.
    if (dice() % 100 == 0)
        state.ClearPendingLists();
}

// The part of the start that needs a window on screen, run from the first idle call: load the
// engine, add the help item, reopen the last documents and settle focus and caption. A return
// halfway leaves the rest undone for good, since mainWindowReady is already set.
void TZELQEForm::CompleteStartup()
{
    prgclass *program = Program();
    if (!program)
        return;
    volatileclass &state = *program->state;
    // First, so that a failure later on does not run this step again.
    state.mainWindowReady = true;
    UpdateDropWindow();
    DestroySplash();
    if (!state.engineLibrary) {
        const int loaded = state.LoadDLL(this);
        // The loading's last step is what the status bar shows now.
        startupStatusSerial_ = status_->serial();
        // Loading put its steps into the caption.
        UpdateCaption(nullptr, nullptr);
        // A negative result ends the step here without a message box of its own.
        if (loaded < 0)
            return;
    }
    if (!state.engineBound()) {
        // A load that answered success without a library, or a library
        // bound in part: nothing may call into it. Told once, then quit.
        if (!state.hasRunState(FatalQuitBit)) {
            // The empty title is replaced by the default one in messageBox(). The flags make it an
            // error, so the text also appears in red in the status bar.
            JXTDInfo info;
            MessageBoxEx(u"Cannot continue - cannot load required DLL - please try reinstalling", u"", &info,
                         u"Can't load DLL. Can't continue.", MessageError);
            // No close here: the idle call that ran this step tests the quit bits after it
            // returns.
            state.QuitOnFatalError();
        }
        return;
    }
    // Must wait until the engine is known to be bound, as this calls into it.
    Engine().ZELSetInteger3(ZELAPPLICATIONWINDOW, windowHandleOf(this));

    if (!dynamicHelpItem_) {
        EditorMainMenuSPX->addSeparator();
        dynamicHelpItem_ = new QAction(QStringLiteral("Dynamic Help"), this);
        dynamicHelpItem_->setObjectName(QStringLiteral("DynamicHelpItem"));
        dynamicHelpItem_->setStatusTip(QStringLiteral("Go to online help page."));
        dynamicHelpItem_->setShortcut(QKeySequence(QStringLiteral("F1")));
        // A menu bar shows an item's picture instead of its caption: the item
        // keeps its caption only.
        auto open = [] {
            if (DynamicHelp *help = WindowDynamicHelp())
                help->OpenDynamicHelp();
        };
        connect(dynamicHelpItem_, &QAction::triggered, this, open);
        EditorMainMenuSPX->addAction(dynamicHelpItem_);
        // A hidden item's key is dead: while the item is hidden the window
        // answers F1, saying how to turn dynamic help on.
        auto *key = new QAction(this);
        key->setObjectName(QStringLiteral("DynamicHelpKey"));
        key->setShortcut(QKeySequence(QStringLiteral("F1")));
        connect(key, &QAction::triggered, this, open);
        addAction(key);
    }
    dynamicHelpItem_->setVisible(program->interfaceSettings->flags5 & 0x1000);
    // Item and key share F1, and Qt triggers neither when two enabled shortcuts are ambiguous. So
    // the key is enabled exactly when the item is hidden.
    if (auto *key = findChild<QAction *>(QStringLiteral("DynamicHelpKey")))
        key->setEnabled(!dynamicHelpItem_->isVisible());
    if (DynamicHelp *help = WindowDynamicHelp())
        help->UpdateDynamicHelp();

    if (program->options->optionFlags & 0x400000) {
        StringArrayStoreW files{-1};
        // The names and the data stored with each come from the current user's part of the
        // registry.
        files.loadFromRegistry(program->registry.get(), HKEY_CURRENT_USER, keyOf(u"Editor\\LastOpenFiles").c_str(),
                               -1, 1);
        if (const unsigned n = files.getCount()) {
            StrStoreW word;
            makePlural(word, u"document", int(n));
            // The announcement is made before the loop, and in green, so plain messages that
            // arrive in the next two seconds do not overwrite it.
            const std::u16string text = u"Reopening " + std::u16string(QString::number(n).toStdU16String()) +
                                        u" last opened " + std::u16string(word.getString()) + u"...";
            ShowStatusMessage(text.c_str(), StatusGreen);
            // An answer of 2 stops the reopening.
            for (unsigned i = 0; i < n; ++i)
                if (AddNewFileTab(*this, files.getString(i), files.getData(i, 0), 0x748) == 2)
                    break;
            // Each tab bar that received documents is put on its first tab; an empty one has
            // nothing to select.
            for (QTabBar *tabs : {LMDTabControl1, LMDTabControl2})
                if (tabs->count())
                    SelectTabWithIndex(*this, tabs, 0, 4);
            UpdateInterface(0x4008);
        }
    }
    // From here on it makes no difference whether documents were reopened: tabs, hints, focus and
    // caption are set either way.
    UpdateTabControls(*this);
    setTagsMenuHints();
    // Gives the keyboard to the first view, so the user can type at once.
    SafeSetFocus(LMDEdit1);
    if (CurrentDocument(*this).exists)
        UpdateModifiedIndicator(*this, 28);
    UpdateCaption(nullptr, nullptr);
}

void TZELQEForm::setTagsMenuHints()
{
    for (const ItemHint &hint : tagsMenuHints())
        if (QAction *a = action(hint.name))
            a->setStatusTip(QString::fromUtf16(hint.hint));
    // Toolbar buttons take their menu twin's hint.
    for (QAction *button : menus_->toolbarActions())
        if (button->statusTip().isEmpty())
            button->setStatusTip(button->toolTip());
}

// Has the engine read its configuration and clears the loading message afterwards. Returns at once
// when no engine is bound, which is the case after a failed start.
void TZELQEForm::LoadConfigurationAtStart()
{
    prgclass *program = Program();
    if (!program || !program->state->engineBound())
        return;
    volatileclass &state = *program->state;
    if (state.engineConfigHandle < 0) {
        // show() may drop the message while a coloured one is protected, and then the serial does
        // not move. Comparing tells the two cases apart: the serial to retire is either this
        // message's or still that of the engine loading.
        const unsigned long before = status_->serial();
        ShowStatusMessage(u"Loading configuration...", 0);
        if (status_->serial() != before)
            startupStatusSerial_ = status_->serial();
        // Called for its effect, to have the configuration loaded now while the message is up; the
        // handle itself is not needed here.
        state.ConfigHandle();
    }
    // The engine is loaded and configured: a text of its loading still
    // shown ("Initializing DLL pointers..." in green, or "Loading
    // configuration...") would say it still loads. What came after it (a
    // document opened, its validation's counts) stays.
    status_->retireSince(startupStatusSerial_);
    // The network settings from the engine are the web fetches' part.
    UpdateInterface(0x20);
    // Three conditions together: documents are reopened at the start, validating them is switched
    // on, and there is a document at all.
    if ((program->options->optionFlags & 0x400000) && (program->interfaceSettings->flags2V45 & 0x2) &&
        CurrentDocument(*this).exists) {
        ShowStatusMessage(u"Validating documents...", StatusGreen);
        if (ValidationCommands *validation = ValidationCommandsOf(*this))
            validation->ValidateAllDocuments(1);
    }
}

void TZELQEForm::AttachSystemImageList()
{
    // Desktop file icons come from the icon theme: nothing to attach.
}

void TZELQEForm::Timer1Timer()
{
    // The pointer may be null here, but the next test returns in that case.
    prgclass *program = Program();
    if (exitingOrTerminating())
        return;
    if (program->state->hasRunState(QuitSignalBit))
        close();
}

void TZELQEForm::FiveMinuteTimerTimer()
{
    // Its timer never runs: the exit writes the recent lists.
}

// Asks its question when the window has the focus; otherwise it waits with a shorter interval and
// looks again, so the dialog does not break into work in another window.
void TZELQEForm::GettingStartedTimer(QTimer *timer)
{
    if (exitingOrTerminating() || !timer)
        return;
    if (!FocusIsInside(this)) {
        timer->setInterval(kGettingStartedAgainMs);
        return;
    }
    // Stopped before the dialog opens: the dialog runs its own event loop, in which the timer
    // would go off again and ask a second time.
    timer->stop();
    JXTDInfo info;
    info.SetFooterInfo(u"The 'Getting Started' documentation page can be viewed at any time from the 'Help->Getting "
                       u"Started' menu option. This question is asked only once.",
                       0);
    const int answer = ShowTaskDialog(windowHandleOf(this), u"", u"Tagwarden: View Getting Started Page?",
                                      MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND,
                                      u"Would you like to view the 'Getting Started' documentation page (recommended)?",
                                      &info);
    prgclass *program = Program();
    // The engine displays the page, so a yes without a bound engine does nothing.
    if (answer == IDYES && program && program->state->engineBound())
        Engine().ZELDisplayHelpW(windowHandleOf(this), ZELHELPTOPIC, u"getting_started.htm", 0);
}

void TZELQEForm::startGettingStartedTimer()
{
    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("GettingStartedTimer"));
    timer->setInterval(kGettingStartedFirstMs);
    // The timer is passed along so the handler can change its interval or stop it. It is a child
    // of the window and goes with it.
    connect(timer, &QTimer::timeout, this, [this, timer] { GettingStartedTimer(timer); });
    timer->start();
}

// Called by showEvent() for the first showing. It brings the results page to its empty state:
// label shown, list hidden.
void TZELQEForm::FormShow()
{
    if (exitingOrTerminating())
        return;
    // The maximised setting is not applied over full screen, which would otherwise be mixed with
    // it.
    if ((ui().flags40 & 0x4000) && !isFullScreen())
        setWindowState(windowState() | Qt::WindowMaximized);
    ResultsPageControl->setCurrentWidget(MessagesSheet);
    ResultsListView->hide();
    MessagesPanel->show();
}

// Runs whenever the window becomes active, but not before the start has begun to complete, when
// there are no documents to compare with the disk.
void TZELQEForm::FormActivate()
{
    if (exitingOrTerminating() || !startupComplete())
        return;
    if (InserterToolbars *inserters = InserterToolbarsOf(*this))
        inserters->ShowInserters(InsertersFollowBits);
    CheckFilesChangedOnDisk(*this, 4);
}

void TZELQEForm::ApplicationActivate()
{
    prgclass *program = Program();
    if (exitingOrTerminating())
        return;
    // Queued for the next idle call, so files are not looked at, nor questions asked, in the
    // middle of the activation itself.
    program->state->QueueCommand(u"-CheckForFileTimeChange", QueueReplacingEqual);
}

void TZELQEForm::ApplicationMinimize() {}

// Handlers.

void TZELQEForm::FileExitClick()
{
    close();
}

void TZELQEForm::FileNewClick()
{
    RunTabCommand(*this, TabCommand::FileNew);
}

void TZELQEForm::FileCloseClick()
{
    RunTabCommand(*this, TabCommand::FileClose);
}

void TZELQEForm::FileReloadClick()
{
    RunTabCommand(*this, TabCommand::FileReload);
}

void TZELQEForm::ViewNextDocumentClick()
{
    RunTabCommand(*this, TabCommand::NextDocument);
}

void TZELQEForm::ViewPreviousDocumentClick()
{
    RunTabCommand(*this, TabCommand::PreviousDocument);
}

void TZELQEForm::FirstTabBtnClick()
{
    RunTabCommand(*this, TabCommand::FirstDocument);
}

void TZELQEForm::LastTabBtnClick()
{
    RunTabCommand(*this, TabCommand::LastDocument);
}

void TZELQEForm::EditSelectAllClick()
{
    QWidget *focused = QApplication::focusWidget();
    if (auto *view = qobject_cast<QsciScintilla *>(focused))
        view->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(focused); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

// The :: leads to the free function of the same name, which gets the active view and the host it
// reports to.
void TZELQEForm::EditGoToLineClick()
{
    if (startupComplete() && CurrentEditView)
        ::EditGoToLineClick(CurrentEditView, GoToLineHostOf(*this));
}

void TZELQEForm::EditorStatusBarLabelClick(int item)
{
    if (item == StatusBarPositionItem) {
        EditGoToLineClick();
    } else if (item == StatusBarOverwriteItem && CurrentEditView) {
        ::EditorStatusBarLabelClick(item, CurrentEditView, GoToLineHostOf(*this));
        // The click may have switched between inserting and overwriting, so the label is redrawn
        // at once.
        ShowCaretIndicators(*this, CaretModeIndicator);
    }
}

void TZELQEForm::ToolsToolsOptionsClick()
{
    OpenValidatorOptions(this, 8);
}

void TZELQEForm::ViewFullScreenClick()
{
    if (!startupComplete())
        return;
    // Exclusive or flips one bit and keeps the rest: the same command turns full screen on and
    // off. UpdateLayout() then makes the window match the setting.
    ui().flags40 ^= 0x800;
    UpdateLayout(0);
    SafeSetActiveControl(this, CurrentEditView);
}

void TZELQEForm::ViewResultsClick()
{
    if (!startupComplete())
        return;
    ui().flags40 ^= 0x400;
    UpdateLayout(0);
    // If the click has just hidden the panel, this returns 1 and does nothing; if it has opened
    // it, the current messages are filled in.
    ShowDocumentResults(nullptr, 0);
}

void TZELQEForm::HideResultsWindowClick()
{
    if (!startupComplete())
        return;
    // Clears the bit instead of flipping it, so a call with the panel already closed does not open
    // it again.
    ui().flags40 &= ~0x400u;
    UpdateLayout(0);
    // The focus may have been inside the panel that is now hidden; it goes back to the editor.
    SafeSetFocus(CurrentEditView);
}

void TZELQEForm::HideStatusBarClick()
{
    ui().flags40 &= ~0x8u;
    UpdateLayout(0);
}

// Sets the three bits first and applies them with one layout update, so the window is rearranged
// once.
void TZELQEForm::ViewAllGutterBarsClick()
{
    ui().flags4 |= 0x400 | 0x800;
    ui().flags40 |= 0x80;
    UpdateLayout(4);
}

void TZELQEForm::ViewToolbarsAllClick()
{
    // The bits of the editor, file and main toolbars, the same ones their visibility handlers
    // write. The next method clears exactly these three.
    ui().flags2V45 |= 0x08000000;
    ui().flags3 |= 0x4000;
    ui().flags40 |= 0x4;
    UpdateLayout(0);
}

void TZELQEForm::ViewToolbarsNoneClick()
{
    ui().flags2V45 &= ~0x08000000u;
    ui().flags3 &= ~0x4000u;
    ui().flags40 &= ~0x4u;
    UpdateLayout(0);
}

void TZELQEForm::ViewMenusDynamicHelpClick()
{
    ui().flags5 ^= 0x1000;
    // The item is made in CompleteStartup(), so it may not exist yet; the setting is changed all
    // the same and applies when the item is made.
    if (dynamicHelpItem_)
        dynamicHelpItem_->setVisible(ui().flags5 & 0x1000);
    if (DynamicHelp *help = WindowDynamicHelp())
        help->UpdateDynamicHelp();
}

void TZELQEForm::ViewUserInserterClick()
{
    ui().textInserterFlags ^= 0x2000;
    if (InserterToolbars *inserters = InserterToolbarsOf(*this))
        inserters->ShowInserters(InsertersFollowBits);
    // The inserters may be windows of their own; this makes the main window the active one again
    // after they appear or vanish.
    activateWindow();
}

void TZELQEForm::OptionsSyntaxHighlightingClick()
{
    if (!startupComplete())
        return;
    options().optionFlags ^= 0x200000;
    // The check mark is refreshed first, then the documents already open, so they do not keep the
    // old colouring until they are loaded again.
    UpdateMenuChecks();
    RefreshSchemesOfDocuments(*this, 0);
}

void TZELQEForm::FileNewFromTemplatePopup()
{
    UpdateInterface(0x2000);
}

void TZELQEForm::MainViewSubmenuPopup()
{
    if (exitingOrTerminating())
        return;
    QTabBar *tabs = CurrentEditView == LMDEdit2 ? LMDTabControl2 : LMDTabControl1;
    // With three tabs and the first selected, next, previous and last are enabled and first is
    // not. With no tabs or one, all four are disabled, whatever the index is.
    const int n = tabs->count(), k = tabs->currentIndex();
    if (QAction *a = action("ViewNextDocument"))
        a->setEnabled(n > 1);
    if (QAction *a = action("ViewPreviousDocument"))
        a->setEnabled(n > 1);
    if (QAction *a = action("ViewFirstDocument"))
        a->setEnabled(n > 1 && k > 0);
    if (QAction *a = action("ViewLastDocument"))
        a->setEnabled(n > 1 && k < n - 1);
}

// The item depends on the split setting, bit 0x8000, and not on whether the second view has a
// document.
void TZELQEForm::ViewEditorSubmenuPopup()
{
    if (QAction *a = action("ViewHorzSplit"))
        a->setEnabled(ui().flags40 & 0x8000);
}

void TZELQEForm::Tools1Popup()
{
    auto *view = qobject_cast<QsciScintilla *>(QApplication::focusWidget());
    // A focused view outside this window is passed over in favour of the active editor view, as in
    // the idle call.
    if (!view || !isAncestorOf(view))
        view = CurrentEditView;
    const bool text = hasVisibleText(view);
    const bool writable = view && !view->isReadOnly();
    for (const char *name : {"EditWithUltraEdit", "TopStyleItem"})
        if (QAction *a = action(name))
            a->setEnabled(text);
    // These change the text, so they need a writable view as well; the two above need just some
    // text.
    for (const char *name : {"ToolsLowercase", "ToolsUppercase", "ToolsStrip", "ToolsTemplate", "ToolsQuote"})
        if (QAction *a = action(name))
            a->setEnabled(text && writable);
}

void TZELQEForm::GenericEditViewPopupPopup()
{
    auto *view = qobject_cast<QsciScintilla *>(QApplication::focusWidget());
    // With no focused view the message view is meant, so view is not null in what follows.
    if (!view)
        view = LMDResultsMessageEdit;
    const bool writable = !view->isReadOnly();
    const bool selection = view->hasSelectedText();
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const bool clipboardText = clipboard && !clipboard->text().isEmpty();
    const bool text = hasVisibleText(view);
    auto enable = [this](const char *name, bool on) {
        if (QAction *a = action(name))
            a->setEnabled(on);
    };
    enable("GenericMemoPopupPaste", clipboardText && writable);
    enable("GenericMemoPopupCut", selection && writable);
    enable("GenericMemoPopupCopy", selection);
    enable("GenericMemoPopupSelectAll", text);
    enable("GenericMemoPopupPrint", text);
}

// Brings the menu up to date each time it is about to open; before the start is complete there is
// nothing to refresh from.
void TZELQEForm::ValidateBigBtnPopup()
{
    if (startupComplete())
        UpdateInterface(0x20);
}

// A toolbar or the message window that the user hid or showed: the setting
// follows. Changes of the window as a whole (hidden, minimised) and those
// the layout makes itself are not the user's.
namespace {
bool userVisibilityChange(TZELQEForm &form)
{
    prgclass *program = Program();
    return program && program->state->layoutReady && form.isVisible() && !form.isMinimized() &&
           !exitingOrTerminating();
}
}

void TZELQEForm::EditorToolbarSPXVisibleChanged(bool)
{
    if (!userVisibilityChange(*this))
        return;
    // Asks the toolbar instead of using the signal's argument: isVisibleTo() tells whether it
    // would show if its parent did, so a hidden parent is not taken for the user's choice. The two
    // handlers below do the same.
    setFlag({FlagWord::Flags2V45, 0x08000000}, EditorToolbarSPX->isVisibleTo(MainPanel));
    UpdateLayout(0);
}

void TZELQEForm::FileToolbarSPXClose(bool)
{
    if (!userVisibilityChange(*this))
        return;
    setFlag({FlagWord::Flags3, 0x4000}, FileToolbarSPX->isVisibleTo(this));
    UpdateLayout(0);
}

void TZELQEForm::MainToolbarSPXClose(bool)
{
    if (!userVisibilityChange(*this))
        return;
    setFlag({FlagWord::Flags40, 0x4}, MainToolbarSPX->isVisibleTo(this));
    UpdateLayout(0);
}

void TZELQEForm::MessagePanelSPXVisibleChanged(bool)
{
    // When the whole results panel is hidden, the message window disappears with it; that must not
    // be stored as closing it.
    if (!userVisibilityChange(*this) || ResultsPanel->isHidden())
        return;
    setFlag({FlagWord::Flags3, 0x20}, MessagePanelSPX->isVisibleTo(ResultsPanel));
    UpdateLayout(0);
}

void TZELQEForm::EditorResultsSplitterMoved()
{
    layout_->resultsSplitterMoved();
}

// Handles the side buttons of the mouse for the whole application. Answering true swallows the
// press, even when the action is missing; everything else is passed on.
bool TZELQEForm::ApplicationMessage(QObject *, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::BackButton && mouse->button() != Qt::ForwardButton)
        return false;
    // With the focus elsewhere, as in a dialog, the buttons keep their usual meaning there.
    if (!FocusIsInside(LMDEditorsSheet) && !FocusIsInside(ResultsPageControl))
        return false;
    // Side button 1 (back): next message, with Ctrl the previous document;
    // side button 2 (forward): previous message, with Ctrl the next
    // document. Both are the documents' and the results' commands.
    const bool ctrl = mouse->modifiers() & Qt::ControlModifier;
    const char *command = mouse->button() == Qt::BackButton ? (ctrl ? "ViewPreviousDocument" : "ViewNextMessage")
                                                            : (ctrl ? "ViewNextDocument" : "ViewPreviousMessage");
    if (QAction *a = action(command))
        a->trigger();
    return true;
}

void TZELQEForm::ApplicationHint(const QString &hint)
{
    if (exitingOrTerminating())
        return;
    // Sent as a plain message, so a protected coloured one wins. An empty hint, which Qt sends
    // when the pointer leaves an item, leaves the last text standing.
    ShowStatusMessage(reinterpret_cast<const char16_t *>(hint.utf16()), 0);
}

// Makes the view that received the focus the active one. The filter reports all Scintilla views,
// so others, such as the message view, are turned away here.
void TZELQEForm::LMDEditEnter(QsciScintilla *view)
{
    if (exitingOrTerminating() || (view != LMDEdit1 && view != LMDEdit2))
        return;
    if (view != CurrentEditView) {
        // Forgotten on a change of view, so a character typed in one view is not paired with the
        // next one typed in the other.
        lastTypedCharacter = 0;
        CurrentEditView = view;
        if (ValidationCommands *commands = ValidationCommandsOf(*this))
            commands->ShowResultsSummary();
    }
    SelectViewTabAgain(*this, view);
    ShowCaretIndicators(*this, CaretModeIndicator | CaretPlaceIndicator);
    UpdateModifiedIndicator(*this, 80);
}

// Ignored during construction and for the view that is not active, whose caret the status bar does
// not show. Of the change bits, just those for mode and place are passed on.
void TZELQEForm::LMDEditStatusChanged(QsciScintilla *view, unsigned change)
{
    prgclass *program = Program();
    if (exitingOrTerminating() || view != CurrentEditView || program->state->hasRunState(MainWindowBuildingBit))
        return;
    UpdateModifiedIndicator(*this, change & (CaretModeIndicator | CaretPlaceIndicator));
}

void TZELQEForm::LMDEdit1AfterCommand(QsciScintilla *view, int character)
{
    // The previous character is saved before it is overwritten: after typing "a" and then "b", the
    // commands get "b" with "a" as the one before.
    const int before = lastTypedCharacter;
    lastTypedCharacter = character;
    if (view)
        StripBlanksBeforeBreak(*view, character, ui().flags3 & 0x1);
    if (EditCommands *commands = EditCommandsOf(*this))
        commands->AfterCharacterTyped(view, character, before);
}

// Refreshes indicator and caption for changes in the active view's document; changes in others do
// not concern what the window shows.
void TZELQEForm::OnDocumentChanged(EditDocument *document)
{
    prgclass *program = Program();
    if (exitingOrTerminating() || !program->state->mainWindowReady || !document ||
        document != EditDocumentOf(CurrentEditView))
        return;
    // The document's own modified mark and its tab are the documents' part.
    UpdateModifiedIndicator(*this, 4);
    UpdateCaption(nullptr, nullptr);
}

void TZELQEForm::InvalidateEditors(const EditDocument *document)
{
    lineColouring_->InvalidateEditors({LMDEdit1, LMDEdit2}, document);
}

QsciScintilla *TZELQEForm::GetFocusedEditView() const
{
    // The free function takes a window that is not const, hence the cast; the :: keeps this from
    // calling itself.
    return ::GetFocusedEditView(const_cast<TZELQEForm *>(this));
}

// Events.

bool TZELQEForm::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::StatusTip:
        ApplicationHint(static_cast<QStatusTipEvent *>(event)->tip());
        // Ends here, because QMainWindow would otherwise show the tip as a temporary message in
        // the status bar, over the labels.
        return true;
    case QEvent::WindowActivate:
        // Goes on to the base class afterwards, which needs the activation too.
        FormActivate();
        break;
    default: break;
    }
    return QMainWindow::event(event);
}

bool TZELQEForm::eventFilter(QObject *watched, QEvent *event)
{
    // Any event but the idle call itself starts a burst that ends in one
    // idle; the idle's own events do not.
    if (!inIdle_ && !(watched == this && event->type() == QEvent::MetaCall))
        eventsSinceIdle_ = true;
    // Labels have no click signal, so the release of the left button over one of these two stands
    // for it. The event is consumed.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        (watched == DocLocationStatusBarLabel || watched == EditorStatusBarInsOvrLabel)) {
        EditorStatusBarLabelClick(watched == DocLocationStatusBarLabel ? StatusBarPositionItem : StatusBarOverwriteItem);
        return true;
    }
    // The focus event is looked at and not consumed; the view still has to receive it.
    if (event->type() == QEvent::FocusIn)
        if (auto *view = qobject_cast<QsciScintilla *>(watched))
            LMDEditEnter(view);
    if (ApplicationMessage(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void TZELQEForm::closeEvent(QCloseEvent *event)
{
    // Exit, the idle call and the timer all use close() and so pass through here, where the query
    // can refuse. Ignoring the event keeps the window open.
    if (!OnMainFormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // The program ends when its main window has closed, not with its last
    // window (a dialog may still be up, or none shown yet).
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void TZELQEForm::resizeEvent(QResizeEvent *event)
{
    // The base class goes first, so the results panel is arranged within the new size.
    QMainWindow::resizeEvent(event);
    if (Program())
        ShowResultsPanel(-1, 1);
}

void TZELQEForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A window also gets this event when it is restored, so the first showing is marked. The mark
    // is set before the work, and another show event caused by the work does not repeat it.
    if (!shownOnce_ && Program()) {
        shownOnce_ = true;
        FormShow();
        // Split and message window are sized here and not in the constructor, since the panels
        // have their real sizes once the window is being shown.
        if (ui().flags40 & 0x8000)
            layout_->applySplitView(true);
        layout_->sizeMessageWindow();
    }
}

void TZELQEForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        ApplicationMinimize();
}
