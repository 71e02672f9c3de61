#pragma once

#include "script_type.h"

#include <QString>

namespace vireth::workbench {

// Raises EWin32Error "Не могу записать в <fileName>" when the settings file
// could not hold the type as typed: a name that no section can carry (outer
// blanks, "]"), a line break in a field. Checked before anything is written,
// so a refused type never leaves half of its keys, or the other types'
// cleared default marks, pending in the file.
void CheckScriptTypeWritable(const conversion::TScriptType &type, const QString &fileName);

} // namespace vireth::workbench
