#pragma once

#include "console.h"
#include "ini_file.h"

namespace vireth::console {

// Prints the script's header: code, previous and new version (unscrambled
// when the script is scrambled), the command count as stored, and the
// comment lines, or "No comments." when there are none.
void showScriptHeader(Console &console, const IniFile &script);

} // namespace vireth::console
