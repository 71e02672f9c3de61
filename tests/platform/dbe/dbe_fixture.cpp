/*
 * Starts and ends the layer around each test and turns its raw records into Qt values that tests
 * can compare. LayerTest::SetUp writes an alias file and calls DbiInit; DatabaseTest::SetUp builds
 * on that, switches to the PostgreSQL alias file when the parameter asks for it, and opens FDb.
 * exec, select and dropTable run on that handle. select passes its cursor to readAll, which
 * decodes each record field by field through fieldValue and closes the cursor. VIRETH_ALIASES
 * belongs to the whole process, so SetUp sets it anew for each test.
 */
#include "dbe_fixture.h"

#include <QFile>

namespace vireth::dbe::test {
namespace {

// UTF-8 as the system code page, so that cutting texts inside a character
// would show; set before the code page is first read.
const bool systemCodePageIsUtf8 = qputenv("VIRETH_CODEPAGE", "UTF-8");

QByteArray environmentOr(const char *name, const char *fallback)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QByteArray(fallback) : value;
}

const char *aliasOf(Backend backend)
{
    return backend == Backend::Sqlite ? "SQLTEST" : "PGTEST";
}

QVariant fieldValue(hDBICur cursor, const FLDDesc &desc, const uint8_t *record)
{
    QByteArray buffer(desc.iLen, '\0');
    bool blank = false;
    EXPECT_EQ(DbiGetField(cursor, desc.iFldNum, record, buffer.data(), &blank), DBIERR_NONE);
    if (blank)
        return {};
    // The argument only supplies the type; its value is overwritten. Copying the bytes avoids
    // reading a number through a pointer that may not be aligned for it.
    const auto as = [&](auto value) {
        std::memcpy(&value, buffer.constData(), sizeof value);
        return QVariant::fromValue(value);
    };
    switch (desc.iFldType) {
    // Stops at the first zero, so whatever follows the text in the buffer is not compared.
    case fldZSTRING: return QByteArray(buffer.constData());
    case fldINT16: return as(int16_t());
    case fldINT32: return as(int32_t());
    case fldINT64: return as(int64_t());
    case fldFLOAT: return as(double());
    default: return buffer;
    }
}

} // namespace

void LayerTest::SetUp()
{
    ASSERT_TRUE(systemCodePageIsUtf8);
    ASSERT_TRUE(FTempDir.isValid());
    qputenv("VIRETH_ALIASES", QFile::encodeName(tempPath("aliases.ini")));
    // The relative PATH puts the database beside the alias file, so it goes away with the
    // temporary folder.
    writeAliases("[SQLTEST]\nDRIVER=SQLITE\nPATH=test.sqlite\n");
    ASSERT_EQ(DbiInit(nullptr), DBIERR_NONE);
}

void LayerTest::TearDown()
{
    // Google Test calls this even when SetUp failed before DbiInit, so the result is not checked.
    DbiExit();
}

void LayerTest::writeAliases(const QByteArray &text) const
{
    QFile file(tempPath("aliases.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QString LayerTest::tempPath(const char *name) const
{
    return FTempDir.filePath(QString::fromUtf8(name));
}

void DatabaseTest::SetUp()
{
    LayerTest::SetUp();
    if (GetParam() == Backend::Postgres) {
        const QByteArray aliases = qgetenv("VIRETH_TEST_PG_ALIASES");
        // In CI a missing server is a failure, so that the PostgreSQL tests can't drop out
        // unnoticed. Elsewhere they are skipped, and a skip in SetUp keeps the test body from
        // running.
        if (aliases.isEmpty()) {
            if (qgetenv("CI") == "true")
                GTEST_FAIL() << "VIRETH_TEST_PG_ALIASES names no PostgreSQL alias file";
            GTEST_SKIP() << "no PostgreSQL server (VIRETH_TEST_PG_ALIASES unset)";
        }
        qputenv("VIRETH_ALIASES", aliases);
    }
    ASSERT_EQ(open(&FDb, password()), DBIERR_NONE) << messageOf(DBIERR_GENERALSQL).constData();
}

DBIResult DatabaseTest::open(hDBIDb *db, const char *password) const
{
    // SQLite ignores user and password.
    const QByteArray user = GetParam() == Backend::Postgres ? environmentOr("PGUSER_CI", "ci_user")
                                                            : QByteArray("ignored");
    // Holds a pointer into user, which is a named variable so that its bytes last through the call
    // below.
    const DBIOptParam userName{"USER NAME", user.constData()};
    return DbiOpenDatabase(aliasOf(GetParam()), nullptr, dbiREADWRITE, dbiOPENSHARED, password, 1,
                           &userName, db);
}

const char *DatabaseTest::password() const
{
    // Static, so that the returned pointer stays valid after the call.
    static const QByteArray given = environmentOr("PGPASS_CI", "ci_pass");
    return given.constData();
}

DBIResult DatabaseTest::exec(const char *sql) const
{
    return DbiQExecDirect(FDb, qrylangSQL, sql, nullptr);
}

ResultSet DatabaseTest::select(const char *sql) const
{
    hDBICur cursor = nullptr;
    const DBIResult result = DbiQExecDirect(FDb, qrylangSQL, sql, &cursor);
    EXPECT_EQ(result, DBIERR_NONE) << sql << ": " << messageOf(result).constData();
    EXPECT_NE(cursor, nullptr) << sql;
    // Without a cursor the result is empty, so a caller has to check the number of rows before it
    // indexes them.
    return cursor ? readAll(cursor) : ResultSet();
}

void DatabaseTest::dropTable(const char *table) const
{
    ASSERT_EQ(exec(QByteArray("Drop Table If Exists ").append(table).constData()), DBIERR_NONE);
}

ResultSet readAll(hDBICur cursor)
{
    ResultSet result;
    // The properties come first: they give the number of descriptions to make room for and the
    // size of the record buffer.
    CURProps props = {};
    EXPECT_EQ(DbiGetCursorProps(cursor, &props), DBIERR_NONE);
    result.fields.resize(props.iFields);
    EXPECT_EQ(DbiGetFieldDescs(cursor, result.fields.data()), DBIERR_NONE);
    QByteArray record(props.iRecBufSize, '\0');
    const auto *recordData = reinterpret_cast<uint8_t *>(record.data());
    while (DbiGetNextRecord(cursor, dbiNOLOCK, reinterpret_cast<uint8_t *>(record.data()), nullptr)
           == DBIERR_NONE) {
        QList<QVariant> row;
        for (const FLDDesc &desc : result.fields)
            row.append(fieldValue(cursor, desc, recordData));
        result.rows.append(row);
    }
    // Only this function's copy of the handle is emptied. The caller's variable keeps its old
    // value and must not be used again.
    EXPECT_EQ(DbiCloseCursor(&cursor), DBIERR_NONE);
    return result;
}

QByteArray messageOf(DBIResult code)
{
    return EDBEngineError::fromResult(code).message();
}

std::string backendName(const ::testing::TestParamInfo<Backend> &info)
{
    return info.param == Backend::Sqlite ? "SQLite" : "PostgreSQL";
}

void PrintTo(Backend backend, std::ostream *os)
{
    *os << (backend == Backend::Sqlite ? "SQLite" : "PostgreSQL");
}

} // namespace vireth::dbe::test

// Declared outside the namespace because QVariant is a global type, and Google Test finds a
// PrintTo in the namespace of the printed type.
void PrintTo(const QVariant &value, std::ostream *out)
{
    if (value.isNull())
        *out << "<blank>";
    else
        *out << value.typeName() << "(" << value.toString().toStdString() << ")";
}
