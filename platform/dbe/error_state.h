#pragma once

#include "dbe.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <exception>

namespace vireth::dbe {

// One entry of an error: the code, the server's native code (0 for the
// layer's own failures) and a context text of at most DBIMAXMSGLEN bytes in
// the system code page.
struct ErrorEntry {
    DBIResult code = 0;
    int32_t nativeError = 0;
    QByteArray context;
};

// A failure inside the layer. The boundary of every operation turns it into
// the operation's result and the layer's last error.
class DbeFailure : public std::exception {
public:
    DbeFailure(DBIResult code, QList<ErrorEntry> entries)
        : FCode(code), FEntries(std::move(entries)) {}
    const char *what() const noexcept override { return "database engine layer failure"; }
    DBIResult code() const { return FCode; }
    const QList<ErrorEntry> &entries() const { return FEntries; }

private:
    DBIResult FCode;
    QList<ErrorEntry> FEntries;
};

// Entries for a text of any length: one per line, long lines split so that
// no entry exceeds DBIMAXMSGLEN bytes and nothing is lost.
QList<ErrorEntry> entriesFor(DBIResult code, int32_t nativeError, const QString &text);

// Raises a failure of the layer's own: entries with native code 0 whose
// context says what failed or which object.
[[noreturn]] void failWith(DBIResult code, const QString &context);

// The layer's own short English text for a code; a generic text for a code
// it does not define.
const char *errorText(DBIResult code);

// The last error of the layer: replaced by every failing operation.
class ErrorState {
public:
    void record(const DbeFailure &failure) { FEntries = failure.entries(); }
    // Entry `number` (from 1), or null past the last one.
    const ErrorEntry *entry(int number) const
    {
        return number >= 1 && number <= FEntries.size() ? &FEntries[number - 1] : nullptr;
    }

private:
    QList<ErrorEntry> FEntries;
};

} // namespace vireth::dbe
