#pragma once

#include <QByteArray>
#include <QList>

namespace vireth::dbe {

// At most maxBytes bytes of a text in the system code page, never ending in
// the middle of a character (which matters for UTF-8 only).
QByteArray cutToBytes(const QByteArray &text, qsizetype maxBytes);

// A text split at its line breaks, then each line into pieces of at most
// maxBytes (cut as cutToBytes does); empty lines are dropped.
QList<QByteArray> splitIntoPieces(const QByteArray &text, qsizetype maxBytes);

} // namespace vireth::dbe
