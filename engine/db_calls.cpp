/*
 * Runs SQL texts by allocating, preparing and executing a statement, with each result passed to
 * CheckResult. The handle classes release what they hold when an exception leaves the function,
 * too.
 */
#include "db_calls.h"

#include "dbe_error.h"

#include <QList>

namespace vireth::engine {

CursorHandle::~CursorHandle()
{
    // Null means that nothing was opened, so there is nothing to close.
    if (FHandle)
        DbiCloseCursor(&FHandle);
}

StatementHandle::~StatementHandle()
{
    if (FHandle)
        DbiQFree(&FHandle);
}

void executeStatement(hDBIDb database, const QByteArray &text)
{
    StatementHandle statement;
    CheckResult(DbiQAlloc(database, qrylangSQL, &statement));
    CheckResult(DbiQPrepare(statement.get(), text.constData()));
    CheckResult(DbiQExec(statement.get(), nullptr));
}

void executeWithTexts(hDBIDb database, const char *text,
                      std::initializer_list<QByteArray> values)
{
    QList<DBIParam> params;
    // Only pointers are stored; the texts in values live until the caller's full expression ends,
    // which is after DbiQExec.
    for (const QByteArray &value : values)
        params.append({paramTEXT, value.constData(), 0});
    StatementHandle statement;
    CheckResult(DbiQAlloc(database, qrylangSQL, &statement));
    CheckResult(DbiQPrepare(statement.get(), text));
    CheckResult(DbiQSetParams(statement.get(), uint16_t(params.size()), params.constData()));
    CheckResult(DbiQExec(statement.get(), nullptr));
}

} // namespace vireth::engine
