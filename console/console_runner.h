#pragma once

#include "command_line.h"
#include "console_io.h"
#include "exit_codes.h"

namespace vireth::console {

// One run of the console: shows the banner (with the program's path), then
// either the usage or the run of the script that the command line names,
// asking on `io` for what the command line leaves out. Initialises the
// database engine layer and opens and ends the engine library's session.
// Returns the exit code.
ExitCode runConsole(const CommandLine &commandLine, ConsoleIo &io, QByteArrayView programPath);

} // namespace vireth::console
