// Statements: texts sent as they stand, bound parameters, server errors.

#include "dbe_fixture.h"

namespace vireth::dbe::test {
namespace {

using StatementTest = DatabaseTest;

// PostgreSQL's own integer form of an SQLSTATE.
int32_t sqlState(const char *state)
{
    int32_t code = 0;
    // Each character takes six bits, the first one lowest. For "42P01" the characters minus '0'
    // are 4, 2, 32, 0 and 1, which gives 4 + 2*64 + 32*4096 + 0 + 1*16777216 = 16908420.
    for (int i = 0; i < 5; ++i)
        code |= ((state[i] - '0') & 0x3F) << (6 * i);
    return code;
}

// Runs text through an allocated statement, as the engine runs a command.
DBIResult runStatement(hDBIDb db, const char *text)
{
    hDBIStmt stmt = nullptr;
    // Each step runs only when the one before succeeded, so the result is that of the first
    // failure. The statement is freed in either case.
    DBIResult result = DbiQAlloc(db, qrylangSQL, &stmt);
    if (result == DBIERR_NONE)
        result = DbiQPrepare(stmt, text);
    if (result == DBIERR_NONE)
        result = DbiQExec(stmt, nullptr);
    EXPECT_EQ(DbiQFree(&stmt), DBIERR_NONE);
    EXPECT_EQ(stmt, nullptr);
    return result;
}

TEST_P(StatementTest, MarkersInAPlainStatementAreSentAsWritten)
{
    // No parameters are bound here. A layer that looked for markers in such a text would change or
    // refuse these two literals.
    const ResultSet result = select("select '?' as q, ':name' as n");
    ASSERT_EQ(result.rows.size(), 1);
    EXPECT_EQ(result.rows[0], (QList<QVariant>{QByteArray("?"), QByteArray(":name")}));
}

TEST_P(StatementTest, TextOfSeveralLinesRunsAsOneStatement)
{
    dropTable("T_Lines");
    ASSERT_EQ(runStatement(FDb, "Create Table\r\n  T_Lines (\n    A INTEGER\n  )"), DBIERR_NONE);
    ASSERT_EQ(runStatement(FDb, "Insert Into T_Lines\nValues (1)"), DBIERR_NONE);
    EXPECT_EQ(select("select A from T_Lines").rows.size(), 1);
}

TEST_P(StatementTest, EmptyStatementFailsAtTheDatabase)
{
    for (const char *text : {"", " \r\n\t"}) {
        EXPECT_EQ(runStatement(FDb, text), DBIERR_GENERALSQL);
        // runStatement has already freed the statement, so the text of the failure must outlast a
        // successful DbiQFree.
        EXPECT_EQ(messageOf(DBIERR_GENERALSQL), "Empty statement.");
        // The same texts without a prepared statement, since the direct call must refuse them too.
        EXPECT_EQ(exec(text), DBIERR_GENERALSQL);
    }
}

TEST_P(StatementTest, BoundValuesKeepQuotesAndThePreparedStatementIsReused)
{
    dropTable("T_People");
    ASSERT_EQ(exec("Create Table T_People (Name VARCHAR(40), Age INTEGER)"), DBIERR_NONE);
    hDBIStmt stmt = nullptr;
    ASSERT_EQ(DbiQAlloc(FDb, qrylangSQL, &stmt), DBIERR_NONE);
    ASSERT_EQ(DbiQPrepare(stmt, "Insert Into T_People (Name, Age) Values (?, ?)"), DBIERR_NONE);
    // Each parameter has its kind, a text and an integer, and the kind decides which of them
    // counts. Both texts would break or end the statement if they were pasted into the SQL.
    const QList<QList<DBIParam>> rows{
        {{paramTEXT, "O'NEIL", 0}, {paramINT32, nullptr, 42}},
        {{paramTEXT, "Ann); Drop Table T_People; --", 0}, {paramNULL, nullptr, 0}},
    };
    // The statement is prepared once, so the second set of parameters must replace the first
    // completely. The age goes from an integer to a blank between the two runs.
    for (const QList<DBIParam> &params : rows) {
        ASSERT_EQ(DbiQSetParams(stmt, uint16_t(params.size()), params.data()), DBIERR_NONE);
        ASSERT_EQ(DbiQExec(stmt, nullptr), DBIERR_NONE) << messageOf(DBIERR_GENERALSQL).constData();
    }
    ASSERT_EQ(DbiQFree(&stmt), DBIERR_NONE);

    const ResultSet result = select("select Name, Age from T_People order by Name");
    ASSERT_EQ(result.rows.size(), 2);
    // Ordered by name, so the row inserted second comes first. That the table still exists and
    // holds the text shows that it was stored and not run.
    EXPECT_EQ(result.rows[0], (QList<QVariant>{QByteArray("Ann); Drop Table T_People; --"), QVariant()}));
    EXPECT_EQ(result.rows[1], (QList<QVariant>{QByteArray("O'NEIL"), QVariant::fromValue(int32_t(42))}));
}

TEST_P(StatementTest, CounterUpdateRunsWithNewValuesEachTime)
{
    dropTable("R_Version");
    ASSERT_EQ(exec("Create Table R_Version (Version Char(10), DBCode Char(10), Counter SMALLINT)"),
              DBIERR_NONE);
    ASSERT_EQ(exec("Insert Into R_Version(DBCode) Values('ABC')"), DBIERR_NONE);
    hDBIStmt stmt = nullptr;
    ASSERT_EQ(DbiQAlloc(FDb, qrylangSQL, &stmt), DBIERR_NONE);
    ASSERT_EQ(DbiQPrepare(stmt, "UpDate R_Version Set Counter = ?"), DBIERR_NONE);
    // The value is bound as a 32-bit integer although the column is SMALLINT. The select between
    // two runs uses the same connection, and the prepared statement has to survive it.
    for (int32_t counter = 3; counter >= 1; --counter) {
        const DBIParam param{paramINT32, nullptr, counter};
        ASSERT_EQ(DbiQSetParams(stmt, 1, &param), DBIERR_NONE);
        ASSERT_EQ(DbiQExec(stmt, nullptr), DBIERR_NONE);
        EXPECT_EQ(select("select Counter from R_Version").rows[0][0].toInt(), counter);
    }
    ASSERT_EQ(DbiQFree(&stmt), DBIERR_NONE);
}

TEST_P(StatementTest, ServerErrorGivesItsTextAndNativeCodeInEntries)
{
    ASSERT_EQ(exec("select * from no_such_table"), DBIERR_GENERALSQL);
    const EDBEngineError error = EDBEngineError::fromResult(DBIERR_GENERALSQL);
    // The first entry is the code's own text and the server's text begins with the second, so two
    // are needed before they are indexed.
    ASSERT_GE(error.Errors.size(), 2);
    EXPECT_EQ(error.Errors[0].ErrorCode, DBIERR_GENERALSQL);
    EXPECT_EQ(error.Errors[0].Message, "General SQL error.");
    EXPECT_EQ(error.Errors[1].ErrorCode, DBIERR_GENERALSQL);
    // SQLite reports its general error code 1 here, while PostgreSQL reports the SQLSTATE for an
    // undefined table, packed into an integer.
    EXPECT_EQ(error.Errors[1].NativeError, GetParam() == Backend::Sqlite ? 1 : sqlState("42P01"));
    EXPECT_TRUE(error.Errors[1].Message.contains("no_such_table")) << error.Errors[1].Message.constData();
    // The server speaks for itself; the code's own text stays out of the message.
    EXPECT_TRUE(error.message().startsWith(error.Errors[1].Message)) << error.message().constData();
    EXPECT_FALSE(error.message().contains("General SQL error."));
}

TEST_P(StatementTest, LongServerTextIsSplitIntoEntriesAtCharacters)
{
    const QByteArray name = QByteArray("таблица").repeated(15);   // 210 bytes in UTF-8
    // PostgreSQL cuts long identifiers, so a table name would not come back whole in its error. A
    // failed cast to integer repeats the entire value instead.
    const QByteArray sql = GetParam() == Backend::Sqlite
        ? "select * from \"" + name + "\""
        : "select '" + name + "'::integer";
    ASSERT_EQ(exec(sql.constData()), DBIERR_GENERALSQL);

    QByteArray joined;
    int32_t native = 0;
    char context[DBIMAXMSGLEN + 1];
    // Entries count from 1, and the loop ends at the first number that no longer gives this code.
    // The piece from entry 1 is joined as well, which does no harm because the name is only
    // searched for within the whole.
    for (uint16_t entry = 1; DbiGetErrorEntry(entry, &native, context) == DBIERR_GENERALSQL; ++entry) {
        const QByteArray piece(context);
        EXPECT_LE(piece.size(), DBIMAXMSGLEN);
        // Decoding replaces a broken UTF-8 sequence with another character, so a piece that was
        // cut inside a character would not come back the same.
        EXPECT_EQ(QString::fromUtf8(piece).toUtf8(), piece) << "entry " << entry << " cut inside a character";
        joined += piece;
    }
    // The name can be found only if the pieces join without a lost or added byte at the cuts.
    EXPECT_TRUE(joined.contains(name)) << joined.constData();
}

INSTANTIATE_TEST_SUITE_P(Backends, StatementTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres), backendName);

} // namespace
} // namespace vireth::dbe::test
