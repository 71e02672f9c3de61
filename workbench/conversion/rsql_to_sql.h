#pragma once

#include "conversion_progress.h"
#include "conversion_result.h"
#include "script_type.h"

namespace vireth::conversion {

class TConversionQuestions;

// What the rSQL to SQL conversion takes: the two files, the dialect and the
// terminator to write after each command (used trimmed).
struct TRsqlToSqlInput {
    QString rsqlFileName;
    QString sqlFileName;
    TScriptType type;
    QByteArray terminator;
};

// Turns an rSQL script back into plain SQL: each command's lines, unscrambled
// when the script is scrambled, followed by a line holding the terminator; a
// special command becomes its name between the comment brackets, with no
// terminator line. When the terminator differs from the dialect's own and the
// dialect has a terminator-setting command, the text is bracketed by the two
// lines that set it and set it back. Lines end with CR LF.
//
// Asks before replacing an existing target; refuses a missing source and,
// for a scrambled script, a password other than its own (asked through
// `questions`), in that order, leaving the target as it was. Progress counts
// the commands. The target is replaced only by a complete file. Raises
// EWin32Error when the source cannot be read or the target cannot be written.
TConversionResult convertRsqlToSql(const TRsqlToSqlInput &input, TConversionQuestions &questions,
                                   const TProgressCallback &progress = {});

} // namespace vireth::conversion
