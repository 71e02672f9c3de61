// The exports' failure capture, last error and reading rules, on SQLite.

#include "engine_fixture.h"
#include "codepage.h"
#include "vtutils.h"

#include <QFile>

using namespace vireth;
using namespace vireth::test;

namespace {

// The engine returns its message in the system code page; UTF-8 makes it comparable with the
// literals here.
QByteArray lastMessage()
{
    return codepage::fromSystem(GetLastVTErrorMessage()).toUtf8();
}

class EngineBoundary : public ::testing::Test {
protected:
    void SetUp() override { initEngineForTests(); }

    QByteArray path(const QString &name) const { return codepage::toSystem(backend.scriptPath(name)); }

    // The file is opened without text translation, so mixed line ends reach the engine exactly as
    // the test wrote them. It is closed when the function returns, before the engine reads it.
    QByteArray writeRaw(const QByteArray &content)
    {
        const QByteArray file = path(QStringLiteral("raw.rsql"));
        QFile out(QString::fromLocal8Bit(file));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return file;
    }

    // Opens a session on the test database; a test that gets through must end it with piDone.
    int32_t init(const QByteArray &script)
    {
        return piInit(0, 0, script.constData(), backend.alias().constData(), "", "");
    }

    // The call must succeed even for a command that is not in the script, which then reads as
    // empty. The text is copied at once, so the result does not depend on the engine's pointer.
    QByteArray command(int32_t number)
    {
        const char *text = nullptr;
        EXPECT_EQ(MakeSQLCommand(number, &text), 0);
        return text ? QByteArray(text) : QByteArray();
    }

    Backend backend{"sqlite"};
};

// A success does not clear the last error, so these values hold only as long as no export has
// failed before in the same process.
TEST_F(EngineBoundary, LastErrorBeforeAnyFailure)
{
    EXPECT_EQ(GetLastVTError(), 0);
    EXPECT_EQ(lastMessage(), "Неизвестная ошибка DLL");
}

TEST_F(EngineBoundary, DoneWithoutInitFailsWithTheLayersText)
{
    // The failure has a text of its own, which must differ from the general one that stands before
    // any failure.
    EXPECT_EQ(piDone(), -2);
    EXPECT_EQ(GetLastVTError(), -2);
    EXPECT_NE(lastMessage(), "Неизвестная ошибка DLL");
    EXPECT_FALSE(lastMessage().isEmpty());
}

TEST_F(EngineBoundary, MissingScriptReadsAsDefaults)
{
    ASSERT_EQ(init(path(QStringLiteral("absent.rsql"))), 1);
    int32_t first = 1, count = -1;
    EXPECT_EQ(CheckDataBaseParams(&first, &count, nullptr, nullptr, 1), -3)
        << "no new version: no table is created, so the row cannot be read";
    EXPECT_EQ(command(1), "");
    EXPECT_EQ(piDone(), 0);
}

TEST_F(EngineBoundary, NoOwnDatabase)
{
    // With the second argument 1 the unknown alias is no obstacle and the call gives 0; with 0 the
    // same alias fails with -1 in the next test.
    ASSERT_EQ(piInit(0, 1, path(QStringLiteral("absent.rsql")).constData(), "NO-SUCH-ALIAS", "", ""), 0);
    int32_t first = 1, count = 0;
    EXPECT_EQ(CheckDataBaseParams(&first, &count, nullptr, nullptr, 0), -3);
    EXPECT_EQ(piDone(), 0);
}

TEST_F(EngineBoundary, NewerFailureWinsAndSuccessKeepsIt)
{
    EXPECT_EQ(piInit(0, 0, "x.rsql", "NO-SUCH-ALIAS", "", ""), -1);
    EXPECT_EQ(GetLastVTError(), -1);
    EXPECT_TRUE(lastMessage().contains("NO-SUCH-ALIAS")) << lastMessage().constData();
    // The failed piInit left no session, so this call fails too and its -2 replaces the -1.
    piDone();
    EXPECT_EQ(GetLastVTError(), -2);
    ASSERT_EQ(init(path(QStringLiteral("absent.rsql"))), 1);
    // The successful init in between must not reset the code of the earlier failure.
    EXPECT_EQ(GetLastVTError(), -2);
    EXPECT_EQ(ExecrSQL("select * from no_such_table\r\n"), -5);
    EXPECT_EQ(GetLastVTError(), -5);
    EXPECT_TRUE(lastMessage().contains("no_such_table")) << lastMessage().constData();
    EXPECT_EQ(ExecrSQL(""), -5) << "an empty command fails at the database";
    piDone();
}

TEST_F(EngineBoundary, CommandTextFollowsTheReadingRules)
{
    // Line ends are mixed on purpose. The second section and its key are in lower case and are
    // still found, and the repeated L2 in the first is ignored in favour of the earlier one.
    const QByteArray script = writeRaw(
        "[Tools]\nCrypt=0\n[DataBase]\nCommands=3\n"
        "[Command1]\nL2=%  second\r\nL1=%first\r\nL2=%duplicate\r\nL3=%\r\nL4=no marker\n"
        "[command2]\nl1=%\"quoted\"\n"
        "[Command3]\nL1=%select 'a%b'\n");
    ASSERT_EQ(init(script), 1);
    EXPECT_EQ(command(1), "  second\r\nfirst\r\n\r\nno marker\r\n")
        << "file order, first of a repeated key, a bare % as an empty line, a line without % whole";
    // The quotes survive because the value begins with the marker % and not with a quote.
    EXPECT_EQ(command(2), "\"quoted\"\r\n");
    // Only the leading % is a marker; the one inside the literal stays.
    EXPECT_EQ(command(3), "select 'a%b'\r\n");
    EXPECT_EQ(command(4), "");
    piDone();
}

TEST_F(EngineBoundary, ScrambledFlagAndCodeRules)
{
    struct Case {
        const char *name;
        QByteArray header;
        QByteArray rowCode;   // the script is accepted exactly when its code matches this
    };
    // Only Crypt=yes among the flag values shown means plain text, so its code is read directly
    // and upper-cased to SHOP. A script with no code is accepted by a row of any code, here OTHER.
    // In a-b_1 the letters change and the dash, underscore and digit do not.
    const QList<Case> cases = {
        {"crypt_one_with_blank_is_scrambled", "[Tools]\nCrypt=1 \n[DataBase]\nCode=\n", "OTHER"},
        {"crypt_yes_is_plain", "[Tools]\nCrypt=yes\n[DataBase]\nCode=shop\n", "SHOP"},
        {"missing_code_is_everything", "[DataBase]\nCommands=0\n", "OTHER"},
        {"only_latin_letters_upper_cased", "[DataBase]\nCode=a-b_1\n", "A-B_1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The table is built anew for each case, so the check finds a single row with that case's
        // code. Version and Counter are left null.
        backend.execute("drop table if exists R_Version");
        backend.execute("create table R_Version (Version char(10), DBCode char(10), Counter integer)");
        backend.execute("insert into R_Version (DBCode) values ('" + c.rowCode + "')");
        // With R_Version already in place init gives 0, where the tests that do not create it
        // expect 1.
        ASSERT_EQ(init(writeRaw(c.header)), 0);
        int32_t first = 1, count = 0;
        EXPECT_EQ(CheckDataBaseParams(&first, &count, nullptr, nullptr, 0), 0) << lastMessage().constData();
        piDone();
    }
}

} // namespace
