/*
 * Turns an executed query into a cursor held in memory. The fields are described first, from the
 * declared types where they are known, then every row is fetched and both are handed to
 * Cursor::fromRows.
 */
#include "result_reader.h"

#include "sql_failure.h"

#include "codepage/codepage.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <sqlite3.h>

namespace vireth::dbe {
namespace {

// Qt's SQLite driver derives its value types from the stored values; the
// declared types come from the statement itself.
QList<QByteArray> sqliteDeclaredTypes(const QSqlQuery &query, int columns)
{
    QList<QByteArray> declared(columns);
    const QVariant handle = query.result()->handle();
    // The handle is reinterpreted as a statement pointer below, so its type name must match first.
    // Otherwise the declarations stay empty and the columns fall back to Qt's value types.
    if (qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return declared;
    sqlite3_stmt *statement = *static_cast<sqlite3_stmt *const *>(handle.constData());
    if (!statement)
        return declared;
    // SQLite returns null for a column that is an expression, such as count(*); its declaration
    // stays empty.
    for (int i = 0; i < columns; ++i)
        declared[i] = QByteArray(sqlite3_column_decltype(statement, i));
    return declared;
}

QList<FieldSpec> fieldSpecs(const QSqlQuery &query, DriverKind driver)
{
    const QSqlRecord record = query.record();
    const QList<QByteArray> declared = driver == DriverKind::Sqlite
        ? sqliteDeclaredTypes(query, record.count()) : QList<QByteArray>();
    QList<FieldSpec> fields;
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        const std::optional<FieldType> type = driver == DriverKind::Sqlite
            ? fieldTypeFromDeclared(declared[i])
            : fieldTypeFromPostgres(field.typeID(), field.length());
        fields.append({codepage::toSystem(field.name()),
                       type.value_or(fieldTypeFromValueType(field.metaType()))});
    }
    return fields;
}

} // namespace

std::unique_ptr<Cursor> readResult(QSqlQuery &query, DriverKind driver)
{
    QList<FieldSpec> fields = fieldSpecs(query, driver);
    QList<QList<QVariant>> rows;
    while (query.next()) {
        QList<QVariant> row;
        for (qsizetype i = 0; i < fields.size(); ++i)
            row.append(query.value(int(i)));
        rows.append(std::move(row));
    }
    // next() returns false at the end of the rows and on a failed fetch alike; only the error
    // tells a complete result from a truncated one.
    if (query.lastError().isValid())
        throw sqlFailure(query.lastError(), driver);
    return Cursor::fromRows(std::move(fields), rows);
}

} // namespace vireth::dbe
