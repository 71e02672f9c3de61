// The alias file and the layer's life cycle: what is known without a server.

#include "dbe_fixture.h"

#include <QDir>
#include <QFileInfo>

namespace vireth::dbe::test {
namespace {

using AliasTest = LayerTest;

// Gives no password and no optional parameters (count 0), so the alias's own section decides which
// database is opened. The result code is returned and *db is left to the layer, which lets tests
// check both.
DBIResult openAlias(const char *alias, hDBIDb *db)
{
    return DbiOpenDatabase(alias, nullptr, dbiREADWRITE, dbiOPENSHARED, nullptr, 0, nullptr, db);
}

// Uses EXPECT rather than ASSERT because a function that returns a value can't use ASSERT. The
// name is the first column of each row, and readAll closes the cursor.
QList<QByteArray> databaseList()
{
    hDBICur cursor = nullptr;
    EXPECT_EQ(DbiOpenDatabaseList(&cursor), DBIERR_NONE);
    QList<QByteArray> names;
    for (const QList<QVariant> &row : readAll(cursor).rows)
        names.append(row.first().toByteArray());
    return names;
}

TEST_F(AliasTest, SqliteFileAndFolderAreCreatedOnFirstOpenRelativeToTheAliasFile)
{
    // Neither new nor new/folder exists yet, so the open has to create both before the database
    // file. PATH is relative and the file is looked for under the temporary folder, where the
    // alias file lies. Opening FRESH for [Fresh] also shows that alias names match without case.
    writeAliases("[Fresh]\nDRIVER=STANDARD\nPATH=new/folder/fresh.sqlite\n");
    hDBIDb db = nullptr;
    ASSERT_EQ(openAlias("FRESH", &db), DBIERR_NONE);
    EXPECT_TRUE(QFileInfo::exists(tempPath("new/folder/fresh.sqlite")));
    EXPECT_EQ(DbiCloseDatabase(&db), DBIERR_NONE);
}

TEST_F(AliasTest, LocalIsKnownWithoutAnAliasFile)
{
    // Replaces the path set by SetUp with one that names no file. The open still succeeds, and the
    // database goes below XDG_DATA_HOME, which is therefore moved into the temporary folder first.
    qputenv("VIRETH_ALIASES", QFile::encodeName(tempPath("missing.ini")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(tempPath("data")));
    hDBIDb db = nullptr;
    ASSERT_EQ(openAlias("local", &db), DBIERR_NONE);
    EXPECT_TRUE(QFileInfo::exists(tempPath("data/vireth/local.sqlite")));
    EXPECT_EQ(DbiCloseDatabase(&db), DBIERR_NONE);
    EXPECT_EQ(databaseList(), QList<QByteArray>{"LOCAL"});
}

TEST_F(AliasTest, UnknownAliasIsNamedInTheMessage)
{
    hDBIDb db = nullptr;
    ASSERT_EQ(openAlias("NO_SUCH_ALIAS", &db), DBIERR_UNKNOWNDB);
    EXPECT_EQ(db, nullptr);
    // The message is the code's own text, a CR LF, and then the detail, which repeats the alias as
    // the caller spelled it.
    EXPECT_EQ(messageOf(DBIERR_UNKNOWNDB), "Unknown database.\r\nUnknown database alias: NO_SUCH_ALIAS");
}

// One faulty alias section without its header, which the test adds. The name becomes part of the
// test's name, so it may hold only letters, digits and underscores.
struct BrokenAlias {
    const char *name;
    friend void PrintTo(const BrokenAlias &c, std::ostream *os) { *os << c.name; }
    QByteArray section;
    DBIResult expected;
    const char *inMessage;
};

class BrokenAliasTest : public LayerTest, public ::testing::WithParamInterface<BrokenAlias> {};

TEST_P(BrokenAliasTest, FailsWithACodeAndSaysWhy)
{
    writeAliases("[BROKEN]\n" + GetParam().section);
    hDBIDb db = nullptr;
    ASSERT_EQ(openAlias("BROKEN", &db), GetParam().expected);
    EXPECT_TRUE(messageOf(GetParam().expected).contains(GetParam().inMessage))
        << messageOf(GetParam().expected).constData();
}

// PORT=54x begins with digits on purpose: a conversion that stops at the first other character
// would accept it as 54.
INSTANTIATE_TEST_SUITE_P(
    Aliases, BrokenAliasTest,
    ::testing::Values(
        BrokenAlias{"unknown_driver", "DRIVER=ORACLE\n", DBIERR_NOSUCHDRIVER, "unknown driver ORACLE"},
        BrokenAlias{"no_driver", "PATH=x.sqlite\n", DBIERR_NOSUCHDRIVER, "names no DRIVER"},
        BrokenAlias{"sqlite_without_path", "DRIVER=SQLITE\n", DBIERR_CFGREAD, "names no PATH"},
        BrokenAlias{"port_not_a_number", "DRIVER=POSTGRES\nPORT=54x\n", DBIERR_CFGREAD,
                    "invalid PORT \"54x\""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AliasTest, UnreadableAliasFileIsAConfigurationError)
{
    // A folder exists but can't be read as a file. That has to be an error, unlike a missing alias
    // file, which leaves LOCAL usable.
    qputenv("VIRETH_ALIASES", QFile::encodeName(FTempDir.path()));
    hDBIDb db = nullptr;
    EXPECT_EQ(openAlias("SQLTEST", &db), DBIERR_CFGREAD);
    hDBICur cursor = nullptr;
    EXPECT_EQ(DbiOpenDatabaseList(&cursor), DBIERR_CFGREAD);
    EXPECT_TRUE(messageOf(DBIERR_CFGREAD).contains(QFile::encodeName(FTempDir.path())));
}

TEST_F(AliasTest, DatabaseListHasTheFileOrderThenLocal)
{
    // A sort without case would put alpha before Zeta, so this order can only be the file's.
    writeAliases("[Zeta]\nDRIVER=SQLITE\nPATH=z.sqlite\n[alpha]\nDRIVER=POSTGRES\n");
    EXPECT_EQ(databaseList(), (QList<QByteArray>{"Zeta", "alpha", "LOCAL"}));

    // A section of the file's own named Local takes the place of the built-in one: it is listed
    // once, in its own place and spelling, and no LOCAL follows.
    writeAliases("[Local]\nDRIVER=SQLITE\nPATH=mine.sqlite\n[Other]\nDRIVER=SQLITE\nPATH=o.sqlite\n");
    EXPECT_EQ(databaseList(), (QList<QByteArray>{"Local", "Other"}));
}

TEST_F(AliasTest, DatabaseListRecordBeginsWithTheZeroTerminatedName)
{
    hDBICur cursor = nullptr;
    ASSERT_EQ(DbiOpenDatabaseList(&cursor), DBIERR_NONE);
    CURProps props = {};
    ASSERT_EQ(DbiGetCursorProps(cursor, &props), DBIERR_NONE);
    ASSERT_GE(props.iRecBufSize, uint32_t(DBIMAXNAMELEN + 1));
    // Filled with a character other than zero, so that the zero after the name must come from the
    // layer. Without it the comparison would run on into the x characters.
    QByteArray record(props.iRecBufSize, 'x');
    ASSERT_EQ(DbiGetNextRecord(cursor, dbiNOLOCK, reinterpret_cast<uint8_t *>(record.data()), nullptr),
              DBIERR_NONE);
    EXPECT_STREQ(record.constData(), "SQLTEST");
    // The alias file of SetUp has one section, so LOCAL is the second and last record and the
    // third fetch is at the end.
    EXPECT_EQ(DbiGetNextRecord(cursor, dbiNOLOCK, reinterpret_cast<uint8_t *>(record.data()), nullptr),
              DBIERR_NONE);
    EXPECT_EQ(DbiGetNextRecord(cursor, dbiNOLOCK, reinterpret_cast<uint8_t *>(record.data()), nullptr),
              DBIERR_EOF);
    EXPECT_EQ(DbiCloseCursor(&cursor), DBIERR_NONE);
}

TEST_F(AliasTest, OperationsNeedDbiInitAndErrorTextsDoNot)
{
    ASSERT_EQ(DbiInit(nullptr), DBIERR_NONE);   // a second call changes nothing
    hDBISes session = nullptr;
    ASSERT_EQ(DbiGetCurrSession(&session), DBIERR_NONE);
    EXPECT_NE(session, nullptr);
    hDBISes started = nullptr;
    ASSERT_EQ(DbiStartSession(nullptr, &started, nullptr), DBIERR_NONE);
    EXPECT_NE(started, session);

    ASSERT_EQ(DbiExit(), DBIERR_NONE);
    hDBIDb db = nullptr;
    // SQLTEST is a valid alias and opens again below after DbiInit, so this failure comes from the
    // ended layer alone.
    EXPECT_EQ(openAlias("SQLTEST", &db), DBIERR_NOTINITIALIZED);
    EXPECT_EQ(DbiGetCurrSession(&session), DBIERR_NOTINITIALIZED);
    EXPECT_EQ(messageOf(DBIERR_NOTINITIALIZED),
              "Database engine not initialized.\r\nDbiInit has not been called.");
    ASSERT_EQ(DbiInit(nullptr), DBIERR_NONE);
    EXPECT_EQ(openAlias("SQLTEST", &db), DBIERR_NONE);
}

} // namespace
} // namespace vireth::dbe::test
