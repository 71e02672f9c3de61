#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vireth::conversion {

// The whole file as bytes. Raises EWin32Error when it cannot be read.
QByteArray readScriptFile(const QString &fileName);

// Writes `text` as the whole file through a temporary file and a rename, so
// the file is replaced only once it is complete. Raises EWin32Error
// "Не могу записать в <path>" when that fails; the old file then stays.
void writeScriptFile(const QString &fileName, QByteArrayView text);

// The lines of a text: a line ends at CR, LF or CR LF; a line end at the very
// end starts no further line. The views point into `text`.
QList<QByteArrayView> splitLines(QByteArrayView text);

} // namespace vireth::conversion
