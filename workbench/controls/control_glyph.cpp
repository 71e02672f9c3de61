/*
 * Loads a control's picture from the program's resources and cuts it into glyphs for an icon's
 * states. A picture goes through transparency first and is split afterwards, so one background
 * colour serves the whole strip.
 */
#include "control_glyph.h"

namespace vireth::workbench {

std::optional<QImage> LoadControlGlyph(const QString &name, TBitmapResKind kind, bool designing)
{
    if (kind == rkNone || name.trimmed().isEmpty())
        return std::nullopt;
    QImage image;
    try {
        LoadResourceImage(image, kProgramModule, name, kind);
    } catch (const EResNotFound &) {
        // While designing, a missing resource just means no glyph; at run time the error goes on
        // to the caller.
        if (designing)
            return std::nullopt;
        throw;
    }
    return image;
}

namespace {

QImage withTransparency(const QImage &picture)
{
    if (picture.hasAlphaChannel())
        return picture;
    // The bottom-left pixel sets the background colour. It reads as opaque here, as do the
    // converted pixels, so the two can be compared directly.
    const QRgb transparent = picture.pixel(0, picture.height() - 1);
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return result;
}

// Square glyphs side by side, at most four; any other picture is one glyph.
int glyphCount(const QImage &picture)
{
    // The height test also guards the division. A 64 by 16 picture gives 4 glyphs; 80 by 16 would
    // give 5, so it counts as one.
    if (picture.height() == 0 || picture.width() % picture.height() != 0)
        return 1;
    const int count = picture.width() / picture.height();
    return count <= 4 ? count : 1;
}

} // namespace

TGlyphStrip::TGlyphStrip(const QImage &picture)
{
    // A null picture leaves the strip without glyphs.
    if (picture.isNull())
        return;
    const QImage strip = withTransparency(picture);
    const int count = glyphCount(strip);
    const int width = strip.width() / count;
    for (int i = 0; i < count; ++i)
        FGlyphs.append(strip.copy(i * width, 0, width, strip.height()));
}

QIcon TGlyphStrip::icon() const
{
    // The pressed glyph stands for the selected look, the down glyph for the
    // checked one.
    static const std::pair<QIcon::Mode, QIcon::State> looks[] = {
        {QIcon::Normal, QIcon::Off}, {QIcon::Disabled, QIcon::Off},
        {QIcon::Selected, QIcon::Off}, {QIcon::Normal, QIcon::On}};
    QIcon icon;
    // The index stays inside `looks` because glyphCount never gives more than four.
    for (int i = 0; i < numGlyphs(); ++i)
        icon.addPixmap(QPixmap::fromImage(FGlyphs[i]), looks[i].first, looks[i].second);
    return icon;
}

// Returns whether the name changed, so a caller can skip work when it did not.
bool TGlyphResource::setName(const QString &name)
{
    if (name == FName)
        return false;
    FName = name;
    return true;
}

bool TGlyphResource::setKind(TBitmapResKind kind)
{
    if (kind == FKind)
        return false;
    FKind = kind;
    return true;
}

} // namespace vireth::workbench
