/*
 * Drives the script's commands one after another: each is built by the engine, announced on the
 * console and executed. A failure leads to a question that either repeats the same command or ends
 * the run by exception, so a later command starts only after the earlier ones succeeded.
 */
#include "command_loop.h"

#include "codepage.h"
#include "console_exit.h"
#include "vtutils.h"

namespace vireth::console {
namespace {

constexpr qsizetype kCaptionLimit = 60;
// 57 characters and the three dots make 60.
constexpr qsizetype kCaptionKept = 57;

QByteArray buildCommand(Console &console, int32_t number, bool verbose)
{
    const char *text = nullptr;
    if (MakeSQLCommand(number, &text) != 0)
        throw EConsoleExit(GetLastVTErrorMessage(), ecCommandNotBuilt);
    QByteArray command(text);
    if (verbose)
        console.printLine(commandCaption(number, command));
    else
        console.print(".");
    return command;
}

void printCommandError(Console &console)
{
    console.printLine();
    console.print("ERROR: ");
    console.printLine(GetLastVTErrorMessage());
    console.printLine();
}

bool retryWanted(Console &console)
{
    console.print("Retry last command ?");
    console.print("(Y/N)");
    return console.readYes();
}

void runCommand(Console &console, int32_t number, bool verbose)
{
    // Each retry builds the command anew, so its dot or caption is shown again.
    while (ExecrSQL(buildCommand(console, number, verbose).constData()) != 0) {
        printCommandError(console);
        // The message stays empty because the engine's error has already been printed.
        if (!retryWanted(console))
            throw EConsoleExit({}, ecDeclined);
        console.printLine();
    }
}

} // namespace

void runCommands(Console &console, int32_t first, int32_t count, bool verbose)
{
    // Runs nothing when first is greater than count.
    for (int32_t number = first; number <= count; ++number)
        runCommand(console, number, verbose);
}

QByteArray commandCaption(int32_t number, QByteArrayView commandText)
{
    const qsizetype lineEnd = commandText.indexOf("\r\n");
    const QByteArrayView firstLine = lineEnd < 0 ? commandText : commandText.first(lineEnd);
    // Counted in characters, so that a cut never splits a character of a
    // multi-byte code page.
    QString caption = QStringLiteral("Command %1: ").arg(number) + codepage::fromSystem(firstLine);
    // "Command 12: " takes 12 characters, so a cut caption keeps 45 of the command's first line.
    if (caption.size() >= kCaptionLimit)
        caption = caption.first(kCaptionKept) + QStringLiteral("...");
    return codepage::toSystem(caption);
}

} // namespace vireth::console
