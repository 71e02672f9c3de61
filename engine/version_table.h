#pragma once

#include "dbe.h"

#include <QByteArray>

namespace vireth::engine {

// The first row of R_Version, its columns read by position.
struct VersionRow {
    QByteArray Version;
    QByteArray DBCode;
    qint64 Counter = 0;
    uint16_t counterType = fldUNKNOWN;   // logical type of the counter column
};

// Whether the database has the table; other failures raise.
bool tableExists(hDBIDb database, const char *tableName);

// Creates R_Version with one row holding the database code.
void createVersionTable(hDBIDb database, const QByteArray &code);

// Raises when the table is missing or empty.
VersionRow readVersionRow(hDBIDb database);

void writeVersion(hDBIDb database, const QByteArray &version);

// Writes the counter through the session's prepared statement.
void writeCounter(int32_t counter);
// Frees that statement; called before its connection closes.
void releaseCounterStatement();

// The largest count that a counter column of the given logical type holds.
qint64 counterCapacity(uint16_t counterType);

} // namespace vireth::engine
