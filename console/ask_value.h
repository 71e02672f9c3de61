#pragma once

#include "command_line.h"
#include "console.h"

namespace vireth::console {

enum class AnswerEcho { Shown, Hidden };

// The value of switch `name`: taken from the command line when the switch is
// there (empty when nothing follows it), otherwise asked for with the prompt
// (terminal encoding). A hidden answer is read without echo.
QByteArray askValue(const CommandLine &commandLine, Console &console, QByteArrayView name,
                    QByteArrayView prompt, AnswerEcho echo = AnswerEcho::Shown);

} // namespace vireth::console
