/*
 * Holds the drawing tools that the picture files share: creating a transparent image, starting a
 * painter on it, and painting shapes scaled from the box, radius or size given. The shapes set the
 * pen and brush they need and do not restore them, so a caller must set its own before drawing on.
 * Larger shapes are put together from smaller ones, while DisabledGlyph and Strip work on finished
 * images.
 */
#include "picture_style.h"

#include <QtMath>

namespace vireth::pictures {

QImage BlankPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so without the fill leftover memory would show around
    // the shapes.
    image.fill(Qt::transparent);
    return image;
}

void StartPainter(QPainter &painter, QImage &image)
{
    // The painter keeps pointing at the image, which must stay alive until painting ends.
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

void DrawPage(QPainter &painter, const QRectF &rect, int lines)
{
    // Taken from the width and used in both directions, so the fold runs at 45 degrees.
    const qreal fold = rect.width() * 0.32;
    QPainterPath sheet;
    sheet.moveTo(rect.topLeft());
    sheet.lineTo(rect.right() - fold, rect.top());
    sheet.lineTo(rect.right(), rect.top() + fold);
    sheet.lineTo(rect.bottomRight());
    sheet.lineTo(rect.bottomLeft());
    sheet.closeSubpath();
    painter.setPen(QPen(kSlate, 1));
    painter.setBrush(kPaper);
    painter.drawPath(sheet);

    QPainterPath corner;
    corner.moveTo(rect.right() - fold, rect.top());
    corner.lineTo(rect.right() - fold, rect.top() + fold);
    corner.lineTo(rect.right(), rect.top() + fold);
    corner.closeSubpath();
    painter.setBrush(kMist);
    painter.drawPath(corner);

    painter.setPen(QPen(kSky, 1));
    // The lines share the height below the fold. For a page 30 wide and 39 high with 4 lines, the
    // fold is 9.6 and the step (39 - 9.6) / 5 = 5.88.
    const qreal step = (rect.height() - fold) / (lines + 1);
    for (int i = 1; i <= lines; ++i) {
        // Rounding and adding 0.5 centres the 1-pixel pen on a pixel row; elsewhere antialiasing
        // would smear it over two. With the top at 8.5, the first line's 21.04 becomes 21.5.
        const qreal y = qRound(rect.top() + fold + step * (i - 0.5)) + 0.5;
        // Even lines stop 30% short, which gives the text a ragged right edge.
        const qreal right = rect.right() - (i % 2 == 0 ? rect.width() * 0.3 : 3);
        painter.drawLine(QPointF(rect.left() + 3, y), QPointF(right, y));
    }
}

void DrawDrum(QPainter &painter, const QRectF &rect, const QColor &body)
{
    const qreal lid = rect.height() * 0.28;
    QPainterPath drum;
    drum.moveTo(rect.left(), rect.top() + lid / 2);
    drum.lineTo(rect.left(), rect.bottom() - lid / 2);
    // arcTo() counts angles counterclockwise from three o'clock. This arc runs from the left round
    // the front of the bottom; the one after it, with its negative sweep, comes back along the
    // lid's lower rim. The path thus encloses only the wall, and the lid is painted afterwards.
    drum.arcTo(QRectF(rect.left(), rect.bottom() - lid, rect.width(), lid), 180, 180);
    drum.lineTo(rect.right(), rect.top() + lid / 2);
    drum.arcTo(QRectF(rect.left(), rect.top(), rect.width(), lid), 0, -180);
    painter.setPen(QPen(body.darker(150), 1));
    QLinearGradient shade(rect.topLeft(), rect.topRight());
    shade.setColorAt(0, body.lighter(125));
    shade.setColorAt(0.45, body);
    shade.setColorAt(1, body.darker(125));
    painter.setBrush(shade);
    painter.drawPath(drum);

    painter.setBrush(body.lighter(150));
    painter.drawEllipse(QRectF(rect.left(), rect.top(), rect.width(), lid));
    painter.setPen(QPen(body.lighter(140), 1));
    painter.setBrush(Qt::NoBrush);
    const qreal band = rect.top() + lid / 2 + (rect.height() - lid) / 2.6;
    // drawArc() takes sixteenths of a degree. Starting at 180 and sweeping 180 draws the lower
    // half, parallel to the drum's front edges.
    painter.drawArc(QRectF(rect.left() + 1, band - lid / 2, rect.width() - 2, lid), 180 * 16,
                    180 * 16);
}

void DrawArrow(QPainter &painter, QPointF from, QPointF to, qreal width, const QColor &color)
{
    // The two points must differ, since a line without length has no direction.
    const QLineF line(from, to);
    // The head is 2.2 widths long and, with 0.75 of that on either side, 3.3 widths across. A
    // width of 3.2 gives 7.04 by 10.56, so the arrow should be longer than that head.
    const qreal head = width * 2.2;
    const QLineF unit = line.unitVector();
    const QPointF along(unit.dx(), unit.dy());
    // The direction turned by a quarter, so the corners below work for an arrow at any angle.
    const QPointF across(-along.y(), along.x());
    const QPointF base = to - along * head;
    QPolygonF arrow;
    arrow << from + across * (width / 2) << base + across * (width / 2)
          << base + across * (head * 0.75) << to << base - across * (head * 0.75)
          << base - across * (width / 2) << from - across * (width / 2);
    painter.setPen(QPen(color.darker(135), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(color);
    painter.drawPolygon(arrow);
}

void DrawBadge(QPainter &painter, QPointF centre, qreal radius, const QColor &color)
{
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(color);
    painter.drawEllipse(centre, radius, radius);
}

void DrawGear(QPainter &painter, QPointF centre, qreal radius, int teeth, const QColor &color)
{
    QPainterPath gear;
    const qreal inner = radius * 0.78;
    for (int i = 0; i < teeth * 4; ++i) {
        // Each tooth takes four points, two on the outer radius and two on the inner. The half
        // step centres the first tooth on angle 0: with 8 teeth the points are 11.25 degrees apart
        // and the first two lie at -5.625 and 5.625.
        const qreal angle = (i - 0.5) * M_PI * 2 / (teeth * 4);
        const qreal r = (i % 4 < 2) ? radius : inner;
        const QPointF point = centre + QPointF(qCos(angle) * r, qSin(angle) * r);
        if (i == 0)
            gear.moveTo(point);
        else
            gear.lineTo(point);
    }
    gear.closeSubpath();
    // QPainterPath fills by the odd-even rule, so an ellipse inside the outline becomes a hole.
    gear.addEllipse(centre, radius * 0.32, radius * 0.32);
    painter.setPen(QPen(color.darker(140), 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(color);
    painter.drawPath(gear);
}

void DrawTick(QPainter &painter, const QRectF &box, qreal width, const QColor &color)
{
    QPainterPath tick;
    tick.moveTo(box.left(), box.top() + box.height() * 0.55);
    tick.lineTo(box.left() + box.width() * 0.38, box.bottom());
    tick.lineTo(box.right(), box.top());
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

void DrawCross(QPainter &painter, const QRectF &box, qreal width, const QColor &color)
{
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
}

void DrawPlay(QPainter &painter, const QRectF &box, const QColor &color)
{
    QPolygonF triangle;
    triangle << box.topLeft() << QPointF(box.right(), box.center().y()) << box.bottomLeft();
    painter.setPen(QPen(color.darker(130), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(color);
    painter.drawPolygon(triangle);
}

void DrawProductMark(QPainter &painter, const QRectF &box, const QColor &drum,
                     const QColor &arrow)
{
    // All measures derive from the width, so the box is expected to be square.
    const qreal s = box.width();
    DrawDrum(painter, QRectF(box.left() + s * 0.3, box.top() + s * 0.24, s * 0.4, s * 0.52), drum);
    const QRectF ring = box.adjusted(s * 0.08, s * 0.08, -s * 0.08, -s * 0.08);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(arrow, s * 0.07, Qt::SolidLine, Qt::FlatCap));
    // The arcs run from 110 to 240 and from 290 to 420, which is 60, leaving two gaps of 50
    // degrees for the arrowheads.
    painter.drawArc(ring, 110 * 16, 130 * 16);
    painter.drawArc(ring, 290 * 16, 130 * 16);
    const auto headAt = [&](qreal degrees, qreal direction) {
        const qreal a = qDegreesToRadians(degrees);
        // Angles grow counterclockwise while y grows downwards, hence the minus before the sine.
        const QPointF tip = ring.center()
            + QPointF(qCos(a) * ring.width() / 2, -qSin(a) * ring.height() / 2);
        // With direction 1 this points the way the arcs run, so the head reaches on into the gap;
        // -1 would turn it back.
        const QPointF tangent(-qSin(a) * direction, -qCos(a) * direction);
        const QPointF normal(qCos(a), -qSin(a));
        QPolygonF head;
        head << tip + tangent * s * 0.12 << tip + normal * s * 0.09 << tip - normal * s * 0.09;
        painter.setPen(Qt::NoPen);
        painter.setBrush(arrow);
        painter.drawPolygon(head);
    };
    // 240 and 60 are the ends of the arcs and must change with them.
    headAt(240, 1);
    headAt(60, 1);
}

// A door frame with its leaf swung open and an arrow leaving through it.
void DrawExitDoor(QPainter &p, qreal s)
{
    p.setPen(QPen(kSlate.darker(120), 1));
    p.setBrush(kMist);
    p.drawRect(QRectF(s * 0.16, s * 0.06, s * 0.5, s * 0.88));
    QPolygonF leaf;
    // The leaf shares the frame's left edge as its hinge, while its free edge hangs lower, from
    // 0.16 to 0.98, which makes it look swung open.
    leaf << QPointF(s * 0.16, s * 0.06) << QPointF(s * 0.44, s * 0.16)
         << QPointF(s * 0.44, s * 0.98) << QPointF(s * 0.16, s * 0.94);
    p.setBrush(kBlue);
    p.drawPolygon(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(s * 0.38, s * 0.56), s * 0.035, s * 0.035);
    // The minimum of 2 keeps the shaft visible in small pictures; at 16 the share is 2.24 and
    // applies.
    DrawArrow(p, QPointF(s * 0.4, s * 0.5), QPointF(s * 0.97, s * 0.5), qMax(2.0, s * 0.14), kRed);
}

QImage DisabledGlyph(const QImage &glyph)
{
    QImage mask = BlankPicture(glyph.width(), glyph.height());
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            const int alpha = qAlpha(glyph.pixel(x, y));
            const int grey = qGray(glyph.pixel(x, y));
            // Dark parts show as shadow, light ones vanish into the face.
            const int shadow = alpha * (255 - grey) / 255;
            // Doubling strengthens the shadow: an opaque grey of 200 gives 55 and then 110, a grey
            // of 100 gives 155 and is capped at 255, white gives 0. setPixel() stores the value as
            // it is, so it must already be premultiplied as the image's format demands.
            mask.setPixel(x, y, qPremultiply(qRgba(128, 128, 128, qMin(255, shadow * 2))));
        }
    QImage result = BlankPicture(glyph.width(), glyph.height());
    QPainter painter(&result);
    QImage highlight = mask;
    QPainter tint(&highlight);
    // SourceIn keeps the alpha already there and takes only the colour, which makes a white copy
    // of the mask. Painting detaches the shared image, so `mask` stays grey.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(highlight.rect(), Qt::white);
    tint.end();
    // The white copy goes first, one pixel right and down, so that it shows only along the edges
    // of the grey shape and makes it look engraved.
    painter.drawImage(1, 1, highlight);
    painter.drawImage(0, 0, mask);
    return result;
}

QImage Strip(const QList<QImage> &pictures)
{
    int width = 0;
    for (const QImage &picture : pictures)
        width += picture.width();
    // value(0) gives a null image for an empty list, where at(0) would be out of range. The first
    // picture sets the height, and a taller one after it is cut off at the bottom.
    QImage strip = BlankPicture(width, pictures.value(0).height());
    QPainter painter(&strip);
    int x = 0;
    for (const QImage &picture : pictures) {
        painter.drawImage(x, 0, picture);
        x += picture.width();
    }
    return strip;
}

} // namespace vireth::pictures
