/*
 * Reads and writes whole script files as raw bytes, and cuts such a text into lines without
 * copying it. Failures of either file operation are raised as EWin32Error with the system's
 * reason.
 */
#include "script_file.h"

#include "codepage.h"
#include "conversion_messages.h"
#include "exception.h"

#include <QFile>
#include <QSaveFile>

namespace vireth::conversion {

QByteArray readScriptFile(const QString &fileName)
{
    QFile file(fileName);
    QByteArray text;
    const bool opened = file.open(QIODevice::ReadOnly);
    if (opened)
        text = file.readAll();
    // readAll returns what it got before a failure, so the error state is checked too, lest a
    // partial text pass as the whole.
    if (!opened || file.error() != QFileDevice::NoError)
        throw EWin32Error("Cannot read the file \"" + codepage::toSystem(fileName)
                          + "\": " + codepage::toSystem(file.errorString()));
    return text;
}

void writeScriptFile(const QString &fileName, QByteArrayView text)
{
    QSaveFile file(fileName);
    // Leaving before a successful commit() makes QSaveFile discard its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), text.size()) != text.size()
        || !file.commit())
        throw EWin32Error(messageText(cannotWriteMessage(fileName)) + ": "
                          + codepage::toSystem(file.errorString()));
}

QList<QByteArrayView> splitLines(QByteArrayView text)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(text.sliced(start, i - start));
        // Takes CR LF as one end; otherwise "a\r\nb" would gain an empty line between "a" and "b".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Holds a last line without an end; "a\n" and "a" both give one line, an empty text none.
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

} // namespace vireth::conversion
