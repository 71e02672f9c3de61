#pragma once

#include <QByteArray>

namespace vireth::engine {

// piInit on the current session: opens the script and, unless told not to,
// the database. Returns 0, or 1 when the database lacks R_Version.
int32_t startSession(int32_t noOwnDatabase, const QByteArray &scriptFile,
                     const QByteArray &alias, const QByteArray &user,
                     const QByteArray &password);

// piDone on the current session.
void endSession();

} // namespace vireth::engine
