/*
 * Plays whole console sessions in-process and checks exit code, transcript and database. Answers
 * are listed in the order the console asks: header pause, user, password, initialisation, then
 * retries. A list may end early, since further reads give empty answers. Transcripts are compared
 * as text, so a changed prompt or line end breaks these tests. The exit codes seen are 0 for
 * success, usage or an empty alias, 1 for refused initialisation, 2 for a missing file, 3 for an
 * unknown alias, 5 for a declined retry and 6 for a failed version stamp.
 */
#include "console_fixture.h"
#include "scramble.h"

#include <QDir>
#include <QFile>

namespace vireth::test {
namespace {

constexpr char kUsage[] = "VTConsole <command> <filename> [<switches>]\n"
                          "\n"
                          "<Commands>\n"
                          "     r                  Run rSQL-script\n"
                          "<Filename>              rSQL-script file name\n"
                          "[Switches]\n"
                          "     -c                 List available BDE aliases\n"
                          "     -v                 Show each command\n"
                          "     -alias DBALIAS     Database alias\n"
                          "     -user  USER        Database user\n"
                          "     -pass  PASS        Database user password\n"
                          "\n"
                          "Press ENTER to quit...\n";

constexpr char kTwoCommandsHeader[] = "   DataBase Code: SHOP\n"
                                      "Previous version: \n"
                                      "     New version: 1.0\n"
                                      "        Commands: 2\n"
                                      "\n"
                                      "Comments:\n"
                                      "\n"
                                      "Creates the goods table\n"
                                      "and fills it\n"
                                      "\n"
                                      "Press ENTER to continue or CTRL-BREAK to abort...\n"
                                      "\n";

// Typed to get from the header to the engine's question about the version
// table: ENTER, user, password.
QList<Answer> loginAnswers()
{
    return {{""}, {"tester"}, {"secret"}};
}

// A braced list cannot stand as an operand of +, so callers spell out
// std::initializer_list<Answer>. The first list is taken by value, which leaves the caller's own
// unchanged.
QList<Answer> operator+(QList<Answer> answers, std::initializer_list<Answer> more)
{
    for (const Answer &answer : more)
        answers.append(answer);
    return answers;
}

class ConsoleRunTest : public ConsoleTest {};

TEST_F(ConsoleRunTest, UsageForNoOrAnotherCommand)
{
    for (const QList<QByteArray> &parameters : {QList<QByteArray>{}, QList<QByteArray>{"x", "f"}}) {
        const RunResult result = run(parameters, {{""}});
        EXPECT_EQ(result.code, 0);
        // One of the two line ends after the final prompt is the echo of the empty answer.
        EXPECT_EQ(result.transcript, QByteArray(kBanner) + kUsage + "\n");
        EXPECT_EQ(result.reads, 1);
    }
}

TEST_F(ConsoleRunTest, VersionedScriptOnNewDatabaseRunsCompletely)
{
    const RunResult result = run({"R", dataFile("two_commands_versioned.rsql"), "-alias", "CONSOLE"},
                                 loginAnswers() + std::initializer_list<Answer>{{"y"}});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.transcript,
              QByteArray(kBanner) + kTwoCommandsHeader
                  + "Enter username for CONSOLE (ADMIN): tester\n"
                    "Enter password for tester : \n"
                    "\n"
                    "Connecting to database CONSOLE ...\n"
                    "\n"
                    "Need to run initialization script. Run it now ?(Y/N)y\n"
                    "DB code: SHOP  DB Version: \n"
                    "\n"
                    "Executing script ..\n"
                    "Script completed successfully!\n");
    EXPECT_EQ(result.hiddenReads, 1);
    ConsoleDatabase database;
    // Counter holds the commands still to run, so 0 beside the new version marks a finished
    // script.
    EXPECT_EQ(database.value("select Version || '|' || Counter from R_Version"), "1.0|0");
    EXPECT_EQ(database.value("select NAME from GOODS"), "Tea");
}

TEST_F(ConsoleRunTest, MissingFileEndsBeforeAnyDatabaseWork)
{
    const RunResult result = run({"r", dataFile("no_such_script.rsql"), "-alias", "CONSOLE"}, {});
    EXPECT_EQ(result.code, 2);
    EXPECT_EQ(result.transcript,
              QByteArray(kBanner) + "\nFile not found\nPress ENTER to quit...\n\n");
    // Checked on the disk, because opening a ConsoleDatabase could itself create the file.
    EXPECT_FALSE(QFile::exists(databaseFile()));
}

TEST_F(ConsoleRunTest, AskedFileNameWithoutFolderIsTakenFromTheCurrentDirectory)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(VIRETH_TEST_DATA)));
    // The question mark makes the console ask for the file. The answers are the file name, the
    // header pause and an empty alias.
    const RunResult result = run({"r", "?"}, {{"two_commands_versioned.rsql"}, {""}, {""}});
    // The current directory belongs to the whole process, so it is put back right after the run,
    // before the checks and later tests.
    QDir::setCurrent(previous);
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(result.transcript.startsWith(QByteArray(kBanner)
                                             + "Enter file name: two_commands_versioned.rsql\n"
                                             + kTwoCommandsHeader));
    EXPECT_TRUE(result.transcript.endsWith("Enter alias of Database: \n"
                                           "\n"
                                           "ERROR: Missing database alias\n"
                                           "\n"
                                           "Press ENTER to quit...\n"));
}

