// TEditorOptionsForm: the Editor Options dialog. A tree of pages on the
// left chooses the page on the right; the pages edit copies of the editor
// options and of the five interface flag words, which OK copies back
// (ApplyChanges); a few controls act at once (file type rows, live
// spelling, file associations, the engine options). The Fonts and Colors
// page shows a preview of a small HTML page in the edited font and
// colours, its error, warning and message lines coloured as the views
// colour them. One dialog, a child of the main window, made on first use
// (ShowEditorOptions) and kept for the run; its place is kept in the
// interface settings when it goes.
#pragma once

#include "editor/settings/prgconfigclass.h"
#include "util/StrStoreW.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <vector>

class LineColouring;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QsciScintilla;
class parserclass;

class TEditorOptionsForm : public QDialog {
public:
    // Bits of PreparedPages.
    enum : uint32_t {
        FileTypesPrepared = 1,
        PreviewPrepared = 2,
    };

    explicit TEditorOptionsForm(QWidget *mainWindow);
    ~TEditorOptionsForm() override;

    // Copies the live settings in and sets every control from them.
    void FormShow();
    // The copies and the fields back into the live settings.
    void ApplyChanges();
    void EditorOptionsTreeViewChange(QTreeWidgetItem *node);
    void EditRowBtnClick();
    void HelpBtnClick();
    void LiveSpellingCheckBoxClick();
    // The copy's live spelling into the spell checker's options, and back
    // into the copy, the live settings and the box.
    void PushLiveSpelling();
    void PullLiveSpelling();
    void MoreSpellingOptionsButtonClick();
    void UpdateFontPreview();

    prgconfigclass EditedOptions;
    uint32_t EditedInterfaceFlags[5] = {};
    StrStoreW EditedResultsFontName;
    int32_t EditedMaxLineLength = 0;
    uint32_t PreparedPages = 0;
    int32_t OpenOnFileTypes = 0;

    QTreeWidget *EditorOptionsTreeView = nullptr;
    QLabel *EOTopLabel = nullptr;
    QStackedWidget *EditorOptionsPageControl = nullptr;
    QPushButton *VEOButton = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *HelpBtn = nullptr;
    QLabel *FontLabel = nullptr;
    QsciScintilla *LMDEditView1 = nullptr;
    QLineEdit *FocusTimeEdit = nullptr;
    QLineEdit *TabWidthEdit = nullptr;
    QLineEdit *IndentWidthEdit = nullptr;
    QLineEdit *RightMarginEdit = nullptr;
    QLineEdit *MaxLineLengthEdit = nullptr;
    QCheckBox *LiveSpellingCheckBox = nullptr;
    QCheckBox *HighlightCurrentLineCheckBox = nullptr;
    QCheckBox *HighlightFocusLineCheckBox = nullptr;
    QButtonGroup *SaveFileFormatRadioGroup = nullptr;
    QButtonGroup *DocumentChangesRadioGroup = nullptr;
    QTreeWidget *FileTypesListView = nullptr;
    QPushButton *EditRowBtn = nullptr;
    QComboBox *NoExtensionFileTypeComboBox = nullptr;
    QLineEdit *DefaultExtEdit = nullptr;
    QFontComboBox *ResultsFontComboBox = nullptr;

    // The page of a node's text; null for none.
    QWidget *page(const char *name) const;
    // The check box of a component name; null for none.
    QCheckBox *checkBox(const char *name) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct BoundCheck;
    void buildPages();
    void prepareFileTypes();
    void preparePreview();
    void chooseFont();
    void chooseColour(int which);
    uint32_t &word(int index);
    void refreshRow(QTreeWidgetItem *row, const parserclass &entry);
    void keepPosition();

    std::vector<BoundCheck> checks_;
    std::unique_ptr<LineColouring> previewColouring_;
};

// Opens the dialog (flag 1: on the File Types page) once the start-up is
// complete; while it is up it is only brought to the front. After OK the
// settings are saved and the documents, views and results list follow.
void ShowEditorOptions(QWidget *mainWindow, int flags);
// The main window's dialog; null when none was made.
TEditorOptionsForm *EditorOptionsForm(QWidget *mainWindow);
