/*
 * Prints and previews a view through one printer per main window, made on first use and loaded
 * with the options stored in the registry. Print and Preview both set the job title, then go
 * through printView, which changes the view's look for the time of the job, counts the pages in a
 * hidden PDF run and then draws them with a footer. The setup dialogs work on the same printer, so
 * what is changed there holds for the next job, and SavePrinterOptions writes it back as lines of
 * text.
 */
#include "editor/print/DocumentPrinting.h"

#include "editor/dialogs/Presenter.h"
#include "editor/document/fileinfoclass.h"
#include "editor/program/ProductNames.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/view/EditDocument.h"
#include "platform/DialogService.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXRegistryExW.h"
#include "util/JXTDInfo.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"
#include "util/ui/FormPosition.h"

#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <map>

namespace {

constexpr char16_t kOptionsKey[] = u"Editor\\Options";
constexpr char16_t kOptionsValue[] = u"PrinterOptionsV1001";
constexpr qreal kDefaultMarginInches = 0.5;

std::u16string optionsKey()
{
    return std::u16string(kProductKey) + u"\\" + kOptionsKey;
}

// Draws the footer below each page's text. The page count comes from a
// first pass that draws nothing.
class FooterPrinter : public QsciPrinter {
public:
    explicit FooterPrinter(QPrinter::PrinterMode mode = QPrinter::ScreenResolution) : QsciPrinter(mode) {}

    QString title;
    // 0 means not counted yet; the footer then gives the page's own number as the total.
    int pageCount = 0;
    // The footers as drawn, in page order; printView hands them on as lastFooters.
    std::vector<std::u16string> footers;

