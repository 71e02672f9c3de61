/*
 * Builds the entries of a failure and holds the fixed text for each result code. A context text is
 * converted to the system code page and split to fit the message buffers, and failWith throws the
 * outcome as a DbeFailure.
 */
#include "error_state.h"

#include "system_text.h"

#include "codepage/codepage.h"

namespace vireth::dbe {

QList<ErrorEntry> entriesFor(DBIResult code, int32_t nativeError, const QString &text)
{
    QList<ErrorEntry> entries;
    // Each piece repeats the code and native number, so an entry is complete by itself. A text of
    // 300 bytes needs at least three entries of up to 127 bytes.
    for (const QByteArray &piece : splitIntoPieces(codepage::toSystem(text), DBIMAXMSGLEN))
        entries.append({code, nativeError, piece});
    return entries;
}

void failWith(DBIResult code, const QString &context)
{
    // Only throws; the last error is recorded where the failure is caught, in guarded().
    throw DbeFailure(code, entriesFor(code, 0, context));
}

const char *errorText(DBIResult code)
{
    // The texts are literals, so callers may keep the pointer without freeing it. An unlisted code
    // gets the general text, never null.
    switch (code) {
    case DBIERR_NONE: return "Operation succeeded.";
    case DBIERR_INVALIDPARAM: return "Invalid parameter.";
    case DBIERR_INVALIDHNDL: return "Invalid handle to the function.";
    case DBIERR_NOTINITIALIZED: return "Database engine not initialized.";
    case DBIERR_EOF: return "At end of table.";
    case DBIERR_NOSUCHTABLE: return "Table does not exist.";
    case DBIERR_OUTOFRANGE: return "Field number out of range.";
    case DBIERR_UNKNOWNDB: return "Unknown database.";
    case DBIERR_NOSUCHDRIVER: return "Unknown database driver.";
    case DBIERR_CANNOTCONNECT: return "Cannot connect to the database.";
    case DBIERR_UNKNOWNTABLE: return "Unknown table name.";
    case DBIERR_NOMOREERRORS: return "No more error entries.";
    case DBIERR_CFGREAD: return "Cannot read the alias configuration.";
    case DBIERR_GENERALSQL: return "General SQL error.";
    case DBIERR_QRYEMPTY: return "Query string is empty.";
    case DBIERR_NOTSUPPORTED: return "Capability not supported.";
    default: return "Database engine error.";
    }
}

} // namespace vireth::dbe
