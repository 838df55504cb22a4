// A menu's items as the user reads them, "-" for a separator.
#pragma once

#include <QAction>
#include <QMenu>
#include <QStringList>

inline QStringList captionsOf(QMenu &menu)
{
    QStringList list;
    for (QAction *a : menu.actions())
        list << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return list;
}
