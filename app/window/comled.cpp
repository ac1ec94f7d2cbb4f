/*
 * Paints a round lamp from one flag, which SetLit changes and paintEvent reads.
 */
#include "app/window/comled.h"

#include <QPainter>
#include <QRadialGradient>

namespace quorvel {

ComLed::ComLed(QWidget* parent) : QWidget(parent) { setFixedSize(sizeHint()); }

void ComLed::SetLit(bool lit) {
    if (lit == lit_) return;
    lit_ = lit;
    update();
}

void ComLed::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 18 by 18 widget leaves a disc of 14 by 14, with room for its outline.
    const QRectF disc = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QColor core = lit_ ? QColor(80, 255, 80) : QColor(20, 70, 20);
    const QColor rim = lit_ ? QColor(0, 150, 0) : QColor(10, 40, 10);
    // The bright spot sits up and left of the middle, 2.8 pixels each way on that disc.
    QRadialGradient shade(disc.center() - QPointF(disc.width() / 5, disc.height() / 5), disc.width() / 1.6);
    shade.setColorAt(0, core.lighter(lit_ ? 130 : 160));
    shade.setColorAt(1, rim);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(shade);
    painter.drawEllipse(disc);
}

}  // namespace quorvel
