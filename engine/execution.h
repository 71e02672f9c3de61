#pragma once

#include <QByteArray>

namespace vireth::engine {

// MakeSQLCommand on the current session: the text is kept by the session.
const char *makeCommand(int32_t number);

// ExecrSQL on the current session: runs the command (or reconnects), then
// counts it in the version row of a versioned script.
void executeCommand(const QByteArray &text);

} // namespace vireth::engine
