#pragma once

#include "command_line.h"
#include "console.h"

namespace vireth::console {

// The database alias of the run, in the terminal's encoding: picked by number
// from the list of configured aliases with the switch "c", else the value of
// the switch "alias" or the typed answer. Raises EConsoleExit when no alias
// is configured (code 5), the number is out of range or the alias is empty
// (code 0).
QByteArray chooseAlias(const CommandLine &commandLine, Console &console);

} // namespace vireth::console
