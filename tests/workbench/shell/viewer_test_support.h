#pragma once

#include "exception.h"

#include <QString>
#include <QStringList>

namespace vireth::workbench::test {

// What escaped an event handler since the last call: "class: message" each.
void RecordEscapedError(const Exception &error);
QStringList TakeEscapedErrors();

// Registers the built resource library (its entries lie under ":/vtres") and
// appends it to the module list, as start-up does. Idempotent.
void RegisterResourceLibrary();

} // namespace vireth::workbench::test
