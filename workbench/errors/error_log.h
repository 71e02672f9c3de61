#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vireth::workbench {

// What one entry of the error log records.
struct TErrorLogEntry {
    QDateTime time;
    QString userName;
    QString computerName;
    QString programName;     // the program's full file name
    QString formName;        // empty: no active form, no form and control lines
    QString formCaption;
    QString controlName;     // empty: the form has no active control
    QString message;
    QStringList description;
};

// The entry as text, line by line:
//   "<date and time in the locale's form> Пользователь: <user>, Компьютер: <computer>"
//   "Программа: <program>"
//   "Форма: <form name>, <caption>"      when a form is active
//   "Элемент: <control name>"            when that form has an active control
// then the description's lines and one empty line after them, or, with an
// empty description, the message on a line of its own. Lines end in LF; a CR or
// CR LF inside the texts is written as LF.
QString FormatErrorLogEntry(const TErrorLogEntry &entry);

// Appends the formatted entry, in the system code page, to `fileName`, which
// is created if missing, and flushes it. Raises EWin32Error, with the file
// name and the system's reason, when the file cannot be opened or written.
void AppendErrorLog(const QString &fileName, const TErrorLogEntry &entry);

} // namespace vireth::workbench
