#include "util/ui/RotatedLabel.h"

#include <QPainter>

RotatedLabel::RotatedLabel(const QString &text, QWidget *parent) : QWidget(parent), text_(text)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QSize RotatedLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    // Turned: the text's height is the width; one pixel for the raised copy.
    return QSize(fm.height() + 1, fm.horizontalAdvance(text_) + 1);
}

void RotatedLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.translate(0, height());
    p.rotate(-90);
    const QRect area(0, 0, height() - 1, width() - 1);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    p.setPen(palette().color(QPalette::Light));
    p.drawText(area.translated(-1, -1), flags, text_);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(area, flags, text_);
}
