#pragma once

#include "alias_config.h"
#include "cursor.h"

#include <QSqlQuery>
#include <memory>

namespace vireth::dbe {

// Reads every row of an executed forward-only query into a cursor whose
// fields carry the logical types of the columns' declared SQL types (Qt's
// value types where the driver declares none). Raises the general SQL error
// when fetching a row fails.
std::unique_ptr<Cursor> readResult(QSqlQuery &query, DriverKind driver);

} // namespace vireth::dbe
