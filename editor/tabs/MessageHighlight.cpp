/*
 * Styles one QScintilla indicator on a view as a translucent blue box, alpha 90 of 255, drawn
 * beneath the text.
 */
#include "editor/tabs/MessageHighlight.h"

#include "editor/document/DocumentText.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>

void DefineMessageHighlight(QsciScintilla &view)
{
    view.indicatorDefine(QsciScintilla::StraightBoxIndicator, kMessageHighlightIndicator);
    view.setIndicatorForegroundColor(QColor(0, 120, 215, 90), kMessageHighlightIndicator);
    view.setIndicatorDrawUnder(true, kMessageHighlightIndicator);
}