TEST_F(ConsoleRunTest, AliasSwitchWithoutValueEndsTheRun)
{
    // Unlike an absent -alias, which brings up a question, one without a value is taken as an
    // empty alias. The single answer is for the header pause.
    const RunResult result = run({"r", dataFile("two_commands_versioned.rsql"), "-alias"}, {{""}});
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(result.transcript.endsWith("abort...\n"
                                           "\n"
                                           "\n"
                                           "ERROR: Missing database alias\n"
                                           "\n"
                                           "Press ENTER to quit...\n"));
}

TEST_F(ConsoleRunTest, EmptyUserTakesTheScriptsUser)
{
    const QByteArray script = dataFile("two_commands_versioned.rsql");
    // In the first case the console asks for the user and gets an empty line. In the second -user
    // has no value, so it does not ask and the list is one answer shorter. Both end up with ADMIN,
    // and N stops the run before the script's commands.
    const struct {
        QList<QByteArray> parameters;
        QList<Answer> answers;
        QByteArray expected;
    } cases[] = {
        {{"r", script, "-alias", "CONSOLE"}, {{""}, {""}, {""}, {"N"}},
         "Enter username for CONSOLE (ADMIN): \nEnter password for ADMIN : \n"},
        {{"r", script, "-alias", "CONSOLE", "-user"}, {{""}, {""}, {"N"}},
         "abort...\n\nEnter password for ADMIN : \n"},
    };
    for (const auto &c : cases) {
        const RunResult result = run(c.parameters, c.answers);
        EXPECT_TRUE(result.transcript.contains(c.expected)) << result.transcript.constData();
    }
}

TEST_F(ConsoleRunTest, DeclinedInitialisationFailsTheVersionCheck)
{
    const RunResult result = run({"r", dataFile("two_commands_versioned.rsql"), "-alias", "CONSOLE"},
                                 loginAnswers() + std::initializer_list<Answer>{{"N"}});
    EXPECT_EQ(result.code, 1);
    // With the version table refused, the database code and version stay empty and the version
    // check fails.
    EXPECT_TRUE(result.transcript.contains("(Y/N)N\nDB code:   DB Version: \n\nERROR: "));
    EXPECT_TRUE(result.transcript.endsWith("\n\nPress ENTER to quit...\n"));
}

TEST_F(ConsoleRunTest, UnknownAliasFailsTheEngineSession)
{
    const RunResult result = run({"r", dataFile("two_commands_versioned.rsql"), "-alias", "NOSUCH"},
                                 loginAnswers());
    EXPECT_EQ(result.code, 3);
    // The bad alias comes to light only when connecting, after user and password have been asked.
    EXPECT_TRUE(result.transcript.contains("Connecting to database NOSUCH ...\n\n\nERROR: "));
}

