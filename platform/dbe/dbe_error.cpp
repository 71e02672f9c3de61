/*
 * Turns a failing result code into an exception that carries the layer's text and the entries of
 * the last error. CheckResult passes the code on, and fromResult then reads the entries through
 * the public error readers. It must run before another operation fails, because that would replace
 * the entries.
 */
#include "dbe_error.h"

namespace vireth {
namespace {

QByteArray trimmedText(const char *buffer)
{
    // The length is bounded by the buffer size, so a text without a terminator is not read past
    // its end.
    return QByteArray(buffer, qstrnlen(buffer, DBIMAXMSGLEN + 1)).trimmed();
}

QByteArray errorString(DBIResult code)
{
    char buffer[DBIMAXMSGLEN + 1] = {};
    DbiGetErrorString(code, buffer);
    return trimmedText(buffer);
}

// Message lines: each non-empty text once, compared without regard to case.
class MessageLines {
public:
    void add(const QByteArray &line)
    {
        if (line.isEmpty())
            return;
        for (const QByteArray &present : FLines)
            if (present.compare(line, Qt::CaseInsensitive) == 0)
                return;
        FLines.append(line);
    }
    bool isEmpty() const { return FLines.isEmpty(); }
    QByteArray joined() const { return FLines.join("\r\n"); }

private:
    QList<QByteArray> FLines;
};

} // namespace

EDBEngineError EDBEngineError::fromResult(DBIResult code)
{
    QList<TDBError> errors;
    MessageLines lines;
    const QByteArray codeText = errorString(code);
    errors.append({code, 0, codeText});
    // The general text says nothing that the server's own lines do not say better, so it stays out
    // of the message but remains in Errors.
    if (code != DBIERR_GENERALSQL)
        lines.add(codeText);

    for (uint16_t entry = 1;; ++entry) {
        int32_t native = 0;
        char context[DBIMAXMSGLEN + 1] = {};
        const DBIResult entryCode = DbiGetErrorEntry(entry, &native, context);
        if (entryCode == 0 || entryCode == DBIERR_NOMOREERRORS)
            break;
        const QByteArray contextText = trimmedText(context);
        errors.append({entryCode, native, contextText});
        // A native number of 0 marks an entry that the server did not number, so the layer's text
        // for its code is added; MessageLines drops it if already present.
        if (native == 0 && code != DBIERR_GENERALSQL)
            lines.add(errorString(entryCode));
        lines.add(contextText);
    }

    // Reached without lines when a general SQL error has no context: 0x2EC4 then reads "BDE error
    // $2EC4".
    QByteArray message = lines.isEmpty()
        ? QByteArray("BDE error $") + QByteArray::number(code, 16).toUpper().rightJustified(4, '0')
        : lines.joined();
    return EDBEngineError(std::move(message), std::move(errors));
}

void CheckResult(DBIResult result)
{
    if (result & 0xFFFF)
        throw EDBEngineError::fromResult(result);
}

} // namespace vireth
