#pragma once

#include <QByteArray>
#include <QList>

namespace vireth::console {
class ConsoleIo;
}

namespace vireth::convert {

// Runs VTConvert with the parameters after the program name: questions and
// the result line go through `io`, faults to the standard error stream.
// Returns the exit code (convert_exit_codes.h).
int runConvert(const QList<QByteArray> &parameters, console::ConsoleIo &io);

} // namespace vireth::convert
