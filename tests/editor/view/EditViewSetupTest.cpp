// Views and documents prepared from the settings: kinds, gutter bars,
// shown symbols, refused widths, fonts and colours, attaching documents,
// and the document tab bars.
#include "editor/view/CaretOperations.h"
#include "editor/view/EditDocument.h"
#include "editor/view/EditViewSetup.h"
#include "editor/view/LineColouring.h"
#include "tests/editor/view/ViewTestSupport.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

namespace {

using Sci = QsciScintillaBase;
using EditViewSetupTest = ViewFixture;

// Width in pixels; 0 means that the margin is hidden. In these tests margin 0 holds the line
// numbers and margin 2 the fold bar.
long marginWidth(const QsciScintilla &view, int margin)
{
    return view.SendScintilla(Sci::SCI_GETMARGINWIDTHN, margin);
}

// The two widths put into the options, whether the setup refuses them, and the widths that the
// options and the view must hold afterwards.
struct Widths {
    int tab, indent;
    bool refused;
    int tabAfter, indentAfter;
};

// Both widths must lie in 1 to 256. If one is outside, both are replaced, by 4 for the tab and 1
// for the indent: 8/257 loses its valid 8 as well. The replacement is written back into the
// options, so later views start from the corrected pair, and the return value tells the caller
// that this happened.
TEST_F(EditViewSetupTest, TabAndIndentWidthsOutsideOneTo256AreRefusedAsAPair)
{
    const Widths cases[] = {
        {8, 2, false, 8, 2}, {1, 256, false, 1, 256}, {0, 2, true, 4, 1},
        {8, 257, true, 4, 1}, {-3, 1, true, 4, 1}, {2147483647, 1, true, 4, 1},
    };
    for (const Widths &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tab << "/" << c.indent);
        options().tabWidth = c.tab;
        options().indentWidth = c.indent;
        QsciScintilla view;
        EXPECT_EQ(SetupEditView(&view, DocumentViewKind, options()), c.refused);
        EXPECT_EQ(options().tabWidth, c.tabAfter);
        EXPECT_EQ(options().indentWidth, c.indentAfter);
        EXPECT_EQ(view.tabWidth(), c.tabAfter);
        EXPECT_EQ(view.indentationWidth(), c.indentAfter);
    }
    EXPECT_FALSE(SetupEditView(nullptr, DocumentViewKind, options()));
}

TEST_F(EditViewSetupTest, TheMessageViewIsReadOnlyWrappedWithoutAHorizontalScrollBar)
{
    QsciScintilla view;
    SetupEditView(&view, MessageViewKind, options());
    EXPECT_TRUE(view.isReadOnly());
    EXPECT_EQ(view.wrapMode(), QsciScintilla::WrapWord);
    EXPECT_FALSE(view.SendScintilla(Sci::SCI_GETHSCROLLBAR));
    QsciScintilla document;
    SetupEditView(&document, DocumentViewKind, options());
    EXPECT_FALSE(document.isReadOnly());
    // The options keep colours in the same number layout as Scintilla, so the values are compared
    // without any conversion.
    EXPECT_EQ(document.SendScintilla(Sci::SCI_STYLEGETBACK, long(Sci::STYLE_DEFAULT)), long(options().backgroundColor));
    EXPECT_EQ(document.SendScintilla(Sci::SCI_STYLEGETFORE, long(Sci::STYLE_DEFAULT)), long(options().fontColor));
}

