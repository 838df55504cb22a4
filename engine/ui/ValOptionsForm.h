// TValOptionsForm: the library's own dialog for the options of one
// configuration: a tree of pages, the pages' boxes and fields bound to the
// option words, and OK, Cancel, "Save Now" and "&Help". It edits private
// copies of five option classes, filled from the configuration each time it
// is shown, and copies them back on OK and "Save Now" only.
//
// ZELOpenValidatorOptions makes it, links it to the configuration both ways,
// runs it with ShowModalAt and frees it; the configuration keeps the
// dialog's place. Widgets need a QApplication on the calling thread.
#pragma once

#include "engine/config/OptionClasses.h"
#include "util/NetworkConfigClassW.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ConfigClass;
class QAction;
class QButtonGroup;
class QCheckBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

class TValOptionsForm : public QDialog {
public:
    // The option words the check boxes edit.
    enum class Word { Entity, Output, Validator, Validator2, General, Tools, Logging, Network };

    // Bits of the start-page word.
    enum : int {
        START_HTTP_PROXY = 0x1,
        START_TOOLS = 0x2,
        START_HTML_TIDY = 0x4,
        START_MESSAGE_ID = 0x10,
    };

    // A modal run that an exception ended answers this.
    static constexpr int kFailedResult = -3;

    TValOptionsForm();
    ~TValOptionsForm() override;

    // The copies the pages edit.
    LogConfigClass log;
    ValidatorConfigClass validator;
    ToolsConfigClass tools;
    GeneralConfigClass general;
    NetworkConfigClassW network;
    // The configuration being edited; not owned.
    ConfigClass *configClass = nullptr;
    // 1 while FormShow fills the controls: tips and prompts stay quiet.
    int loading = 0;
    int startPage = 0;

    // Controls from the copies; edit fields into the copies; the copies
    // into the configuration (mode bit 1 also writes the settings and
    // reports that they were saved).
    void LoadControls();
    void ReadEditFields();
    void StoreOptions(int mode);
    static bool SetFlagBits(uint32_t &word, uint32_t mask, bool on);
    static int ClampValue(int value, int low, int high);
    void UpdateViewerControls();
    // Group 4: the sound controls follow "&Enable sounds". The other groups
    // belong to pages this build does not carry.
    void UpdateDependentControls(int groups);

    // Centred over the owner (or at 50, 50) the first time, at the place the
    // configuration kept afterwards; answers 1 OK, 2 Cancel, or
    // kFailedResult.
    int ShowModalAt(QWidget *owner);
    // The configuration is being destroyed: the dialog forgets it and a
    // modal run ends as Cancel.
    void ConfigClassDestroyed();
    // Text of what ended the last modal run with kFailedResult.
    const std::u16string &failure() const { return failure_; }

    void FormShow();
    void FormHide();
    // Escape and the close box answer Cancel.
    void reject() override { done(2); }
    void DisableUnavailableControls();
    void ShowDateTimeExamples();
    const char16_t *HelpTopicForPage() const;
    // Null: the selected node; without one nothing happens.
    void ValidatorOptionsTreeViewChange(QTreeWidgetItem *node);

    // Handlers.
    void OKBtnClick();
    void SaveBtnClick();
    void HelpBtnClick();
    void EnableProxyClick();
    void ConvertToToolRadioGroupClick();
    void UseVALFilesClick();
    void NeverOpenVALFilesClick();
    void AlwaysOpenViewerClick();
    void EnableSoundsClick();
    void EnableProgramsClick();
    void AllowMultiLineQuotesClick();
    void BrowseOutputFileBtnClick();
    void BrowseOutputViewerBtnClick();
    void BrowseLogFileNameBtnClick();
    void BrowseErrorsOrWarningsSoundSpeedButtonClick(QObject *sender);
    void PlayErrorsOrWarningsSoundSpeedButtonClick(QObject *sender);
    void ExampleDateTimeLabelClick();
    void ShowProgressBarNowButtonClick();
    void ValOptionsResetToDefaultClick();
    void ValOptionsQuickHelpClick();
    void ValOptionsAboutClick();

