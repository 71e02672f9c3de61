// The 16 x 16 button glyphs, the login dialog's picture and the program icon.
#include "picture_catalogue.h"
#include "picture_style.h"

namespace vireth::pictures {

namespace {

// A glyph drawn by `paint` on a 16 x 16 transparent picture.
template <typename Paint>
QImage glyph(Paint paint)
{
    QImage image = BlankPicture(16, 16);
    // Declared after the image and so destroyed before it; a painter must not outlive what it
    // paints on.
    QPainter p;
    StartPainter(p, image);
    paint(p);
    return image;
}

QImage drawTick()
{
    // The 2.6 pen reaches 1.3 beyond the box on each side, so the box stays at least that far from
    // the picture's edge: on the left 2.5 - 1.3 leaves 1.2.
    return glyph([](QPainter &p) { DrawTick(p, QRectF(2.5, 3.5, 11, 9), 2.6, kGreen); });
}

QImage drawCancel()
{
    return glyph([](QPainter &p) { DrawCross(p, QRectF(4, 4, 8, 8), 2.6, kRed); });
}

QImage drawHelp()
{
    return glyph([](QPainter &p) {
        // The badge's outline is 1.5 wide and adds 0.75 to the radius, so the disc spans 0.25 to
        // 15.75 and just fits.
        DrawBadge(p, QPointF(8, 8), 7, kBlue);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        // A size in pixels, unlike one in points, does not change with the screen's resolution.
        font.setPixelSize(11);
        p.setFont(font);
        p.setPen(Qt::white);
        // The extra half pixel of height lowers the text's centre from 8 to 8.25.
        p.drawText(QRectF(0, 0, 16, 16.5), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QImage drawExitDoor()
{
    return glyph([](QPainter &p) { DrawExitDoor(p, 16); });
}

QImage drawPencil()
{
    return glyph([](QPainter &p) {
        // With the origin in the middle and the axes turned 45 degrees clockwise, the pencil can
        // be drawn upright. Its point at (0, 7.5) lands near (2.7, 13.3), at the lower left.
        p.translate(8, 8);
        p.rotate(45);
        p.setPen(QPen(kOrange.darker(150), 1));
        p.setBrush(kOrange);
        p.drawRect(QRectF(-2.5, -7, 5, 9.5));
        p.setBrush(kRed);
        p.drawRect(QRectF(-2.5, -8.5, 5, 2));
        QPolygonF tip;
        // The tip starts at 2.5, where the body ends (-7 + 9.5).
        tip << QPointF(-2.5, 2.5) << QPointF(2.5, 2.5) << QPointF(0, 7.5);
        p.setBrush(QColor(0xf3, 0xd9, 0xa8));
        p.drawPolygon(tip);
        p.setPen(Qt::NoPen);
        p.setBrush(kSlate.darker(150));
        // The lead shares the tip's point. At 5.6 the tip is 0.95 wide on either side of the axis,
        // so a half width of 0.9 stays inside it.
        p.drawPolygon(QPolygonF() << QPointF(-0.9, 5.6) << QPointF(0.9, 5.6) << QPointF(0, 7.5));
    });
}

void drawBar(QPainter &p, const QLineF &line, const QColor &color)
{
    // The darker, wider line goes first; the second covers its middle and leaves an edge of (4.6 -
    // 2.6) / 2 = 1 pixel all round.
    p.setPen(QPen(color.darker(130), 4.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(line);
    p.setPen(QPen(color, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(line);
}

QImage drawInsert()
{
    return glyph([](QPainter &p) {
        drawBar(p, QLineF(3.5, 8, 12.5, 8), kGreen);
        // Drawn whole over the first bar, so its dark edges cross the horizontal bar on both sides
        // of the middle.
        drawBar(p, QLineF(8, 3.5, 8, 12.5), kGreen);
    });
}

QImage drawDelete()
{
    return glyph([](QPainter &p) { drawBar(p, QLineF(3.5, 8, 12.5, 8), kRed); });
}

QImage drawUp()
{
    // The head sits at the second point; drawDown passes the same two points the other way round.
    return glyph([](QPainter &p) { DrawArrow(p, QPointF(8, 14.5), QPointF(8, 1.5), 3.2, kBlue); });
}

QImage drawDown()
{
    return glyph([](QPainter &p) { DrawArrow(p, QPointF(8, 1.5), QPointF(8, 14.5), 3.2, kBlue); });
}

QImage drawClear()
{
    return glyph([](QPainter &p) {
        p.translate(8, 8.5);
        // A negative angle turns counterclockwise and lifts the right end. The two halves meet at
        // x = 0, each 6.5 long.
        p.rotate(-40);
        p.setPen(QPen(kSlate, 1));
        p.setBrush(QColor(0xf2, 0x9c, 0xa3));
        p.drawRoundedRect(QRectF(-6.5, -3.5, 6.5, 7), 1.5, 1.5);
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(0, -3.5, 6.5, 7), 1.5, 1.5);
    });
}

// The action button's two glyphs: normal and disabled.
QImage drawRun()
{
    // The disabled glyph is derived from the normal one, so their shapes cannot drift apart. The
    // strip is 32 x 16 with the normal glyph on the left.
    const QImage run =
        glyph([](QPainter &p) { DrawPlay(p, QRectF(3.5, 2.5, 10, 11), kGreen); });
    return Strip({run, DisabledGlyph(run)});
}

QImage drawConnect()
{
    // Larger than the other glyphs, so it cannot go through glyph(), which fixes the size at 16 x
    // 16.
    QImage image = BlankPicture(48, 48);
    QPainter p;
    StartPainter(p, image);
    DrawDrum(p, QRectF(4.5, 3.5, 28, 38), kBlue);
    DrawBadge(p, QPointF(35, 35), 11, kGreen);
    // The white parts are all centred on the badge at x = 35: the lines at 31.5 and 38.5, the
    // rounded block from 28.5 to 41.5 and the stem from 33.8 to 36.2.
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(31.5, 29), QPointF(31.5, 33));
    p.drawLine(QPointF(38.5, 29), QPointF(38.5, 33));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(28.5, 33, 13, 5), 1.5, 1.5);
    p.drawRect(QRectF(33.8, 37, 2.4, 5));
    return image;
}

QImage drawProgramIcon()
{
    QImage image = BlankPicture(32, 32);
    QPainter p;
    StartPainter(p, image);
    DrawProductMark(p, QRectF(0, 0, 32, 32), kBlue, kOrange);
    return image;
}

} // namespace

QList<PictureEntry> GlyphPictures()
{
    // The names are the keys that generate_pictures looks up and the names of its files. Several
    // names may share one drawing function, as the three ticks do. BBIGNORE is the one entry here
    // that yields a strip of two glyphs.
    return {
        {"BK_OK", drawTick},        {"BBOK", drawTick},          {"BTN_BBOK", drawTick},
        {"BK_CANCEL", drawCancel},  {"BK_HELP", drawHelp},       {"BK_CLOSE", drawExitDoor},
        {"EXIT_BTN", drawExitDoor}, {"RDBN_EDIT", drawPencil},   {"RDBN_INSERT", drawInsert},
        {"RDBN_DELETE", drawDelete}, {"UP_BTN", drawUp},         {"DOWN_BTN", drawDown},
        {"CLEAR_BTN", drawClear},   {"BBIGNORE", drawRun},       {"CONNECT", drawConnect},
        {"MAINICON", drawProgramIcon},
    };
}

} // namespace vireth::pictures
