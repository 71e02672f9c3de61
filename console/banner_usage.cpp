/*
 * Prints the fixed texts that open a run and explain its command line; the usage comes from a
 * table of two-column rows.
 */
#include "banner_usage.h"

namespace vireth::console {
namespace {

// Second-column texts start at this column.
constexpr qsizetype kUsageColumn = 24;

// One row of the usage; an empty second text makes it a single-column row, which may be longer
// than the column width.
struct UsageLine {
    const char *first;
    const char *second;
};

const UsageLine kUsage[] = {
    {"VTConsole <command> <filename> [<switches>]", ""},
    {"", ""},
    {"<Commands>", ""},
    {"     r", "Run rSQL-script"},
    {"<Filename>", "rSQL-script file name"},
    {"[Switches]", ""},
    {"     -c", "List available BDE aliases"},
    {"     -v", "Show each command"},
    {"     -alias DBALIAS", "Database alias"},
    {"     -user  USER", "Database user"},
    {"     -pass  PASS", "Database user password"},
    {"", ""},
    {"Press ENTER to quit...", ""},
};

} // namespace

void printBanner(Console &console, QByteArrayView programPath)
{
    // The path is written as it stands, without the code page conversion that the lines below get.
    console.printValueLine(programPath);
    console.printLine("Vireth Utilities (R) Command Line Support Add-On 1.0");
    console.printLine("Runs versioned rSQL update scripts against a database alias.");
    console.printLine();
}

void printUsage(Console &console)
{
    for (const UsageLine &line : kUsage) {
        const QByteArray second(line.second);
        const QByteArray first(line.first);
        // Pads the first text to 24 characters: "     -c" has 7, so 17 spaces follow.
        console.printLine(second.isEmpty() ? first : first.leftJustified(kUsageColumn) + second);
    }
}

} // namespace vireth::console
