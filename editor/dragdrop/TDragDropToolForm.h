// TDragDropToolForm: the dialog that chooses the default tool run on
// dropped files, and whether it is asked at every drop. It works on its own
// copy of the tool settings, taken when shown and given back only on OK.
// Made and freed by ShowDragDropToolDialog for one modal showing.
#pragma once

#include <QDialog>

#include <cstdint>

class QButtonGroup;
class QCheckBox;

class TDragDropToolForm : public QDialog {
public:
    explicit TDragDropToolForm(QWidget *parent);

    // Takes the program's tool settings into the dialog.
    void FormShow();
    // The type of the selected tool, -1 without a selection.
    int ToolFromSelection() const;
    // The dialog's copy back to the program's tool settings.
    void ApplyToSettings();

    QButtonGroup *ToolSelectRadioGroup = nullptr;
    QCheckBox *ShowDragDropToolDialogCheckBox = nullptr;

    // The job types the radio items stand for, in their order.
    static constexpr int kToolTypes[8] = {1, 2, 11, 3, 4, 5, 12, 13};

private:
    int32_t tool_ = 1;
    uint32_t toolFlags_ = 0;
};
