// Real scripts that nobody here wrote, converted with VTConvert and run with
// VTConsole, give the same tables and row counts as the database's own shell
// running the originals.
#include "ini_file.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vireth::test {
namespace {

const QString kBin = QStringLiteral(VIRETH_BIN_DIR);
const QString kTypes = QStringLiteral(VIRETH_SOURCE_DIR "/examples/SQLTools.ini");
const QString kTestData = QStringLiteral(VIRETH_SOURCE_DIR "/../shared/testdata");

using RowCounts = QMap<QString, qlonglong>;

// The exit code stays -1 after a crash or a timeout; the text holds standard output and standard
// error together, so a failed assertion can print what the program said.
struct Output {
    int exitCode = -1;
    QByteArray text;
};

Output runProgram(const QString &program, const QStringList &arguments,
                  const QProcessEnvironment &environment, const QByteArray &input = {},
                  const QString &inputFile = {})
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Has to be set before start(). A child that reads from a file gets no written input, so the
    // input argument is ignored in that case.
    if (!inputFile.isEmpty())
        process.setStandardInputFile(inputFile);
    process.start(program, arguments);
    if (inputFile.isEmpty()) {
        process.write(input);
        process.closeWriteChannel();
    }
    Output output;
    // On a timeout of two minutes or a crash only the code stays at -1; the output so far is still
    // returned.
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        output.exitCode = process.exitCode();
    output.text = process.readAll();
    return output;
}

