// The operations of the layer. Each runs its body through guarded(), which
// turns every failure into the operation's result and the last error.

#include "dbe.h"

#include "alias_config.h"
#include "cursor.h"
#include "database.h"
#include "error_state.h"
#include "layer_state.h"
#include "session.h"
#include "statement.h"
#include "system_text.h"

#include "codepage/codepage.h"

#include <algorithm>
#include <cstring>

using namespace vireth;
using namespace vireth::dbe;

namespace {

// A failure that is no failure of the layer's own (out of memory and the like).
DBIResult recordUnexpected(LayerState &state, const QString &text)
{
    // Filed under the general SQL code with native error 0, since no server number exists for it.
    state.lastError.record(DbeFailure(DBIERR_GENERALSQL, entriesFor(DBIERR_GENERALSQL, 0, text)));
    return DBIERR_GENERALSQL;
}

// Runs body with the shared state and turns the way it ends into a result code. A body returns
// nothing and reports failure by throwing, which keeps exceptions from crossing the C interface.
// On success the last error stays untouched.
template <class Body>
DBIResult guarded(Body &&body)
{
    LayerState &state = layerState();
    try {
        // Inside the try block, so that a call before DbiInit is recorded like other failures and
        // can be read with DbiGetErrorEntry.
        if (!state.initialised)
            failWith(DBIERR_NOTINITIALIZED, QStringLiteral("DbiInit has not been called."));
        body(state);
        return DBIERR_NONE;
    } catch (const DbeFailure &failure) {
        // The failure brings its own code and entries, so both are kept; the handlers below have
        // only a text or nothing at all.
        state.lastError.record(failure);
        return failure.code();
    } catch (const std::exception &e) {
        return recordUnexpected(state, codepage::fromSystem(QByteArrayView(e.what(), qstrlen(e.what()))));
    } catch (...) {
        return recordUnexpected(state, QStringLiteral("Unexpected failure."));
    }
}

// Gives back a reference, so that the check and the use fit in one expression, as in required(db)
// = nullptr.
template <class T>
T &required(T *argument)
{
    if (!argument)
        failWith(DBIERR_INVALIDPARAM, QStringLiteral("A required argument is missing."));
    return *argument;
}

QString systemText(const char *text)
{
    // qstrlen gives 0 for null, so without this check a missing text would pass as an empty one.
    required(text);
    return codepage::fromSystem(QByteArrayView(text, qstrlen(text)));
}

void requireSql(DBIQryLang lang)
{
    if (lang != qrylangSQL)
        failWith(DBIERR_NOTSUPPORTED, QStringLiteral("Only SQL statements are supported."));
}

// A text into a caller's buffer of DBIMAXMSGLEN + 1 bytes.
void copyMessage(const QByteArray &text, char *buffer)
{
    // The cut leaves room for the terminator: with 127 bytes of text the zero goes to index 127,
    // the last of the 128 bytes.
    const QByteArray cut = cutToBytes(text, DBIMAXMSGLEN);
    std::memcpy(buffer, cut.constData(), cut.size());
    buffer[cut.size()] = '\0';
}

QString optionValue(uint16_t count, const DBIOptParam *options, const char *name)
{
    // The first option with a matching name, compared without regard to case, and a non-null value
    // wins. Null options, or no match, give an empty text, which Database::configure takes as a
    // request for the alias's own user.
    for (uint16_t i = 0; options && i < count; ++i)
        if (options[i].szName && qstricmp(options[i].szName, name) == 0 && options[i].szValue)
            return codepage::fromSystem(QByteArrayView(options[i].szValue));
    return {};
}

QVariant paramValue(const DBIParam &param)
{
    // The value comes from a C caller and may lie outside the enumeration, hence the failure after
    // the switch. failWith throws, so no return follows it.
    switch (param.eType) {
    case paramNULL: return QVariant();
    case paramTEXT: return systemText(param.szText);
    case paramINT32: return QVariant(int(param.iValue));
    }
    failWith(DBIERR_INVALIDPARAM, QStringLiteral("Unknown parameter type %1.").arg(int(param.eType)));
}

// A cursor, when there is one, under the owner's handle; else null.
hDBICur registered(LayerState &state, std::unique_ptr<Cursor> cursor, hDBIObj owner)
{
    // A statement without result rows has no cursor, and the caller then gets a null handle with a
    // successful result. The owner ties the cursor to its database, so that closing the database
    // closes it too.
    return cursor ? state.handles.add(std::move(cursor), owner) : nullptr;
}

} // namespace

