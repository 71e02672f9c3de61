/*
 * Carries one run of VTConvert from the parameters to the exit code. The options are parsed first,
 * then the script type is loaded, the conversion's input is put together, and its outcome becomes
 * messages and a code. Option texts arrive in the terminal's encoding and go to the system code
 * page before they enter the header or a type lookup; messages go the other way. A TConvertFault
 * brings its own exit code, another Exception ends as ecFailed, and the conversion itself reports
 * by status.
 */
#include "convert_runner.h"

#include "codepage.h"
#include "console_io.h"
#include "convert_exit_codes.h"
#include "convert_options.h"
#include "conversion_messages.h"
#include "exception.h"
#include "ini_file.h"
#include "rsql_to_sql.h"
#include "script_file.h"
#include "script_type_store.h"
#include "sql_to_rsql.h"
#include "terminal_questions.h"

#include <QFileInfo>

#include <cstdio>

namespace vireth::convert {

using namespace conversion;

namespace {

// A fault that ends the run with its exit code; the message in the terminal's encoding.
struct TConvertFault {
    QByteArray message;
    int exitCode;
};

// File names go straight from the local encoding to Unicode; a name must not pass through
// systemText first, as its result is in the system code page.
QString fileName(const QByteArray &parameter)
{
    return QString::fromLocal8Bit(parameter);
}

QByteArray systemText(const QByteArray &terminalText)
{
    return codepage::terminalToSystem(terminalText);
}

TScriptType chosenType(const TConvertOptions &options)
{
    const QString typesFile = fileName(options.typesFile);
    // Tested before the file is opened, so that a missing file gets its own message and is not
    // taken for one without a default type.
    if (!QFileInfo::exists(typesFile))
        throw TConvertFault{"the types file " + options.typesFile + " does not exist",
                            ecScriptType};
    IniFile types(typesFile);
    TScriptTypeStore store(types);
    // Only a name from the command line needs converting; the store's names are used as they are.
    // An empty --type is still a given name and does not select the default.
    const std::optional<QByteArray> name =
        options.typeName ? systemText(*options.typeName) : store.defaultTypeName();
    if (!name)
        throw TConvertFault{"the types file " + options.typesFile + " has no default type",
                            ecScriptType};
    if (!store.contains(*name))
        throw TConvertFault{"the types file " + options.typesFile + " has no type \""
                                + codepage::systemToTerminal(*name) + '"',
                            ecScriptType};
    return store.load(*name);
}

TRsqlHeader headerFrom(const TConvertOptions &options, const TScriptType &type)
{
    TRsqlHeader header;
    header.scrambled = options.scramble;
    // The type's value stands in only when the option is absent, so --code "" overrides it with an
    // empty code. The versions below have no such fallback.
    header.code = options.code ? systemText(*options.code) : type.dbCode;
    header.oldVersion = systemText(options.oldVersion);
    header.newVersion = systemText(options.newVersion);
    header.user = options.user ? systemText(*options.user) : type.userName;
    for (const QByteArray &line : options.comment)
        header.comment.append(systemText(line));
    if (options.commentFile) {
        // These lines follow those of --comment, wherever the options stood, and are appended
        // without systemText. The views point into text, which has to live until the loop ends.
        const QByteArray text = readScriptFile(fileName(*options.commentFile));
        for (QByteArrayView line : splitLines(text))
            header.comment.append(line.toByteArray());
    }
    // Checked after the defaults are filled in, so a database code taken from the type counts as
    // given.
    if (!headerFieldsComplete(header))
        throw TConvertFault{"a new version needs an old version, and an old version a "
                            "database code",
                            ecUsage};
    return header;
}

TConversionResult sqlToRsql(const TConvertOptions &options, const TScriptType &type,
                            TTerminalQuestions &questions)
{
    // headerFrom runs here, ahead of the password questions, so incomplete header fields end the
    // run before anything is asked.
    TSqlToRsqlInput input{fileName(options.source), fileName(options.target), type,
                          headerFrom(options, type), {}};
    // Password and confirmation are passed on uncompared; a mismatch comes back from the
    // conversion as csPasswordNotConfirmed.
    if (options.scramble)
        std::tie(input.header.password, input.passwordConfirmation) =
            questions.newScriptPassword();
    return convertSqlToRsql(input, questions);
}

TConversionResult rsqlToSql(const TConvertOptions &options, const TScriptType &type,
                            TTerminalQuestions &questions)
{
    const TRsqlToSqlInput input{fileName(options.source), fileName(options.target), type,
                                options.terminator ? systemText(*options.terminator)
                                                   : type.delimiter};
    return convertRsqlToSql(input, questions);
}

int exitCodeOf(TConversionStatus status)
{
    // A status without a case here leaves the switch and counts as ecFailed.
    switch (status) {
    case TConversionStatus::csDone:
        return ecOk;
    case TConversionStatus::csTargetKept:
        return ecTargetKept;
    case TConversionStatus::csPasswordNotConfirmed:
    case TConversionStatus::csWrongPassword:
        return ecPassword;
    case TConversionStatus::csSourceMissing:
        return ecSourceMissing;
    }
    return ecFailed;
}

void printError(QByteArrayView terminalText)
{
    std::fputs("VTConvert: ", stderr);
    // Written by length, since a view need not end in a zero.
    std::fwrite(terminalText.data(), 1, size_t(terminalText.size()), stderr);
    std::fputs("\n", stderr);
}

int reportResult(const TConvertOptions &options, const TConversionResult &result,
                 console::ConsoleIo &io)
{
    // A kept target has its own message because it must name the target, while statusMessage is
    // given the source.
    if (result.status == TConversionStatus::csTargetKept)
        printError("the target " + options.target + " exists and was kept");
    else if (result.status != TConversionStatus::csDone)
        printError(codepage::toTerminal(statusMessage(result.status, fileName(options.source))));
    else if (options.command == TConvertCommand::ccSqlToRsql && result.commandCount == 0)
        printError(codepage::toTerminal(noCommandsMessage()));
    // Also reached after the notice about a script without commands: that run prints "0 commands"
    // and still returns ecOk.
    if (result.status == TConversionStatus::csDone)
        io.write(options.target + ": " + QByteArray::number(result.commandCount)
                 + " commands\n");
    return exitCodeOf(result.status);
}

int convert(const TConvertOptions &options, console::ConsoleIo &io)
{
    const TScriptType type = chosenType(options);
    TTerminalQuestions questions(
        io, options.force,
        options.passwordFile ? std::optional(fileName(*options.passwordFile)) : std::nullopt);
    const TConversionResult result = options.command == TConvertCommand::ccSqlToRsql
        ? sqlToRsql(options, type, questions)
        : rsqlToSql(options, type, questions);
    return reportResult(options, result, io);
}

} // namespace

int runConvert(const QList<QByteArray> &parameters, console::ConsoleIo &io)
{
    TConvertOptions options;
    try {
        options = parseConvertOptions(parameters);
    } catch (const EConvertError &e) {
        printError(codepage::systemToTerminal(e.message()));
        // The usage follows only a fault in parsing. Header fields refused later also return
        // ecUsage, but with their message alone.
        std::fputs(convertUsage().constData(), stderr);
        return ecUsage;
    }
    if (options.command == TConvertCommand::ccHelp) {
        io.write(convertUsage());
        return ecOk;
    }
    try {
        return convert(options, io);
    } catch (const TConvertFault &fault) {
        printError(fault.message);
        return fault.exitCode;
    } catch (const Exception &e) {
        // Exception texts are in the system code page and need converting, unlike those of
        // TConvertFault.
        printError(codepage::systemToTerminal(e.message()));
        return ecFailed;
    }
}

} // namespace vireth::convert
