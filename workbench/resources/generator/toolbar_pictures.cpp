// The 32 x 32 images of the main window's tool bars and the cool bar's
// background.
#include "picture_catalogue.h"
#include "picture_style.h"

namespace vireth::pictures {

namespace {

// The orange gear is painted last and lies over the blue one. They span about 1.5 to 23.5 and 16
// to 31 on both axes, so they overlap near the middle.
QImage drawTools()
{
    QImage image = BlankPicture(32, 32);
    QPainter p;
    StartPainter(p, image);
    DrawGear(p, QPointF(12.5, 12.5), 11, 8, kBlue);
    DrawGear(p, QPointF(23.5, 23.5), 7.5, 6, kOrange);
    return image;
}

QImage drawTransfer()
{
    QImage image = BlankPicture(32, 32);
    QPainter p;
    StartPainter(p, image);
    DrawDrum(p, QRectF(1.5, 2.5, 12, 17), kBlue);
    DrawDrum(p, QRectF(18.5, 2.5, 12, 17), kGreen);
    DrawArrow(p, QPointF(3, 26), QPointF(29.5, 26), 4, kOrange);
    return image;
}

QImage drawRunScript()
{
    QImage image = BlankPicture(32, 32);
    QPainter p;
    StartPainter(p, image);
    DrawPage(p, QRectF(3.5, 1.5, 20, 27), 5);
    DrawBadge(p, QPointF(23, 23), 8, kGreen);
    // The box is centred at 24.25, right of the badge's centre at 23. A right-pointing triangle
    // has its centroid a third of the way from its base, 20.5 + 7.5 / 3 = 23, so it looks centred.
    DrawPlay(p, QRectF(20.5, 18.5, 7.5, 9), Qt::white);
    return image;
}

// A page carrying a band with the script kind's name, and an arrow across
// its head for the conversion.
QImage drawConversion(const QString &kind, const QColor &band, const QColor &arrow)
{
    QImage image = BlankPicture(32, 32);
    QPainter p;
    StartPainter(p, image);
    DrawPage(p, QRectF(5.5, 1.5, 21, 29), 2);
    DrawArrow(p, QPointF(8, 10), QPointF(21, 10), 3, arrow);
    p.setPen(QPen(band.darker(130), 1));
    p.setBrush(band);
    // The band runs from 1.5 to 30.5 and the page only from 5.5 to 26.5, so it juts out 4 pixels
    // on each side.
    const QRectF label(1.5, 16.5, 29, 11);
    p.drawRoundedRect(label, 2, 2);
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setBold(true);
    font.setPixelSize(9);
    p.setFont(font);
    // Text takes the pen's colour, so the pen used for the band's outline has to be replaced
    // first.
    p.setPen(Qt::white);
    p.drawText(label.adjusted(0, 0, 0, -0.5), Qt::AlignCenter, kind);
    return image;
}

QImage drawToRsql()
{
    return drawConversion(QStringLiteral("rSQL"), kBlue, kGreen);
}

QImage drawToSql()
{
    return drawConversion(QStringLiteral("SQL"), kOrange, kBlue);
}

QImage drawScriptTypes()
{
    QImage image = BlankPicture(32, 32);
    QPainter p;
    StartPainter(p, image);
    DrawPage(p, QRectF(7.5, 1.5, 19, 24), 4);
    // The second sheet covers the first, which stays visible only along its top and right edges.
    DrawPage(p, QRectF(3.5, 5.5, 19, 24), 4);
    DrawGear(p, QPointF(23.5, 23.5), 7.5, 7, kSlate);
    return image;
}

QImage drawExit()
{
    QImage image = BlankPicture(32, 32);
    QPainter p;
    StartPainter(p, image);
    DrawExitDoor(p, 32);
    return image;
}

// Tiles sideways: a soft vertical gradient with a highlight line at the top
// and a shadow line at the bottom.
QImage drawCoolBar()
{
    // This format has no transparency and the new image is uninitialised, so the gradient fill
    // below must cover every pixel.
    QImage image(512, 50, QImage::Format_RGB32);
    QPainter p(&image);
    // The gradient changes only with y, so all columns are alike and neighbouring tiles show no
    // seam.
    QLinearGradient shade(0, 0, 0, 50);
    shade.setColorAt(0, QColor(0xf6, 0xf8, 0xfb));
    shade.setColorAt(0.55, QColor(0xe6, 0xec, 0xf3));
    shade.setColorAt(1, QColor(0xd3, 0xdc, 0xe7));
    p.fillRect(image.rect(), shade);
    p.fillRect(0, 0, 512, 1, Qt::white);
    p.fillRect(0, 49, 512, 1, QColor(0xb4, 0xc1, 0xd1));
    return image;
}

} // namespace

QList<PictureEntry> ToolbarPictures()
{
    // The entries refer to the drawing functions without calling them, so building the list paints
    // nothing.
    return {
        {"TOOLBAR0", drawTools},      {"TOOLBAR1", drawTransfer}, {"TOOLBAR2", drawRunScript},
        {"TOOLBAR3", drawToRsql},     {"TOOLBAR4", drawToSql},    {"TOOLBAR5", drawScriptTypes},
        {"TOOLBAR6", drawExit},       {"COOLBAR", drawCoolBar},
    };
}

} // namespace vireth::pictures
