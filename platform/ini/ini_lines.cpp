/*
 * Classifies single INI lines and quotes values for writing, with both directions sharing the same
 * blank and quote tests, so a change to either test alters reading and writing together.
 */
#include "ini_lines.h"

namespace vireth::ini {

namespace {

QByteArrayView trimBlanks(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

bool hasEnclosingQuotes(QByteArrayView value)
{
    // The size test keeps a lone quote character from counting as both ends of a pair.
    return value.size() >= 2 && isQuote(value.front()) && value.front() == value.back();
}

} // namespace

ParsedLine parseLine(QByteArrayView line)
{
    const QByteArrayView text = trimBlanks(line);
    if (text.startsWith('[')) {
        const QByteArrayView inside = text.sliced(1);
        const qsizetype close = inside.indexOf(']');
        return {LineKind::Section, trimBlanks(close < 0 ? inside : inside.first(close)), {}};
    }
    const qsizetype equals = text.indexOf('=');
    if (equals < 0)
        return {};
    const QByteArrayView key = trimBlanks(text.first(equals));
    if (key.isEmpty())
        return {};
    QByteArrayView value = trimBlanks(text.sliced(equals + 1));
    // Quotes come off after the trimming, so blanks inside them survive: k = " a " gives a value
    // of three characters.
    if (hasEnclosingQuotes(value))
        value = value.sliced(1, value.size() - 2);
    return {LineKind::Entry, key, value};
}

QByteArray encodeValue(QByteArrayView value)
{
    // The value 'a' is stored as "'a'", because parseLine drops just one pair.
    const bool needsQuotes = !value.isEmpty()
        && (isBlank(value.front()) || isBlank(value.back()) || hasEnclosingQuotes(value));
    if (!needsQuotes)
        return value.toByteArray();
    QByteArray quoted;
    quoted.reserve(value.size() + 2);
    quoted.append('"').append(value).append('"');
    return quoted;
}

} // namespace vireth::ini
