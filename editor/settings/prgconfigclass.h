// prgconfigclass: the editor options: option and print flags, margins and
// widths, the save format and the reaction to documents changed on disk,
// the editor font and colours (Windows colour values, 0x00BBGGRR). Plain
// data owned by the program object; the options dialog works on a copy
// (Assign).
#pragma once

#include "util/StrStoreW.h"

#include <QFont>

#include <cstdint>

class prgconfigclass {
public:
    prgconfigclass();
    ~prgconfigclass();
    prgconfigclass(const prgconfigclass &) = delete;
    prgconfigclass &operator=(const prgconfigclass &) = delete;

    void Assign(const prgconfigclass &other);

    // The default editor font: the first of the editor's fonts the system
    // has (Consolas 11), else the system's fixed font at 10 points.
    static QFont defaultEditorFont();

    uint32_t optionFlags = 0x3FF003FD;
    uint32_t printFlags = 0xFFFF;
    int32_t rightMargin = 80;
    int32_t saveFileFormat = 1;
    int32_t docChangeAction = 1;
    int32_t focusLineTime = 500;
    StrStoreW defaultFileExtension{u"html"};
    int32_t tabWidth = 4;
    int32_t indentWidth = 1;
    QFont editorFont;
    uint32_t backgroundColor = 0xFFFFFF;
    uint32_t fontColor = 0x800000;
    uint32_t lineNumberColor = 0x000000;
    uint32_t selectedLineBgColor = 0xCEFFFC;
    uint32_t focusLineBgColor = 0x008000;
    StrStoreW noExtensionFileTypeId;
    StrStoreW spareText;
};

// The style set of a font as a number: bit 0 bold, 1 italic, 2 underline,
// 3 strike-out; and back.
int fontStyleNumber(const QFont &font);
void applyFontStyleNumber(QFont &font, int style);
