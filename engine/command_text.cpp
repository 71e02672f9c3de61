/*
 * Builds command texts from a script's sections and recognises the reconnect command, which
 * matches only as a single line with the CR LF that assembleCommand adds.
 */
#include "command_text.h"

#include "scramble.h"
#include "script_params.h"

namespace vireth::engine {

QByteArray assembleCommand(const IniFile &script, int32_t number, bool scrambled)
{
    QByteArray text;
    const QByteArray section = "Command" + QByteArray::number(number);
    for (const IniEntry &entry : script.readSectionEntries(section)) {
        // A hand-edited line without "%" is taken whole.
        const qsizetype marker = entry.value.indexOf('%');
        // Without "%" the marker is -1 and the slice starts at 0; "1%a%b" gives "a%b".
        const QByteArrayView line = QByteArrayView(entry.value).sliced(marker + 1);
        text += scrambled ? scramble::unscrambleLine(line) : line.toByteArray();
        text += "\r\n";
    }
    return text;
}

bool isReconnectCommand(QByteArrayView text)
{
    return upperLatin(text) == "$$$RECONNECT\r\n";
}

} // namespace vireth::engine
