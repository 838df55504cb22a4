/*
 * Builds the dialog's widgets in code and moves the tool choice between the program's settings and
 * the radio buttons. The constructor ends by calling FormShow, which loads the stored tool and
 * flags; OK runs ApplyToSettings before the dialog closes, and Cancel writes nothing. A button's
 * id in the group is its index in kToolTypes, and both loading and saving rest on that match.
 */
#include "editor/dragdrop/TDragDropToolForm.h"

#include "editor/engine/EngineExports.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/toolsclass.h"
#include "platform/qt/QtWindowHandle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TDragDropToolForm::TDragDropToolForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DragDropToolForm"));
    setWindowTitle(QStringLiteral("Drag and Drop Default Tool Select"));
    auto *layout = new QVBoxLayout(this);
    auto *tools = new QGroupBox(QStringLiteral("Default Tool for Drag and Drop"), this);
    auto *toolsLayout = new QVBoxLayout(tools);
    ToolSelectRadioGroup = new QButtonGroup(this);
    ToolSelectRadioGroup->setExclusive(true);
    const char *captions[] = {"Quick &Lowercase", "Quick &Uppercase", "Quick &Quote", "Quick &Strip HTML Tags",
                              "&Template", "&Convert File Format", "HTML Ti&dy (with dialog)", "HTML Tidy (&no dialog)"};
    // Ids run from 0 in caption order, so a caption added or moved here needs the same change in
    // kToolTypes.
    int id = 0;
    for (const char *caption : captions) {
        auto *button = new QRadioButton(QString::fromLatin1(caption), tools);
        ToolSelectRadioGroup->addButton(button, id++);
        toolsLayout->addWidget(button);
    }
    layout->addWidget(tools);
    auto *other = new QGroupBox(QStringLiteral("Other"), this);
    auto *otherLayout = new QVBoxLayout(other);
    ShowDragDropToolDialogCheckBox =
        new QCheckBox(QStringLiteral("S&how this when files are dropped for tool processing"), other);
    otherLayout->addWidget(ShowDragDropToolDialogCheckBox);
    layout->addWidget(other);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        ApplyToSettings();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
        prgclass *program = Program();
        if (program && program->state->engineBound())
            Engine().ZELDisplayHelpW(windowHandleOf(this), ZELHELPTOPIC, u"draganddrop_defaulttool_dialog.htm", 0);
    });
    // Only bit 0 follows the check box; the other flag bits pass through unchanged, so 6 becomes 7
    // when it is ticked.
    connect(ShowDragDropToolDialogCheckBox, &QCheckBox::toggled, this,
            [this](bool on) { toolFlags_ = on ? (toolFlags_ | 1u) : (toolFlags_ & ~1u); });
    FormShow();
}

void TDragDropToolForm::FormShow()
{
    if (prgclass *program = Program()) {
        tool_ = program->tools->defaultDragAndDropTool;
        toolFlags_ = program->tools->toolFlags;
    }
    ShowDragDropToolDialogCheckBox->setChecked(toolFlags_ & 1);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // old selection is cleared.
    ToolSelectRadioGroup->setExclusive(false);
    for (QAbstractButton *button : ToolSelectRadioGroup->buttons())
        button->setChecked(false);
    ToolSelectRadioGroup->setExclusive(true);
    for (int i = 0; i < 8; ++i)
        // Type 6 is validation, no tool: it selects nothing.
        if (kToolTypes[i] == tool_)
            ToolSelectRadioGroup->button(i)->setChecked(true);
}

// The checked id indexes kToolTypes: id 2, Quick Quote, gives type 11. With no button checked,
// checkedId is -1 and so is the result.
int TDragDropToolForm::ToolFromSelection() const
{
    const int id = ToolSelectRadioGroup->checkedId();
    return id >= 0 && id < 8 ? kToolTypes[id] : -1;
}

// Does nothing when there is no program object; otherwise it replaces the whole flag word with the
// dialog's copy.
void TDragDropToolForm::ApplyToSettings()
{
    if (prgclass *program = Program()) {
        program->tools->defaultDragAndDropTool = ToolFromSelection();
        program->tools->toolFlags = toolFlags_;
    }
}
