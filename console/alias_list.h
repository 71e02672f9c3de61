#pragma once

#include <QByteArray>
#include <QList>

namespace vireth::console {

// The names of the configured database aliases, in the system code page, in
// the order of the database engine's list. A session of the database engine
// must be at hand; when it is not, or when reading the list fails, raises
// EConsoleExit with code 0. A list that cannot be opened is empty.
QList<QByteArray> listAliases();

} // namespace vireth::console
