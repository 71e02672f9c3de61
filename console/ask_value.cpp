/*
 * Prefers the command line to the user: a switch that is present suppresses the prompt even if its
 * value is empty.
 */
#include "ask_value.h"

namespace vireth::console {

QByteArray askValue(const CommandLine &commandLine, Console &console, QByteArrayView name,
                    QByteArrayView prompt, AnswerEcho echo)
{
    if (commandLine.hasSwitch(name))
        return commandLine.switchValue(name);
    console.printValue(prompt);
    return echo == AnswerEcho::Hidden ? console.readSecret() : console.readLine();
}

} // namespace vireth::console
