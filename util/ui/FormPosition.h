// A form's place kept as a number-list text (StrStoreExW::setNumberList):
// left, top, width, height and maximized (1 or 0), the form's bounds as
// FormHelpers.h describes them. The options dialogs and the tip window keep
// their places this way in the settings.
#pragma once

class QWidget;
class StrStoreExW;

// With at least four numbers: bounds positive width and height, kept on the
// desktop; a fifth number with bit 1 maximizes the form with those bounds as
// its normal place. 1 when applied; 0 for no form, a text that is no number
// list or fewer than four numbers (the form is left as it is).
int RestoreFormPosition(const StrStoreExW &position, QWidget *form);
// Writes the normal form's bounds (option bit 1: keeps the stored left and
// top), or a maximized form's normal bounds with maximized 1; a minimized form
// keeps the stored bounds. Missing numbers start as -1. False for no form.
bool SaveFormPosition(StrStoreExW &position, QWidget *form, unsigned options);
