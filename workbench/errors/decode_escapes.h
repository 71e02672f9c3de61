#pragma once

#include <QString>

namespace vireth::workbench {

// Decodes the backslash escapes of a message text, left to right. A backslash
// followed by decimal digits gives the character of that code modulo 256 (all
// consecutive digits belong to the number; the code is a character of the
// system code page); "\\" gives one backslash; "\n" CR LF, "\r" CR, "\t" a tab.
// Before anything else, or at the very end, the backslash stays as it is and
// what follows is read as ordinary text.
QString DecodeEscapes(const QString &text);

} // namespace vireth::workbench
