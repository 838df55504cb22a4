// The settings' file filters ("Web Files (*.htm;*.html)|*.htm;*.html|...")
// as the open and save dialogs take them ("Web Files (*.htm *.html);;...").
#pragma once

#include <string>

class StrStoreW;

std::u16string QtFileFilter(const StrStoreW &filterText);
