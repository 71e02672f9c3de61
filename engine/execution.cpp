#include "execution.h"

#include "command_text.h"
#include "db_calls.h"
#include "session.h"
#include "version_table.h"

namespace vireth::engine {

const char *makeCommand(int32_t number)
{
    EngineSession &s = session();
    s.handedCommand = assembleCommand(sessionScript(), number, s.scriptParams.Crypt);
    return s.handedCommand.constData();
}

void executeCommand(const QByteArray &text)
{
    EngineSession &s = session();
    if (isReconnectCommand(text)) {
        closeSessionDatabase();
        openSessionDatabase();
    } else {
        executeStatement(s.database, text);
    }
    const int32_t remaining = s.remainingCommands - 1;
    // The row is written before the session's count moves, so that a failed
    // write leaves both telling the same: the command is still to be counted.
    if (!s.scriptParams.NewVersion.isEmpty())
        writeCounter(remaining);
    s.remainingCommands = remaining;
}

} // namespace vireth::engine
