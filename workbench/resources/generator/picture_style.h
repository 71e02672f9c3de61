#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

// The drawing kit of the program's pictures: one palette and the shapes the
// pictures share, so that tool bar images, glyphs and logos read as one set.
namespace vireth::pictures {

inline const QColor kNavy(0x1f, 0x3a, 0x68);
inline const QColor kBlue(0x2f, 0x6f, 0xb5);
inline const QColor kSky(0x8c, 0xbc, 0xe8);
inline const QColor kGreen(0x2e, 0x9e, 0x6b);
inline const QColor kOrange(0xe8, 0x91, 0x2d);
inline const QColor kRed(0xd6, 0x45, 0x41);
inline const QColor kSlate(0x5a, 0x67, 0x78);
inline const QColor kMist(0xdd, 0xe4, 0xec);
inline const QColor kPaper(0xfb, 0xfc, 0xfe);

// A transparent picture with an anti-aliasing painter on it.
QImage BlankPicture(int width, int height);
void StartPainter(QPainter &painter, QImage &image);

// A sheet of paper with a folded top-right corner and `lines` text lines.
void DrawPage(QPainter &painter, const QRectF &rect, int lines);
// A database drum: an upright cylinder in `body` colour.
void DrawDrum(QPainter &painter, const QRectF &rect, const QColor &body);
// A filled arrow from `from` to `to` with a shaft of `width`.
void DrawArrow(QPainter &painter, QPointF from, QPointF to, qreal width, const QColor &color);
// A filled circle badge with a white outline.
void DrawBadge(QPainter &painter, QPointF centre, qreal radius, const QColor &color);
// A gear wheel of `teeth` teeth around `centre`.
void DrawGear(QPainter &painter, QPointF centre, qreal radius, int teeth, const QColor &color);
// A tick mark, a cross and a right-pointing triangle in the given box.
void DrawTick(QPainter &painter, const QRectF &box, qreal width, const QColor &color);
void DrawCross(QPainter &painter, const QRectF &box, qreal width, const QColor &color);
void DrawPlay(QPainter &painter, const QRectF &box, const QColor &color);
// The product's mark: a drum with a circular update arrow around it.
void DrawProductMark(QPainter &painter, const QRectF &box, const QColor &drum,
                     const QColor &arrow);

// A door with its leaf swung open and an arrow leaving through it, in a
// square of side `s`.
void DrawExitDoor(QPainter &painter, qreal s);

// The disabled look of a glyph: embossed grey, as the platform draws it.
QImage DisabledGlyph(const QImage &glyph);
// Pictures side by side in one strip.
QImage Strip(const QList<QImage> &pictures);

} // namespace vireth::pictures
