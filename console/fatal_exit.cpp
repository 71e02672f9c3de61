/*
 * Ends a failed run; the engine session is closed only after the user has pressed ENTER.
 */
#include "fatal_exit.h"

#include "vtutils.h"

namespace vireth::console {

ExitCode fatalExit(Console &console, QByteArrayView message, ExitCode code)
{
    console.printLine();
    if (!message.isEmpty()) {
        console.print("ERROR: ");
        console.printLine(message);
        console.printLine();
    }
    console.print("Press ENTER to quit...");
    console.readLine();
    piDone();
    return code;
}

} // namespace vireth::console
