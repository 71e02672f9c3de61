/*
 * Turns the parameter list into a TConvertOptions by way of one table of rules. The first
 * parameter picks the command; each later one is a file name or an option, which is looked up in
 * the table, checked against the command and stored by the rule's own function. What concerns the
 * line as a whole, such as the two file names, is checked after the loop. Faults leave as
 * EConvertError, so a caller gets no half-filled options. The usage text is separate from the
 * table and has to be kept in step with it.
 */
#include "convert_options.h"

#include "exception.h"

#include <functional>

namespace vireth::convert {

namespace {

using Commands = QList<TConvertCommand>;
const Commands kBoth = {TConvertCommand::ccSqlToRsql, TConvertCommand::ccRsqlToSql};
const Commands kSqlToRsql = {TConvertCommand::ccSqlToRsql};
const Commands kRsqlToSql = {TConvertCommand::ccRsqlToSql};

// One option: whether it takes a value, which commands know it, and where it goes.
struct OptionRule {
    const char *name;
    bool takesValue;
    Commands commands;
    // For an option without a value the second argument is an empty text, which such a rule
    // ignores.
    std::function<void(TConvertOptions &, const QByteArray &)> apply;
};

const QList<OptionRule> &optionRules()
{
    // Built on the first call and kept until the program ends, so the references ruleFor returns
    // stay valid. An optional field becomes set even by an empty value: --code "" is not the same
    // as leaving --code out.
    static const QList<OptionRule> rules = {
        {"--types", true, kBoth, [](auto &o, auto &v) { o.typesFile = v; }},
        {"--type", true, kBoth, [](auto &o, auto &v) { o.typeName = v; }},
        {"--password-file", true, kBoth, [](auto &o, auto &v) { o.passwordFile = v; }},
        {"--force", false, kBoth, [](auto &o, auto &) { o.force = true; }},
        {"--code", true, kSqlToRsql, [](auto &o, auto &v) { o.code = v; }},
        {"--old-version", true, kSqlToRsql, [](auto &o, auto &v) { o.oldVersion = v; }},
        {"--new-version", true, kSqlToRsql, [](auto &o, auto &v) { o.newVersion = v; }},
        {"--user", true, kSqlToRsql, [](auto &o, auto &v) { o.user = v; }},
        {"--comment", true, kSqlToRsql, [](auto &o, auto &v) { o.comment.append(v); }},
        {"--comment-file", true, kSqlToRsql, [](auto &o, auto &v) { o.commentFile = v; }},
        {"--scramble", false, kSqlToRsql, [](auto &o, auto &) { o.scramble = true; }},
        {"--terminator", true, kRsqlToSql, [](auto &o, auto &v) { o.terminator = v; }},
    };
    return rules;
}

// Being noreturn, it may stand at the end of commandNamed and ruleFor in place of a return value.
[[noreturn]] void fault(const QByteArray &message)
{
    throw EConvertError(message);
}

TConvertCommand commandNamed(const QByteArray &name)
{
    if (name == "sql2rsql")
        return TConvertCommand::ccSqlToRsql;
    if (name == "rsql2sql")
        return TConvertCommand::ccRsqlToSql;
    // Help is known only as the first parameter; "sql2rsql --help" reaches ruleFor as an unknown
    // option.
    if (name == "--help" || name == "-h" || name == "help")
        return TConvertCommand::ccHelp;
    fault("unknown command \"" + name + "\"");
}

const OptionRule &ruleFor(const QByteArray &name, TConvertCommand command)
{
    for (const OptionRule &rule : optionRules())
        if (name == rule.name) {
            if (!rule.commands.contains(command))
                fault("the option " + name + " does not belong to this command");
            return rule;
        }
    fault("unknown option \"" + name + "\"");
}

} // namespace

TConvertOptions parseConvertOptions(const QList<QByteArray> &parameters)
{
    TConvertOptions options;
    // The empty list must be tested before parameters[0] is read. Without parameters the command
    // keeps its default, ccHelp.
    if (parameters.isEmpty() || (options.command = commandNamed(parameters[0]))
                                    == TConvertCommand::ccHelp)
        return options;
    QList<QByteArray> files;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < parameters.size(); ++i) {
        const QByteArray &parameter = parameters[i];
        // Only the first "--" is a switch; after it everything is a file name, even a second "--"
        // or "--x.sql".
        if (!optionsEnded && parameter == "--") {
            optionsEnded = true;
        } else if (optionsEnded || !parameter.startsWith("--")) {
            files.append(parameter);
        } else {
            const OptionRule &rule = ruleFor(parameter, options.command);
            // The ++i steps onto the value, whatever it looks like: "--code --force" stores
            // "--force" as the code. For a flag the test stops early and i stays put.
            if (rule.takesValue && ++i >= parameters.size())
                fault("the option " + parameter + " needs a value");
            rule.apply(options, rule.takesValue ? parameters[i] : QByteArray());
        }
    }
    if (files.size() != 2)
        fault("give the source file and the target file");
    if (options.typesFile.isEmpty())
        fault("the option --types is required");
    // The command is part of the test because rsql2sql takes a password file but has no
    // --scramble.
    if (options.passwordFile && options.command == TConvertCommand::ccSqlToRsql && !options.scramble)
        fault("the option --password-file of sql2rsql needs --scramble");
    options.source = files[0];
    options.target = files[1];
    return options;
}

QByteArray convertUsage()
{
    return "Usage:\n"
           "  VTConvert sql2rsql --types SQLTools.ini [--type NAME] [--code CODE]\n"
           "            [--old-version V] [--new-version V] [--user USER]\n"
           "            [--comment LINE]... [--comment-file FILE]\n"
           "            [--scramble [--password-file FILE]] [--force] SOURCE.sql TARGET.rsql\n"
           "  VTConvert rsql2sql --types SQLTools.ini [--type NAME] [--terminator T]\n"
           "            [--password-file FILE] [--force] SOURCE.rsql TARGET.sql\n"
           "\n"
           "The script type is the section NAME of the types file, or its default type.\n"
           "A password is read from the first line of FILE, or asked for (not echoed).\n"
           "An existing target is replaced with --force or after \"y\" to the question.\n"
           "Exit codes: 0 done, 1 wrong command line or header fields, 2 script type\n"
           "missing, 3 target kept, 4 password not confirmed or wrong, 5 source missing,\n"
           "6 a file could not be read or written.\n";
}

} // namespace vireth::convert
