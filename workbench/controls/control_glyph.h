#pragma once

#include "resource_modules.h"

#include <QIcon>
#include <QImage>
#include <optional>

namespace vireth::workbench {

// The glyph a control loads from a named resource: nothing for rkNone or a
// blank name; otherwise the picture found through the resource module list,
// starting with the program's own module. A missing resource raises
// EResNotFound unless `designing`, where it loads nothing.
std::optional<QImage> LoadControlGlyph(const QString &name, TBitmapResKind kind,
                                       bool designing = false);

// A glyph picture may be a strip of up to four square glyphs side by side:
// normal, disabled, pressed, down. Pictures without an alpha channel take
// their bottom-left pixel's colour as transparent.
class TGlyphStrip {
public:
    TGlyphStrip() = default;
    explicit TGlyphStrip(const QImage &picture);

    bool isNull() const { return FGlyphs.isEmpty(); }
    int numGlyphs() const { return int(FGlyphs.size()); }
    QImage glyph(int index) const { return FGlyphs.value(index); }
    // The strip as an icon; without a disabled glyph the style greys the
    // normal one.
    QIcon icon() const;

private:
    QList<QImage> FGlyphs;
};

// The resource name and kind a button's glyph comes from. A setter reports
// whether the glyph must be loaded again: the name changed (exact comparison)
// or the kind changed.
class TGlyphResource {
public:
    QString name() const { return FName; }
    TBitmapResKind kind() const { return FKind; }
    bool setName(const QString &name);
    bool setKind(TBitmapResKind kind);
    std::optional<QImage> load() const { return LoadControlGlyph(FName, FKind); }

private:
    QString FName;
    TBitmapResKind FKind = rkBitmap;
};

} // namespace vireth::workbench