TEST_F(ConsoleRunTest, FailedCommandIsRetriedUntilItsCauseIsFixed)
{
    // Opened before the run, because the table has to be created while the console waits for an
    // answer. It works on the same file through a second connection.
    ConsoleDatabase database;
    const auto createPrices = [&] { database.execute("create table PRICES (ID integer)"); };
    // The answers are Y to initialise, Y to a first retry that fails again, and a Y whose
    // createPrices runs as it is read, so the next attempt finds the table.
    const RunResult result =
        run({"r", dataFile("insert_into_missing_table.rsql"), "-alias", "CONSOLE"},
            loginAnswers() + std::initializer_list<Answer>{{"Y"}, {"Y"}, {"Y", createPrices}});
    EXPECT_EQ(result.code, 0);
    // Every attempt at command 2 shows its dot again.
    EXPECT_TRUE(result.transcript.contains("Executing script ..\nERROR: "));
    // The first pass printed two dots, for commands 1 and 2. A retry starts at the failed command,
    // so this one prints one dot and the last prints two, for commands 2 and 3.
    EXPECT_TRUE(result.transcript.contains("Retry last command ?(Y/N)Y\n\n.\nERROR: "));
    EXPECT_TRUE(result.transcript.endsWith("Retry last command ?(Y/N)Y\n\n..\n"
                                           "Script completed successfully!\n"));
    EXPECT_EQ(database.value("select Version || '|' || Counter from R_Version"), "1.0|0");
    EXPECT_EQ(database.value("select count(*) from PRICES"), "1");
}

TEST_F(ConsoleRunTest, DeclinedRetryKeepsTheFailedCommandCounted)
{
    const RunResult result =
        run({"r", dataFile("insert_into_missing_table.rsql"), "-alias", "CONSOLE"},
            loginAnswers() + std::initializer_list<Answer>{{"Y"}, {"n"}});
    EXPECT_EQ(result.code, 5);
    EXPECT_TRUE(result.transcript.endsWith("Retry last command ?(Y/N)n\n\nPress ENTER to quit...\n"));
    // The version stays null while commands remain. The query needs coalesce because null joined
    // to a string gives null in SQL, which would hide the counter.
    ConsoleDatabase database;
    // Command 2 of 3 failed: two commands are still to run.
    EXPECT_EQ(database.value("select coalesce(Version, '<null>') || '|' || Counter from R_Version"),
              "<null>|2");
}

TEST_F(ConsoleRunTest, VerboseShowsEachCommandsFirstLine)
{
    const RunResult result =
        run({"r", dataFile("two_commands_versioned.rsql"), "-alias", "CONSOLE", "-v"},
            loginAnswers() + std::initializer_list<Answer>{{"Y"}});
    EXPECT_EQ(result.code, 0);
    // The caption of command 1 is cut to 11 characters of prefix, 46 of text and three dots, 60 in
    // all. That of command 2 is 46 long and stays whole.
    EXPECT_TRUE(result.transcript.contains(
        "DB code: SHOP  DB Version: \n"
        "\n"
        "Command 1: create table GOODS (ID integer primary key, NA...\n"
        "Command 2: insert into GOODS (ID, NAME, PRICE)\n"
        "\n"
        "Script completed successfully!\n"));
    EXPECT_FALSE(result.transcript.contains("Executing script"));
}

TEST_F(ConsoleRunTest, VersionThatCannotBeStampedIsNoSuccess)
{
    const RunResult result = run({"r", dataFile("version_stamp_refused.rsql"), "-alias", "CONSOLE"},
                                 loginAnswers() + std::initializer_list<Answer>{{"Y"}});
    // The stamp is part of success: its error gives a code of its own and holds back the closing
    // line.
    EXPECT_EQ(result.code, 6);
    EXPECT_TRUE(result.transcript.contains("ERROR: stamping refused"));
    EXPECT_FALSE(result.transcript.contains("Script completed successfully!"));
}

TEST_F(ConsoleRunTest, ScrambledHeaderIsShownUnscrambled)
{
    const QString scriptFile = folder() + QStringLiteral("/scrambled.rsql");
    QFile file(scriptFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Crypt=1 goes with scrambled code and version values, while the count of commands is written
    // plain. The file holds no commands or comments, which is enough because the run ends at the
    // empty alias.
    file.write("[Tools]\r\nCrypt=1\r\n[DataBase]\r\nCode=" + scramble::scrambleValue("Shop")
               + "\r\nOldVersion=" + scramble::scrambleValue("1.0")
               + "\r\nNewVersion=" + scramble::scrambleValue("1.1") + "\r\nCommands=7\r\n");
    // Closing flushes the text, so that the console reads the whole file.
    file.close();
    const RunResult result = run({"r", QFile::encodeName(scriptFile)}, {{""}, {""}});
    EXPECT_TRUE(result.transcript.contains("   DataBase Code: Shop\n"
                                           "Previous version: 1.0\n"
                                           "     New version: 1.1\n"
                                           "        Commands: 7\n"
                                           "\n"
                                           "Comments:\n"
                                           "\n"
                                           "No comments.\n"
                                           "\n"));
}

} // namespace
} // namespace vireth::test
