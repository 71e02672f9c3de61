/*
 * Rejects blank statements before execution and turns an executed query into an exception, a null
 * pointer or a cursor.
 */
#include "query_execution.h"

#include "result_reader.h"
#include "sql_failure.h"

namespace vireth::dbe {

void requireStatementText(const QString &text)
{
    if (text.trimmed().isEmpty())
        throw sqlFailure(QStringLiteral("Empty statement."));
}

std::unique_ptr<Cursor> completeExecution(QSqlQuery &query, bool succeeded,
                                          DriverKind driver, bool wantCursor)
{
    if (!succeeded)
        throw sqlFailure(query.lastError(), driver);
    // Rows nobody asked for are left unread.
    if (!wantCursor || !query.isSelect())
        return nullptr;
    return readResult(query, driver);
}

} // namespace vireth::dbe
