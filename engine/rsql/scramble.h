#pragma once

#include <QByteArray>

namespace vireth::scramble {

// The two reversible scramblings of scrambled rSQL scripts. Both keep the
// length; neither maps a character of text (codes 9, 10, 13, 32 to 255) to
// code 0, a line break or a tab.
QByteArray scrambleValue(QByteArrayView text);
QByteArray unscrambleValue(QByteArrayView text);
QByteArray scrambleLine(QByteArrayView text);
QByteArray unscrambleLine(QByteArrayView text);

} // namespace vireth::scramble
