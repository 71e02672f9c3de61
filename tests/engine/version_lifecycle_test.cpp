// The life of the version row on a real database, through the exports.

#include "engine_fixture.h"
#include "codepage.h"
#include "vtutils.h"

using namespace vireth;
using namespace vireth::test;

namespace {

// Converts the message from the system code page to UTF-8, so that it can be compared with the
// Russian literals in this file.
QByteArray lastMessage()
{
    return codepage::fromSystem(GetLastVTErrorMessage()).toUtf8();
}

// Runs each test once per backend, starting without the version table. A full run goes write,
// init, check, runCommands, UpDateVersion, piDone; the tests leave out or repeat steps to reach
// the states they need, and read the row through backend, whose connections are separate from the
// engine's.
class VersionLifecycle : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        requireBackend(GetParam());
        // requireBackend can only leave its own body when it skips or fails, so without this check
        // the setup would go on to a server that is not configured.
        if (HasFatalFailure() || IsSkipped())
            return;
        initEngineForTests();
        backend.reset();
    }

    // Writing again under the same name replaces the earlier script, so a test that needs two
    // scripts side by side passes different names.
    QByteArray write(const ScriptFixture &script, const QString &name = QStringLiteral("s.rsql"))
    {
        const QString path = backend.scriptPath(name);
        writeScript(path, script);
        return codepage::toSystem(path);
    }

    // The tests expect 1 when the database has no version table yet, 0 when it has one, and -1
    // when the connection cannot be opened.
    int32_t init(const QByteArray &script)
    {
        return piInit(0, 0, script.constData(), backend.alias().constData(),
                      backend.user().constData(), backend.password().constData());
    }

    struct Check {
        int32_t result;
        int32_t first;
        int32_t count;
        QByteArray code;
        QByteArray version;
    };

    // Copies both texts out of the pointers the engine hands back, so a Check can still be read
    // after later engine calls. With createTable the engine is asked to create the version table
    // as well.
    Check check(bool createTable)
    {
        static const char empty[] = "";
        const char *code = empty;
        const char *version = empty;
        Check c{0, 1, 0, {}, {}};
        c.result = CheckDataBaseParams(&c.first, &c.count, &code, &version, createTable);
        c.code = code;
        c.version = version;
        return c;
    }

    // Runs commands from..to; returns the number of the first that failed, 0 if none.
    int32_t runCommands(int32_t from, int32_t to)
    {
        for (int32_t n = from; n <= to; ++n) {
            const char *text = nullptr;
            EXPECT_EQ(MakeSQLCommand(n, &text), 0);
            if (ExecrSQL(text) != 0)
                return n;
        }
        return 0;
    }

    // Built anew with each test object, so every test gets its own empty script directory.
    Backend backend{GetParam()};
};

// Command 3 inserts into a table that no command creates, so an unchanged script stops there with
// two commands still to run. The code is in lower case because the engine is expected to store it
// in upper case.
ScriptFixture fourCommands(QByteArray old = {}, QByteArray next = "1.0")
{
    ScriptFixture sample;
    sample.code = "shop";
    sample.oldVersion = std::move(old);
    sample.newVersion = std::move(next);
    sample.commands = {{"create table goods (id integer, name varchar(20))"},
                       {"insert into goods values (1, 'tea')"},
                       {"insert into later values (1)"},
                       {"insert into goods values (2, 'O''NEIL')"}};
    return sample;
}

TEST_P(VersionLifecycle, NewDatabaseIsInitialisedAndRunsToItsNewVersion)
{
    ScriptFixture sample = fourCommands();
    // Replaces the command that would fail, so all four succeed and goods ends up with three rows.
    sample.commands[2] = {"insert into goods values (3, 'milk')"};
    const QByteArray script = write(sample);

    ASSERT_EQ(init(script), 1) << lastMessage().constData();
    Check c = check(true);
    ASSERT_EQ(c.result, 0) << lastMessage().constData();
    EXPECT_EQ(c.code, "SHOP");
    EXPECT_EQ(c.version, "");
    EXPECT_EQ(c.first, 1);
    EXPECT_EQ(c.count, 4);
    RowState row = backend.versionRow();
    EXPECT_EQ(row.code, "SHOP");
    EXPECT_TRUE(row.counterNull);

    for (int32_t n = 1; n <= 4; ++n) {
        ASSERT_EQ(runCommands(n, n), 0) << lastMessage().constData();
        // The counter holds the commands still to run: 3, 2, 1 and 0 after commands 1 to 4. It is
        // null until the first one has run.
        EXPECT_EQ(backend.versionRow().counter, 4 - n);
    }
    ASSERT_EQ(UpDateVersion(), 0);
    EXPECT_EQ(piDone(), 0);
    row = backend.versionRow();
    EXPECT_EQ(row.version, "1.0");
    EXPECT_EQ(row.counter, 0);
    EXPECT_EQ(backend.count("goods"), 3);

    // Run again: refused as already done.
    ASSERT_EQ(init(script), 0);
    const int32_t codeBefore = GetLastVTError();
    c = check(false);
    EXPECT_EQ(c.result, -3);
    EXPECT_EQ(c.version, "1.0");
    EXPECT_EQ(lastMessage(), "Скрипт данной версии уже был выполнен на БД.");
    EXPECT_EQ(GetLastVTError(), codeBefore) << "a refusal leaves the last error code alone";
    piDone();

    // With an old version, the old-version rule speaks first.
    const QByteArray withOld = write(fourCommands("0.9", "1.0"), QStringLiteral("old.rsql"));
    // The row holds 1.0 while the script expects 0.9. The new version 1.0 would also be refused as
    // already done, so the message shows which rule is checked first.
    ASSERT_EQ(init(withOld), 0);
    EXPECT_EQ(check(false).result, -3);
    EXPECT_EQ(lastMessage(), "Неверно указана прежняя версия БД (0.9).");
    piDone();
}

