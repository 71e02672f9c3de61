// Opening and closing databases, and what a lost or refused connection gives.

#include "dbe_fixture.h"

namespace vireth::dbe::test {
namespace {

using ConnectionTest = DatabaseTest;

TEST_P(ConnectionTest, CloseEmptiesTheHandleAndAClosedHandleIsRefused)
{
    hDBIDb second = nullptr;
    ASSERT_EQ(open(&second, password()), DBIERR_NONE);
    // DbiCloseDatabase empties the variable it is given, so a copy is needed to try the old value
    // afterwards.
    hDBIDb stale = second;
    ASSERT_EQ(DbiCloseDatabase(&second), DBIERR_NONE);
    EXPECT_EQ(second, nullptr);

    // The value is not null here, so the layer has to notice that it no longer knows the handle. A
    // check for null alone would let it through.
    EXPECT_EQ(DbiCloseDatabase(&stale), DBIERR_INVALIDHNDL);
    EXPECT_EQ(DbiQExecDirect(stale, qrylangSQL, "select 1", nullptr), DBIERR_INVALIDHNDL);
    // The first connection is not disturbed by the second one's close.
    EXPECT_EQ(exec("select 1"), DBIERR_NONE);
}

TEST_P(ConnectionTest, ClosingNoDatabaseFailsWithTheLayersTextOnce)
{
    hDBIDb none = nullptr;
    ASSERT_EQ(DbiCloseDatabase(&none), DBIERR_INVALIDHNDL);
    const EDBEngineError error = EDBEngineError::fromResult(DBIERR_INVALIDHNDL);
    EXPECT_EQ(error.message(), "Invalid handle to the function.\r\nNo database handle given.");
    // Two entries: the code's own text and the detail. A third would mean that the layer's text
    // was added twice. No server took part, so the native code is 0.
    ASSERT_EQ(error.Errors.size(), 2);
    EXPECT_EQ(error.Errors[1].ErrorCode, DBIERR_INVALIDHNDL);
    EXPECT_EQ(error.Errors[1].NativeError, 0);
}

TEST_P(ConnectionTest, ObjectsOfAClosedDatabaseAreClosedWithIt)
{
    hDBIDb db = nullptr;
    ASSERT_EQ(open(&db, password()), DBIERR_NONE);
    // The statement and the cursor are left open on purpose, and closing the database has to end
    // both. Their variables keep the old values, since only db is passed to the close, and later
    // calls must refuse them.
    hDBIStmt stmt = nullptr;
    ASSERT_EQ(DbiQAlloc(db, qrylangSQL, &stmt), DBIERR_NONE);
    ASSERT_EQ(DbiQPrepare(stmt, "select 1"), DBIERR_NONE);
    hDBICur cursor = nullptr;
    ASSERT_EQ(DbiQExecDirect(db, qrylangSQL, "select 1", &cursor), DBIERR_NONE);
    ASSERT_EQ(DbiCloseDatabase(&db), DBIERR_NONE);

    EXPECT_EQ(DbiQExec(stmt, nullptr), DBIERR_INVALIDHNDL);
    EXPECT_EQ(DbiQFree(&stmt), DBIERR_INVALIDHNDL);
    CURProps props = {};
    EXPECT_EQ(DbiGetCursorProps(cursor, &props), DBIERR_INVALIDHNDL);
    // DbiQExec and DbiQFree failed with the same code just before. The text speaks of a cursor, so
    // it belongs to the latest failure and not to the first one with this code.
    EXPECT_EQ(messageOf(DBIERR_INVALIDHNDL),
              "Invalid handle to the function.\r\nThe cursor handle is closed or unknown.");
}

INSTANTIATE_TEST_SUITE_P(Backends, ConnectionTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres), backendName);

using PostgresConnectionTest = DatabaseTest;

// SetUp has already opened FDb with the right password, so the server can be reached and the
// refusal below is due to the password alone.
TEST_P(PostgresConnectionTest, WrongPasswordGivesTheServersTextWithoutThePassword)
{
    hDBIDb db = nullptr;
    const char *wrong = "wrong-Secret-42";
    ASSERT_EQ(open(&db, wrong), DBIERR_GENERALSQL);
    EXPECT_EQ(db, nullptr);
    const EDBEngineError error = EDBEngineError::fromResult(DBIERR_GENERALSQL);
    EXPECT_TRUE(error.message().contains("password authentication failed")) << error.message().constData();
    EXPECT_FALSE(error.message().contains(wrong));
    // A server text may be longer than one entry holds, so the limit is checked for each entry and
    // not for the joined message.
    for (const TDBError &entry : error.Errors)
        EXPECT_LE(entry.Message.size(), DBIMAXMSGLEN);
}

TEST_P(PostgresConnectionTest, ServerGoneMidRunFailsWithTheDriversText)
{
    // The backend ends its own session, as a server restart would.
    exec("select pg_terminate_backend(pg_backend_pid())");
    // The first attempt may still bring whatever text the driver gives when it notices the loss,
    // so only a text of some kind is required. The exact text is checked after the loop and so
    // belongs to the second attempt, when the loss is already known.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_EQ(exec("select 1"), DBIERR_GENERALSQL);
        EXPECT_FALSE(messageOf(DBIERR_GENERALSQL).isEmpty());
    }
    EXPECT_EQ(messageOf(DBIERR_GENERALSQL), "The connection to the database is lost.");
    // A lost connection must still close without an error, or its handle could not be given back.
    EXPECT_EQ(DbiCloseDatabase(&FDb), DBIERR_NONE);
}

// Kept apart from ConnectionTest because SQLite has neither a password to refuse nor a server
// session to end.
INSTANTIATE_TEST_SUITE_P(Backends, PostgresConnectionTest, ::testing::Values(Backend::Postgres),
                         backendName);

} // namespace
} // namespace vireth::dbe::test
