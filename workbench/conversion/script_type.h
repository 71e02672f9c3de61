#pragma once

#include <QByteArray>
#include <QList>

namespace vireth {
class IniFile;
}

namespace vireth::conversion {

// One script type: a section of SQLTools.ini describing an SQL dialect.
// Texts are 8-bit, in the system code page, stored exactly as typed.
struct TScriptType {
    QByteArray name;
    bool useDefault = false;
    QByteArray delimiter;       // key "Delimeter"
    QByteArray command;         // terminator-setting command
    QByteArray ignoreCommand;   // items separated by ";"
    QByteArray userName;
    QByteArray defaultPath;
    QByteArray commentBegin;
    QByteArray commentEnd;
    QByteArray dbCode;

    friend bool operator==(const TScriptType &, const TScriptType &) = default;
};

// Reads the section `name`; every missing text key reads as empty and a
// missing "UseDefault" as 0.
TScriptType readScriptType(const IniFile &file, const QByteArray &name);

// Writes every key of the type into its section, in the order UseDefault,
// Delimeter, Command, Ignore Command, UserName, Default Path, CommentBegin,
// CommentEnd, DBCode. Changes the copy in memory only.
void writeScriptType(IniFile &file, const TScriptType &type);
// Writes only the UseDefault key of the section `name`.
void writeDefaultMark(IniFile &file, QByteArrayView name, bool isDefault);

// The items of an ignore list: split at runs of ";", not trimmed, so an item
// after "; " begins with a blank.
QList<QByteArray> ignoreItems(QByteArrayView ignoreCommand);

} // namespace vireth::conversion