TEST_P(VersionLifecycle, FailureAtCommandKResumesAtK)
{
    const QByteArray script = write(fourCommands());
    ASSERT_EQ(init(script), 1);
    ASSERT_EQ(check(true).result, 0);
    // Commands 1 and 2 succeed and command 3 fails for want of the table later, so 4 - 2 = 2
    // commands remain.
    EXPECT_EQ(runCommands(1, 4), 3);
    EXPECT_EQ(GetLastVTError(), -5);
    EXPECT_FALSE(lastMessage().isEmpty());
    piDone();
    RowState row = backend.versionRow();
    EXPECT_EQ(row.counter, 2) << "the failed command is still counted as to run";
    EXPECT_EQ(row.version, "");

    // Removes the cause of the failure, so the same script can go on from where it stopped.
    backend.execute("create table later (id integer)");
    ASSERT_EQ(init(script), 0);
    const Check c = check(false);
    ASSERT_EQ(c.result, 0) << lastMessage().constData();
    // Two of four commands remain, so the run resumes at 4 - 2 + 1 = 3. Starting from 1 would fail
    // on creating goods a second time.
    EXPECT_EQ(c.first, 3);
    EXPECT_EQ(runCommands(c.first, c.count), 0) << lastMessage().constData();
    EXPECT_EQ(UpDateVersion(), 0);
    piDone();
    row = backend.versionRow();
    EXPECT_EQ(row.counter, 0);
    EXPECT_EQ(row.version, "1.0");
    EXPECT_EQ(backend.count("goods"), 2);
    EXPECT_EQ(backend.count("later"), 1);
}

// The counter is 2, as in the resume test, but here the row is already stamped 1.0. A script for
// 2.0 must not take that remainder for its own, and the message says that the previous script ran
// with errors.
TEST_P(VersionLifecycle, InterruptedRunOfAnotherVersionIsRefused)
{
    ASSERT_EQ(init(write(fourCommands())), 1);
    ASSERT_EQ(check(true).result, 0);
    EXPECT_EQ(runCommands(1, 4), 3);
    ASSERT_EQ(UpDateVersion(), 0);   // a host that stamps anyway leaves counter 2 beside 1.0
    piDone();
    ScriptFixture next = fourCommands({}, "2.0");
    ASSERT_EQ(init(write(next, QStringLiteral("next.rsql"))), 0);
    EXPECT_EQ(check(false).result, -3);
    EXPECT_EQ(lastMessage(), "Предыдущий скрипт был выполнен с ошибками.");
    piDone();
}

TEST_P(VersionLifecycle, WrongCodeAndCodeEverything)
{
    ScriptFixture any = fourCommands();
    any.code = std::nullopt;   // reads as EVERYTHING
    any.commands = {{"select 1"}};
    ASSERT_EQ(init(write(any)), 1);
    const Check c = check(true);
    ASSERT_EQ(c.result, 0) << lastMessage().constData();
    EXPECT_EQ(c.code, "EVERYTHING");
    piDone();

    // The row now belongs to EVERYTHING, so a script with the code SHOP is refused for a wrong
    // database code.
    ScriptFixture shop = fourCommands({}, "2.0");
    ASSERT_EQ(init(write(shop, QStringLiteral("shop.rsql"))), 0);
    EXPECT_EQ(check(false).result, -3);
    EXPECT_EQ(lastMessage(), "Неверный код базы данных.");
    piDone();

    ScriptFixture emptyCode = fourCommands({}, "2.0");
    // Writes "Code=" with nothing after it. Unlike a missing key, this does not read as EVERYTHING
    // and is refused as having no code.
    emptyCode.code = QByteArray();
    ASSERT_EQ(init(write(emptyCode, QStringLiteral("empty.rsql"))), 0);
    EXPECT_EQ(check(false).result, -3);
    EXPECT_EQ(lastMessage(), "Отсуствует код базы данных.");
    piDone();
}

