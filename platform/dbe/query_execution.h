#pragma once

#include "alias_config.h"
#include "cursor.h"

#include <QSqlQuery>
#include <QString>
#include <memory>

namespace vireth::dbe {

// Raises the general SQL error "Empty statement." for an empty or blank
// text: the drivers refuse one without a text of their own.
void requireStatementText(const QString &text);

// What an executed query gave: raises the general SQL error when it failed;
// else a cursor over its rows when one is wanted and it returned rows, or null.
std::unique_ptr<Cursor> completeExecution(QSqlQuery &query, bool succeeded,
                                          DriverKind driver, bool wantCursor);

} // namespace vireth::dbe
