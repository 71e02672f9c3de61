/*
 * Weighs a script's header against the row in R_Version and settles whether the script may run and
 * from which command. checkDataBaseParams reads both sides into the session, leaves the verdict to
 * decideVersion, which touches no session state, and turns a refusal into -3 with its text in
 * lastErrorMessage. updateVersion relies on the header stored by that call, so it has to come
 * after it.
 */
#include "version_check.h"

#include "codepage.h"
#include "script_params.h"

namespace vireth::engine {
namespace {

const char *const kAnyCode = "EVERYTHING";

QByteArray text(const char16_t *message)
{
    return codepage::toSystem(QStringView(message));
}

QByteArray counterTooSmall(const TScryptParams &script, uint16_t counterType)
{
    return text(u"Столбец Counter таблицы R_Version вмещает не более ")
        + QByteArray::number(counterCapacity(counterType))
        + text(u" команд, а в скрипте их ") + QByteArray::number(script.Commands)
        + text(u". Измените тип столбца на INTEGER.");
}

} // namespace

VersionDecision decideVersion(const TScryptParams &script, const VersionRow &row,
                              qint64 counter, int32_t firstCommand)
{
    VersionDecision decision{{}, firstCommand};
    // The first matching refusal wins. A script whose code is EVERYTHING passes the code test on
    // any database.
    if (script.Code.isEmpty())
        decision.refusal = text(u"Отсуствует код базы данных.");
    else if (row.DBCode != script.Code && script.Code != kAnyCode)
        decision.refusal = text(u"Неверный код базы данных.");
    else if (!row.Version.isEmpty() && !script.OldVersion.isEmpty()
             && row.Version != script.OldVersion)
        decision.refusal = text(u"Неверно указана прежняя версия БД (") + script.OldVersion + ").";
    else if (counter > 0) {
        // Differing non-empty versions were refused above, so this catches an empty OldVersion
        // against a database that has a version. Otherwise the counter gives the commands still to
        // run: with 10 commands and a counter of 4, the run resumes at 10 - 4 + 1 = 7.
        if (!row.Version.isEmpty() && row.Version != script.OldVersion)
            decision.refusal = text(u"Предыдущий скрипт был выполнен с ошибками.");
        else
            decision.firstCommand = int32_t(script.Commands - counter + 1);
    } else if (!row.Version.isEmpty() && row.Version == script.NewVersion)
        decision.refusal = text(u"Скрипт данной версии уже был выполнен на БД.");

    // An unversioned script is exempt. For a SMALLINT counter the limit is 32767, so a versioned
    // script of 40000 commands is refused here.
    if (decision.refusal.isEmpty() && !script.NewVersion.isEmpty()
        && script.Commands > counterCapacity(row.counterType))
        decision.refusal = counterTooSmall(script, row.counterType);
    return decision;
}

int32_t checkDataBaseParams(int32_t *firstCommand, int32_t *commandCount,
                            const char **dbCode, const char **dbVersion, bool createTable)
{
    EngineSession &s = session();
    s.lastErrorMessage.clear();
    s.scriptParams = readScriptParams(sessionScript());
    const TScryptParams &script = s.scriptParams;
    if (createTable && !script.NewVersion.isEmpty())
        createVersionTable(s.database, script.Code);

    const VersionRow row = readVersionRow(s.database);
    s.tableParams.DBCode = row.DBCode;
    s.tableParams.Version = row.Version;
    // An unversioned script ignores a counter left in the row, so it neither resumes nor meets the
    // refusal for an unfinished run.
    s.tableParams.Counter = script.NewVersion.isEmpty() ? 0 : row.Counter;
    if (dbCode && *dbCode) {
        s.handedCode = row.DBCode;
        *dbCode = s.handedCode.constData();
    }
    if (dbVersion && *dbVersion) {
        s.handedVersion = row.Version;
        *dbVersion = s.handedVersion.constData();
    }
    const qint64 counter = s.tableParams.Counter;
    s.remainingCommands = int32_t(counter != 0 ? counter : script.Commands);
    *commandCount = script.Commands;

    const VersionDecision decision = decideVersion(script, row, counter, *firstCommand);
    *firstCommand = decision.firstCommand;
    if (decision.refusal.isEmpty())
        return 0;
    s.lastErrorMessage = decision.refusal;
    return -3;
}

void updateVersion()
{
    EngineSession &s = session();
    if (!s.scriptParams.NewVersion.isEmpty())
        writeVersion(s.database, s.scriptParams.NewVersion);
}

} // namespace vireth::engine
