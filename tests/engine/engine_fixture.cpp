/*
 * Writes rSQL script files, sets up the aliases that the database layer reads, and looks at the
 * test databases from outside the engine. initEngineForTests has to run before a Backend opens a
 * connection, because it writes the aliases file naming the SQLite database and then calls
 * DbiInit. After that, execute, count, versionRow and reset work through connections of their own,
 * so a test sees what the database holds and not what the engine's session believes. PostgreSQL
 * settings come from the file named in VIRETH_TEST_PG_ALIASES, except the password, which has its
 * own environment variable.
 */
#include "engine_fixture.h"

#include "dbe.h"
#include "dbe_error.h"
#include "scramble.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <vector>

namespace vireth::test {
namespace {

const char *const kSqliteAlias = "ENGINE_SQLITE";
const char *const kPostgresAlias = "PGTEST";

QByteArray pgAliasesFile()
{
    return qgetenv("VIRETH_TEST_PG_ALIASES");
}

// Takes the first line whose text before the first '=' matches the key, ignoring case and
// whichever section the line is in. Later '=' signs stay in the value, and trimming drops the CR
// of a CR LF file: "User Name = bob\r" gives "bob". An unreadable file or a missing key gives an
// empty result.
QByteArray readPgKey(const char *key)
{
    QFile file(QString::fromLocal8Bit(pgAliasesFile()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

QTemporaryDir &aliasesDir()
{
    // Created on the first call and kept until the process ends, so the aliases file and the
    // SQLite database outlast a single test.
    static QTemporaryDir dir;
    return dir;
}

class Connection {
public:
    explicit Connection(const QByteArray &alias, const QByteArray &user,
                        const QByteArray &password)
    {
        const DBIOptParam userName{"USER NAME", user.constData()};
        CheckResult(DbiOpenDatabase(alias.constData(), nullptr, dbiREADWRITE, dbiOPENSHARED,
                                    password.constData(), 1, &userName, &FDb));
    }
    ~Connection() { DbiCloseDatabase(&FDb); }
    hDBIDb get() const { return FDb; }

private:
    hDBIDb FDb = nullptr;
};

} // namespace

void writeScript(const QString &fileName, const ScriptFixture &script)
{
    auto value = [&](const QByteArray &text) {
        return script.scrambled ? scramble::scrambleValue(text) : text;
    };
    QByteArray out = "[Tools]\r\nCrypt=" + QByteArray(script.scrambled ? "1" : "0")
        + "\r\nVersion=1.1\r\n[DataBase]\r\n";
    // A code that is present but empty still writes "Code=", a different case from no key at all.
    // Empty versions write no key.
    if (script.code)
        out += "Code=" + value(*script.code) + "\r\n";
    if (!script.oldVersion.isEmpty())
        out += "OldVersion=" + value(script.oldVersion) + "\r\n";
    if (!script.newVersion.isEmpty())
        out += "NewVersion=" + value(script.newVersion) + "\r\n";
    out += "Commands=" + QByteArray::number(script.commands.size()) + "\r\n";
    out += "[Connect]\r\nUser=" + script.user + "\r\n";
    if (!script.comments.isEmpty()) {
        out += "[Comment]\r\n";
        for (qsizetype i = 0; i < script.comments.size(); ++i)
            out += "Line" + QByteArray::number(i) + "=" + script.comments[i] + "\r\n";
    }
    for (qsizetype c = 0; c < script.commands.size(); ++c) {
        out += "[Command" + QByteArray::number(c + 1) + "]\r\n";
        const QList<QByteArray> &lines = script.commands[c];
        // Commands and their lines count from 1, comment lines from 0. The "%" stays outside the
        // scrambling: an unscrambled second line "b" of the first command becomes "L2=%b" under
        // [Command1].
        for (qsizetype l = 0; l < lines.size(); ++l)
            out += "L" + QByteArray::number(l + 1) + "=%"
                + (script.scrambled ? scramble::scrambleLine(lines[l]) : lines[l]) + "\r\n";
    }
    QFile file(fileName);
    // A failed assertion returns from this function only; the calling test goes on unless it
    // checks for the failure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(out);
}

QList<std::string> Backend::all()
{
    return {"sqlite", "postgres"};
}

Backend::Backend(const std::string &name) : FName(name) {}

QByteArray Backend::alias() const
{
    // Any name but "sqlite" means PostgreSQL. The PGTEST section has to come from the file in
    // VIRETH_TEST_PG_ALIASES, since initEngineForTests does not write one itself.
    return FName == "sqlite" ? kSqliteAlias : kPostgresAlias;
}

QByteArray Backend::user() const
{
    return FName == "sqlite" ? QByteArray() : readPgKey("USER NAME");
}

QByteArray Backend::password() const
{
    return FName == "sqlite" ? QByteArray() : qgetenv("PGPASS_CI");
}

void Backend::execute(const QByteArray &sql) const
{
    Connection connection(alias(), user(), password());
    CheckResult(DbiQExecDirect(connection.get(), qrylangSQL, sql.constData(), nullptr));
}

qint64 Backend::count(const QByteArray &table) const
{
    Connection connection(alias(), user(), password());
    hDBICur cursor = nullptr;
    CheckResult(DbiQExecDirect(connection.get(), qrylangSQL,
                               ("select count(*) from " + table).constData(), &cursor));
    CURProps props{};
    CheckResult(DbiGetCursorProps(cursor, &props));
    std::vector<uint8_t> record(props.iRecBufSize);
    CheckResult(DbiGetNextRecord(cursor, dbiNOLOCK, record.data(), nullptr));
    // One descriptor is enough because the query returns a single column.
    FLDDesc field{};
    CheckResult(DbiGetFieldDescs(cursor, &field));
    int64_t value = 0;
    bool blank = false;
    // The variable has to be as wide as the field, so a count not reported as fldINT64 is read
    // into 32 bits and then widened.
    if (field.iFldType == fldINT64) {
        CheckResult(DbiGetField(cursor, 1, record.data(), &value, &blank));
    } else {
        int32_t small = 0;
        CheckResult(DbiGetField(cursor, 1, record.data(), &small, &blank));
        value = small;
    }
    DbiCloseCursor(&cursor);
    return value;
}

RowState Backend::versionRow() const
{
    Connection connection(alias(), user(), password());
    hDBICur cursor = nullptr;
    CheckResult(DbiQExecDirect(connection.get(), qrylangSQL,
                               "select Version, DBCode, Counter from R_Version", &cursor));
    CURProps props{};
    CheckResult(DbiGetCursorProps(cursor, &props));
    std::vector<FLDDesc> fields(props.iFields);
    CheckResult(DbiGetFieldDescs(cursor, fields.data()));
    std::vector<uint8_t> record(props.iRecBufSize);
    CheckResult(DbiGetNextRecord(cursor, dbiNOLOCK, record.data(), nullptr));
    RowState row;
    char text[64] = {};
    bool blank = false;
    CheckResult(DbiGetField(cursor, 1, record.data(), text, &blank));
    row.version = text;
    // The buffer is reused here, which works because the assignment to row.version has already
    // copied the first text.
    CheckResult(DbiGetField(cursor, 2, record.data(), text, &blank));
    row.code = text;
    int32_t counter = 0;
    CheckResult(DbiGetField(cursor, 3, record.data(), &counter, &blank));
    row.counter = counter;
    // Each DbiGetField call overwrites blank, so it has to be taken while it still describes the
    // counter.
    row.counterNull = blank;
    DbiCloseCursor(&cursor);
    return row;
}

void Backend::reset() const
{
    // The temporary Connection lives until the end of the statement, so each drop runs in a
    // session that is closed before the next one opens.
    for (const char *table : {"R_Version", "goods", "later", "quotes"})
        DbiQExecDirect(Connection(alias(), user(), password()).get(), qrylangSQL,
                       (QByteArray("drop table if exists ") + table).constData(), nullptr);
}

QString Backend::scriptPath(const QString &name) const
{
    return FScripts.filePath(name);
}

void initEngineForTests()
{
    const QString fileName = aliasesDir().filePath(QStringLiteral("aliases.ini"));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("[") + kSqliteAlias + "]\r\nDRIVER=SQLITE\r\nPATH="
               + aliasesDir().filePath(QStringLiteral("engine.sqlite")).toLocal8Bit() + "\r\n"
               // Nothing listens on port 1: a server that is not running.
               "[PGDOWN]\r\nDRIVER=POSTGRES\r\nSERVER NAME=127.0.0.1\r\nPORT=1\r\n"
               "DATABASE NAME=none\r\n");
    if (!pgAliasesFile().isEmpty()) {
        QFile pg(QString::fromLocal8Bit(pgAliasesFile()));
        ASSERT_TRUE(pg.open(QIODevice::ReadOnly)) << "cannot read " << pgAliasesFile().constData();
        // The leading line break keeps the first line of the appended file apart from the PGDOWN
        // section.
        file.write("\r\n" + pg.readAll());
    }
    // Closing flushes the text to disk before DbiInit runs, and the variable has to be set by then
    // too.
    file.close();
    qputenv("VIRETH_ALIASES", fileName.toLocal8Bit());
    DBIEnv env{};
    qstrcpy(env.szLang, "0009");
    DbiInit(&env);
}

void requireBackend(const std::string &name)
{
    // The skip and the failure below return from this function only, so the caller has to test
    // IsSkipped and HasFatalFailure before it goes on.
    if (name != "postgres" || !pgAliasesFile().isEmpty())
        return;
    if (qgetenv("CI") == "true")
        FAIL() << "CI=true but VIRETH_TEST_PG_ALIASES names no PostgreSQL aliases file";
    GTEST_SKIP() << "no PostgreSQL server configured (VIRETH_TEST_PG_ALIASES)";
}

} // namespace vireth::test
