/*
 * Splits, normalises and tests text whose line breaks may be of mixed kinds.
 */
#include "text_lines.h"

#include <QRegularExpression>

namespace vireth::workbench {

QStringList SplitTextLines(const QString &text)
{
    // CR LF stands first among the alternatives, so a pair counts as one break and not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // split() returns at least one part, so last() is valid. Only one empty part is dropped:
    // "a\n\n" gives "a" and "".
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString ToLfLineBreaks(const QString &text)
{
    QString result = text;
    // Pairs go first; replacing lone CRs before them would turn each CR LF into two LFs.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

bool IsBlankText(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 32)
            return false;
    }
    return true;
}

} // namespace vireth::workbench
