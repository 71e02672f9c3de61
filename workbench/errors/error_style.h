#pragma once

#include "error_handler.h"

#include <QImage>
#include <QPixmap>

namespace vireth::workbench {

// The dialog's icon for a style: the desktop style's standard message icon,
// or `picture` for ehCustom.
QPixmap StyleIcon(TrEHStyle style, const QImage &picture);

} // namespace vireth::workbench
