/*
 * Splits the settings' text at its bars into pairs of caption and patterns and builds one Qt
 * filter from each pair.
 */
#include "editor/files/FileDialogFilters.h"

#include "util/StrStoreW.h"

#include <QString>
#include <QStringList>

std::u16string QtFileFilter(const StrStoreW &filterText)
{
    const QStringList parts = QString::fromUtf16(filterText.getString()).split(QLatin1Char('|'));
    QStringList filters;
    // A last part without a partner is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        const qsizetype open = name.lastIndexOf(QLatin1Char('('));
        // The caption's own bracketed patterns are cut, or they would appear twice.
        if (open > 0)
            name = name.left(open).trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(name, patterns);
    }
    if (filters.isEmpty())
        filters << QStringLiteral("All Files (*)");
    return filters.join(QStringLiteral(";;")).toStdU16String();
}
