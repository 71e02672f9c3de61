/*
 * Reads the alias names from the database engine's list through a cursor. listAliases needs a
 * running session first, then opens the list and hands its cursor to readNames, which fetches
 * records until the engine reports the end.
 */
#include "alias_list.h"

#include "console_exit.h"
#include "dbe.h"

#include <algorithm>
#include <vector>

namespace vireth::console {
namespace {

// Closes the alias list however reading it ends.
class AliasCursor {
public:
    AliasCursor() = default;
    ~AliasCursor()
    {
        // Also runs when readNames throws; the handle is still null if nothing was opened.
        if (FHandle)
            DbiCloseCursor(&FHandle);
    }
    // A copy would close the same handle a second time.
    AliasCursor(const AliasCursor &) = delete;
    AliasCursor &operator=(const AliasCursor &) = delete;
    bool open() { return DbiOpenDatabaseList(&FHandle) == DBIERR_NONE; }
    hDBICur get() const { return FHandle; }

private:
    hDBICur FHandle = nullptr;
};

void startSession()
{
    hDBISes session = nullptr;
    if (DbiGetCurrSession(&session) != DBIERR_NONE)
        throw EConsoleExit("The current session handle has not been retrieved successfully.", ecOk);
    if (DbiStartSession(nullptr, &session, nullptr) != DBIERR_NONE)
        throw EConsoleExit("The session was not started successfully.", ecOk);
}

QList<QByteArray> readNames(hDBICur cursor)
{
    const auto listFailed = [] {
        return EConsoleExit("Database aliases list has not been created successfully", ecOk);
    };
    CURProps props{};
    if (DbiGetCursorProps(cursor, &props) != DBIERR_NONE)
        throw listFailed();
    // At least DBIMAXNAMELEN + 1 bytes, because the name scan below may read that far even if the
    // reported record size is smaller.
    std::vector<uint8_t> record(std::max<size_t>(props.iRecBufSize, DBIMAXNAMELEN + 1));
    QList<QByteArray> names;
    for (;;) {
        const DBIResult result = DbiGetNextRecord(cursor, dbiNOLOCK, record.data(), nullptr);
        // The end of the list is the normal way out; other errors discard the names read so far.
        if (result == DBIERR_EOF)
            return names;
        if (result != DBIERR_NONE)
            throw listFailed();
        // The name lies at the start of the record and ends at its zero byte.
        const char *name = reinterpret_cast<const char *>(record.data());
        names.append(QByteArray(name, qstrnlen(name, DBIMAXNAMELEN + 1)));
    }
}

} // namespace

QList<QByteArray> listAliases()
{
    startSession();
    AliasCursor cursor;
    if (!cursor.open())
        return {};
    return readNames(cursor.get());
}

} // namespace vireth::console
