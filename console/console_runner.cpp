/*
 * Carries one run from the command line to the exit code. runConsole settles the usage and
 * missing-file cases itself and leaves the rest to runScript, which shows the script's header,
 * collects the login, opens the engine session, checks the database, executes the commands and
 * stamps the version. Each step relies on the one before it. Steps report failure by throwing
 * EConsoleExit, which runConsole turns into a message and exit code through fatalExit.
 */
#include "console_runner.h"

#include "alias_choice.h"
#include "ask_value.h"
#include "banner_usage.h"
#include "codepage.h"
#include "command_loop.h"
#include "console_exit.h"
#include "dbe.h"
#include "fatal_exit.h"
#include "ini_file.h"
#include "script_header.h"
#include "vtutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vireth::console {
namespace {

// Login values in the terminal's encoding.
struct Login {
    QByteArray alias;
    QByteArray user;
    QByteArray password;
};

// The script's file name as given or typed; a name without a folder is
// taken from the current directory.
QByteArray scriptFileName(const CommandLine &commandLine, Console &console)
{
    // A missing parameter gives an empty name; the result is then the folder itself, which
    // runConsole reports as not found.
    QByteArray name = commandLine.parameter(2);
    if (name == "?") {
        console.print("Enter file name: ");
        name = console.readLine();
    }
    // A name with a slash is used unchanged, so a relative path still counts from the current
    // directory.
    if (name.contains('/'))
        return name;
    QByteArray folder = QFile::encodeName(QDir::currentPath());
    // The root folder already ends with a slash: "/" and "a.sql" give "/a.sql", "/db" and "a.sql"
    // give "/db/a.sql".
    if (!folder.endsWith('/'))
        folder += '/';
    return folder + name;
}

// Returns directly instead of going through fatalExit, as no engine session has been opened yet.
ExitCode reportMissingFile(Console &console)
{
    console.printLine();
    console.printLine("File not found");
    console.printLine("Press ENTER to quit...");
    console.readLine();
    return ecFileNotFound;
}

void waitForEnter(Console &console)
{
    console.print("Press ENTER to continue or CTRL-BREAK to abort...");
    console.readLine();
    console.printLine();
}

void initDatabaseEngine()
{
    DBIEnv environment{};
    qstrcpy(environment.szLang, "0009");
    DbiInit(&environment);
}

Login askLogin(const CommandLine &commandLine, Console &console, const IniFile &script)
{
    Login login;
    // The alias comes first because the user prompt shows it, just as the password prompt shows
    // the user.
    login.alias = chooseAlias(commandLine, console);
    const QByteArray defaultUser = script.readString("Connect", "User");
    login.user = askValue(commandLine, console, "user",
                          terminalText("Enter username for ") + login.alias + terminalText(" (")
                              + defaultUser + terminalText("): "));
    // An empty answer, or a user switch without a value, takes the script's default, converted
    // because Login holds terminal text.
    if (login.user.isEmpty())
        login.user = codepage::systemToTerminal(defaultUser);
    login.password = askValue(commandLine, console, "pass",
                              terminalText("Enter password for ") + login.user + terminalText(" : "),
                              AnswerEcho::Hidden);
    return login;
}

// Opens the engine session; returns whether the version table is to be created.
bool openEngineSession(Console &console, const QByteArray &scriptFile, const Login &login)
{
    console.printLine();
    // The alias is put in after the conversion, so that it is not converted a second time.
    console.printValueLine(terminalText("Connecting to database %s ...").replace("%s", login.alias));
    console.printLine();
    // The engine takes the alias in the terminal's encoding and the other
    // texts in the system code page.
    const int32_t result = piInit(0, 0, codepage::terminalToSystem(scriptFile).constData(),
                                  login.alias.constData(),
                                  codepage::terminalToSystem(login.user).constData(),
                                  codepage::terminalToSystem(login.password).constData());
    // -1 and -2 end the run, 1 leads to the question below, and other results go on without
    // creating the table.
    if (result == -1 || result == -2)
        throw EConsoleExit(GetLastVTErrorMessage(), ecInitFailed);
    if (result != 1)
        return false;
    console.print("Need to run initialization script. Run it now ?");
    console.print("(Y/N)");
    return console.readYes();
}

// The defaults form an empty range: first 1 lies past count 0, so no command would run.
struct CommandRange {
    int32_t first = 1;
    int32_t count = 0;
};

CommandRange checkDatabase(Console &console, bool createTable)
{
    CommandRange range;
    // Empty texts keep the printing below valid if the call sets neither pointer.
    const char *code = "";
    const char *version = "";
    const int32_t result = CheckDataBaseParams(&range.first, &range.count, &code, &version,
                                               createTable ? 1 : 0);
    // Printed before the result is tested, so the user sees the code and version of a database
    // that fails the check too.
    console.print("DB code: ");
    console.printValue(code);
    console.print("  DB Version: ");
    console.printValueLine(version);
    if (result != 0)
        throw EConsoleExit(GetLastVTErrorMessage(), ecCheckFailed);
    return range;
}

void runScript(const CommandLine &commandLine, Console &console, const QByteArray &scriptFile)
{
    const bool verbose = commandLine.hasSwitch("v");
    const IniFile script(QFile::decodeName(scriptFile));
    showScriptHeader(console, script);
    // The user can still abort here, before the database engine is initialised.
    waitForEnter(console);
    // Must come before askLogin, which may list the aliases through the database engine.
    initDatabaseEngine();
    const Login login = askLogin(commandLine, console, script);
    const bool createTable = openEngineSession(console, scriptFile, login);
    const CommandRange range = checkDatabase(console, createTable);
    console.printLine();
    // The progress dots continue this line.
    if (!verbose)
        console.print("Executing script ");
    // Throws when a retry is declined, so the version below is stamped only after the whole range
    // has run.
    runCommands(console, range.first, range.count, verbose);
    // A version that could not be stamped leaves the database unversioned,
    // so the run did not succeed.
    if (UpDateVersion() != 0)
        throw EConsoleExit(GetLastVTErrorMessage(), ecVersionNotStamped);
    console.printLine();
    console.printLine("Script completed successfully!");
    // Ends the session after success; after an EConsoleExit, fatalExit does it.
    piDone();
}

} // namespace

ExitCode runConsole(const CommandLine &commandLine, ConsoleIo &io, QByteArrayView programPath)
{
    Console console(io);
    printBanner(console, programPath);
    // A missing or unknown command shows the usage and counts as success.
    if (commandLine.parameter(1).toLower() != "r") {
        printUsage(console);
        console.readLine();
        return ecOk;
    }
    const QByteArray scriptFile = scriptFileName(commandLine, console);
    // A folder is refused as well, not only a name that does not exist.
    if (!QFileInfo(QFile::decodeName(scriptFile)).isFile())
        return reportMissingFile(console);
    try {
        runScript(commandLine, console, scriptFile);
        return ecOk;
    } catch (const EConsoleExit &exit) {
        return fatalExit(console, exit.message(), exit.code());
    }
}

} // namespace vireth::console
