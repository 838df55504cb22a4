// Printing the focused editor view: one printer for the main window, made
// on first use with inches, half-inch margins and the footer "Page [Page]
// of [PagesCount] - [Title]", over which the stored printer settings
// ("PrinterOptionsV1001", our own text) go; the title of each job; the
// print options of PrintFlags (line numbers 0x1, hidden and folded text
// 0x2, special symbols 0x10000); print, preview, page and printer set-up
// through the presenter. A child of the main window, found through
// printingOf(); it lives as long as the window.
#pragma once

#include <QObject>

#include <memory>
#include <string>
#include <vector>

class QPrinter;
class QsciScintilla;
class QWidget;
class StrStoreW;

inline constexpr char16_t kPrinterFooter[] = u"Page [Page] of [PagesCount] - [Title]";

// Bits of PrintFlags.
enum : unsigned {
    PrintLineNumbers = 0x1,
    PrintHiddenText = 0x2,
    PrintSpecialChars = 0x10000,
};

class DocumentPrinting : public QObject {
public:
    explicit DocumentPrinting(QWidget &mainWindow);
    ~DocumentPrinting() override;

    // Made and set up on first use.
    QPrinter &GetPrinter();
    // The title of a print job of the view.
    std::u16string SetupPrintJob(QsciScintilla &view);
    // What each command does for the view; false when it was cancelled or
    // failed (the user was told).
    bool Print(QsciScintilla &view);
    bool Preview(QsciScintilla &view);
    void PageSetup();
    void PrinterSetup();
    // The printer's settings as "PrinterOptionsV1001" keeps them.
    std::u16string printerOptionsText();
    // Settings read back from that text over the defaults; a damaged text
    // leaves the defaults.
    void applyPrinterOptions(const std::u16string &text);

    // The footers the last print drew, one per page; for checking what a
    // printout shows.
    std::vector<std::u16string> lastFooters;
    bool lastPrintHadLineNumbers = false;

    // What the user is told when a print or a preview fails.
    struct PrintFailure {
        const char16_t *text;
        const char16_t *title;
        const char16_t *instruction;
    };

private:
    // Prints (or previews into) printer; false with a message.
    bool printView(QsciScintilla &view, QPrinter &printer, const PrintFailure &failure);
    void showError(const char16_t *text, const char16_t *title, const char16_t *instruction, const QString &detail);

    QWidget &window_;
    std::unique_ptr<QPrinter> printer_;
    std::u16string title_;
};

// The main window's printing; made when first asked for.
DocumentPrinting &printingOf(QWidget &mainWindow);
// Writes the printer's settings at exit when it was made.
void SavePrinterOptions(QWidget &mainWindow);
