/*
 * Supplies the editor options' default font, copies one set of options onto another field by
 * field, and packs a font's style into a small number and back. The class deletes its copy
 * operations, so Assign is how one object takes over another's values, and a field added to the
 * class must be added there too.
 */
#include "editor/settings/prgconfigclass.h"

#include <QFontDatabase>
#include <QGuiApplication>

prgconfigclass::prgconfigclass() : editorFont(defaultEditorFont()) {}

prgconfigclass::~prgconfigclass() = default;

void prgconfigclass::Assign(const prgconfigclass &other)
{
    optionFlags = other.optionFlags;
    printFlags = other.printFlags;
    rightMargin = other.rightMargin;
    saveFileFormat = other.saveFileFormat;
    docChangeAction = other.docChangeAction;
    focusLineTime = other.focusLineTime;
    defaultFileExtension = other.defaultFileExtension;
    tabWidth = other.tabWidth;
    indentWidth = other.indentWidth;
    editorFont = other.editorFont;
    backgroundColor = other.backgroundColor;
    fontColor = other.fontColor;
    lineNumberColor = other.lineNumberColor;
    selectedLineBgColor = other.selectedLineBgColor;
    focusLineBgColor = other.focusLineBgColor;
    noExtensionFileTypeId = other.noExtensionFileTypeId;
    spareText = other.spareText;
}

QFont prgconfigclass::defaultEditorFont()
{
    // The font database needs a running application.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Asks for the family first because QFont accepts a name the system lacks and quietly
        // substitutes another font.
        if (QFontDatabase::families().contains(QStringLiteral("Consolas")))
            return QFont(QStringLiteral("Consolas"), 11);
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPointSize(10);
        return fixed;
    }
    return QFont(QStringLiteral("Monospace"), 10);
}

int fontStyleNumber(const QFont &font)
{
    // Bold and underlined gives 1 | 4 = 5.
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
}

void applyFontStyleNumber(QFont &font, int style)
{
    // Clear bits switch their style off, so 5 also removes italic and strike-out the font had
    // before.
    font.setBold(style & 1);
    font.setItalic(style & 2);
    font.setUnderline(style & 4);
    font.setStrikeOut(style & 8);
}