    // QsciPrinter calls this for a page before laying out its text, and also with drawing off to
    // measure. The area must shrink in both cases, or the page breaks would differ. With a font
    // height of 20 and a bottom of 999, the footer starts at 959 and the text ends at 958.
    void formatPage(QPainter &painter, bool drawing, QRect &area, int pageNumber) override
    {
        QString footer = QString::fromStdU16String(kPrinterFooter);
        footer.replace(QStringLiteral("[Page]"), QString::number(pageNumber));
        footer.replace(QStringLiteral("[PagesCount]"), QString::number(pageCount > 0 ? pageCount : pageNumber));
        // The title goes in last, so a "[Page]" within a document's name stays as it is.
        footer.replace(QStringLiteral("[Title]"), title);
        const int height = painter.fontMetrics().height() * 2;
        QRect line = area;
        line.setTop(area.bottom() - height);
        area.setBottom(line.top() - 1);
        if (drawing) {
            painter.drawText(line, Qt::AlignBottom | Qt::AlignHCenter, footer);
            footers.push_back(footer.toStdU16String());
        }
        // Noted with drawing off as well; after a run it holds the last page's number, which the
        // counting pass uses as the total.
        lastPage = pageNumber;
    }
    int lastPage = 0;
};

// The view as PrintFlags wants it printed, restored afterwards: line
// numbers, white space and line ends, and folded lines shown.
class PrintLook {
public:
    // Reads the whole present state before changing any of it, since the destructor can only put
    // back what was noted here.
    PrintLook(QsciScintilla &view, unsigned flags) : view_(view)
    {
        for (int m = 0; m < 5; ++m)
            widths_[m] = view.marginWidth(m);
        lineNumbers_ = view.marginLineNumbers(0);
        whitespace_ = view.whitespaceVisibility();
        eols_ = view.eolVisibility();
        // Every gutter is closed first; only gutter 0 comes back, and only for line numbers.
        for (int m = 0; m < 5; ++m)
            view.setMarginWidth(m, 0);
        if (flags & PrintLineNumbers) {
            view.setMarginLineNumbers(0, true);
            // The text sets the width: 250 lines give "0250", one digit more than the highest
            // number needs.
            view.setMarginWidth(0, QStringLiteral("0%1").arg(view.lines()));
        }
        if (flags & PrintSpecialChars) {
            view.setWhitespaceVisibility(QsciScintilla::WsVisible);
            view.setEolVisibility(true);
        } else {
            view.setWhitespaceVisibility(QsciScintilla::WsInvisible);
            view.setEolVisibility(false);
        }
        if (flags & PrintHiddenText) {
            const int lines = view.lines();
            for (int line = 0; line < lines; ++line)
                if (!view.SendScintilla(QsciScintillaBase::SCI_GETFOLDEXPANDED, line)) {
                    // Headers are noted from top to bottom. Setting the expanded flag does not
                    // show the lines below a header, so SCI_SHOWLINES follows for the whole text.
                    contracted_.push_back(line);
                    view.SendScintilla(QsciScintillaBase::SCI_SETFOLDEXPANDED, line, 1L);
                }
            if (lines > 0)
                view.SendScintilla(QsciScintillaBase::SCI_SHOWLINES, 0UL, long(lines - 1));
        }
    }
    ~PrintLook()
    {
        // Backwards, so that a fold inside another is closed before the outer one hides it. The
        // flag is asked first because a toggle would open a header that is already closed.
        for (auto it = contracted_.rbegin(); it != contracted_.rend(); ++it)
            if (view_.SendScintilla(QsciScintillaBase::SCI_GETFOLDEXPANDED, *it))
                view_.SendScintilla(QsciScintillaBase::SCI_TOGGLEFOLD, *it);
        view_.setMarginLineNumbers(0, lineNumbers_);
        for (int m = 0; m < 5; ++m)
            view_.setMarginWidth(m, widths_[m]);
        view_.setWhitespaceVisibility(whitespace_);
        view_.setEolVisibility(eols_);
    }
    // A copy would put the view back twice, the first time perhaps in the middle of a job.
    PrintLook(const PrintLook &) = delete;
    PrintLook &operator=(const PrintLook &) = delete;

private:
    QsciScintilla &view_;
    int widths_[5] = {};
    bool lineNumbers_ = false;
    QsciScintilla::WhitespaceVisibility whitespace_;
    bool eols_ = false;
    std::vector<int> contracted_;
};

constexpr DocumentPrinting::PrintFailure kPrintFailure = {u"An error occurred while trying to print the document.",
                                                          u"ZEL Tagwarden: Printing Error",
                                                          u"A printing error occurred."};
constexpr DocumentPrinting::PrintFailure kPreviewFailure = {
    u"An error occurred while trying to preview the document.", u"ZEL Tagwarden: Previewing Error",
    u"A previewing error occurred."};

unsigned printFlags()
{
    prgclass *program = Program();
    return program ? program->options->printFlags : PrintLineNumbers;
}

// "name=value" lines; nothing for a text that has none.
std::map<QString, QString> parseOptions(const std::u16string &text)
{
    std::map<QString, QString> values;
    for (const QString &line : QString::fromStdU16String(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Lines without a name before the '=' are dropped. Only the first '=' divides, so "a=b=c"
        // gives a the value "b=c"; of two lines with the same name the later one wins.
        if (eq > 0)
            values[line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    return values;
}

}

DocumentPrinting::DocumentPrinting(QWidget &mainWindow) : QObject(&mainWindow), window_(mainWindow)
{
    // printingOf and SavePrinterOptions find the object by this name.
    setObjectName(QStringLiteral("DocumentPrinting"));
}

DocumentPrinting::~DocumentPrinting() = default;

// The stored options are read only when the printer is made; later calls return it with whatever
// the dialogs have changed since.
QPrinter &DocumentPrinting::GetPrinter()
{
    if (printer_)
        return *printer_;
    // It has to be a FooterPrinter, because printView casts its target to that type.
    printer_ = std::make_unique<FooterPrinter>(QPrinter::HighResolution);
    // Set before the stored options are applied, so half an inch remains where they hold no usable
    // margins.
    printer_->setPageMargins(QMarginsF(kDefaultMarginInches, kDefaultMarginInches, kDefaultMarginInches,
                                       kDefaultMarginInches),
                             QPageLayout::Inch);
    if (prgclass *program = Program(); program && program->registry) {
        JXRegistryExW &registry = *program->registry;
        registry.Reset(false);
        registry.SetRootKey(HKEY_CURRENT_USER);
        std::u16string stored;
        if (registry.OpenKey(optionsKey().c_str(), true)) {
            StrStoreW value;
            if (registry.ValueExists(kOptionsValue) && registry.ReadString(kOptionsValue, value, 0))
                stored = textView(value);
            registry.CloseKey();
        }
        registry.CloseAndSave();
        if (!stored.empty())
            applyPrinterOptions(stored);
    }
    return *printer_;
}

// Writes the lines that applyPrinterOptions reads, so names and number formats in the two must
// agree. The printer's name is written only for output to a real printer, not for output to a
// file.
std::u16string DocumentPrinting::printerOptionsText()
{
    QPrinter &printer = GetPrinter();
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF margins = layout.margins(QPageLayout::Inch);
    QString text;
    text += QStringLiteral("Version=1\n");
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
        text += QStringLiteral("Printer=%1\n").arg(printer.printerName());
    text += QStringLiteral("PageSize=%1\n").arg(layout.pageSize().key());
    text += QStringLiteral("Orientation=%1\n")
                .arg(layout.orientation() == QPageLayout::Landscape ? QStringLiteral("Landscape")
                                                                     : QStringLiteral("Portrait"));
    text += QStringLiteral("Margins=%1,%2,%3,%4\n")
                .arg(margins.left(), 0, 'f', 3)
                .arg(margins.top(), 0, 'f', 3)
                .arg(margins.right(), 0, 'f', 3)
                .arg(margins.bottom(), 0, 'f', 3);
    text += QStringLiteral("Footer=%1\n").arg(QString::fromStdU16String(kPrinterFooter));
    return text.toStdU16String();
}

// Called from GetPrinter once printer_ is set, hence the direct use of the member. Only the
// presence of a Version line is checked, not its value. Each setting stands alone: one that is
// absent or unusable leaves the printer's present value.
void DocumentPrinting::applyPrinterOptions(const std::u16string &text)
{
    QPrinter &printer = *printer_;
    const std::map<QString, QString> values = parseOptions(text);
    if (!values.count(QStringLiteral("Version")))
        return;
    if (auto it = values.find(QStringLiteral("Printer")); it != values.end()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(it->second);
        // A stored printer that is no longer installed is passed over and the current one stays.
        if (!info.isNull())
            printer.setPrinterName(it->second);
    }
    if (auto it = values.find(QStringLiteral("PageSize")); it != values.end()) {
        // The stored key is compared with that of each known size; a key that matches none changes
        // nothing.
        for (int id = 0; id <= int(QPageSize::LastPageSize); ++id)
            if (QPageSize::key(QPageSize::PageSizeId(id)) == it->second) {
                printer.setPageSize(QPageSize(QPageSize::PageSizeId(id)));
                break;
            }
    }
    if (auto it = values.find(QStringLiteral("Orientation")); it != values.end())
        printer.setPageOrientation(it->second == QStringLiteral("Landscape") ? QPageLayout::Landscape
                                                                             : QPageLayout::Portrait);
    // Margins come after paper size and orientation, as the limits for them depend on both.
    if (auto it = values.find(QStringLiteral("Margins")); it != values.end()) {
        const QStringList parts = it->second.split(QLatin1Char(','));
        qreal m[4];
        bool ok = parts.size() == 4;
        for (int i = 0; ok && i < 4; ++i) {
            m[i] = parts[i].toDouble(&ok);
            // Each margin must be a number from 0 to below 5 inches. "0.5,0.5,x,0.5" stops at the
            // third part, and none of the four is applied.
            ok = ok && m[i] >= 0 && m[i] < 5;
        }
        if (ok)
            printer.setPageMargins(QMarginsF(m[0], m[1], m[2], m[3]), QPageLayout::Inch);
    }
}

// Builds the job title and keeps it in title_, which printView reads, so this has to run before
// it. A view showing an open document gives that document's name; the results message view gives
// "Message from " and the current file's name. Any other view gets the program's name alone.
std::u16string DocumentPrinting::SetupPrintJob(QsciScintilla &view)
{
    GetPrinter();
    std::u16string text;
    prgclass *program = Program();
    DocumentTabs *tabs = MainDocumentTabs();
    auto pathOf = [](fileinfoclass &document) {
        StrStoreW name;
        document.GetString(name, 0x002 | 0x008);
        return std::u16string(textView(name));
    };
    fileinfoclass *shown = program ? FindDocumentByEditDocument(&program->state->documents, EditDocumentOf(&view), 1)
                                   : nullptr;
    if (shown) {
        text = pathOf(*shown);
    } else if (fileinfoclass *current = tabs ? tabs->GetCurrentFile() : nullptr) {
        if (view.objectName() == QStringLiteral("LMDResultsMessageEdit"))
            text = u"Message from " + pathOf(*current);
    }
    if (!text.empty())
        text += u" - ";
    text += u"ZEL Tagwarden Lite";
    title_ = text;
    return text;
}

void DocumentPrinting::showError(const char16_t *text, const char16_t *title, const char16_t *instruction,
                                 const QString &detail)
{
    JXTDInfo info;
    StrStoreW message(text);
    const std::u16string reason = detail.toStdU16String();
    // An empty reason is passed as null; the message may be changed by the call, so it is shown
    // from the copy.
    AddPrinterErrorDetail(reason.empty() ? nullptr : reason.c_str(), message, &info);
    ShowTaskDialog(windowHandleOf(&window_), message.getString(), title, MB_OK | MB_ICONERROR, instruction, &info);
}

// The target must be a FooterPrinter. The look is held until the function returns, so the counting
// pass and the real one see the same gutters, blanks and unfolded lines and break the pages alike.
bool DocumentPrinting::printView(QsciScintilla &view, QPrinter &target, const PrintFailure &failure)
{
    auto &printer = static_cast<FooterPrinter &>(target);
    const unsigned flags = printFlags();
    PrintLook look(view, flags);
    printer.title = QString::fromStdU16String(title_);
    printer.footers.clear();
    // The count first, on a printout of the same pages that nobody sees.
    {
        // Declared before the counter, so the folder and its PDF are removed after the printer
        // that writes there is gone.
        QTemporaryDir folder;
        FooterPrinter counter(QPrinter::HighResolution);
        counter.setOutputFormat(QPrinter::PdfFormat);
        counter.setOutputFileName(folder.filePath(QStringLiteral("count.pdf")));
        // Layout and resolution are copied because the page breaks depend on them; with others the
        // total in the footer could be wrong.
        counter.setPageLayout(printer.pageLayout());
        counter.setResolution(printer.resolution());
        counter.title = printer.title;
        counter.printRange(&view);
        printer.pageCount = counter.lastPage;
    }
    // A printer that cannot start (an output file that cannot be written,
    // a queue that refuses the job) leaves the painter inactive, and the
    // printout would be drawn into nothing while it looked printed.
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        printed = printer.printRange(&view, painter) != 0;
        // painter.end() stands first so that it runs even after a failed printRange; the job
        // counts as printed only if all three agree.
        printed = painter.end() && printed && printer.printerState() != QPrinter::Error;
    }
    lastFooters = printer.footers;
    lastPrintHadLineNumbers = flags & PrintLineNumbers;
    if (!printed) {
        showError(failure.text, failure.title, failure.instruction, QStringLiteral("The printer reported an error."));
        return false;
    }
    return true;
}

// Returns false without a message when the user cancels; a failure has been reported by the time
// it returns.
bool DocumentPrinting::Print(QsciScintilla &view)
{
    QPrinter &printer = GetPrinter();
    SetupPrintJob(view);
    PrintRequest request;
    request.owner = &window_;
    request.printer = &printer;
    if (!presenter().askPrint(request))
        return false;
    // Checked after the dialog, because the user may have chosen output to a file there, which
    // needs no installed printer.
    if (printer.outputFormat() == QPrinter::NativeFormat && QPrinterInfo::availablePrinters().isEmpty()) {
        showError(kPrintFailure.text, kPrintFailure.title, kPrintFailure.instruction,
                  QStringLiteral("Invalid (or not set) default system printer"));
        return false;
    }
    return printView(view, printer, kPrintFailure);
}

bool DocumentPrinting::Preview(QsciScintilla &view)
{
    QPrinter &printer = GetPrinter();
    SetupPrintJob(view);
    // The dialog gets the shared printer and hands it back in paintRequested, which is what makes
    // the cast in printView valid.
    QPrintPreviewDialog dialog(&printer, &window_);
    prgclass *program = Program();
    if (program)
        RestoreFormPosition(program->interfaceSettings->printPreviewFormPosition, &dialog);
    // The signal comes again whenever the preview has to be redrawn, for instance after a change
    // of paper, and each time the whole of printView runs, page count included. With the dialog as
    // context the connection ends with it.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this, &view](QPrinter *target) {
        printView(view, *target, kPreviewFailure);
    });
    const int result = presenter().runForm(&dialog);
    if (program)
        SaveFormPosition(program->interfaceSettings->printPreviewFormPosition, &dialog, 0);
    return result == QDialog::Accepted;
}

