/*
 * Turns one error record into a block of text and appends it to a log file. The header lines and
 * the error lines are built separately, joined, brought to LF line breaks in one pass and only
 * then encoded and written. A failure to open or write leaves as an exception, so a normal return
 * means the entry was handed to the system.
 */
#include "error_log.h"

#include "codepage.h"
#include "exception.h"
#include "text_lines.h"

#include <QFile>
#include <QLocale>

namespace vireth::workbench {

namespace {

QString timeStamp(const QDateTime &time)
{
    const QLocale locale = QLocale::system();
    return locale.toString(time.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(time.time(), QLocale::LongFormat);
}

QString headerLines(const TErrorLogEntry &entry)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside a user name stays as
    // it is.
    QString text = timeStamp(entry.time)
                   + QStringLiteral(" Пользователь: %1, Компьютер: %2\n")
                         .arg(entry.userName, entry.computerName)
                   + QStringLiteral("Программа: ") + entry.programName + QLatin1Char('\n');
    // Returning here also drops the control line, even if controlName is set.
    if (entry.formName.isEmpty())
        return text;
    text += QStringLiteral("Форма: ") + entry.formName + QStringLiteral(", ")
            + entry.formCaption + QLatin1Char('\n');
    if (!entry.controlName.isEmpty())
        text += QStringLiteral("Элемент: ") + entry.controlName + QLatin1Char('\n');
    return text;
}

QString errorLines(const TErrorLogEntry &entry)
{
    // A description replaces the message, which is then not written at all. join() puts breaks
    // only between lines, so the first "\n" below ends the last line and the second makes the
    // empty one.
    if (entry.description.isEmpty())
        return entry.message + QLatin1Char('\n');
    return entry.description.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
}

[[noreturn]] void raiseFileError(const QFile &file)
{
    throw EWin32Error(codepage::toSystem(file.fileName() + QStringLiteral(": ")
                                         + file.errorString()));
}

} // namespace

QString FormatErrorLogEntry(const TErrorLogEntry &entry)
{
    return ToLfLineBreaks(headerLines(entry) + errorLines(entry));
}

void AppendErrorLog(const QString &fileName, const TErrorLogEntry &entry)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        raiseFileError(file);
    const QByteArray bytes = codepage::toSystem(FormatErrorLogEntry(entry));
    // write() may only fill the file object's buffer, so some errors, such as a full disk, appear
    // at flush(). Without it they would surface at closing, where nobody checks.
    if (file.write(bytes) != bytes.size() || !file.flush())
        raiseFileError(file);
}

} // namespace vireth::workbench
