/*
 * Keeps the one EngineSession that engine code shares, created on the first call of session(), and
 * opens and closes its database connection.
 */
#include "session.h"

#include "codepage.h"
#include "dbe_error.h"
#include "version_table.h"

namespace vireth::engine {

EngineSession &session()
{
    static EngineSession instance;
    return instance;
}

const IniFile &sessionScript()
{
    const EngineSession &s = session();
    if (!s.scriptFile)
        throw Exception(codepage::toSystem(u"Сеанс не начат: сначала вызовите piInit."));
    return *s.scriptFile;
}

void openSessionDatabase()
{
    EngineSession &s = session();
    // The host hands the alias over in the terminal's encoding.
    const QByteArray alias = codepage::terminalToSystem(s.tableParams.DBAlias);
    const DBIOptParam userName{"USER NAME", s.tableParams.DBUser.constData()};
    hDBIDb database = nullptr;
    CheckResult(DbiOpenDatabase(alias.constData(), nullptr, dbiREADWRITE, dbiOPENSHARED,
                                s.tableParams.DBPassword.constData(), 1, &userName, &database));
    // Stored only once the open has succeeded, so a raised error leaves the previous handle value
    // in place.
    s.database = database;
    // The engine's statements mark parameters with "?", as kCounterUpdate does, so the connection
    // is told to expect that form.
    DbiSetProp(s.database, dbPARAMFMTQMARK, 1);
}

void closeSessionDatabase()
{
    EngineSession &s = session();
    releaseCounterStatement();
    CheckResult(DbiCloseDatabase(&s.database));
}

} // namespace vireth::engine