// Sorted names of the files `pattern` names below `folder` (one level of folders allowed).
QStringList scriptsIn(const QString &folder, const QString &fileName)
{
    QStringList scripts;
    const QDir dir(folder);
    // A literal file name found directly in the folder is the whole answer; subfolders are not
    // searched then.
    if (QFile::exists(dir.filePath(fileName)))
        return {dir.filePath(fileName)};
    // One folder per migration, each with the same file name inside. Sorting by folder name gives
    // the order in which the migrations have to run, as later ones build on the tables of earlier
    // ones.
    for (const QString &entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        scripts.append(dir.filePath(entry + u'/' + fileName));
    // Here the file name works as a pattern, such as *.up.sql for migrations that lie side by side
    // in one folder.
    for (const QString &entry : dir.entryList({fileName}, QDir::Files, QDir::Name))
        scripts.append(dir.filePath(entry));
    return scripts;
}

// What both kinds of database share: converting, running, comparing.
class RealScriptsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Missing test data is a failure and not a skip, so the comparison cannot silently drop
        // out of a run.
        ASSERT_TRUE(QFileInfo::exists(kTestData)) << kTestData.toStdString();
        FEnvironment = QProcessEnvironment::systemEnvironment();
        FEnvironment.insert(QStringLiteral("VIRETH_CODEPAGE"), QStringLiteral("UTF-8"));
        // Points the console at a private alias file, which writeAliases() fills before the first
        // script runs.
        FEnvironment.insert(QStringLiteral("VIRETH_ALIASES"), FDir.filePath(QStringLiteral("aliases.ini")));
    }

    // Converts the scripts as versions 1, 2, ... of database `code` and runs
    // them in order with VTConsole, answering its questions.
    void convertAndRun(const QStringList &scripts, const char *type, const QByteArray &answers)
    {
        // The position decides the versions: the first script goes from 0 to 1, the second from 1
        // to 2. Scripts must therefore arrive in the order in which they apply.
        for (qsizetype i = 0; i < scripts.size(); ++i) {
            const QString rsql = FDir.filePath(QStringLiteral("script%1.rsql").arg(i + 1));
            const Output converted = runProgram(
                kBin + QStringLiteral("/VTConvert"),
                {QStringLiteral("sql2rsql"), QStringLiteral("--types"), kTypes,
                 QStringLiteral("--type"), QString::fromUtf8(type), QStringLiteral("--code"),
                 QStringLiteral("REAL"), QStringLiteral("--old-version"), QString::number(i),
                 QStringLiteral("--new-version"), QString::number(i + 1), QStringLiteral("--force"),
                 scripts[i], rsql},
                FEnvironment);
            // Stops at the first failure, because the next script expects the version and the
            // tables this one would have left.
            ASSERT_EQ(converted.exitCode, 0) << scripts[i].toStdString() << converted.text.constData();
            // Every script is a new VTConsole process and gets the same answers from the start of
            // its input.
            const Output run = runProgram(kBin + QStringLiteral("/VTConsole"),
                                          {QStringLiteral("r"), rsql, QStringLiteral("-alias"),
                                           QStringLiteral("REAL")},
                                          FEnvironment, answers);
            ASSERT_EQ(run.exitCode, 0) << scripts[i].toStdString() << run.text.constData();
        }
    }

    // The section must be called REAL, the alias that convertAndRun() passes to VTConsole.
    void writeAliases(const QByteArray &text)
    {
        QFile file(FDir.filePath(QStringLiteral("aliases.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir FDir;
    QProcessEnvironment FEnvironment;
};

// Keeps two database files in the temporary folder: shell.db, filled by sqlite3 from the
// originals, and console.db, filled by VTConsole from the converted scripts. Equal tables and row
// counts in both are the proof of the conversion.
class SqliteScriptsTest : public RealScriptsTest {
protected:
    QString database(const char *name) const { return FDir.filePath(QString::fromUtf8(name)); }

    void runOriginals(const QStringList &scripts)
    {
        for (const QString &script : scripts) {
            // With -bail sqlite3 stops at the first error and returns a failing code, where it
            // would otherwise carry on with the rest of the script.
            const Output output = runProgram(QStringLiteral("sqlite3"),
                                             {QStringLiteral("-bail"), database("shell.db")},
                                             FEnvironment, {}, script);
            ASSERT_EQ(output.exitCode, 0) << script.toStdString() << output.text.constData();
        }
    }

    RowCounts rowCounts(const char *name) const
    {
        const QString db = database(name);
        // R_Version is left out because it is no table of the scripts, and sqlite_sequence because
        // SQLite creates it by itself for AUTOINCREMENT columns.
        const Output tables = runProgram(
            QStringLiteral("sqlite3"),
            {db, QStringLiteral("select name from sqlite_master where type = 'table' and name not "
                                "in ('R_Version', 'sqlite_sequence') order by name")},
            FEnvironment);
        RowCounts counts;
        // The list ends in a line break, so the last piece is empty and has to be skipped.
        for (const QByteArray &table : tables.text.split('\n'))
            if (!table.isEmpty())
                counts[QString::fromUtf8(table)] =
                    runProgram(QStringLiteral("sqlite3"),
                               {db, QStringLiteral("select count(*) from \"%1\"")
                                        .arg(QString::fromUtf8(table))},
                               FEnvironment)
                        .text.trimmed()
                        .toLongLong();
        return counts;
    }

    void check(const QStringList &scripts, qsizetype tableCount)
    {
        ASSERT_FALSE(scripts.isEmpty());
        // PATH names the same console.db that rowCounts() opens below.
        writeAliases("[REAL]\r\nDRIVER=SQLITE\r\nPATH=" + database("console.db").toUtf8() + "\r\n");
        // Three empty lines and a Y answer the console's questions for each script.
        convertAndRun(scripts, "SQLite", "\n\n\nY\n");
        runOriginals(scripts);
        const RowCounts expected = rowCounts("shell.db");
        // Without a fixed number of tables, two empty databases would also count as equal.
        EXPECT_EQ(expected.size(), tableCount);
        EXPECT_EQ(rowCounts("console.db"), expected);
    }
};

TEST_F(SqliteScriptsTest, Chinook)
{
    check(scriptsIn(kTestData + QStringLiteral("/chinook"), QStringLiteral("Chinook_Sqlite.sql")), 11);
}

TEST_F(SqliteScriptsTest, ChirpstackMigrations)
{
    // Each migration is a folder with its own up.sql; together they leave 26 tables.
    check(scriptsIn(kTestData + QStringLiteral("/chirpstack-migrations/sqlite"),
                    QStringLiteral("up.sql")),
          26);
}


// The PostgreSQL scripts run in schemas of their own, made afresh and dropped
// at the end: the originals through psql in one, the converted scripts in the other.
class PostgresScriptsTest : public RealScriptsTest {
protected:
    void SetUp() override
    {
        // Comes first, because it creates the environment that the lines below extend.
        RealScriptsTest::SetUp();
        const QByteArray aliases = qgetenv("VIRETH_TEST_PG_ALIASES");
        if (aliases.isEmpty() || qEnvironmentVariableIsEmpty("PGUSER_CI")) {
            // Without a configured server the tests are skipped on a developer's machine but fail
            // where CI is "true", so a lost setting there does not go unnoticed. Both macros
            // return from SetUp() and leave FPsql empty.
            if (qgetenv("CI") == "true")
                FAIL() << "VIRETH_TEST_PG_ALIASES, PGUSER_CI and PGPASS_CI are not set";
            GTEST_SKIP() << "no PostgreSQL server configured";
        }
        const IniFile file(QString::fromLocal8Bit(aliases));
        // Arguments shared by all psql calls: -X ignores the user's psqlrc, -q drops the chatter,
        // and ON_ERROR_STOP turns the first SQL error into a failing exit code, without which psql
        // would go on and report success.
        FPsql = {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                 QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
                 QString::fromUtf8(file.readString("PGTEST", "SERVER NAME")), QStringLiteral("-p"),
                 QString::fromUtf8(file.readString("PGTEST", "PORT")), QStringLiteral("-U"),
                 qEnvironmentVariable("PGUSER_CI"), QStringLiteral("-d"),
                 QString::fromUtf8(file.readString("PGTEST", "DATABASE NAME"))};
        QFile copy(QString::fromLocal8Bit(aliases));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        // Gives the console the same server under the alias REAL by renaming the section in a copy
        // of the configured file.
        writeAliases(copy.readAll().replace("[PGTEST]", "[REAL]"));
        // Lets psql log in without a prompt.
        FEnvironment.insert(QStringLiteral("PGPASSWORD"), qEnvironmentVariable("PGPASS_CI"));
        // Clears what an interrupted earlier run may have left, since creating a schema that
        // exists would fail.
        dropSchemas();
        // The third schema holds extensions, so that both compared schemas can use them while
        // neither counts them.
        psql({QStringLiteral("-c"), QStringLiteral("create schema vt_conv_ref; create schema "
                                                   "vt_conv_run; create schema vt_conv_ext")});
    }

    void TearDown() override
    {
        // TearDown() also runs after a skipped SetUp(); the empty list then shows that there is no
        // server to clean up.
        if (!FPsql.isEmpty())
            dropSchemas();
    }

    void dropSchemas()
    {
        psql({QStringLiteral("-c"),
              QStringLiteral("drop schema if exists vt_conv_ref, vt_conv_run, vt_conv_ext cascade")});
    }

    // Runs psql with the search path starting at `schema`.
    Output psql(const QStringList &arguments, const char *schema = "vt_conv_ref",
                const QString &inputFile = {})
    {
        // Works on a copy, so the schema chosen for this call does not change the search path that
        // check() sets for VTConsole.
        QProcessEnvironment environment = FEnvironment;
        environment.insert(QStringLiteral("PGOPTIONS"), searchPath(schema));
        Output output = runProgram(QStringLiteral("psql"), FPsql + arguments, environment, {},
                                   inputFile);
        // An expectation and not an assertion, because ASSERT_EQ cannot be used in a function that
        // returns a value.
        EXPECT_EQ(output.exitCode, 0) << output.text.constData();
        return output;
    }

    static QString searchPath(const char *schema)
    {
        // New tables without a schema go to the first name on the path; the second is there so
        // that an extension's types and functions are found. The client library passes PGOPTIONS
        // on to the server when it connects.
        return QStringLiteral("-c search_path=%1,vt_conv_ext").arg(QString::fromUtf8(schema));
    }

    RowCounts rowCounts(const char *schema)
    {
        // With -At psql prints bare values without header or padding, one table name per line.
        // r_version is in lower case here because PostgreSQL folds unquoted names.
        const QByteArray tables =
            psql({QStringLiteral("-At"), QStringLiteral("-c"),
                  QStringLiteral("select table_name from information_schema.tables where "
                                 "table_schema = '%1' and table_type = 'BASE TABLE' and "
                                 "table_name <> 'r_version' order by 1")
                      .arg(QString::fromUtf8(schema))}, schema)
                .text;
        RowCounts counts;
        for (const QByteArray &table : tables.split('\n'))
            if (!table.isEmpty())
                counts[QString::fromUtf8(table)] =
                    psql({QStringLiteral("-At"), QStringLiteral("-c"),
                          QStringLiteral("select count(*) from %1.\"%2\"")
                              .arg(QString::fromUtf8(schema), QString::fromUtf8(table))}, schema)
                        .text.trimmed()
                        .toLongLong();
        return counts;
    }

    // Runs each original whole in one transaction, as its project applies it.
    void runOriginals(const QStringList &scripts)
    {
        for (const QString &script : scripts)
            psql({QStringLiteral("--single-transaction")}, "vt_conv_ref", script);
    }

    void check(const QStringList &converted, const QStringList &originals, qsizetype tableCount)
    {
        ASSERT_FALSE(converted.isEmpty());
        // Directs the converted scripts to their own schema; psql() replaces this value in its
        // copy of the environment.
        FEnvironment.insert(QStringLiteral("PGOPTIONS"), searchPath("vt_conv_run"));
        const QByteArray login = qgetenv("PGUSER_CI") + '\n' + qgetenv("PGPASS_CI") + '\n';
        // An empty line, the user, the password and a Y, each on a line of its own, in the order
        // in which the console reads them.
        convertAndRun(converted, "PostgreSQL", '\n' + login + "Y\n");
        runOriginals(originals);
        const RowCounts expected = rowCounts("vt_conv_ref");
        // Guards against both schemas being equally empty.
        EXPECT_EQ(expected.size(), tableCount);
        EXPECT_EQ(rowCounts("vt_conv_run"), expected);
    }

    // A copy of the script without the lines that make and enter a database of
    // its own: they cannot run inside one connection.
    QString withoutDatabaseLines(const QString &script)
    {
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray kept;
        // Matches only at the start of a line and in capitals, as the script writes them; \c is
        // psql's command for connecting to another database.
        for (const QByteArray &line : file.readAll().split('\n'))
            if (!line.startsWith("DROP DATABASE") && !line.startsWith("CREATE DATABASE")
                && !line.startsWith("\\c"))
                kept += line + '\n';
        return saved("reference.sql", kept);
    }

    // The administrator's edit for the line-by-line walk: every dollar-quoted
    // body is bracketed by the dialect's terminator-setting comments, so its
    // inner semicolons end no command. psql reads the edit as comments.
    QStringList withDollarBodiesBracketed(const QStringList &scripts)
    {
        QStringList edited;
        for (const QString &script : scripts) {
            QFile file(script);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            QByteArray text;
            // State across lines: inBody is true between an opening $$ and its closing one, and
            // closing is true from there until a line ends the statement with a semicolon.
            bool inBody = false;
            bool closing = false;
            for (QByteArray line : file.readAll().split('\n')) {
                // Only an odd number of $$ opens or closes a body; a line that holds a whole body
                // has two and is left alone. For "AS $$" a comment above it sets the terminator to
                // --^, and "$$ LANGUAGE plpgsql;" later becomes "$$ LANGUAGE plpgsql; --^",
                // followed by the comment that sets ; again.
                if (line.count("$$") % 2 == 1) {
                    if (!inBody)
                        text += "--SET TERM --^ ;\n";
                    else
                        closing = true;
                    inBody = !inBody;
                }
                // The statement may end some lines after its closing $$, so the new terminator
                // waits for the first line that ends in a semicolon.
                if (closing && line.trimmed().endsWith(';')) {
                    line += " --^\n--SET TERM ; --^";
                    closing = false;
                }
                text += line + '\n';
            }
            // Saved under the script's own file name, so the names must differ; scripts that are
            // all called up.sql would overwrite one another.
            edited.append(saved(QFileInfo(script).fileName().toUtf8(), text));
        }
        return edited;
    }

    QString saved(const QByteArray &name, const QByteArray &text)
    {
        const QString fileName = FDir.filePath(QString::fromUtf8(name));
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed when the function returns, so the text is complete on disk before
        // another program opens it.
        file.write(text);
        return fileName;
    }

    // Connection arguments for psql; empty until SetUp() has found a configured server.
    QStringList FPsql;
};

TEST_F(PostgresScriptsTest, Chinook)
{
    const QStringList scripts = scriptsIn(kTestData + QStringLiteral("/chinook"),
                                          QStringLiteral("Chinook_PostgreSql.sql"));
    // The index below needs exactly one script.
    ASSERT_EQ(scripts.size(), 1);
    // Only psql gets the copy without the database lines; VTConvert takes the script as it stands.
    check(scripts, {withoutDatabaseLines(scripts[0])}, 11);
}

TEST_F(PostgresScriptsTest, ChirpstackMigrations)
{
    // The first migration needs pg_trgm; a database owner may create it.
    psql({QStringLiteral("-c"), QStringLiteral("create extension pg_trgm schema vt_conv_ext")});
    const QStringList scripts = scriptsIn(
        kTestData + QStringLiteral("/chirpstack-migrations/postgres"), QStringLiteral("up.sql"));
    check(scripts, scripts, 26);
}

TEST_F(PostgresScriptsTest, HarborMigrations)
{
    // Made by hand in both schemas before the migrations run, and alike in both, so it does not
    // disturb the comparison.
    for (const char *schema : {"vt_conv_ref", "vt_conv_run"})
        psql({QStringLiteral("-c"), QStringLiteral("create table %1.schema_migrations (version "
                                                   "bigint not null primary key, dirty boolean "
                                                   "not null)")
                                        .arg(QString::fromUtf8(schema))});
    const QStringList scripts = scriptsIn(kTestData + QStringLiteral("/harbor-migrations/postgresql"),
                                          QStringLiteral("*.up.sql"));
    // VTConvert gets the bracketed copies and psql the untouched originals, so the comparison also
    // shows that the added comments change nothing in the result.
    check(withDollarBodiesBracketed(scripts), scripts, 49);
}

} // namespace
} // namespace vireth::test
