/*
 * Draws a thin control that parts its neighbours with empty space, an etched line, a bevel shape,
 * or line and shape together. The setters store their value and request a repaint; the alignment
 * also decides which dimension a layout may stretch. The divider depends on the alignment twice:
 * when its style is set and again when it is painted.
 */
#include "tr_separator.h"

#include "bevel_painting.h"
#include "codepage.h"

#include <QPainter>

namespace vireth::workbench {

TrSeparator::TrSeparator(QWidget *parent) : QWidget(parent)
{
    // This size lasts beyond the first display, because sizeHint() reports the current size.
    resize(8, 50);
    updateSizePolicy();
}

bool TrSeparator::hasSide() const
{
    return FAlign != alNone && FAlign != alClient;
}

void TrSeparator::setAlign(TAlign align)
{
    FAlign = align;
    updateSizePolicy();
    update();
}

void TrSeparator::setSeparatorStyle(TrSeparatorStyle style)
{
    // The check precedes the assignment, so a refused style leaves the old one in place.
    if (style == rspDivider && !hasSide())
        throw ESeparatorError(codepage::toSystem(
            u"Для установки rspDivider свойство Align не может быть alNone или alClient."));
    FSeparatorStyle = style;
    update();
}

void TrSeparator::setUseShape(bool on)
{
    FUseShape = on;
    update();
}

void TrSeparator::setBevelShape(TBevelShape shape)
{
    FShape = shape;
    update();
}

void TrSeparator::setBevelStyle(TBevelStyle style)
{
    FStyle = style;
    update();
}

// A separator keeps its width beside a left or right side and its height
// along a top or bottom one, and stretches the other way.
void TrSeparator::updateSizePolicy()
{
    if (FAlign == alLeft || FAlign == alRight)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    else if (FAlign == alTop || FAlign == alBottom)
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    updateGeometry();
}

QSize TrSeparator::sizeHint() const
{
    // A Fixed policy takes the hint as the one allowed size, so the width or height last given by
    // resize() is kept.
    return size();
}

namespace {

void paintShape(QPainter &painter, QRect rect, TBevelShape shape, TBevelStyle style)
{
    QColor topLeft = BtnShadowColor();
    QColor bottomRight = BtnHighlightColor();
    if (style == bsRaised)
        std::swap(topLeft, bottomRight);
    switch (shape) {
    case bsBox:
        Frame3D(painter, rect, topLeft, bottomRight, 1);
        break;
    case bsFrame:
        Frame3D(painter, rect, topLeft, bottomRight, 1);
        Frame3D(painter, rect, bottomRight, topLeft, 1);
        break;
    case bsTopLine:
        painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
        painter.fillRect(rect.left(), rect.top() + 1, rect.width(), 1, bottomRight);
        break;
    case bsBottomLine:
        // QRect::bottom() is the last row inside the rectangle: at height 50 from top 0 it is 49,
        // so the two lines fill rows 48 and 49.
        painter.fillRect(rect.left(), rect.bottom() - 1, rect.width(), 1, topLeft);
        painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
        break;
    case bsLeftLine:
        painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
        painter.fillRect(rect.left() + 1, rect.top(), 1, rect.height(), bottomRight);
        break;
    case bsRightLine:
        painter.fillRect(rect.right() - 1, rect.top(), 1, rect.height(), topLeft);
        painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
        break;
    case bsSpacer:
        break;
    }
}

} // namespace

void TrSeparator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // setAlign() may take the side away after the style was accepted, so it is tested again. At 8
    // x 50 aligned left, the line runs from (3, 1) to (3, 48).
    if (FSeparatorStyle == rspDivider && hasSide()) {
        if (FAlign == alTop || FAlign == alBottom)
            DrawEtchedLine(painter, QPoint(1, height() / 2 - 1), QPoint(width() - 2, height() / 2 - 1));
        else
            DrawEtchedLine(painter, QPoint(width() / 2 - 1, 1), QPoint(width() / 2 - 1, height() - 2));
    }
    if (FUseShape)
        paintShape(painter, rect(), FShape, FStyle);
}

} // namespace vireth::workbench
