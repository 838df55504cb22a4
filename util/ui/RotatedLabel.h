// RotatedLabel: a caption turned by 90 degrees (read from bottom to top) in a
// raised style, a light copy of the text behind the dark one. The tip
// window's "TIPS" side label.
#pragma once

#include <QWidget>

class RotatedLabel : public QWidget {
public:
    explicit RotatedLabel(const QString &text, QWidget *parent = nullptr);

    QString text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString text_;
};
