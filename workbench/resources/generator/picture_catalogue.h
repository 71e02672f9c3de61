#pragma once

#include <QImage>
#include <QList>

namespace vireth::pictures {

// One picture of the program or of the resource library, by resource name.
struct PictureEntry {
    const char *name;
    QImage (*draw)();
};

QList<PictureEntry> ToolbarPictures();
QList<PictureEntry> GlyphPictures();
QList<PictureEntry> LogoPictures();

} // namespace vireth::pictures
