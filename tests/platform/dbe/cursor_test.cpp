// Cursors: fields with the logical types of their declared SQL types, the
// record layout, field lists of tables.

#include "dbe_fixture.h"

namespace vireth::dbe::test {
namespace {

using CursorTest = DatabaseTest;

// What a field description must say: the logical type, and for text the declared length in
// characters. The number types tested here have 0 units.
struct ExpectedField {
    uint16_t type;
    uint16_t units;
};

// The size check comes first because the loop indexes both lists. ASSERT leaves only this
// function, so the calling test goes on after a failure here. Fields are reported counting from 1,
// as the layer numbers them.
void expectFields(const ResultSet &result, const QList<ExpectedField> &expected)
{
    ASSERT_EQ(result.fields.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(result.fields[i].iFldType, expected[i].type) << "field " << i + 1;
        EXPECT_EQ(result.fields[i].iUnits1, expected[i].units) << "field " << i + 1;
    }
}

TEST_P(CursorTest, VersionTableReadsAsTheEngineExpects)
{
    dropTable("R_Version");
    ASSERT_EQ(exec("Create Table R_Version (Version Char(10), DBCode Char(10), Counter SMALLINT)"),
              DBIERR_NONE);
    ASSERT_EQ(exec("Insert Into R_Version(DBCode) Values('ABC')"), DBIERR_NONE);

    ResultSet result = select("Select * from R_Version");
    expectFields(result, {{fldZSTRING, 10}, {fldZSTRING, 10}, {fldINT16, 0}});
    EXPECT_EQ(result.fields[0].iOffset, 0u);   // a record begins with field 1
    ASSERT_EQ(result.rows.size(), 1);
    // Columns left out of the insert come back blank, as null values. PostgreSQL pads Char(10)
    // with blanks, yet the value must arrive as plain ABC, the same as from SQLite.
    EXPECT_EQ(result.rows[0], (QList<QVariant>{QVariant(), QByteArray("ABC"), QVariant()}));

    ASSERT_EQ(exec("UpDate R_Version Set Version = '1.0', Counter = 3"), DBIERR_NONE);
    result = select("Select * from R_Version");
    EXPECT_EQ(result.rows[0], (QList<QVariant>{QByteArray("1.0"), QByteArray("ABC"),
                                               QVariant::fromValue(int16_t(3))}));
}

TEST_P(CursorTest, DeclaredTypesGiveLogicalTypes)
{
    dropTable("T_Types");
    ASSERT_EQ(exec("Create Table T_Types (Whole INTEGER, Big BIGINT, Ratio FLOAT,"
                   " Note VARCHAR(20), Memo TEXT, Word Char(4))"),
              DBIERR_NONE);
    // With 300 characters the value is longer than the 255 that a text without a declared length
    // gets at least, so the field has to grow to 300 units. A shorter memo would not show this.
    const QByteArray memo(300, 'm');
    const QByteArray insert = "Insert Into T_Types Values (7, 1099511627776, 2.5, 'note ', '" + memo
        + "', 'ab')";
    ASSERT_EQ(exec(insert.constData()), DBIERR_NONE);

    const ResultSet result = select("Select * from T_Types");
    // Text without a declared length holds at least 255 characters, more when a value needs them.
    expectFields(result, {{fldINT32, 0}, {fldINT64, 0}, {fldFLOAT, 0}, {fldZSTRING, 20},
                          {fldZSTRING, 300}, {fldZSTRING, 4}});
    ASSERT_EQ(result.rows.size(), 1);
    // 1099511627776 is 2 to the power of 40 and would not survive a 32-bit field. The blank at the
    // end of 'note ' belongs to the VARCHAR value and stays, while the padding of Char(4) does not
    // show in 'ab'.
    EXPECT_EQ(result.rows[0],
              (QList<QVariant>{QVariant::fromValue(int32_t(7)),
                               QVariant::fromValue(int64_t(1099511627776)), QVariant(2.5),
                               QByteArray("note "), memo, QByteArray("ab")}));
}

TEST_P(CursorTest, TextIsCutToItsFieldsBytesAtACharacter)
{
    dropTable("T_Cut");
    ASSERT_EQ(exec("Create Table T_Cut (T VARCHAR(5))"), DBIERR_NONE);
    ASSERT_EQ(exec("Insert Into T_Cut Values ('абвгд')"), DBIERR_NONE);
    // Five characters of two bytes each in UTF-8; the field holds five bytes.
    const ResultSet result = select("Select T from T_Cut");
    ASSERT_EQ(result.rows.size(), 1);
    // Two characters take four bytes. The fifth byte would be the first half of the third
    // character, so it is dropped and the text ends one byte short of the field.
    EXPECT_EQ(result.rows[0][0].toByteArray(), QByteArray("аб"));
}

TEST_P(CursorTest, EmptyResultIsAtEndAtOnce)
{
    hDBICur cursor = nullptr;
    // The query has a column but no rows. It must still give a cursor, unlike a statement that
    // returns no result set at all.
    ASSERT_EQ(DbiQExecDirect(FDb, qrylangSQL, "select 1 as a where 1 = 0", &cursor), DBIERR_NONE);
    ASSERT_NE(cursor, nullptr);
    uint8_t record[64] = {};
    EXPECT_EQ(DbiGetNextRecord(cursor, dbiNOLOCK, record, nullptr), DBIERR_EOF);
    EXPECT_EQ(messageOf(DBIERR_EOF), "At end of table.");
    EXPECT_EQ(DbiCloseCursor(&cursor), DBIERR_NONE);
    EXPECT_EQ(cursor, nullptr);
    // The first close set the variable to null, so this call passes no cursor and is refused.
    EXPECT_EQ(DbiCloseCursor(&cursor), DBIERR_INVALIDHNDL);
}

TEST_P(CursorTest, StatementWithoutRowsGivesNoCursor)
{
    dropTable("T_NoRows");
    // Starts with a value that is not null, so that null afterwards proves the layer cleared the
    // variable. The test never uses the value as a cursor.
    hDBICur cursor = reinterpret_cast<hDBICur>(1);
    ASSERT_EQ(DbiQExecDirect(FDb, qrylangSQL, "Create Table T_NoRows (A INTEGER)", &cursor),
              DBIERR_NONE);
    EXPECT_EQ(cursor, nullptr);
}

TEST_P(CursorTest, FieldOutsideTheRecordIsRefused)
{
    hDBICur cursor = nullptr;
    ASSERT_EQ(DbiQExecDirect(FDb, qrylangSQL, "select 1 as a", &cursor), DBIERR_NONE);
    uint8_t record[64] = {};
    ASSERT_EQ(DbiGetNextRecord(cursor, dbiNOLOCK, record, nullptr), DBIERR_NONE);
    int64_t value = 0;
    bool blank = false;
    // The record has one field, numbered 1, so 0 and 2 are the nearest numbers on either side. The
    // record was fetched before, which leaves the number as the only reason to refuse.
    EXPECT_EQ(DbiGetField(cursor, 0, record, &value, &blank), DBIERR_OUTOFRANGE);
    EXPECT_EQ(DbiGetField(cursor, 2, record, &value, &blank), DBIERR_OUTOFRANGE);
    EXPECT_EQ(DbiCloseCursor(&cursor), DBIERR_NONE);
}

// Returns the column names of a table, or an empty list when no cursor was given, so it also
// serves the tests that expect a failure. Names are put in lower case because PostgreSQL folds
// unquoted names while SQLite keeps them as declared, and one expected list has to fit both.
QList<QByteArray> fieldNames(hDBIDb db, const char *table, DBIResult expected)
{
    hDBICur cursor = nullptr;
    EXPECT_EQ(DbiOpenFieldList(db, table, nullptr, false, &cursor), expected) << table;
    if (!cursor)
        return {};
    QList<QByteArray> names;
    for (const QList<QVariant> &row : readAll(cursor).rows)
        names.append(row.first().toByteArray().toLower());
    return names;
}

TEST_P(CursorTest, FieldListFindsTablesAsTheServerFoldsUnquotedNames)
{
    dropTable("R_Version");
    // Asked before the table is created. The message must repeat the name as the caller wrote it,
    // not as the server folds it.
    EXPECT_TRUE(fieldNames(FDb, "R_Version", DBIERR_NOSUCHTABLE).isEmpty());
    EXPECT_EQ(messageOf(DBIERR_NOSUCHTABLE), "Table does not exist.\r\nTable R_Version does not exist.");

    ASSERT_EQ(exec("Create Table R_Version (Version Char(10), DBCode Char(10), Counter SMALLINT)"),
              DBIERR_NONE);
    const QList<QByteArray> columns{"version", "dbcode", "counter"};
    EXPECT_EQ(fieldNames(FDb, "R_Version", DBIERR_NONE), columns);
    EXPECT_EQ(fieldNames(FDb, "r_version", DBIERR_NONE), columns);
    // A quote in the name is part of a name, not SQL: it names no table.
    hDBICur cursor = nullptr;
    // Pasted into a catalogue query as text, this name would make the condition true for every
    // table. Any failure will do here, so no particular code is asked for.
    EXPECT_NE(DbiOpenFieldList(FDb, "R_Version' or '1'='1", nullptr, false, &cursor), DBIERR_NONE);
    EXPECT_EQ(cursor, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, CursorTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres), backendName);

} // namespace
} // namespace vireth::dbe::test
