#pragma once

#include "session.h"
#include "version_table.h"

#include <QByteArray>

namespace vireth::engine {

// The outcome of weighing a script's header against the version row.
struct VersionDecision {
    QByteArray refusal;         // empty when the script may run
    int32_t firstCommand = 1;   // where the run starts
};

// Decides whether the script may run and from which command. counter is the
// row's counter after the rule for unversioned scripts (0 for those).
// firstCommand is the caller's value, kept unless a run resumes.
VersionDecision decideVersion(const TScryptParams &script, const VersionRow &row,
                              qint64 counter, int32_t firstCommand);

// CheckDataBaseParams on the current session.
int32_t checkDataBaseParams(int32_t *firstCommand, int32_t *commandCount,
                            const char **dbCode, const char **dbVersion, bool createTable);

// UpDateVersion on the current session.
void updateVersion();

} // namespace vireth::engine
