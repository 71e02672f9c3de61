#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstring>

namespace vireth::ini {

// Calls onLine(QByteArrayView) for every line of `text`, without its line
// end. A line ends at CR LF, LF, a lone CR or the end of the text; a text
// that ends with a line end has no empty line after it. Linear in the size
// of the text, whatever mix of line ends it holds.
template <typename OnLine>
void forEachLine(QByteArrayView text, OnLine &&onLine)
{
    const char *const data = text.data();
    const qsizetype size = text.size();
    // Next known CR and LF at or after `start`; each search moves forward
    // only, so a file of lone CRs does not rescan for an LF on every line.
    qsizetype nextCr = -1;
    qsizetype nextLf = -1;
    const auto findFrom = [&](qsizetype from, char c) -> qsizetype {
        const void *hit = std::memchr(data + from, c, size_t(size - from));
        return hit ? static_cast<const char *>(hit) - data : size;
    };
    qsizetype start = 0;
    while (start < size) {
        if (nextCr < start)
            nextCr = findFrom(start, '\r');
        if (nextLf < start)
            nextLf = findFrom(start, '\n');
        const qsizetype end = nextCr < nextLf ? nextCr : nextLf;
        onLine(QByteArrayView(data + start, end - start));
        start = end + 1;
        if (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n')
            ++start;
    }
}

enum class LineKind { Other, Section, Entry };

// One line as the reader sees it: a section header "[name]" (the name is
// what stands between "[" and the first "]", or the end of the line when
// "]" is missing), an entry "key=value", or anything else (no "=", or an
// empty key name). Names are trimmed of blanks and tabs; the value is
// trimmed and loses one enclosing pair of matching ' or " quotes. A zero
// byte is an ordinary character. The views point into the line.
struct ParsedLine {
    LineKind kind = LineKind::Other;
    QByteArrayView name;
    QByteArrayView value;
};
ParsedLine parseLine(QByteArrayView line);

// Whether `c` is a blank that the reader trims from names and values.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The value as it is to be written so that parseLine reads it back exactly:
// inside a pair of quotes when it has blanks at an end or is itself
// enclosed in a matching pair of quotes, else unchanged.
QByteArray encodeValue(QByteArrayView value);

} // namespace vireth::ini
