// The resource library's pictures: the splash screen's logos, the about box's
// maker logo and a picture that only the library holds.
#include "picture_catalogue.h"
#include "picture_style.h"

namespace vireth::pictures {

namespace {

QFont logoFont(int pixels, bool bold, qreal spacing = 0)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

// The splash screen's background. Its labels are drawn over it: the product
// description in the right area (136,88 to 389,225), the home page and the
// version along the bottom, so those parts stay light and calm. Without
// `shaded` the picture is flat, for displays of 256 colours.
QImage mainLogo(bool shaded)
{
    QImage image(400, 255, QImage::Format_ARGB32_Premultiplied);
    QPainter p;
    StartPainter(p, image);
    QLinearGradient paper(0, 0, 0, 255);
    paper.setColorAt(0, QColor(0xfd, 0xfe, 0xff));
    paper.setColorAt(1, QColor(0xe4, 0xec, 0xf5));
    QLinearGradient deep(0, 0, 0, 226);
    deep.setColorAt(0, kBlue);
    deep.setColorAt(1, kNavy);
    const QRectF band(0, 0, 128, 226);
    if (shaded) {
        p.fillRect(image.rect(), paper);
        // A faint watermark of the mark behind the description.
        p.setOpacity(0.07);
        DrawProductMark(p, QRectF(250, 70, 190, 190), kNavy, kNavy);
        p.setOpacity(1);
        p.fillRect(band, deep);
    } else {
        // Colours of the 256-colour cube, so that they come through unchanged.
        p.fillRect(image.rect(), Qt::white);
        p.fillRect(band, QColor(0x00, 0x33, 0x66));
    }
    DrawProductMark(p, QRectF(24, 34, 80, 80), kSky, Qt::white);
    p.setPen(Qt::white);
    p.setFont(logoFont(19, true));
    p.drawText(QRectF(0, 128, 128, 24), Qt::AlignCenter, QStringLiteral("Vireth"));
    p.setFont(logoFont(13, false, 1.5));
    p.setPen(kSky);
    p.drawText(QRectF(0, 152, 128, 20), Qt::AlignCenter, QStringLiteral("Utilities"));

    p.fillRect(QRectF(0, 226, 400, 3), kOrange);
    p.fillRect(QRectF(146, 66, 230, 1), QColor(0xc6, 0xd3, 0xe2));
    p.setPen(kSlate);
    p.setFont(logoFont(11, false, 2));
    p.drawText(QRectF(146, 44, 240, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("DATABASE UPDATE TOOLS"));
    return image;
}

QImage drawMainLogo()
{
    return mainLogo(true);
}

QImage drawMainLogo256()
{
    return mainLogo(false).convertToFormat(QImage::Format_Indexed8,
                                           Qt::ThresholdDither);
}

// The splash screen's second picture: a badge for rSQL scripts.
QImage drawScriptBadge()
{
    QImage image = BlankPicture(168, 56);
    QPainter p;
    StartPainter(p, image);
    p.setPen(QPen(kNavy, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, 167, 55), 8, 8);
    DrawPage(p, QRectF(12.5, 8.5, 30, 39), 4);
    DrawBadge(p, QPointF(40, 40), 10, kGreen);
    DrawPlay(p, QRectF(36.5, 34.5, 9, 11), Qt::white);
    p.setPen(kNavy);
    p.setFont(logoFont(22, true));
    p.drawText(QRectF(60, 6, 104, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("rSQL"));
    p.setPen(kSlate);
    p.setFont(logoFont(10, false, 1));
    p.drawText(QRectF(60, 32, 104, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("update scripts"));
    return image;
}

// The maker's logo: a stylised V on a rounded square over the maker's name.
QImage drawCompany()
{
    QImage image = BlankPicture(100, 100);
    QPainter p;
    StartPainter(p, image);
    const QRectF tile(14.5, 4.5, 71, 71);
    QLinearGradient deep(tile.topLeft(), tile.bottomRight());
    deep.setColorAt(0, kBlue);
    deep.setColorAt(1, kNavy);
    p.setPen(Qt::NoPen);
    p.setBrush(deep);
    p.drawRoundedRect(tile, 14, 14);
    QPainterPath v;
    v.moveTo(29, 20);
    v.lineTo(42, 20);
    v.lineTo(50, 45);
    v.lineTo(58, 20);
    v.lineTo(71, 20);
    v.lineTo(56, 61);
    v.lineTo(44, 61);
    v.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(v);
    p.setBrush(kOrange);
    p.drawEllipse(QPointF(50, 14.5), 4, 4);
    p.setPen(kNavy);
    p.setFont(logoFont(15, true, 2.5));
    p.drawText(QRectF(0, 78, 100, 20), Qt::AlignCenter, QStringLiteral("VIRETH"));
    return image;
}

// A picture that only the resource library holds, for proving lookups there.
QImage drawLibraryOnly()
{
    QImage image = BlankPicture(16, 16);
    QPainter p;
    StartPainter(p, image);
    DrawBadge(p, QPointF(8, 8), 7, kOrange);
    DrawTick(p, QRectF(4.5, 5, 7, 6), 2, Qt::white);
    return image;
}

} // namespace

QList<PictureEntry> LogoPictures()
{
    return {
        {"MAINLOGO", drawMainLogo}, {"MAINLOGO256", drawMainLogo256},
        {"KLORLOGO", drawScriptBadge}, {"COMPANY", drawCompany},
        {"VTRESONLY", drawLibraryOnly},
    };
}

} // namespace vireth::pictures
