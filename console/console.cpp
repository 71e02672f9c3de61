/*
 * Sends text to ConsoleIo by two routes: print converts it from the system code page, printValue
 * passes bytes through, so text already in the terminal's encoding belongs to the second.
 */
#include "console.h"

#include "codepage.h"

namespace vireth::console {

QByteArray terminalText(QByteArrayView text)
{
    return codepage::systemToTerminal(text).replace("\r\n", "\n");
}

void Console::print(QByteArrayView text)
{
    FIo.write(terminalText(text));
}

void Console::printLine(QByteArrayView text)
{
    print(text);
    FIo.write("\n");
}

void Console::printValue(QByteArrayView value)
{
    FIo.write(value);
}

void Console::printValueLine(QByteArrayView value)
{
    FIo.write(value);
    FIo.write("\n");
}

} // namespace vireth::console
