#include "alias_choice.h"

#include "alias_list.h"
#include "ask_value.h"
#include "codepage.h"
#include "console_exit.h"

namespace vireth::console {
namespace {

// Lists the aliases numbered from 1 and reads the number typed.
QByteArray pickFromList(Console &console)
{
    console.printLine();
    // Entry 0 is the empty alias, so that the aliases are numbered from 1.
    const QList<QByteArray> entries = QList<QByteArray>{QByteArray()} + listAliases();
    for (qsizetype number = 1; number < entries.size(); ++number) {
        console.printValue((QByteArray::number(number) + '.').rightJustified(4) + ' ');
        console.printValueLine(entries[number]);
    }
    console.printLine();
    if (entries.size() == 1)
        throw EConsoleExit("No available alias", ecDeclined);
    console.print("Choice aliasname: ");
    const int choice = console.readLine().toInt();
    if (choice < 0 || choice >= entries.size())
        throw EConsoleExit("Index of alias is out of bounds", ecOk);
    // The list names aliases in the system code page; the alias of a run is
    // in the terminal's encoding, as if typed.
    return codepage::systemToTerminal(entries[choice]);
}

} // namespace

QByteArray chooseAlias(const CommandLine &commandLine, Console &console)
{
    const QByteArray alias = commandLine.hasSwitch("c")
        ? pickFromList(console)
        : askValue(commandLine, console, "alias", terminalText("Enter alias of Database: "));
    if (alias.isEmpty())
        throw EConsoleExit("Missing database alias", ecOk);
    return alias;
}

} // namespace vireth::console
