#pragma once

#include "console.h"
#include "exit_codes.h"

namespace vireth::console {

// Shows the message (system code page; none when empty), waits for ENTER and
// ends the engine session, whether or not one was started. Returns the code.
ExitCode fatalExit(Console &console, QByteArrayView message, ExitCode code);

} // namespace vireth::console
