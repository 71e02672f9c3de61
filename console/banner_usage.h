#pragma once

#include "console.h"

namespace vireth::console {

// The program's full path, its name and the notice line, then an empty line.
void printBanner(Console &console, QByteArrayView programPath);

// The command line's usage, ending with "Press ENTER to quit...".
void printUsage(Console &console);

} // namespace vireth::console
