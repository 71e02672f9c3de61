#pragma once

#include <QString>
#include <QStringList>

namespace vireth::workbench {

// The lines of a text split at CR LF, CR or LF; a line break at the end opens
// no further line, so an empty text has no lines.
QStringList SplitTextLines(const QString &text);

// The text with every CR LF and lone CR turned into LF, as Qt's widgets and
// Linux text files expect line breaks.
QString ToLfLineBreaks(const QString &text);

// True when nothing is left after removing leading and trailing characters of
// codes 0 to 32.
bool IsBlankText(const QString &text);

} // namespace vireth::workbench
