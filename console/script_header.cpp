/*
 * Shows the user what a script is for before it runs, reading from its sections "Tools",
 * "DataBase" and "Comment".
 */
#include "script_header.h"

#include "scramble.h"

namespace vireth::console {
namespace {

// The label is converted from the system code page; the value is written as stored.
void printHeaderValue(Console &console, QByteArrayView label, QByteArrayView value)
{
    console.print(label);
    console.printValueLine(value);
}

void printComments(Console &console, const IniFile &script)
{
    const QList<IniEntry> comments = script.readSectionEntries("Comment");
    if (comments.isEmpty())
        console.printLine("No comments.");
    // Comment lines are console text, so unlike the header values they are converted. Only the
    // entry's value is shown.
    for (const IniEntry &comment : comments)
        console.printLine(comment.value);
}

} // namespace

void showScriptHeader(Console &console, const IniFile &script)
{
    // Exactly "1" marks a scrambled script; a different value leaves the texts as stored.
    const bool scrambled = script.readString("Tools", "Crypt") == "1";
    const auto headerValue = [&](QByteArrayView key) {
        const QByteArray stored = script.readString("DataBase", key);
        return scrambled ? scramble::unscrambleValue(stored) : stored;
    };
    printHeaderValue(console, "   DataBase Code: ", headerValue("Code"));
    printHeaderValue(console, "Previous version: ", headerValue("OldVersion"));
    printHeaderValue(console, "     New version: ", headerValue("NewVersion"));
    // Read without headerValue, because the count is not unscrambled.
    printHeaderValue(console, "        Commands: ", script.readString("DataBase", "Commands"));
    console.printLine();
    console.printLine("Comments:");
    console.printLine();
    printComments(console, script);
    console.printLine();
}

} // namespace vireth::console