// Puts an apostrophe in both the code and the version. Spliced into the SQL text, either would end
// its literal early and break the statement; bound as parameters, both come back intact, the code
// in upper case.
TEST_P(VersionLifecycle, QuotedCodeIsBoundNotSpliced)
{
    ScriptFixture sample = fourCommands();
    sample.code = "o'neil";
    sample.newVersion = "1'0";
    sample.commands = {{"select 1"}};
    ASSERT_EQ(init(write(sample)), 1);
    ASSERT_EQ(check(true).result, 0) << lastMessage().constData();
    ASSERT_EQ(runCommands(1, 1), 0);
    ASSERT_EQ(UpDateVersion(), 0) << lastMessage().constData();
    piDone();
    const RowState row = backend.versionRow();
    EXPECT_EQ(row.code, "O'NEIL");
    EXPECT_EQ(row.version, "1'0");
}

TEST_P(VersionLifecycle, TableCreationEdgeCases)
{
    // No new version: nothing is created and reading the row fails.
    ScriptFixture plain = fourCommands({}, {});
    // The null new version leaves the NewVersion key out of the script. init returns 1 because
    // there is no version table, and check fails even though it asks for one to be created.
    ASSERT_EQ(init(write(plain)), 1);
    EXPECT_EQ(check(true).result, -3);
    EXPECT_EQ(GetLastVTError(), -3);
    piDone();

    // Create requested while the table exists: the create fails.
    backend.execute("create table R_Version (Version char(10), DBCode char(10), Counter integer)");
    ASSERT_EQ(init(write(fourCommands(), QStringLiteral("v.rsql"))), 0);
    EXPECT_EQ(check(true).result, -3);
    piDone();

    // An empty table: fetching the first record fails.
    ASSERT_EQ(init(write(fourCommands(), QStringLiteral("v.rsql"))), 0);
    // Relies on the table made by hand above, which is still there and still has no row.
    EXPECT_EQ(check(false).result, -3);
    EXPECT_FALSE(lastMessage().isEmpty());
    piDone();
}

TEST_P(VersionLifecycle, SmallintCounterRefusesScriptsItCannotCount)
{
    backend.execute("create table R_Version (Version char(10), DBCode char(10), Counter smallint)");
    // Leaves Version and Counter null, the state of a database on which no script has run.
    backend.execute("insert into R_Version (DBCode) values ('SHOP')");
    ScriptFixture big = fourCommands();
    big.commands.clear();
    // One command more than a smallint can count, as its largest value is 32767. The script is
    // refused before any command runs, yet its command count is still reported.
    for (int i = 0; i < 32768; ++i)
        big.commands.append({"select 1"});
    ASSERT_EQ(init(write(big)), 0);
    Check c = check(false);
    EXPECT_EQ(c.count, 32768);
    EXPECT_EQ(c.result, -3);
    EXPECT_TRUE(lastMessage().contains("32767")) << lastMessage().constData();
    piDone();

    // Drops one command to sit exactly on the limit, which has to be accepted.
    big.commands.resize(32767);
    ASSERT_EQ(init(write(big)), 0);
    c = check(false);
    EXPECT_EQ(c.result, 0) << lastMessage().constData();
    piDone();
}

// An earlier versioned run leaves the counter at 2. A script without a new version neither resumes
// from that nor is refused for it, and its commands and UpDateVersion leave the row as it was.
TEST_P(VersionLifecycle, UnversionedScriptRunsEverythingAndCountsNothing)
{
    ASSERT_EQ(init(write(fourCommands())), 1);
    ASSERT_EQ(check(true).result, 0);
    EXPECT_EQ(runCommands(1, 4), 3);   // leaves the counter at 2
    piDone();
    ScriptFixture plain = fourCommands({}, {});
    plain.commands = {{"insert into goods values (5, 'x')"}, {"insert into goods values (6, 'y')"}};
    ASSERT_EQ(init(write(plain, QStringLiteral("plain.rsql"))), 0);
    const Check c = check(false);
    ASSERT_EQ(c.result, 0) << lastMessage().constData();
    EXPECT_EQ(c.first, 1) << "an unversioned script never resumes";
    EXPECT_EQ(runCommands(1, 2), 0);
    EXPECT_EQ(UpDateVersion(), 0);
    piDone();
    const RowState row = backend.versionRow();
    EXPECT_EQ(row.counter, 2);
    EXPECT_EQ(row.version, "");
}