// Nothing is printed and the answer is not needed: the request points to the shared printer.
void DocumentPrinting::PageSetup()
{
    PrintRequest request;
    request.owner = &window_;
    request.printer = &GetPrinter();
    request.pageSetup = true;
    request.title = u"Page Setup";
    presenter().askPrint(request);
}

void DocumentPrinting::PrinterSetup()
{
    PrintRequest request;
    request.owner = &window_;
    request.printer = &GetPrinter();
    request.title = u"Printer Setup";
    presenter().askPrint(request);
}

// One object per main window, made on the first call and owned by the window, so callers must not
// delete it.
DocumentPrinting &printingOf(QWidget &mainWindow)
{
    if (auto *made = mainWindow.findChild<DocumentPrinting *>(QStringLiteral("DocumentPrinting"),
                                                              Qt::FindDirectChildrenOnly))
        return *made;
    return *new DocumentPrinting(mainWindow);
}

// Looks for the object without making one: if printing was never used in this run, the stored
// options stay untouched.
void SavePrinterOptions(QWidget &mainWindow)
{
    auto *made =
        mainWindow.findChild<DocumentPrinting *>(QStringLiteral("DocumentPrinting"), Qt::FindDirectChildrenOnly);
    prgclass *program = Program();
    if (!made || !program || !program->registry)
        return;
    // Taken before the registry is touched: printerOptionsText may have to make the printer, and
    // GetPrinter then resets and closes this same registry object.
    const std::u16string text = made->printerOptionsText();
    JXRegistryExW &registry = *program->registry;
    registry.Reset(false);
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (registry.OpenKey(optionsKey().c_str(), true)) {
        registry.WriteString(kOptionsValue, text.c_str());
        registry.CloseKey();
    }
    registry.CloseAndSave();
}
