#pragma once

#include "conversion_progress.h"
#include "conversion_result.h"
#include "rsql_writer.h"
#include "script_type.h"

namespace vireth::conversion {

class TConversionQuestions;

// What the SQL to rSQL conversion takes: the two files, the dialect and the
// header of the new script.
struct TSqlToRsqlInput {
    QString sqlFileName;
    QString rsqlFileName;
    TScriptType type;
    TRsqlHeader header;
    QByteArray passwordConfirmation;   // must equal header.password, scrambled or not
};

// Whether the header fields make a script that the conversion may write: a
// new version needs an old one, an old version needs a database code.
bool headerFieldsComplete(const TRsqlHeader &header);

// Turns a plain SQL script into an rSQL script. Asks before replacing an
// existing target; refuses a password that its confirmation does not match
// and a missing source, in that order, leaving the target as it was. Progress
// counts the source lines. The target is replaced only by a complete script.
// Raises EWin32Error when the source cannot be read or the target cannot be
// written, EConvertError for a line that the file cannot store.
TConversionResult convertSqlToRsql(const TSqlToRsqlInput &input, TConversionQuestions &questions,
                                   const TProgressCallback &progress = {});

} // namespace vireth::conversion
