/*
 * Turns a module, a kind and a name into a Qt resource path and loads what lies there. Both
 * loaders normalise the name, look in the caller's module and then in the shared module list, and
 * raise if nothing is found. The list is one process-wide object, so a change made through
 * ResourceModuleList affects every later lookup.
 */
#include "resource_modules.h"

#include "codepage.h"

#include <QFile>
#include <QPainter>

namespace vireth::workbench {

namespace {

QStringList &moduleList()
{
    static QStringList modules{kProgramModule};
    return modules;
}

QString resourceType(TBitmapResKind kind)
{
    switch (kind) {
    case rkBitmap: return QStringLiteral("BITMAP");
    case rkIcon: return QStringLiteral("ICON");
    case rkCursor: return QStringLiteral("CURSOR");
    case rkEMF: return QStringLiteral("EMF");
    case rkWMF: return QStringLiteral("WMF");
    case rkGIF: return QStringLiteral("GIF");
    case rkNone: break;
    }
    return {};
}

std::optional<FoundResource> findIn(const QString &module, const QString &type,
                                    const QString &name)
{
    // The three-argument arg() substitutes in one pass, so a percent sign in a name is not
    // expanded again. Module "program", type "BITMAP" and name "#12" give ":/program/BITMAP/#12".
    const QString path = QStringLiteral(":/%1/%2/%3").arg(module, type, name);
    if (!QFile::exists(path))
        return std::nullopt;
    return FoundResource{module, path};
}

FoundResource findOrRaise(const QString &module, const QString &normalisedName,
                          TBitmapResKind kind)
{
    if (auto found = FindResourceInModules(module, normalisedName, kind))
        return *found;
    throw EResNotFound(
        codepage::toSystem(QStringLiteral("Ресурс %1 не найден").arg(normalisedName)));
}

QImage iconImage(const QString &path)
{
    const QIcon icon(path);
    if (icon.isNull())
        return {};
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // actualSize() may be smaller than asked for but not larger: a 16 x 16 icon covers the top
    // left quarter and the rest stays transparent.
    const QSize size = icon.actualSize(QSize(32, 32));
    painter.drawPixmap(0, 0, icon.pixmap(size));
    return image;
}

} // namespace

QStringList ResourceModuleList::modules()
{
    return moduleList();
}

void ResourceModuleList::append(const QString &module)
{
    moduleList().append(module);
}

void ResourceModuleList::remove(const QString &module)
{
    // append() does not look for duplicates, so a module may be listed more than once; this drops
    // every copy.
    moduleList().removeAll(module);
}

void ResourceModuleList::reset()
{
    moduleList() = QStringList{kProgramModule};
}

std::optional<FoundResource> FindResourceInModules(const QString &module, const QString &name,
                                                   TBitmapResKind kind)
{
    const QString type = resourceType(kind);
    if (type.isEmpty())
        return std::nullopt;
    // The caller's module need not be in the list, and it wins over a listed module that has the
    // same name.
    if (auto found = findIn(module, type, name))
        return found;
    for (const QString &listed : moduleList()) {
        if (auto found = findIn(listed, type, name))
            return found;
    }
    return std::nullopt;
}

QString NormaliseResourceName(const QString &name)
{
    const QString trimmed = name.trimmed();
    bool isNumber = false;
    const qlonglong number = trimmed.toLongLong(&isNumber);
    // " 012 " becomes "#12", while "0", "-3" and a number too large for 64 bits stay names. The
    // digit test also keeps "+5" as it is; it comes last because at(0) needs a non-empty string,
    // which isNumber guarantees.
    return isNumber && number > 0 && trimmed.at(0).isDigit()
        ? QStringLiteral("#%1").arg(number) : trimmed;
}

void LoadResourceImage(QImage &image, const QString &module, const QString &name,
                       TBitmapResKind kind)
{
    if (kind == rkNone)
        return;
    // The lookup comes before the switch, so a missing cursor raises too, although a cursor that
    // is found leaves the image alone.
    const FoundResource found = findOrRaise(module, NormaliseResourceName(name), kind);
    switch (kind) {
    case rkBitmap:
        image = QImage(found.path);
        break;
    case rkIcon:
        // An icon that gives no picture keeps the caller's image; in the other branches a failed
        // decode replaces it with a null image.
        if (QImage drawn = iconImage(found.path); !drawn.isNull())
            image = drawn;
        break;
    case rkEMF:
    case rkWMF:
    case rkGIF:
        image = QImage(found.path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        break;
    case rkNone:
    case rkCursor:
        break;
    }
}

ResourceHandle LoadResourceHandle(const QString &module, const QString &name,
                                  TBitmapResKind kind)
{
    if (kind == rkNone)
        return QPixmap();
    const FoundResource found = findOrRaise(module, NormaliseResourceName(name), kind);
    switch (kind) {
    case rkIcon: return QIcon(found.path);
    // With no hot spot given, Qt puts it at the centre of the pixmap.
    case rkCursor: return QCursor(QPixmap(found.path));
    default: return QPixmap(found.path);
    }
}

} // namespace vireth::workbench