// Three flags act independently: 0x80 in flags40 shows the line numbers, 0x400 in flags4 the fold
// bar, and 0x800 in flags4 margin 1. The bars change only when ApplyViewBars is called after the
// flags.
TEST_F(EditViewSetupTest, GutterBarsFollowTheirFlagsWithTheLineNumbersPaddedBesideNoFoldBar)
{
    QsciScintilla view;
    SetupEditView(&view, DocumentViewKind, options());
    ui().flags40 |= 0x80;
    ui().flags4 |= 0x400;
    ui().flags4 &= ~0x800u;
    ApplyViewBars(&view, ViewBarsAll, ui(), options());
    const long numbersBesideFolds = marginWidth(view, 0);
    EXPECT_GT(numbersBesideFolds, 0);
    EXPECT_GT(marginWidth(view, 2), 0);
    EXPECT_EQ(marginWidth(view, 1), 0);
    EXPECT_EQ(marginWidth(view, 3), 0);
    // With the fold bar gone nothing separates the line numbers from the text, so their margin
    // becomes 7 pixels wider than the width measured beside the fold bar.
    ui().flags4 &= ~0x400u;
    ui().flags4 |= 0x800;
    ApplyViewBars(&view, ViewBarsGutter, ui(), options());
    EXPECT_EQ(marginWidth(view, 0), numbersBesideFolds + 7);
    EXPECT_EQ(marginWidth(view, 2), 0);
    EXPECT_GT(marginWidth(view, 1), 0);
    ui().flags40 &= ~0x80u;
    ApplyViewBars(&view, ViewBarsGutter, ui(), options());
    EXPECT_EQ(marginWidth(view, 0), 0);
}

TEST_F(EditViewSetupTest, TheLineNumberBarGrowsWithTheLineCount)
{
    QsciScintilla view;
    SetupEditView(&view, DocumentViewKind, options());
    ui().flags40 |= 0x80;
    ApplyViewBars(&view, ViewBarsGutter, ui(), options());
    const long few = marginWidth(view, 0);
    // The text grows to 12001 lines, which need five digits. ApplyViewBars is not called again, so
    // the margin has to follow the change of the text by itself.
    setText(view, std::string(12000, '\n').c_str());
    EXPECT_GT(marginWidth(view, 0), few);
}

// One flag governs the marks for both white space and line ends, the other the wrap symbol. The
// test turns on the first alone and then the second alone, so a mark tied to the wrong flag fails
// one of the halves.
TEST_F(EditViewSetupTest, SpecialSymbolsAndTheWrapSymbolAreSeparateSwitches)
{
    QsciScintilla view;
    SetupEditView(&view, DocumentViewKind, options());
    ui().flags2V45 |= 0x8;
    ui().flags3 &= ~0x100u;
    ApplyViewBars(&view, ViewBarsSymbols, ui(), options());
    EXPECT_EQ(view.whitespaceVisibility(), QsciScintilla::WsVisible);
    EXPECT_TRUE(view.eolVisibility());
    EXPECT_EQ(view.SendScintilla(Sci::SCI_GETWRAPVISUALFLAGS), 0);
    ui().flags2V45 &= ~0x8u;
    ui().flags3 |= 0x100;
    ApplyViewBars(&view, ViewBarsSymbols, ui(), options());
    EXPECT_EQ(view.whitespaceVisibility(), QsciScintilla::WsInvisible);
    EXPECT_FALSE(view.eolVisibility());
    EXPECT_NE(view.SendScintilla(Sci::SCI_GETWRAPVISUALFLAGS), 0);
}

TEST_F(EditViewSetupTest, FontsAndColoursComeFromTheOptions)
{
    QsciScintilla view;
    SetupEditView(&view, DocumentViewKind, options());
    // The options change after the view has been set up, so the values read back below are there
    // because SetViewFont applied them.
    options().editorFont = QFont(QStringLiteral("DejaVu Sans Mono"), 13);
    options().editorFont.setBold(true);
    options().backgroundColor = 0x102030;
    options().selectedLineBgColor = 0x445566;
    SetViewFont(&view, DocumentViewFont, options());
    EXPECT_EQ(view.SendScintilla(Sci::SCI_STYLEGETSIZE, long(Sci::STYLE_DEFAULT)), 13);
    // Style 0 is read here and not STYLE_DEFAULT: the font and background must also reach the
    // styles that text is drawn in, not just the default they derive from.
    EXPECT_EQ(view.SendScintilla(Sci::SCI_STYLEGETBOLD, 0L), 1);
    EXPECT_EQ(view.SendScintilla(Sci::SCI_STYLEGETBACK, 0L), 0x102030);
    EXPECT_EQ(view.SendScintilla(Sci::SCI_GETCARETLINEBACK), 0x445566);
    // Translucent, so that a coloured line under the caret keeps its colour.
    EXPECT_LT(view.SendScintilla(Sci::SCI_GETCARETLINEBACKALPHA), long(Sci::SC_ALPHA_NOALPHA));
    QsciScintilla messages;
    SetupEditView(&messages, MessageViewKind, options());
    SetViewFont(&messages, MessageViewFont, options(), QFont(QStringLiteral("DejaVu Sans"), 9));
    // The font passed in has 9 points and the view reports 10. It does not take the 13 points of
    // the editor font, which belongs to document views.
    EXPECT_EQ(messages.SendScintilla(Sci::SCI_STYLEGETSIZE, long(Sci::STYLE_DEFAULT)), 10);
}

