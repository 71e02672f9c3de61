/*
 * Reads an rSQL script as an INI file and builds the plain SQL text in memory. The checks run
 * first, and each refusal returns its own status. Then the commands are appended in number order,
 * between the optional terminator-setting lines. The target is touched only by the single write at
 * the end, so an exception on the way leaves it as it was.
 */
#include "rsql_to_sql.h"

#include "codepage.h"
#include "conversion_questions.h"
#include "exception.h"
#include "ini_file.h"
#include "scramble.h"
#include "script_file.h"
#include "text_rules.h"

#include <QFileInfo>

namespace vireth::conversion {

namespace {

void appendLine(QByteArray &out, QByteArrayView line)
{
    out += line;
    out += "\r\n";
}

// The line that sets the terminator `to`, itself ended by `from`.
QByteArray terminatorLine(const QByteArray &command, QByteArrayView to, QByteArrayView from)
{
    // With the command "SET TERM", `to` "^" and `from` ";" this gives "SET TERM ^ ;": the old
    // terminator still has to end the line that replaces it.
    return command + ' ' + to.toByteArray() + ' ' + from.toByteArray();
}

// Appends one command's lines; returns whether a terminator line is to follow.
bool appendCommand(QByteArray &out, const IniFile &script, int command, bool scrambled,
                   const TScriptType &type)
{
    const QByteArray section = "Command" + QByteArray::number(command);
    // TRsqlWriter stores only the keys L1, L2 and so on in such a section, so its number of
    // entries is the number of lines.
    const qsizetype lineCount = script.readSectionEntries(section).size();
    bool terminatorWanted = true;
    for (qsizetype i = 1; i <= lineCount; ++i) {
        // mid(1) drops the "%" that TRsqlWriter::writeLine puts in front. It is added after
        // scrambling, so it must go before unscrambling.
        QByteArray text = script.readString(section, "L" + QByteArray::number(i), "Error").mid(1);
        if (scrambled)
            text = scramble::unscrambleLine(text);
        // qMin keeps the slice in range for lines shorter than three characters.
        const QByteArrayView name = QByteArrayView(text).sliced(qMin(text.size(), 3));
        if (text.startsWith(kSpecialCommandPrefix) && isSpecialCommandName(name)) {
            // One special line is enough to drop the terminator after the whole command.
            terminatorWanted = false;
            // `name` points into `text`, so it is copied before `text` is overwritten.
            text = type.commentBegin + name.toByteArray() + type.commentEnd;
        }
        appendLine(out, text);
    }
    return terminatorWanted;
}

} // namespace

TConversionResult convertRsqlToSql(const TRsqlToSqlInput &input, TConversionQuestions &questions,
                                   const TProgressCallback &progress)
{
    if (QFileInfo::exists(input.sqlFileName) && !questions.confirmReplace(input.sqlFileName))
        return {TConversionStatus::csTargetKept};
    const QFileInfo source(input.rsqlFileName);
    if (!source.exists())
        return {TConversionStatus::csSourceMissing};
    // An unreadable file would read as an empty script.
    if (!source.isReadable())
        throw EWin32Error("Cannot read the file \"" + codepage::toSystem(input.rsqlFileName) + '"');

    const IniFile script(input.rsqlFileName);
    const bool scrambled = script.readString("Tools", "Crypt") == "1";
    // The key is stored scrambled, so it is unscrambled for the comparison. The password is asked
    // for only when the script is scrambled.
    if (scrambled
        && scramble::unscrambleValue(script.readString("Tools", "Key")) != questions.scriptPassword())
        return {TConversionStatus::csWrongPassword};

    const QByteArray terminator = trimmedText(input.terminator).toByteArray();
    const bool bracketed = !input.type.command.isEmpty() && terminator != input.type.delimiter;
    // Without the key the count is 0 and the loop below does not run.
    const int commandCount = script.readInteger("DataBase", "Commands", 0);
    QByteArray out;
    if (bracketed)
        appendLine(out, terminatorLine(input.type.command, terminator, input.type.delimiter));
    reportProgress(progress, 0, commandCount);
    for (int n = 1; n <= commandCount; ++n) {
        if (appendCommand(out, script, n, scrambled, input.type))
            appendLine(out, terminator);
        reportProgress(progress, n, commandCount);
    }
    reportProgress(progress, 0, commandCount);
    // The arguments are swapped: "^" is in force by now, so the line reads "SET TERM ; ^".
    if (bracketed)
        appendLine(out, terminatorLine(input.type.command, input.type.delimiter, terminator));
    writeScriptFile(input.sqlFileName, out);
    // A negative count runs no command and is reported as 0.
    return {TConversionStatus::csDone, qMax(commandCount, 0)};
}

} // namespace vireth::conversion
