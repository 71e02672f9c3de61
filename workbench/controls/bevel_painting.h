#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace vireth::workbench {

// The platform's system colours, taken from the application palette.
QColor BtnHighlightColor();
QColor BtnShadowColor();
QColor GrayTextColor();

// Draws `width` one-pixel frames inside `rect`, `topLeft` along the top and
// left edges and `bottomRight` along the others, and steps `rect` in by
// `width`.
void Frame3D(QPainter &painter, QRect &rect, const QColor &topLeft, const QColor &bottomRight,
             int width);

// An etched line: a shadow line with a highlight line one pixel below it
// (horizontal) or right of it (vertical), from `from` to `to` inclusive.
void DrawEtchedLine(QPainter &painter, QPoint from, QPoint to);

} // namespace vireth::workbench
