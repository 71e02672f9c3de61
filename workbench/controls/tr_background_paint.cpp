/*
 * Turns stored colour numbers into colours, keeps one loaded picture and paints both behind a
 * form. The picture is flattened onto the background colour when loaded, so painting it needs no
 * fill beneath where it covers the whole area.
 */
#include "tr_background_paint.h"

#include "codepage.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPalette>

namespace vireth::workbench {

namespace {

// The system colours by their index, as far as the palette has them.
QPalette::ColorRole roleOf(int index)
{
    switch (index) {
    case 5: return QPalette::Base;
    case 8: return QPalette::Text;
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 16: return QPalette::Dark;
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;
    case 21: return QPalette::Shadow;
    case 22: return QPalette::Midlight;
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Button;
    }
}

} // namespace

QColor ColorOf(qint32 color, const QPalette &palette)
{
    // The high bit makes the number negative and the low byte is then the index: clBtnShadow gives
    // 16, the Dark role.
    if (color < 0)
        return palette.color(roleOf(color & 0xFF));
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

const QImage &TBackgroundPicture::Load(const QString &fileName, const QColor &color)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) {
        Forget();
        return FImage;
    }
    // The name alone decides, so a new colour shows in a loaded picture only after Forget().
    if (FFileName.compare(fileName, Qt::CaseInsensitive) == 0)
        return FImage;
    QImageReader reader(fileName);
    const QImage picture = reader.read();
    // Thrown before the fields change, so a failed load keeps the earlier picture.
    if (picture.isNull())
        throw EInvalidGraphic(codepage::toSystem(reader.errorString()));
    FImage = QImage(picture.size(), QImage::Format_ARGB32_Premultiplied);
    FImage.fill(color);
    QPainter(&FImage).drawImage(0, 0, picture);
    FFileName = fileName;
    return FImage;
}

void TBackgroundPicture::Forget()
{
    FImage = QImage();
    FFileName.clear();
}

void PaintBackground(QPainter &painter, const QRect &area, const QColor &color,
                     const QImage &picture, int mode)
{
    // This also keeps the tile loops from dividing by a zero size.
    if (picture.isNull())
        mode = rvmNone;
    if (mode == rvmNone || mode == rvmCenter)
        painter.fillRect(area, color);
    const int w = picture.width();
    const int h = picture.height();
    switch (mode) {
    case rvmTile:
        // An area 250 wide and a picture 100 wide give columns at 0, 100 and 200; the last one may
        // run past the edge.
        for (int row = 0; row <= area.height() / h; ++row) {
            for (int column = 0; column <= area.width() / w; ++column)
                painter.drawImage(column * w, row * h, picture);
        }
        break;
    case rvmCenter:
        // A picture larger than the area starts at 0 and loses its right and bottom parts.
        painter.drawImage(qMax(0, (area.width() - w) / 2), qMax(0, (area.height() - h) / 2),
                          picture);
        break;
    case rvmStretch:
        painter.drawImage(QRect(0, 0, area.width(), area.height()), picture);
        break;
    default:
        break;
    }
}

} // namespace vireth::workbench
