/*
 * Cuts system code page text to byte limits, with one shared rule for where a cut may fall.
 */
#include "system_text.h"

#include "codepage/codepage.h"

namespace vireth::dbe {
namespace {

bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

qsizetype cutLength(const QByteArray &text, qsizetype maxBytes)
{
    if (text.size() <= maxBytes)
        return text.size();
    // text[length] is the first byte left out; while it continues a character, the cut moves back.
    // For the bytes 61 C3 A9 and a limit of 2 it moves to 1.
    qsizetype length = maxBytes;
    if (codepage::systemCodePage() == codepage::CodePage::Utf8)
        while (length > 0 && isUtf8Continuation(text[length]))
            --length;
    // A malformed sequence longer than the budget is cut where it must be.
    return length > 0 ? length : maxBytes;
}

} // namespace

QByteArray cutToBytes(const QByteArray &text, qsizetype maxBytes)
{
    return text.left(cutLength(text, maxBytes));
}

QList<QByteArray> splitIntoPieces(const QByteArray &text, qsizetype maxBytes)
{
    QList<QByteArray> pieces;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // maxBytes must be positive: each pass then removes at least one byte.
        while (!line.isEmpty()) {
            const qsizetype length = cutLength(line, maxBytes);
            pieces.append(line.left(length));
            line.remove(0, length);
        }
    }
    return pieces;
}

} // namespace vireth::dbe
