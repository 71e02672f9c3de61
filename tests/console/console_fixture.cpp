/*
 * Gives the console tests a shared temporary folder, two SQLite aliases and a scripted run of the
 * console. The suite set-up writes the aliases file and puts its path in the environment, the
 * per-test set-up removes the database files, and run() then collects exit code, transcript and
 * read counts. ConsoleDatabase opens the same file beside the console, so that a test can prepare
 * or inspect it.
 */
#include "console_fixture.h"

#include "command_line.h"
#include "console_runner.h"

#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace vireth::test {
namespace {

QTemporaryDir &temporaryFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// The PATH names must stay those that databaseFile() and SetUp() use, or databases would survive
// from one test to the next.
const char kAliases[] = "[CONSOLE]\nDRIVER=SQLITE\nPATH=db.sqlite\n"
                        "[SECOND]\nDRIVER=SQLITE\nPATH=second.sqlite\n";

} // namespace

QString ConsoleTest::folder()
{
    return temporaryFolder().path();
}

QString ConsoleTest::databaseFile()
{
    return folder() + QStringLiteral("/db.sqlite");
}

void ConsoleTest::SetUpTestSuite()
{
    const QString aliasesFile = folder() + QStringLiteral("/aliases.ini");
    QFile file(aliasesFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kAliases);
    // The text may still be buffered here; the QFile destructor writes it out on return, before
    // the first test.
    qputenv("VIRETH_ALIASES", QFile::encodeName(aliasesFile));
}

void ConsoleTest::SetUp()
{
    QFile::remove(databaseFile());
    QFile::remove(folder() + QStringLiteral("/second.sqlite"));
}

RunResult ConsoleTest::run(const QList<QByteArray> &parameters, QList<Answer> answers)
{
    FakeConsole io(std::move(answers));
    RunResult result;
    result.code = console::runConsole(console::CommandLine(parameters), io, kProgramPath);
    result.transcript = io.transcript();
    result.reads = io.reads();
    result.hiddenReads = io.hiddenReads();
    return result;
}

QByteArray ConsoleTest::dataFile(const char *name)
{
    return QByteArray(VIRETH_TEST_DATA "/") + name;
}

ConsoleDatabase::ConsoleDatabase()
{
    EXPECT_EQ(sqlite3_open(QFile::encodeName(ConsoleTest::databaseFile()).constData(), &FDatabase),
              SQLITE_OK);
}

ConsoleDatabase::~ConsoleDatabase()
{
    sqlite3_close(FDatabase);
}

void ConsoleDatabase::execute(const char *sql)
{
    char *error = nullptr;
    EXPECT_EQ(sqlite3_exec(FDatabase, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
}

QByteArray ConsoleDatabase::value(const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    QByteArray result = "<no row>";
    // A statement that does not compile gives SQLite's message as the value, so the failing
    // comparison shows the reason.
    if (sqlite3_prepare_v2(FDatabase, sql, -1, &statement, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(FDatabase);
    if (sqlite3_step(statement) == SQLITE_ROW) {
        // The text belongs to the statement, so it is copied before sqlite3_finalize frees it.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
        result = text ? QByteArray(text) : QByteArray("<null>");
    }
    sqlite3_finalize(statement);
    return result;
}

} // namespace vireth::test
