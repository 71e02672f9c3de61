/*
 * Makes the checks that end in a status first, then pushes the source line by line through a
 * TSqlCommandSplitter into a TRsqlWriter. The header is written before the first command, and the
 * commit comes last because the number of commands is known only then. An exception on the way
 * leaves the function before the commit.
 */
#include "sql_to_rsql.h"

#include "conversion_questions.h"
#include "script_file.h"
#include "sql_command_splitter.h"
#include "text_rules.h"

#include <QFileInfo>

namespace vireth::conversion {

bool headerFieldsComplete(const TRsqlHeader &header)
{
    // Three blank fields pass, and so does a code alone; a new version alone fails, as does an old
    // version without a code.
    const bool hasOld = !isBlankText(header.oldVersion);
    return (isBlankText(header.newVersion) || hasOld) && (!hasOld || !isBlankText(header.code));
}

TConversionResult convertSqlToRsql(const TSqlToRsqlInput &input, TConversionQuestions &questions,
                                   const TProgressCallback &progress)
{
    if (QFileInfo::exists(input.rsqlFileName) && !questions.confirmReplace(input.rsqlFileName))
        return {TConversionStatus::csTargetKept};
    if (input.header.password != input.passwordConfirmation)
        return {TConversionStatus::csPasswordNotConfirmed};
    if (!QFileInfo::exists(input.sqlFileName))
        return {TConversionStatus::csSourceMissing};

    const QByteArray text = readScriptFile(input.sqlFileName);
    // The views do not own their bytes, so `text` must stay alive and unchanged until the loop is
    // over.
    const QList<QByteArrayView> lines = splitLines(text);
    TRsqlWriter writer(input.rsqlFileName);
    writer.writeHeader(input.header);
    TSqlCommandSplitter splitter(input.type, [&writer](int command, int line, QByteArrayView t) {
        writer.writeLine(command, line, t);
    });
    reportProgress(progress, 0, lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        splitter.feed(lines[i]);
        reportProgress(progress, i + 1, lines.size());
    }
    reportProgress(progress, 0, lines.size());
    writer.commit(splitter.commandCount());
    return {TConversionStatus::csDone, splitter.commandCount()};
}

} // namespace vireth::conversion
