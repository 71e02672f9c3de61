#include "session_control.h"

#include "codepage.h"
#include "session.h"
#include "version_table.h"

namespace vireth::engine {

int32_t startSession(int32_t noOwnDatabase, const QByteArray &scriptFile,
                     const QByteArray &alias, const QByteArray &user,
                     const QByteArray &password)
{
    EngineSession &s = session();
    s.remainingCommands = 0;
    s.scriptFile.reset();
    // A new reader reads the file as it is now: there is no older copy to flush.
    s.scriptFile = std::make_unique<IniFile>(codepage::fromSystem(scriptFile));
    s.tableParams.DBAlias = alias;
    s.tableParams.DBUser = user;
    s.tableParams.DBPassword = password;
    s.noOwnDatabase = noOwnDatabase;
    if (noOwnDatabase != 0)
        return 0;
    openSessionDatabase();
    return tableExists(s.database, "R_Version") ? 0 : 1;
}

void endSession()
{
    EngineSession &s = session();
    if (s.noOwnDatabase == 0)
        closeSessionDatabase();
    s.remainingCommands = 0;
    s.scriptFile.reset();
}

} // namespace vireth::engine
