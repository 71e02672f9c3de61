/*
 * Runs a statement's text directly through the database, or through a prepared query once
 * parameters are set. The prepared query is created at the first such execution and kept until
 * prepare() replaces the text.
 */
#include "statement.h"

#include "query_execution.h"
#include "sql_failure.h"

#include <QSqlError>

namespace vireth::dbe {

void Statement::prepare(const QString &text)
{
    FText = text;
    FParams.reset();
    FPrepared.reset();
}

void Statement::setParams(QList<QVariant> values)
{
    FParams = std::move(values);
}

std::unique_ptr<Cursor> Statement::execute(bool wantCursor)
{
    if (!FParams)
        return FDatabase.execute(FText, wantCursor);
    QSqlQuery &query = preparedQuery();
    for (qsizetype i = 0; i < FParams->size(); ++i)
        query.bindValue(int(i), FParams->at(i));
    const bool succeeded = query.exec();
    return completeExecution(query, succeeded, FDatabase.driver(), wantCursor);
}

QSqlQuery &Statement::preparedQuery()
{
    // Checked before the cached query is returned too, since the database may have been closed
    // since.
    FDatabase.requireOpen();
    if (FPrepared)
        return *FPrepared;
    requireStatementText(FText);
    QSqlQuery fresh = FDatabase.newQuery();
    if (!fresh.prepare(FText))
        throw sqlFailure(fresh.lastError(), FDatabase.driver());
    // Kept only after a successful prepare, so a failed one is tried again at the next execution.
    FPrepared = std::move(fresh);
    return *FPrepared;
}

} // namespace vireth::dbe
