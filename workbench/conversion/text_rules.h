#pragma once

#include <QByteArray>

namespace vireth::conversion {

// The text rules that both conversions share. "Blank" characters are the
// codes 0 to 32; upper case changes the Latin letters a to z only, so text in
// any 8-bit code page passes through unchanged otherwise.
QByteArrayView trimmedText(QByteArrayView text);
QByteArrayView rightTrimmedText(QByteArrayView text);
bool isBlankText(QByteArrayView text);
QByteArray upperLatin(QByteArrayView text);

// `text` with every occurrence of `part` removed; an empty part removes nothing.
QByteArray removeAll(QByteArrayView text, QByteArrayView part);

// The special commands: a command whose only line is "$$$" followed by one of
// these names is acted on by the engine instead of being sent to the database.
bool isSpecialCommandName(QByteArrayView name);
inline constexpr QByteArrayView kSpecialCommandPrefix = "$$$";

} // namespace vireth::conversion