TEST_P(VersionLifecycle, ReconnectCommandReopensAndIsCounted)
{
    ScriptFixture sample = fourCommands();
    sample.commands = {{"create table goods (id integer)"},
                       {"$$$reconnect"},
                       {"$$$RECONNECT", "select 1"},
                       {"insert into goods values (1)"}};
    // Scrambled here so that the reconnect command is also recognised after the engine has
    // unscrambled the file.
    sample.scrambled = true;
    ASSERT_EQ(init(write(sample)), 1);
    ASSERT_EQ(check(true).result, 0) << lastMessage().constData();
    EXPECT_EQ(runCommands(1, 2), 0) << lastMessage().constData();
    // Creating the table and reconnecting both count as done, which leaves 4 - 2 = 2.
    EXPECT_EQ(backend.versionRow().counter, 2);
    // The result is the number of the failed command, not an error code. The two lines together
    // are sent as SQL, which the database rejects.
    EXPECT_EQ(runCommands(3, 3), 3) << "a reconnect line followed by more goes to the database";
    EXPECT_EQ(runCommands(4, 4), 0) << lastMessage().constData();
    piDone();
    EXPECT_EQ(backend.count("goods"), 1);
}

TEST_P(VersionLifecycle, RunScriptDoesAWholeRun)
{
    ScriptFixture sample = fourCommands();
    sample.commands = {};
    const QByteArray script = write(sample);
    const QByteArray alias = backend.alias();
    EXPECT_EQ(RunScript(0, 0, script.constData(), alias.constData(), backend.user().constData(),
                        backend.password().constData()),
              -100) << "no version table: nothing runs";
    EXPECT_EQ(GetLastVTError(), -100);

    // RunScript does not create the version table, so a separate init and check(true) do it before
    // the second call.
    ASSERT_EQ(init(script), 1);
    ASSERT_EQ(check(true).result, 0);
    piDone();
    EXPECT_EQ(RunScript(0, 0, script.constData(), alias.constData(), backend.user().constData(),
                        backend.password().constData()),
              0) << lastMessage().constData();
    EXPECT_EQ(backend.versionRow().version, "1.0") << "zero commands still stamp the version";
}

// Needs a server that can end its own session.
class ServerLifecycle : public VersionLifecycle {};

TEST_P(ServerLifecycle, ConnectionLostMidRunLeavesTheRowTruthful)
{
    ScriptFixture sample = fourCommands();
    sample.commands = {{"create table goods (id integer)"},
                       {"select pg_terminate_backend(pg_backend_pid())"},
                       {"$$$RECONNECT"},
                       {"insert into goods values (1)"}};
    ASSERT_EQ(init(write(sample)), 1);
    ASSERT_EQ(check(true).result, 0);
    EXPECT_EQ(runCommands(1, 4), 2);
    EXPECT_EQ(GetLastVTError(), -5);
    EXPECT_FALSE(lastMessage().isEmpty());
    // Read through the backend's own connection, which works while the engine's is lost. Only
    // command 1 counts as done, so 4 - 1 = 3 remain.
    EXPECT_EQ(backend.versionRow().counter, 3) << "command 2 is not counted as done";
    EXPECT_EQ(runCommands(3, 4), 0) << "the reconnect command restores the connection: "
                                    << lastMessage().constData();
    EXPECT_EQ(UpDateVersion(), 0);
    piDone();
    EXPECT_EQ(backend.count("goods"), 1);
}

// Uses the PGDOWN alias, so it needs no server and runs outside the parameterised fixture. The
// message must be present but must not reveal the password, and piDone after the failed opening
// returns -2 instead of 0.
TEST(EngineServerDown, OpeningFailsWithTheDriversText)
{
    initEngineForTests();
    EXPECT_EQ(piInit(0, 0, "absent.rsql", "PGDOWN", "someone", "secret-word"), -1);
    EXPECT_EQ(GetLastVTError(), -1);
    const QByteArray message = lastMessage();
    EXPECT_FALSE(message.isEmpty());
    EXPECT_FALSE(message.contains("secret-word"));
    EXPECT_EQ(piDone(), -2);
}

// The backend name becomes the test name suffix, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Backends, VersionLifecycle,
                         ::testing::ValuesIn(Backend::all()),
                         [](const auto &info) { return info.param; });

// Only PostgreSQL, because the test calls that server's own functions to end its session.
INSTANTIATE_TEST_SUITE_P(Servers, ServerLifecycle, ::testing::Values("postgres"),
                         [](const auto &info) { return info.param; });

} // namespace
