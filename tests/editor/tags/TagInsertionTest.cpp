// The Tags menu in the window: wrapping a selection, case, the XHTML
// forms, dates, the automatic end tag, the enclose and line tools with
// either line break, and the element-name list.
#include "editor/program/volatileclass.h"
#include "editor/tags/ElementNames.h"
#include "editor/tags/TagInsertion.h"
#include "editor/tags/TagsMenuCommands.h"
#include "platform/LocalTime.h"
#include "util/ui/TJXTipForm.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTimer>
#include "tests/editor/edit/CommandsTestSupport.h"

namespace {

using TagsMenu = CommandsFixture;

const char kPage[] = "<!DOCTYPE html>\n<html lang=\"en\"><head><title>T</title></head>\n<body>\n<p>Hello</p>\n"
                     "</body>\n</html>\n";
const char kXhtml[] = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html><body>\n<p>x</p>\n</body></html>\n";

TEST_F(TagsMenu, CtrlBWrapsTheSelectionInStrongAndKeepsItSelected)
{
    openPage("page.html", kPage);
    select(QStringLiteral("Hello"));
    QTest::keyClick(&view(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_NE(text().find(u"<p><strong>Hello</strong></p>"), std::u16string::npos);
    EXPECT_EQ(view().selectedText(), QStringLiteral("Hello"));
    // A single undo has to take back both tags, so the pair must go in as one step.
    view().undo();
    EXPECT_NE(text().find(u"<p>Hello</p>"), std::u16string::npos);
    select(QStringLiteral("Hello"));
    QTest::keyClick(&view(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_NE(text().find(u"<p><u>Hello</u></p>"), std::u16string::npos);
}

TEST_F(TagsMenu, TheUpperCaseOptionAndXhtmlDocuments)
{
    TZELQEForm &w = openPage("page.html", kPage);
    // The option is set after the page was opened, so it has to be read when the item is
    // triggered.
    options().optionFlags |= 0x400;
    caretAt(3, 0);
    w.action("TagsParagraph")->trigger();
    // The caret stands before the old paragraph, so the empty pair lands in front of it. The caret
    // then stays between the two new tags, which is why the space entity below ends up inside
    // them.
    EXPECT_NE(text().find(u"<P></P><p>Hello"), std::u16string::npos);
    w.action("TagsEntitiesSpace")->trigger();
    EXPECT_NE(text().find(u"<P>&nbsp;</P>"), std::u16string::npos);
    // Cleared again so that the XHTML half expects lower case.
    options().optionFlags &= ~0x400u;

    write("x.html", kXhtml);
    ASSERT_EQ(open(file("x.html")), 0);
    view().setFocus();
    caretAt(2, 0);
    w.action("TagsBreak")->trigger();
    w.action("TagsMediaIMG")->trigger();
    // Both elements get the closing slash, and the image also an empty alt. The image follows the
    // break directly because the caret moves behind each inserted tag.
    EXPECT_NE(text().find(u"<br /><img src=\"\" alt=\"\" /><p>x"), std::u16string::npos);
}

TEST_F(TagsMenu, AMetaItemWrapsTheSelectionAfterItsNewLine)
{
    TZELQEForm &w = openPage("page.html", kPage);
    select(QStringLiteral("Hello"));
    w.action("TagsMetaDescription")->trigger();
    // The opening part ends in a line break inside the content value. The selection follows it and
    // the closing quote and bracket come after, so Hello becomes part of the value and stays
    // selected.
    EXPECT_NE(text().find(u"<p><meta name=\"description\" content=\"\nHello\"></p>"), std::u16string::npos)
        << QString::fromStdU16String(text()).toStdString();
    EXPECT_EQ(view().selectedText(), QStringLiteral("Hello"));
}

TEST_F(TagsMenu, InsertedTextsBreakLinesAtCarriageReturnsAndLoneLineFeeds)
{
    openPage("page.html", kPage);
    caretAt(3, 0);
    // The text holds one break of each kind: a line feed, a carriage return with line feed, and a
    // lone carriage return. Each becomes exactly one line feed, so the pair must not be counted
    // twice.
    EXPECT_EQ(InsertTextAtCaret(&view(), 0, u"a\nb\r\nc\rd"), 0);
    EXPECT_NE(text().find(u"a\nb\nc\nd<p>Hello"), std::u16string::npos);
    // The results tell the cases apart: 2 without a view, 1 for an empty text, 0 when the text
    // went in.
    EXPECT_EQ(InsertTextAtCaret(nullptr, 0, u"x"), 2);
    EXPECT_EQ(InsertTextAtCaret(&view(), 0, u""), 1);
}

TEST_F(TagsMenu, TheAutomaticEndTagClosesTheOpenElement)
{
    TZELQEForm &w = openPage("page.html", kPage);
    // Typed by hand, without the helpers that complete tags as they go.
    ui().flags3 &= ~0x400u;
    ui().flags4 &= ~0x10000000u;
    caretAt(3, 12);
    // The b element is closed by its own end tag, so the innermost open element is p and the
    // command adds </p>. The div stays open for the next step.
    QTest::keyClicks(&view(), QStringLiteral("<div><p><b>t</b> more"));
    w.action("TagsInsertAutoEndTag")->trigger();
    EXPECT_NE(text().find(u"<b>t</b> more</p>"), std::u16string::npos) << QString::fromStdU16String(text()).toStdString();
    // With this bit set, typing </ is enough to complete the end tag. The image never needs one
    // and the p was closed above, so the div is the element that gets closed.
    ui().flags4 |= 0x10000000u;
    QTest::keyClicks(&view(), QStringLiteral("<img src=\"x\"></"));
    EXPECT_NE(text().find(u"<img src=\"x\"></div>"), std::u16string::npos)
        << QString::fromStdU16String(text()).toStdString();
    // The quote and the tag are left unfinished on purpose: the caret is now inside a tag, where
    // the command only reports in the status bar.
    QTest::keyClicks(&view(), QStringLiteral("<p class=\"a"));
    w.action("TagsInsertAutoEndTag")->trigger();
    EXPECT_EQ(status(), QStringLiteral("The caret cannot be in a tag when auto-inserting end tags."));
}

TEST_F(TagsMenu, LineToolsUseTheDocumentsLineBreak)
{
    TZELQEForm &w = openPage("lines.html", "a\n\nb");
    view().selectAll();
    // The empty middle line is left alone but still counted, hence 2 out of 3.
    w.action("EditorPopupEndInBR")->trigger();
    EXPECT_EQ(text(), u"a<br>\n\nb<br>");
    EXPECT_EQ(status(), QStringLiteral("2 out of 3 lines affected."));
    view().selectAll();
    w.action("EditorPopupEncloseInLI")->trigger();
    EXPECT_EQ(text(), u"<li>a<br></li>\n\n<li>b<br></li>");
    view().selectAll();
    // Each of the two breaks becomes one space. The empty line between them therefore leaves two
    // spaces, not one.
    w.action("EditorPopupRemoveLineBreaks")->trigger();
    EXPECT_EQ(text(), u"<li>a<br></li>  <li>b<br></li>");
    EXPECT_EQ(status(), QStringLiteral("2 line breaks removed (changed to spaces)."));
}

TEST(LineTools, EncloseAndBlankLinesOverCrLf)
{
    int changed = 0, lines = 0;
    // The text ends in a break, which does not start a fourth line: a, the empty line and b make
    // 3, of which 2 are changed. The breaks keep their two characters.
    EXPECT_EQ(EncloseLinesText(u"a\r\n\r\nb\r\n", u"p", 0, false, u"\r\n", changed, lines),
              u"<p>a</p>\r\n\r\n<p>b</p>\r\n");
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(lines, 3);
    int removed = 0;
    // Six line feeds between a and b are five blank lines. One is kept, so four are removed.
    EXPECT_EQ(RemoveExtraBlankLinesText(u"a\n\n\n\n\n\nb", u"\n", removed), u"a\n\nb");
    EXPECT_EQ(removed, 4);
}

TEST(DateTimeItems, FixedPicturesAndConfiguredFormats)
{
    LocalTime t{};
    t.year = 2026;
    t.month = 12;
    t.day = 29;
    // Days of the week count from Sunday as 0, so 2 is Tuesday. It has to fit the date above,
    // since it is given separately.
    t.dayOfWeek = 2;
    t.hour = 21;
    t.minute = 5;
    t.second = 9;
    // The items with a fixed picture need no configured formats, so both may be null here.
    EXPECT_EQ(DateTimeItemText("TagsDateTimeDate2", t, nullptr, nullptr), u"12/29/2026");
    // The hour 21 turns into 9 PM without a leading zero, while minute 5 and second 9 are padded
    // to two digits.
    EXPECT_EQ(DateTimeItemText("TagsDateTimeDateTime3", t, nullptr, nullptr), u"Tuesday, December 29, 2026 9:05:09 PM");
    // The date format is passed before the time format, although this item puts the time first.
    EXPECT_EQ(DateTimeItemText("TagsDateTimeTimeDate", t, u"yyyy", u"HH:mm"), u"21:05 2026");
}

TEST(ElementNames, TheListFindsNamesIgnoringCaseAndHoldsNoEmptyElements)
{
    PointerArrayManagerW list;
    InitElementNames(list);
    EXPECT_EQ(list.getCount(), 111u);
    ASSERT_NE(FindElementName(list, u"TABLE"), nullptr);
    EXPECT_EQ(FindElementName(list, u"TABLE")->name.getString(), std::u16string(u"table"));
    // These elements have no end tag, so they must not be found; an empty name and a null one find
    // nothing either.
    for (const char16_t *empty : {u"br", u"hr", u"img", u"input", u"meta", u"link", u""})
        EXPECT_EQ(FindElementName(list, empty), nullptr);
    EXPECT_EQ(FindElementName(list, nullptr), nullptr);
    // Filling a list that is already full must not double it.
    InitElementNames(list);
    EXPECT_EQ(list.getCount(), 111u);
}

TEST_F(TagsMenu, CustomizingTheDateFormatsTellsWhereTheyAreFirst)
{
    TZELQEForm &w = openPage("page.html", kPage);
    // Every window that comes up modally is noted and closed: the tip first
    // (its box ticked the second time), then the engine's options.
    QStringList shown;
    QString tipText;
    bool tickTip = false;
    QTimer closer;
    // A modal window runs its own event loop, in which this timer keeps firing. It can thus close
    // a window while the call that opened it has not yet returned.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto *tip = dynamic_cast<TJXTipForm *>(dialog)) {
            shown << QStringLiteral("tip");
            tipText = tip->TipTextBox->toPlainText();
            // The box is set before the dialog is closed, because the choice has to be in place
            // when closing stores it.
            tip->NotAgainCheckBox->setChecked(tickTip);
        } else {
            shown << QStringLiteral("other");
        }
        dialog->reject();
    });
    closer.start(50);
    w.action("TagsDateTimeSetFormat")->trigger();
    settle();
    // Checked with an assertion because first() may not be called on an empty list.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first(), QStringLiteral("tip"));
    EXPECT_TRUE(tipText.contains(QStringLiteral("The appropriate options page will open after this tip is closed.")))
        << tipText.toStdString();
    EXPECT_TRUE(tipText.contains(QStringLiteral("like the formats below the \"Customize\" option."))) << tipText.toStdString();
    // Bit 0x8 means the tip is still wanted: closing it with the box unticked keeps the bit, and
    // the ticked box below clears it.
    EXPECT_TRUE(ui().tipFlags & 0x8);

    tickTip = true;
    w.action("TagsDateTimeSetFormat")->trigger();
    settle();
    EXPECT_FALSE(ui().tipFlags & 0x8);
    // Emptied so that the last look sees only the windows of the third run.
    shown.clear();
    w.action("TagsDateTimeSetFormat")->trigger();
    settle();
    EXPECT_FALSE(shown.contains(QStringLiteral("tip")));
}

TEST_F(TagsMenu, CtrlDInsertsTheTimeThenTheDate)
{
    openPage("page.html", kPage);
    caretAt(3, 0);
    QTest::keyClick(&view(), Qt::Key_D, Qt::ControlModifier);
    const QString line = view().text(3);
    // The formats are left open and only the order is checked: hours and minutes at the start,
    // then a four-digit year right before the paragraph.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d{2}.* .*\\d{4}<p>Hello")).match(line).hasMatch())
        << line.toStdString();
}

}
