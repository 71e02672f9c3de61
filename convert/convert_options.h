#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

namespace vireth::convert {

enum class TConvertCommand { ccSqlToRsql, ccRsqlToSql, ccHelp };

// The command line of VTConvert, as given: texts in the terminal's encoding.
struct TConvertOptions {
    TConvertCommand command = TConvertCommand::ccHelp;
    QByteArray typesFile;
    std::optional<QByteArray> typeName;      // the default type when not given
    std::optional<QByteArray> code;          // the type's DBCode when not given
    std::optional<QByteArray> user;          // the type's UserName when not given
    QByteArray oldVersion;
    QByteArray newVersion;
    QList<QByteArray> comment;
    std::optional<QByteArray> commentFile;
    bool scramble = false;
    std::optional<QByteArray> passwordFile;
    std::optional<QByteArray> terminator;    // the type's Delimeter when not given
    bool force = false;
    QByteArray source;
    QByteArray target;
};

// Parses the parameters after the program name. Raises EConvertError with a
// message naming the fault for an unknown command or option, an option
// without its value, an option of the other command, or a wrong number of
// file names.
TConvertOptions parseConvertOptions(const QList<QByteArray> &parameters);

// The usage text (terminal encoding).
QByteArray convertUsage();

} // namespace vireth::convert
