/*
 * Picks an error dialog's icon, either the caller's own picture or a standard one from the
 * application's current style.
 */
#include "error_style.h"

#include <QApplication>
#include <QStyle>

namespace vireth::workbench {

namespace {

// An upper bound for the icon: QIcon may return a smaller pixmap but does not enlarge one.
constexpr int kIconSize = 48;

QStyle::StandardPixmap standardIcon(TrEHStyle style)
{
    switch (style) {
    case ehInformation:
        return QStyle::SP_MessageBoxInformation;
    case ehWarning:
        return QStyle::SP_MessageBoxWarning;
    case ehQuestion:
        return QStyle::SP_MessageBoxQuestion;
    // A style without a case of its own gets the critical icon.
    default:
        return QStyle::SP_MessageBoxCritical;
    }
}

} // namespace

QPixmap StyleIcon(TrEHStyle style, const QImage &picture)
{
    if (style == ehCustom)
        return QPixmap::fromImage(picture);
    return QApplication::style()->standardIcon(standardIcon(style)).pixmap(kIconSize);
}

} // namespace vireth::workbench
