/*
 * Reads and writes the R_Version table, which records the database's version, its code and the
 * counter of an unfinished run. Reading goes by column position and logical type, so a table with
 * another numeric type for Counter still works. The version and the initial row are written by
 * one-off statements, whereas the counter goes through a prepared statement kept in the session,
 * which has to be released before the connection closes.
 */
#include "version_table.h"

#include "db_calls.h"
#include "dbe_error.h"
#include "session.h"

#include <QList>
#include <cstring>
#include <limits>
#include <vector>

namespace vireth::engine {
namespace {

const char *const kCounterUpdate = "UpDate R_Version Set Counter = ?";

QByteArray readText(hDBICur cursor, const FLDDesc &field, const uint8_t *record)
{
    // The extra zero byte ends a value that fills the whole field.
    QByteArray buffer(field.iUnits1 + 1, '\0');
    bool blank = false;
    CheckResult(DbiGetField(cursor, field.iFldNum, record, buffer.data(), &blank));
    return QByteArray(buffer.constData(), qstrnlen(buffer.constData(), buffer.size()));
}

template <typename T>
T readNumber(hDBICur cursor, const FLDDesc &field, const uint8_t *record)
{
    T value{};
    bool blank = false;
    CheckResult(DbiGetField(cursor, field.iFldNum, record, &value, &blank));
    return blank ? T{} : value;
}

// A field read by its logical type: text, or an integer for the numeric types.
struct FieldValue {
    QByteArray text;
    qint64 number = 0;
};

FieldValue number(qint64 value)
{
    return {QByteArray::number(value), value};
}

FieldValue readField(hDBICur cursor, const FLDDesc &field, const uint8_t *record)
{
    switch (field.iFldType) {
    case fldZSTRING: {
        FieldValue value{readText(cursor, field, record)};
        // Lets a text column serve as the counter: " 12 " gives 12, and text that is no number
        // gives 0.
        value.number = value.text.trimmed().toLongLong();
        return value;
    }
    case fldINT16: return number(readNumber<int16_t>(cursor, field, record));
    case fldUINT16: return number(readNumber<uint16_t>(cursor, field, record));
    case fldINT32: return number(readNumber<int32_t>(cursor, field, record));
    case fldUINT32: return number(readNumber<uint32_t>(cursor, field, record));
    case fldFLOAT: {
        const double value = readNumber<double>(cursor, field, record);
        return {QByteArray::number(value), qint64(value)};
    }
    case fldBYTES:
        return {};
    default:
        // Logical types numbered above fldUINT32 read as empty instead of failing; the remaining
        // lower ones raise.
        if (field.iFldType > fldUINT32)
            return {};
        throw EDBEngineError::fromResult(DBIERR_NOTSUPPORTED);
    }
}

} // namespace

bool tableExists(hDBIDb database, const char *tableName)
{
    CursorHandle fields;
    const DBIResult result = DbiOpenFieldList(database, tableName, nullptr, false, &fields);
    if (result == DBIERR_NOSUCHTABLE || result == DBIERR_UNKNOWNTABLE)
        return false;
    CheckResult(result);
    return true;
}

void createVersionTable(hDBIDb database, const QByteArray &code)
{
    // INTEGER, not SMALLINT: the counter holds the command count of any script.
    executeStatement(database,
                     "Create Table R_Version (Version Char(10), DBCode Char(10), Counter INTEGER)");
    // Version and Counter are left unset here. readNumber turns a blank Counter into 0, so a new
    // table shows no unfinished run.
    executeWithTexts(database, "Insert Into R_Version(DBCode) Values(?)", {code});
}

VersionRow readVersionRow(hDBIDb database)
{
    CursorHandle cursor;
    CheckResult(DbiQExecDirect(database, qrylangSQL, "Select * from R_Version", &cursor));
    if (!cursor.get())
        throw EDBEngineError::fromResult(DBIERR_INVALIDHNDL);
    CURProps props{};
    CheckResult(DbiGetCursorProps(cursor.get(), &props));
    std::vector<FLDDesc> fields(props.iFields);
    CheckResult(DbiGetFieldDescs(cursor.get(), fields.data()));
    if (fields.size() < 3)
        throw EDBEngineError::fromResult(DBIERR_OUTOFRANGE);
    std::vector<uint8_t> record(props.iRecBufSize);
    // An empty table has no first record, so this call raises and the zero-filled buffer is not
    // decoded.
    CheckResult(DbiGetNextRecord(cursor.get(), dbiNOLOCK, record.data(), nullptr));

    VersionRow row;
    row.Version = readField(cursor.get(), fields[0], record.data()).text;
    row.DBCode = readField(cursor.get(), fields[1], record.data()).text;
    row.Counter = readField(cursor.get(), fields[2], record.data()).number;
    row.counterType = fields[2].iFldType;
    return row;
}

void writeVersion(hDBIDb database, const QByteArray &version)
{
    // There is no Where clause, so every row changes; this relies on the table holding just one.
    executeWithTexts(database, "UpDate R_Version Set Version = ?", {version});
}

void writeCounter(int32_t counter)
{
    EngineSession &s = session();
    // The first call on a connection allocates and prepares the statement; later calls only bind
    // the new value and execute.
    if (!s.counterStatement) {
        hDBIStmt statement = nullptr;
        CheckResult(DbiQAlloc(s.database, qrylangSQL, &statement));
        s.counterStatement = statement;
        CheckResult(DbiQPrepare(s.counterStatement, kCounterUpdate));
    }
    const DBIParam value{paramINT32, nullptr, counter};
    CheckResult(DbiQSetParams(s.counterStatement, 1, &value));
    CheckResult(DbiQExec(s.counterStatement, nullptr));
}

void releaseCounterStatement()
{
    EngineSession &s = session();
    if (s.counterStatement)
        DbiQFree(&s.counterStatement);
    // With the handle null, the next writeCounter prepares a new statement on whatever connection
    // is open then.
    s.counterStatement = nullptr;
}

qint64 counterCapacity(uint16_t counterType)
{
    switch (counterType) {
    case fldINT16: return std::numeric_limits<int16_t>::max();
    case fldUINT16: return std::numeric_limits<uint16_t>::max();
    // The other types share the int32_t limit, the width that writeCounter binds. Commands is an
    // int32_t too, so this limit refuses no script.
    default: return std::numeric_limits<int32_t>::max();
    }
}

} // namespace vireth::engine
