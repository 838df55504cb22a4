// The OK and Cancel buttons of a small modal dialog: a button box whose OK
// (named "OKBtn", the default button) accepts the dialog and whose Cancel
// ("CancelBtn") rejects it. The box belongs to the dialog; the caller places
// it in a layout.
#pragma once

#include <QDialogButtonBox>

class QDialog;
class QPushButton;

QDialogButtonBox *OkCancelButtons(QDialog &dialog, QPushButton *&ok, QPushButton *&cancel);