    QTreeWidget *ValidatorOptionsTreeView;
    QStackedWidget *PageControl;
    QLabel *HeaderLabel;
    QToolButton *ImportExportButton;
    QMenu *ImportExportMenu;
    QAction *ValOptionsExportToFile;
    QAction *ValOptionsExportOptions;
    QAction *ValOptionsImportFromFile;
    QAction *ValOptionsResetMessageIDs;
    QAction *ValOptionsResetToDefault;
    QAction *ValOptionsQuickHelp;
    QAction *ValOptionsAbout;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;
    QPushButton *SaveBtn;
    QPushButton *HelpBtn;

    QWidget *BlankSheet;
    QWidget *AttributeOptionsSheet;
    QWidget *CharacterReferencesSheet;
    QWidget *ClassicSheet;
    QWidget *MessageOutputSheet;
    QWidget *MiscSheet;
    QWidget *TagOptionsSheet;
    QWidget *HTTPProxySheet;
    QWidget *LoggingSheet;
    QWidget *ProgressBarSheet;
    QWidget *SoundSheet;
    QWidget *ToolsSheet;

    // Check boxes with handlers of their own; the others are found by their
    // object names.
    QCheckBox *AllowMultiLineQuotes;
    QCheckBox *UseVALFiles;
    QCheckBox *AlwaysOpenViewer;
    QCheckBox *NeverOpenVALFiles;
    QCheckBox *IfNoErrorsWarningsDontView;
    QCheckBox *XMLOutput;
    QCheckBox *EnableMessageIDOverride;
    QCheckBox *EnablePrograms;
    QCheckBox *EnableProxy;
    QCheckBox *NeverShowProgressBar;
    QCheckBox *EnableSounds;

    QLabel *OutputViewerLabel;
    QLineEdit *OutputViewerEdit;
    QToolButton *BrowseOutputViewerBtn;
    QLabel *OutputFileLabel;
    QLineEdit *OutputFileEdit;
    QToolButton *BrowseOutputFileBtn;
    QLineEdit *MaxLineLengthEdit;
    QLineEdit *MaxErrorsEdit;
    QLineEdit *MaxWarningsEdit;
    QLabel *ProxyNameLabel;
    QLineEdit *ProxyNameEdit;
    QLabel *ProxyPortLabel;
    QLineEdit *ProxyPortEdit;
    QLabel *ProxyUsernameLabel;
    QLineEdit *ProxyUsernameEdit;
    QLabel *ProxyPasswordLabel;
    QLineEdit *ProxyPasswordEdit;
    QLabel *LogFileNameLabel;
    QLineEdit *LogFileNameEdit;
    QToolButton *BrowseLogFileNameBtn;
    QPushButton *ShowProgressBarNowButton;
    QLabel *SoundErrorsOrWarningsLabel;
    QLineEdit *SoundErrorsOrWarningsEdit;
    QToolButton *BrowseErrorsOrWarningsSoundSpeedButton;
    QToolButton *PlayErrorsOrWarningsSoundSpeedButton;
    QLabel *SoundNoErrorsOrWarningsLabel;
    QLineEdit *SoundNoErrorsOrWarningsEdit;
    QToolButton *BrowseNoErrorsOrWarningsSoundSpeedButton;
    QToolButton *PlayNoErrorsOrWarningsSoundSpeedButton;
    QGroupBox *ConvertToToolRadioGroup;
    QButtonGroup *ConvertToToolButtons;
    QLineEdit *DateFormatEdit;
    QLineEdit *TimeFormatEdit;
    QLabel *ExampleDateTimeLabel;

    // The reusable open dialog of the output file, viewer and log file.
    QFileDialog *OpenDialog;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct CheckBinding {
        QCheckBox *box;
        Word word;
        uint32_t mask;
    };

    void buildForm();
    void buildPages();
    QWidget *addPage(QWidget *&page, const char *name);
    QCheckBox *addCheck(QVBoxLayout *layout, const char *name, const char16_t *caption, Word word, uint32_t mask,
                        void (TValOptionsForm::*handler)() = nullptr);
    uint32_t &word(Word w);
    // Runs a handler so that no exception reaches the event loop: one ends
    // the modal run with kFailedResult.
    void guarded(const std::function<void()> &handler);
    bool browseFile(QFileDialog *dialog, StrStoreW &value, QLineEdit *field, const char16_t *filter,
                    const char16_t *extension, const char16_t *title);

    std::vector<CheckBinding> checks_;
    std::u16string failure_;
    bool running_ = false;
    // Inside FormShow's show event.
    bool showing_ = false;
};
