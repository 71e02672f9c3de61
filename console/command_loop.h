#pragma once

#include "console.h"

#include <cstdint>

namespace vireth::console {

// Builds and executes commands first to count through the engine, showing a
// dot for each or, when verbose, its number and first line. A failed command
// is shown with the engine's message and retried for as long as the user
// answers "Y". Raises EConsoleExit when a command cannot be built (code 4) or
// the user declines a retry (code 5).
void runCommands(Console &console, int32_t first, int32_t count, bool verbose);

// "Command N: " and the first line of the command, cut to 57 characters and
// "..." when it would have 60 or more; in the system code page.
QByteArray commandCaption(int32_t number, QByteArrayView commandText);

} // namespace vireth::console
