/*
 * Walks the text once with a single index, copying ordinary characters and replacing each escape.
 * The character after a backslash is only looked at first; if it starts no escape, the backslash
 * is copied and the next round reads that character as ordinary text.
 */
#include "decode_escapes.h"

#include "codepage.h"

namespace vireth::workbench {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString codeCharacter(int code)
{
    const char byte = static_cast<char>(code);
    return codepage::fromSystem(QByteArrayView(&byte, 1));
}

} // namespace

QString DecodeEscapes(const QString &text)
{
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i++);
        // `i` is already past `c`, so reaching the size here means that the backslash is the last
        // character.
        if (c != QLatin1Char('\\') || i == text.size()) {
            result += c;
            continue;
        }
        const QChar next = text.at(i);
        if (isDigit(next)) {
            int code = 0;
            // Reducing after each digit keeps a long number from overflowing and gives the same
            // remainder: "\321" runs through 3 and 32 to 321 % 256 = 65.
            while (i < text.size() && isDigit(text.at(i)))
                code = (code * 10 + text.at(i++).digitValue()) % 256;
            result += codeCharacter(code);
        } else if (next == QLatin1Char('\\')) {
            result += QLatin1Char('\\');
            ++i;
        } else if (next == QLatin1Char('n')) {
            result += QStringLiteral("\r\n");
            ++i;
        } else if (next == QLatin1Char('r')) {
            result += QLatin1Char('\r');
            ++i;
        } else if (next == QLatin1Char('t')) {
            result += QLatin1Char('\t');
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace vireth::workbench
