/*
 * Maps a script type to the keys of its INI section and back. One table of text keys drives both
 * directions, so a new text field needs only a member and a table row. The default mark is a
 * number and is handled apart from the table.
 */
#include "script_type.h"

#include "ini_file.h"

namespace vireth::conversion {

namespace {

constexpr char kUseDefault[] = "UseDefault";

// The text keys, in the order in which they are written.
struct TextKey {
    // The spelling is part of the file format; changing it would make existing values read as
    // empty.
    const char *key;
    QByteArray TScriptType::*field;
};

constexpr TextKey kTextKeys[] = {
    {"Delimeter", &TScriptType::delimiter},
    {"Command", &TScriptType::command},
    {"Ignore Command", &TScriptType::ignoreCommand},
    {"UserName", &TScriptType::userName},
    {"Default Path", &TScriptType::defaultPath},
    {"CommentBegin", &TScriptType::commentBegin},
    {"CommentEnd", &TScriptType::commentEnd},
    {"DBCode", &TScriptType::dbCode},
};

} // namespace

TScriptType readScriptType(const IniFile &file, const QByteArray &name)
{
    TScriptType type;
    type.name = name;
    // Only 1 counts as set; a stored 2 reads as false and would be written back as 0.
    type.useDefault = file.readInteger(name, kUseDefault, 0) == 1;
    for (const TextKey &k : kTextKeys)
        type.*k.field = file.readString(name, k.key);
    return type;
}

void writeScriptType(IniFile &file, const TScriptType &type)
{
    writeDefaultMark(file, type.name, type.useDefault);
    for (const TextKey &k : kTextKeys)
        file.writeString(type.name, k.key, type.*k.field);
}

void writeDefaultMark(IniFile &file, QByteArrayView name, bool isDefault)
{
    file.writeInteger(name, kUseDefault, isDefault ? 1 : 0);
}

QList<QByteArray> ignoreItems(QByteArrayView ignoreCommand)
{
    QList<QByteArray> items;
    // "GO;;SET" gives "GO" and "SET"; the empty pieces are skipped, so an empty list gives no
    // items.
    for (const QByteArray &item : ignoreCommand.toByteArray().split(';'))
        if (!item.isEmpty())
            items.append(item);
    return items;
}

} // namespace vireth::conversion