// Up to the limit the view tracks its real scroll width, which means measuring lines. Above the
// limit tracking is off and a fixed width is used. The limit is inclusive: 5 characters still get
// the precise bar, 6 do not.
TEST_F(EditViewSetupTest, PreciseScrollBarsOnlyUpToTheirLimitOfCharacters)
{
    ui().editorPreciseScrollbarsMaxSize = 5;
    QsciScintilla view;
    SetupEditView(&view, DocumentViewKind, options());
    EditDocument exact, larger;
    exact.host().SendScintilla(Sci::SCI_SETTEXT, "\xF0\x9F\x98\x80" "abc");
    larger.host().SendScintilla(Sci::SCI_SETTEXT, "\xF0\x9F\x98\x80" "abcd");
    // Characters are UTF-16 units here: 2 for the first one plus 3 letters make 5. Counted as
    // bytes the text would have 7 and already be over the limit.
    ASSERT_EQ(exact.characterCount(), 5);
    EXPECT_TRUE(AttachDocumentToView(&view, &exact, ui(), options()));
    EXPECT_EQ(EditDocumentOf(&view), &exact);
    EXPECT_TRUE(view.SendScintilla(Sci::SCI_GETSCROLLWIDTHTRACKING));
    EXPECT_EQ(view.text(), QStringLiteral(u"\U0001F600abc"));
    // Attaching another document to the same view replaces the first one, and the choice of scroll
    // bar is made afresh for the new text.
    AttachDocumentToView(&view, &larger, ui(), options());
    EXPECT_FALSE(view.SendScintilla(Sci::SCI_GETSCROLLWIDTHTRACKING));
    EXPECT_GT(view.SendScintilla(Sci::SCI_GETSCROLLWIDTH), 100);
    EXPECT_EQ(EditDocumentOf(&view), &larger);
    EXPECT_FALSE(AttachDocumentToView(&view, nullptr, ui(), options()));
}

// Two views show one document, so an edit in either is seen in both. The changed signal stays
// silent until SetupEditDocument is called with DocumentNotifiesChanges.
TEST_F(EditViewSetupTest, ADocumentTellsOfChangesFromAnyViewOnceHooked)
{
    EditDocument document;
    QSignalSpy changed(&document, &EditDocument::changed);
    QsciScintilla first, second;
    AttachDocumentToView(&first, &document, ui(), options());
    AttachDocumentToView(&second, &document, ui(), options());
    first.SendScintilla(Sci::SCI_APPENDTEXT, 1UL, "a");
    EXPECT_EQ(changed.count(), 0);
    // The callback turns a file type number into its scheme, and an empty optional means there is
    // none. It knows just number 1, so the HTML found below shows that the default scheme is
    // looked up under that number.
    SetupEditDocument(&document, DocumentNotifiesChanges | DocumentDefaultSchemes, ui(),
                      [](int number) -> std::optional<FileTypeScheme> {
                          if (number == 1)
                              return FileTypeScheme{QStringLiteral("HTML"), 0};
                          return std::nullopt;
                      });
    second.SendScintilla(Sci::SCI_APPENDTEXT, 1UL, "b");
    // One edit gives one signal, although two views are attached to the document.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(first.text(), QStringLiteral("ab"));
    EXPECT_EQ(document.colourScheme, QStringLiteral("default"));
    EXPECT_EQ(document.syntaxScheme, QStringLiteral("HTML"));
    EXPECT_EQ(document.maxLineLengthToParse, ui().editorMaxLineLengthToParse);
    // A second setup replaces what the first one left. With this answer the syntax scheme must
    // become empty and not keep HTML.
    SetupEditDocument(&document, DocumentDefaultSchemes, ui(),
                      [](int) { return std::optional<FileTypeScheme>(FileTypeScheme{QStringLiteral("Text"), 8}); });
    EXPECT_TRUE(document.syntaxScheme.isEmpty());
}

