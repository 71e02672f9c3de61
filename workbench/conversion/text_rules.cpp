/*
 * Trims, tests, upper-cases and cuts text byte by byte, without regard to the locale. The trimming
 * functions return views into the caller's bytes, valid only as long as those are, while
 * upperLatin and removeAll return copies.
 */
#include "text_rules.h"

#include <algorithm>

namespace vireth::conversion {

namespace {

bool isBlankCharacter(char c)
{
    // Where char is signed, bytes from 128 up are negative; without the cast they would count as
    // blank.
    return static_cast<unsigned char>(c) <= 32;
}

constexpr QByteArrayView kSpecialCommandNames[] = {"RECONNECT"};

} // namespace

QByteArrayView trimmedText(QByteArrayView text)
{
    qsizetype begin = 0;
    while (begin < text.size() && isBlankCharacter(text[begin]))
        ++begin;
    return rightTrimmedText(text.sliced(begin));
}

QByteArrayView rightTrimmedText(QByteArrayView text)
{
    qsizetype end = text.size();
    while (end > 0 && isBlankCharacter(text[end - 1]))
        --end;
    return text.first(end);
}

bool isBlankText(QByteArrayView text)
{
    // An empty text counts as blank, since all_of is true for an empty range.
    return std::all_of(text.begin(), text.end(), isBlankCharacter);
}

QByteArray upperLatin(QByteArrayView text)
{
    QByteArray upper = text.toByteArray();
    for (char &c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

QByteArray removeAll(QByteArrayView text, QByteArrayView part)
{
    QByteArray result = text.toByteArray();
    if (!part.isEmpty())
        result.replace(part, "");
    return result;
}

bool isSpecialCommandName(QByteArrayView name)
{
    // The comparison is exact, so the caller has to pass the name trimmed and in upper case.
    return std::find(std::begin(kSpecialCommandNames), std::end(kSpecialCommandNames), name)
        != std::end(kSpecialCommandNames);
}

} // namespace vireth::conversion
