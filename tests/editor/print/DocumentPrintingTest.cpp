// Printing the focused view into a PDF: the footer with page count and
// title, line numbers only when PrintFlags asks for them, and printer
// settings that survive a restart, or the defaults for a damaged text.
#include "editor/print/DocumentPrinting.h"
#include "editor/settings/prgconfigclass.h"
#include "tests/editor/tabs/TabsTestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QPageLayout>
#include <QPrinter>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// Print dialogs answered with a PDF file to print into.
class PdfPresenter : public TestPresenter {
public:
    using TestPresenter::TestPresenter;
    // Stands in for both print dialogs. A page setup request is accepted as it is, a print request
    // is turned towards the PDF file, and a request without a printer is answered like a cancelled
    // dialog.
    bool askPrint(const PrintRequest &request) override
    {
        if (!request.printer)
            return false;
        if (!request.pageSetup) {
            request.printer->setOutputFormat(QPrinter::PdfFormat);
            request.printer->setOutputFileName(QString::fromStdString(pdf.string()));
        }
        return true;
    }
    // Read at each print request, so a test may point it elsewhere after SetUp as long as it does
    // so before Print.
    fs::path pdf;
};

// Puts the PDF presenter in place of the usual one. It is built on the fixture's dialogs, so
// messages shown during printing are still found through asked().
class DocumentPrintingTest : public TabsFixture {
protected:
    void SetUp() override
    {
        TabsFixture::SetUp();
        pdfs.pdf = file("out.pdf");
        installPresenter(&pdfs);
    }
    PdfPresenter pdfs{dialogs};
};

TEST_F(DocumentPrintingTest, AnUntitledDocumentPrintsItsTitleInTheFooterAndLineNumbersOnlyWhenAsked)
{
    startEditor();
    QsciScintilla &view = *form->LMDEdit1;
    view.setText(QStringLiteral("<p>one</p>\n<p>two</p>\n"));
    DocumentPrinting &printing = printingOf(*form);
    options().printFlags = PrintLineNumbers;
    ASSERT_TRUE(printing.Print(view));
    // There is one footer for each printed page, and two short lines fill a single page, hence
    // exactly one entry.
    EXPECT_EQ(printing.lastFooters, std::vector<std::u16string>{u"Page 1 of 1 - [Untitled] - ZEL Tagwarden Lite"});
    EXPECT_TRUE(printing.lastPrintHadLineNumbers);
    EXPECT_GT(fs::file_size(pdfs.pdf), 0u);

    options().printFlags = 0;
    // Taken before the second print, to show that printing without line numbers does not disturb
    // the margin the user sees in the view.
    const int widthBefore = view.marginWidth(0);
    ASSERT_TRUE(printing.Print(view));
    EXPECT_FALSE(printing.lastPrintHadLineNumbers);
    EXPECT_EQ(view.marginWidth(0), widthBefore);
}

TEST_F(DocumentPrintingTest, APrinterThatCannotStartIsReportedAsAFailureNotAPrintout)
{
    startEditor();
    form->LMDEdit1->setText(QStringLiteral("<p>one</p>\n"));
    // The output's folder is a plain file, so the printout cannot be written.
    const fs::path blocker = file("not-a-folder");
    { std::ofstream(blocker) << "x"; }
    pdfs.pdf = blocker / "out.pdf";
    DocumentPrinting &printing = printingOf(*form);
    EXPECT_FALSE(printing.Print(*form->LMDEdit1));
    const std::vector<DialogRequest> errors = asked(u"ZEL Tagwarden: Printing Error");
    // Exactly one report is expected, and the ASSERT also keeps errors[0] from being read out of
    // an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].instruction, u"A printing error occurred.");
    // rfind with start 0 answers 0 only if the text begins with this sentence; details may follow
    // it.
    EXPECT_EQ(errors[0].text.rfind(u"An error occurred while trying to print the document.", 0), 0u);
    EXPECT_EQ(errors[0].icon, DialogRequest::Icon::Error);
}

TEST_F(DocumentPrintingTest, ALongDocumentCountsItsPages)
{
    startEditor();
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("<p>line %1</p>\n").arg(i);
    form->LMDEdit1->setText(text);
    DocumentPrinting &printing = printingOf(*form);
    ASSERT_TRUE(printing.Print(*form->LMDEdit1));
    ASSERT_GT(printing.lastFooters.size(), 1u);
    // The total is taken from the number of footers, so the test does not depend on how many lines
    // fit a page. With 5 footers the last must read "Page 5 of 5".
    const std::u16string count = QString::number(printing.lastFooters.size()).toStdU16String();
    EXPECT_EQ(printing.lastFooters.back(), u"Page " + count + u" of " + count + u" - [Untitled] - ZEL Tagwarden Lite");
}

TEST_F(DocumentPrintingTest, StoredSettingsComeBackAndADamagedTextKeepsTheDefaults)
{
    startEditor();
    DocumentPrinting &printing = printingOf(*form);
    QPrinter &printer = printing.GetPrinter();
    const QMarginsF defaults = printer.pageLayout().margins(QPageLayout::Inch);
    // Half an inch is the default margin that the damaged text further down has to leave in place.
    EXPECT_NEAR(defaults.left(), 0.5, 1e-6);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(1, 0.75, 1, 0.75), QPageLayout::Inch);
    // Taken after orientation and margins are changed, so that the text carries values different
    // from the defaults.
    const std::u16string stored = printing.printerOptionsText();

    // A second object plays the part of the restarted program: it learns of the landscape page and
    // the 0.75 inch top margin only through the stored text.
    DocumentPrinting fresh(*form);
    fresh.GetPrinter();
    fresh.applyPrinterOptions(stored);
    EXPECT_EQ(fresh.GetPrinter().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_NEAR(fresh.GetPrinter().pageLayout().margins(QPageLayout::Inch).top(), 0.75, 1e-3);

    DocumentPrinting damaged(*form);
    damaged.GetPrinter();
    // The margins hold a negative number and a letter. Nothing of them may be applied, not even in
    // part, so the left margin stays 0.5 and the page upright.
    damaged.applyPrinterOptions(u"object Printer: TLMDPrinter\n  Margins=-4,x\n");
    EXPECT_NEAR(damaged.GetPrinter().pageLayout().margins(QPageLayout::Inch).left(), 0.5, 1e-6);
    EXPECT_EQ(damaged.GetPrinter().pageLayout().orientation(), QPageLayout::Portrait);
}

}
