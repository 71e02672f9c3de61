#pragma once

#include <QString>

namespace vireth::workbench {

// The main window's image list, compiled into the program as the 32 x 32
// bitmaps ":/program/BITMAP/TOOLBAR0" to "TOOLBAR6": 0 tools, 1 data
// transfer, 2 run script, 3 to rSQL, 4 to SQL, 5 script types, 6 exit.
inline constexpr int kToolBarImageCount = 7;

// The bitmap resource name of image `index` of the image list.
QString ToolBarImageName(int index);

} // namespace vireth::workbench
