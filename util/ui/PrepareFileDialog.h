// Sets up an open or save dialog from the current value of a path field: the
// file name part as the selected file, the folder before it as the folder
// shown. Dialogs of another class than QFileDialog itself are left alone.
#pragma once

class QWidget;

void PrepareFileDialog(QWidget *dialog, const char16_t *path);
