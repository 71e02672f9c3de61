#pragma once

#include "exception.h"
#include "form_placement.h"

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;
class QPalette;

namespace vireth::workbench {

// A picture file that the picture loader cannot read.
VIRETH_DECLARE_EXCEPTION(EInvalidGraphic, Exception);

// Colours as the settings value stores them: 0x00BBGGRR, or a system colour
// (the high bit and the index of a palette entry).
inline constexpr qint32 clBtnFace = qint32(0x8000000F);
inline constexpr qint32 clBtnShadow = qint32(0x80000010);
QColor ColorOf(qint32 color, const QPalette &palette);

// The background picture, loaded once per file: the picture drawn over the
// background colour. Empty without a file, when the file does not exist or
// when the picture has no area. Raises EInvalidGraphic for a file that is
// no picture.
class TBackgroundPicture {
public:
    const QImage &Load(const QString &fileName, const QColor &color);
    void Forget();

private:
    QImage FImage;
    QString FFileName;
};

// Paints `area` (the form's rectangle) in `color` and the picture over it
// as `mode` says; without a picture only the colour.
void PaintBackground(QPainter &painter, const QRect &area, const QColor &color,
                     const QImage &picture, int mode);

} // namespace vireth::workbench
