/*
 * Turns an image list index into its resource name: 3 gives "TOOLBAR3".
 */
#include "program_pictures.h"

namespace vireth::workbench {

QString ToolBarImageName(int index)
{
    return QStringLiteral("TOOLBAR%1").arg(index);
}

} // namespace vireth::workbench