extern "C" {

DBIResult DbiInit(const DBIEnv *)
{
    // Does not go through guarded(), which refuses to run anything until the flag set here is
    // true.
    LayerState &state = layerState();
    if (!state.initialised) {
        state.initialised = true;
        // Made once per start; DbiGetCurrSession hands out this same handle until DbiExit.
        state.defaultSession = state.handles.add(std::make_unique<Session>());
    }
    return DBIERR_NONE;
}

DBIResult DbiExit(void)
{
    return guarded([&](LayerState &state) {
        // Clearing the registry closes what is still open, the default session included, so its
        // handle is dropped as well. A second DbiExit then fails with DBIERR_NOTINITIALIZED.
        state.handles.clear();
        state.defaultSession = nullptr;
        state.initialised = false;
    });
}

DBIResult DbiOpenDatabase(const char *alias, const char *, DBIOpenMode openMode, DBIShareMode,
                          const char *password, uint16_t optionCount,
                          const DBIOptParam *options, hDBIDb *db)
{
    return guarded([&](LayerState &state) {
        // Cleared before anything can fail, so that after an unknown alias or a refused connection
        // the caller holds null and not an old handle. The real handle is stored only once the
        // connection is open.
        required(db) = nullptr;
        const AliasDefinition definition = findAlias(systemText(alias));
        const QString user = optionValue(optionCount, options, "USER NAME");
        const QString secret = password ? systemText(password) : QString();
        *db = state.handles.add(Database::open(definition, user, secret, openMode == dbiREADONLY));
    });
}

DBIResult DbiCloseDatabase(hDBIDb *db)
{
    return guarded([&](LayerState &state) {
        state.handles.release<Database>(required(db), "database");
    });
}

DBIResult DbiSetProp(hDBIObj obj, uint32_t property, uint32_t value)
{
    return guarded([&](LayerState &state) {
        // Called only for its check of the handle; the object is not used. Asking for the base
        // type accepts a handle of whatever kind.
        state.handles.get<DbiObject>(obj, "object");
        if (property != dbPARAMFMTQMARK)
            failWith(DBIERR_INVALIDPARAM,
                     QStringLiteral("Unknown property 0x%1.").arg(property, 0, 16));
        // The property is known here, so a wrong value is reported as unsupported, while an
        // unknown property is an invalid parameter.
        if (value != 1)
            failWith(DBIERR_NOTSUPPORTED, QStringLiteral("Only question marks mark parameters."));
    });
}

DBIResult DbiOpenFieldList(hDBIDb db, const char *tableName, const char *, bool, hDBICur *cursor)
{
    return guarded([&](LayerState &state) {
        // Cleared first, so that a missing table leaves null in the caller's variable.
        required(cursor) = nullptr;
        const Database &database = state.handles.get<Database>(db, "database");
        const QString table = systemText(tableName);
        std::unique_ptr<Cursor> fields = database.fieldList(table);
        // Null means that the table does not exist. A table without fields gives a cursor with no
        // records and does not fail.
        if (!fields)
            failWith(DBIERR_NOSUCHTABLE, QStringLiteral("Table %1 does not exist.").arg(table));
        *cursor = registered(state, std::move(fields), db);
    });
}

DBIResult DbiQExecDirect(hDBIDb db, DBIQryLang lang, const char *query, hDBICur *cursor)
{
    return guarded([&](LayerState &state) {
        // The cursor argument is optional here, unlike in DbiOpenFieldList. Whether it was given
        // is passed on as wantCursor.
        if (cursor)
            *cursor = nullptr;
        const Database &database = state.handles.get<Database>(db, "database");
        requireSql(lang);
        std::unique_ptr<Cursor> rows = database.execute(systemText(query), cursor != nullptr);
        if (cursor)
            *cursor = registered(state, std::move(rows), db);
    });
}

DBIResult DbiQAlloc(hDBIDb db, DBIQryLang lang, hDBIStmt *stmt)
{
    return guarded([&](LayerState &state) {
        required(stmt) = nullptr;
        // The statement is built on this database and registered under its handle, so it must not
        // outlive it; closing the database closes the statement.
        const Database &database = state.handles.get<Database>(db, "database");
        requireSql(lang);
        *stmt = state.handles.add(std::make_unique<Statement>(database), db);
    });
}

DBIResult DbiQPrepare(hDBIStmt stmt, const char *query)
{
    return guarded([&](LayerState &state) {
        state.handles.get<Statement>(stmt, "statement").prepare(systemText(query));
    });
}

DBIResult DbiQSetParams(hDBIStmt stmt, uint16_t count, const DBIParam *params)
{
    return guarded([&](LayerState &state) {
        Statement &statement = state.handles.get<Statement>(stmt, "statement");
        // A null array is accepted when count is 0; the statement then gets an empty list.
        if (count > 0)
            required(params);
        // All values are converted before the statement sees them. If the third of four has an
        // unknown type, the call fails and setParams is not reached.
        QList<QVariant> values;
        for (uint16_t i = 0; i < count; ++i)
            values.append(paramValue(params[i]));
        statement.setParams(std::move(values));
    });
}

DBIResult DbiQExec(hDBIStmt stmt, hDBICur *cursor)
{
    return guarded([&](LayerState &state) {
        if (cursor)
            *cursor = nullptr;
        Statement &statement = state.handles.get<Statement>(stmt, "statement");
        std::unique_ptr<Cursor> rows = statement.execute(cursor != nullptr);
        // The cursor goes under the statement's owner, the database given to DbiQAlloc, and not
        // under the statement. It is therefore a sibling of the statement in the registry.
        if (cursor)
            *cursor = registered(state, std::move(rows), state.handles.ownerOf(stmt));
    });
}

DBIResult DbiQFree(hDBIStmt *stmt)
{
    return guarded([&](LayerState &state) {
        state.handles.release<Statement>(required(stmt), "statement");
    });
}

DBIResult DbiGetCursorProps(hDBICur cursor, CURProps *props)
{
    return guarded([&](LayerState &state) {
        // The handle is checked before the output pointer, so a bad handle is the failure reported
        // when both are wrong.
        const RecordLayout &layout = state.handles.get<Cursor>(cursor, "cursor").layout();
        required(props).iFields = static_cast<uint16_t>(layout.descs().size());
        props->iRecBufSize = layout.recordSize();
    });
}

DBIResult DbiGetFieldDescs(hDBICur cursor, FLDDesc *descs)
{
    return guarded([&](LayerState &state) {
        // Copies one entry per field with no size to check against, so the caller must first size
        // descs by the iFields of DbiGetCursorProps.
        const RecordLayout &layout = state.handles.get<Cursor>(cursor, "cursor").layout();
        std::copy(layout.descs().cbegin(), layout.descs().cend(), &required(descs));
    });
}

DBIResult DbiGetNextRecord(hDBICur cursor, DBILockType, uint8_t *record, void *)
{
    return guarded([&](LayerState &state) {
        // The end of the rows travels as a failure without entries. It thus replaces the last
        // error like other failures, though callers meet it in normal reading.
        if (!state.handles.get<Cursor>(cursor, "cursor").next(record))
            throw DbeFailure(DBIERR_EOF, {});
    });
}

DBIResult DbiGetField(hDBICur cursor, uint16_t fieldNumber, const uint8_t *record, void *dest,
                      bool *blank)
{
    return guarded([&](LayerState &state) {
        const RecordLayout &layout = state.handles.get<Cursor>(cursor, "cursor").layout();
        required(record);
        const int fields = int(layout.descs().size());
        // Callers count fields from 1 and the layout counts from 0, hence the subtraction below.
        // With 3 fields, 1 to 3 pass and become 0 to 2, while 0 and 4 are out of range.
        if (fieldNumber < 1 || fieldNumber > fields)
            failWith(DBIERR_OUTOFRANGE, QStringLiteral("Field %1 asked of a record of %2 fields.")
                                            .arg(fieldNumber).arg(fields));
        if (dest)
            layout.copyField(fieldNumber - 1, record, dest);
        // Independent of dest, so a caller can test for a null value without copying it.
        if (blank)
            *blank = layout.isBlank(fieldNumber - 1, record);
    });
}

DBIResult DbiCloseCursor(hDBICur *cursor)
{
    return guarded([&](LayerState &state) {
        state.handles.release<Cursor>(required(cursor), "cursor");
    });
}

// Both error readers work before DbiInit, so that a failure of any operation
// can be told.
DBIResult DbiGetErrorString(DBIResult code, char *message)
{
    // Returned directly and not recorded, so the last error stays readable.
    if (!message)
        return DBIERR_INVALIDPARAM;
    copyMessage(QByteArray(errorText(code)), message);
    return DBIERR_NONE;
}

DBIResult DbiGetErrorEntry(uint16_t entry, int32_t *nativeError, char *message)
{
    // Only reads the last error, so entries can be fetched one after another. Past the last one
    // the outputs are still filled, with 0 and an empty text.
    const ErrorEntry *found = layerState().lastError.entry(entry);
    if (nativeError)
        *nativeError = found ? found->nativeError : 0;
    if (message)
        copyMessage(found ? found->context : QByteArray(), message);
    return found ? found->code : DBIERR_NOMOREERRORS;
}

DBIResult DbiGetCurrSession(hDBISes *session)
{
    return guarded([&](LayerState &state) { required(session) = state.defaultSession; });
}

DBIResult DbiStartSession(const char *, hDBISes *session, const char *)
{
    return guarded([&](LayerState &state) {
        required(session) = state.handles.add(std::make_unique<Session>());
    });
}

DBIResult DbiOpenDatabaseList(hDBICur *cursor)
{
    return guarded([&](LayerState &state) {
        required(cursor) = nullptr;
        QList<QList<QVariant>> rows;
        for (const QString &name : aliasNames())
            rows.append({name});
        // Written by hand to fix the text at DBIMAXNAMELEN bytes, which with the terminator gives
        // the 32 bytes that dbe.h promises. The cursor has no owner, so closing a database does
        // not close it.
        const FieldSpec nameField{"NAME", FieldType{fldZSTRING, DBIMAXNAMELEN, false, false}};
        *cursor = registered(state, Cursor::fromRows({nameField}, rows), nullptr);
    });
}

} // extern "C"
