// TEditParserForm: the Edit Parser dialog, in which the user changes one
// file type's extensions, delimiters and syntax highlighting switch. The
// options dialog makes one per edit (the dialog is its owner) and runs it
// through the presenter; OK writes the fields into the entry, which stays
// the table's.
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class parserclass;

class TEditParserForm : public QDialog {
public:
    explicit TEditParserForm(QWidget *owner);

    // Caption, fields and boxes from the entry.
    void LoadFromFileType(const parserclass &entry);
    // The fields back into the entry (the flag bits other than 0 and 2
    // stay).
    void OKBtnClick(parserclass &entry) const;

    QGroupBox *ParserOptionsGroupBox = nullptr;
    QLabel *FileExtensionsLabel = nullptr;
    QLineEdit *FileExtEdit = nullptr;
    QLabel *DelimitersLabel = nullptr;
    QLineEdit *DelimitersEdit = nullptr;
    QCheckBox *EnableParserCheckBox = nullptr;
    // Carries the live-spelling bit unseen, so that it keeps its value.
    QCheckBox *LiveSpellCheckBox = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// Edits the entry in the dialog; true when the user pressed OK.
bool EditFileType(QWidget *owner, parserclass &entry);