TEST_F(EditViewSetupTest, DocumentTabBarsLieBelowTheViewsEmptyAndFixedInOrder)
{
    QTabBar bar;
    bar.addTab(QStringLiteral("a.html"));
    bar.addTab(QStringLiteral("b.html"));
    // Tabs that are already there are removed by the setup, so it has to run before the real tabs
    // are added. It returns 0 on success.
    EXPECT_EQ(SetupTabControl(&bar, DocumentTabBar), 0);
    EXPECT_EQ(bar.count(), 0);
    EXPECT_EQ(bar.shape(), QTabBar::RoundedSouth);
    EXPECT_FALSE(bar.isMovable());
    EXPECT_EQ(bar.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(bar.palette().color(QPalette::Window), bar.palette().color(QPalette::Light));
    QTabWidget pages;
    pages.addTab(new QWidget, QStringLiteral("x"));
    EXPECT_EQ(SetupTabControl(&pages, DocumentTabBar), 0);
    EXPECT_EQ(pages.count(), 0);
    EXPECT_EQ(pages.tabPosition(), QTabWidget::South);
    // The function is overloaded for tab bars and tab widgets, so a bare nullptr would be
    // ambiguous and the cast picks one. A missing control gives -1.
    EXPECT_EQ(SetupTabControl(static_cast<QTabBar *>(nullptr), DocumentTabBar), -1);
}

TEST_F(EditViewSetupTest, AViewWithItsMarginsAndColouredLinesAsAUserSeesIt)
{
    LineColouring colouring(&ui(), &options());
    QsciScintilla view;
    SetupEditView(&view, DocumentViewKind, options());
    SetViewFont(&view, DocumentViewFont, options());
    ui().flags40 |= 0x80;
    ui().flags4 |= 0x400;
    ApplyViewBars(&view, ViewBarsAll, ui(), options());
    setText(view, "<!DOCTYPE html>\n<title>Test</title>\n<p>An error here\n<p>A warning\n<p>Flashing line\n"
                  "<p>A message\n\tTabbed \xF0\x9F\x98\x80 text\n");
    colouring.markerKind = [](const QsciScintilla *, int line) {
        return line == 2 ? 1 : line == 3 ? 2 : line == 5 ? 3 : 0;
    };
    colouring.SetLineHighlighting(true, {&view});
    view.resize(420, 200);
    view.show();
    // GoToFlash needs the colouring object, since that is what places the flash marker. The tests
    // that pass null use no flash.
    GoToLineAndColumnInView(&view, 4, 3, GoToFlash, &colouring);
    keepPicture(view, "view.png");
    view.setCaretLineVisible(true);
    // Scintilla normally shows the caret line only while the view has the focus, which a test
    // window may not get. This setting makes the second picture independent of the focus.
    view.SendScintilla(Sci::SCI_SETCARETLINEVISIBLEALWAYS, 1L);
    keepPicture(view, "view-caret-line.png");
    EXPECT_TRUE(view.SendScintilla(Sci::SCI_MARKERGET, 4L) & (1u << FlashLineMarker));
    EXPECT_TRUE(view.SendScintilla(Sci::SCI_MARKERGET, 2L) & (1u << ErrorLineMarker));
}

}
