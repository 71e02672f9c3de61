#pragma once

#include "alias_config.h"
#include "error_state.h"

#include <QSqlError>

namespace vireth::dbe {

// The general SQL error for a failure that a server or driver reported: the
// server's text (then the driver's) in entries with the server's native code:
// SQLite's result code, PostgreSQL's SQLSTATE as PostgreSQL encodes it in an
// integer (six bits per character, the first character lowest).
DbeFailure sqlFailure(const QSqlError &error, DriverKind driver);

// The general SQL error of the layer's own, for a failure that the driver
// reported without a text.
DbeFailure sqlFailure(const QString &text);

} // namespace vireth::dbe
