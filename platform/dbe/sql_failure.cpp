/*
 * Builds the layer's general SQL error from a driver's error or from a plain text. The server's
 * entries come before the driver's, and all carry the same native code.
 */
#include "sql_failure.h"

namespace vireth::dbe {
namespace {

// "42P01" gives the values 4, 2, 32, 0 and 1, hence 4 + 2 * 64 + 32 * 4096 + 0 + 1 * 16777216 =
// 16908420.
int32_t encodedSqlState(const QString &state)
{
    int32_t code = 0;
    for (qsizetype i = 0; i < state.size() && i < 5; ++i)
        code |= ((state[i].unicode() - '0') & 0x3F) << (6 * i);
    return code;
}

int32_t nativeCode(const QSqlError &error, DriverKind driver)
{
    const QString code = error.nativeErrorCode();
    return driver == DriverKind::Postgres ? encodedSqlState(code) : code.toInt();
}

// The PostgreSQL driver appends "(SQLSTATE)" to the server's text; the native
// code carries it already.
QString serverText(const QSqlError &error)
{
    QString text = error.databaseText();
    const QString suffix = QLatin1Char('(') + error.nativeErrorCode() + QLatin1Char(')');
    if (text.endsWith(suffix))
        text.chop(suffix.size());
    return text.trimmed();
}

} // namespace

DbeFailure sqlFailure(const QSqlError &error, DriverKind driver)
{
    const int32_t native = nativeCode(error, driver);
    QList<ErrorEntry> entries = entriesFor(DBIERR_GENERALSQL, native, serverText(error));
    entries.append(entriesFor(DBIERR_GENERALSQL, native, error.driverText()));
    // Both texts can be empty; the substitute keeps the failure from carrying no entry at all.
    if (entries.isEmpty())
        return sqlFailure(QStringLiteral("The driver reported a failure without a text."));
    return DbeFailure(DBIERR_GENERALSQL, entries);
}

DbeFailure sqlFailure(const QString &text)
{
    return DbeFailure(DBIERR_GENERALSQL, entriesFor(DBIERR_GENERALSQL, 0, text));
}

} // namespace vireth::dbe
