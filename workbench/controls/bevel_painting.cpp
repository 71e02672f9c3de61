/*
 * Paints bevelled frames and grooves with plain one-pixel fills. The colours are read from the
 * application palette at each call, so a changed palette takes effect at the next paint.
 */
#include "bevel_painting.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace vireth::workbench {

QColor BtnHighlightColor()
{
    return QApplication::palette().color(QPalette::Light);
}

QColor BtnShadowColor()
{
    return QApplication::palette().color(QPalette::Dark);
}

QColor GrayTextColor()
{
    return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
}

void Frame3D(QPainter &painter, QRect &rect, const QColor &topLeft, const QColor &bottomRight,
             int width)
{
    for (int i = 0; i < width; ++i) {
        // Bottom and right are painted last and so own the corners they share. With width 2, a 10
        // by 10 rect at (0, 0) ends as 6 by 6 at (2, 2).
        painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
        painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
        painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
        painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

void DrawEtchedLine(QPainter &painter, QPoint from, QPoint to)
{
    // Equal y values mean a horizontal line; anything else is stepped sideways.
    const QPoint step = from.y() == to.y() ? QPoint(0, 1) : QPoint(1, 0);
    const QRect line = QRect(from, to).normalized();
    painter.fillRect(line, BtnShadowColor());
    painter.fillRect(line.translated(step), BtnHighlightColor());
}

} // namespace vireth::workbench
