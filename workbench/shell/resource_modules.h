#pragma once

#include "exception.h"

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace vireth::workbench {

// What a named resource is loaded as.
enum TBitmapResKind { rkNone, rkBitmap, rkIcon, rkCursor, rkEMF, rkWMF, rkGIF };

// A module is a root of the Qt resource system: the program's own pictures
// are compiled in under ":/program", the resource library's are registered
// from its file under ":/vtres". A resource of a kind lives at
// ":/<module>/<TYPE>/<NAME>", TYPE being BITMAP, ICON, CURSOR, EMF, WMF or GIF
// and a numeric name written "#12".
inline const QString kProgramModule = QStringLiteral("program");
inline const QString kResourceLibraryModule = QStringLiteral("vtres");

// The ordered list of modules searched after the one a caller names.
class ResourceModuleList {
public:
    static QStringList modules();
    static void append(const QString &module);
    static void remove(const QString &module);
    static void reset();   // back to the program's own module alone
};

// A missing named resource: "Ресурс %s не найден".
VIRETH_DECLARE_EXCEPTION(EResNotFound, Exception);

struct FoundResource {
    QString module;
    QString path;   // Qt resource path of the resource's bytes
};

// The resource in `module` if it has one, else in the first module of the
// list that has it.
std::optional<FoundResource> FindResourceInModules(const QString &module, const QString &name,
                                                   TBitmapResKind kind);

// The trimmed name; a positive whole number becomes "#<number>".
QString NormaliseResourceName(const QString &name);

// Loads the named resource as a picture: a bitmap as it is, an icon drawn at
// the top left of a 32 x 32 picture filled with the transparent colour, the
// other kinds at their own size. rkNone and rkCursor leave `image` unchanged.
// Raises EResNotFound.
void LoadResourceImage(QImage &image, const QString &module, const QString &name,
                       TBitmapResKind kind);

// A loaded resource as the handle its kind calls for: a bitmap (and the
// metafile and GIF kinds) as a pixmap, an icon as an icon, a cursor as a
// cursor; rkNone gives an empty pixmap.
using ResourceHandle = std::variant<QPixmap, QIcon, QCursor>;

// Finds the named resource like LoadResourceImage and loads it from the
// module that has it. Raises EResNotFound.
ResourceHandle LoadResourceHandle(const QString &module, const QString &name,
                                  TBitmapResKind kind);

} // namespace vireth::workbench
