#pragma once

#include <QByteArray>
#include <QString>

namespace vireth::codepage {

// The system code page: the 8-bit encoding of every text in files, in the
// database statements and at the engine's boundary. Windows-1251 unless the
// environment variable VIRETH_CODEPAGE says "UTF-8" (or the settings file
// named by VIRETH_SETTINGS has "CodePage=UTF-8" in section [System]; the
// variable wins). Read once per process.
enum class CodePage { Windows1251, Utf8 };
CodePage systemCodePage();

// Windows-1251 and Unicode. Code 0x98, unassigned, decodes to U+FFFD;
// a character that Windows-1251 lacks encodes as "?".
QString fromWindows1251(QByteArrayView text);
QByteArray toWindows1251(QStringView text);

// System code page and Unicode.
QString fromSystem(QByteArrayView text);
QByteArray toSystem(QStringView text);

// The terminal's encoding (the locale's), standing in for the OEM code page.
QString fromTerminal(QByteArrayView text);
QByteArray toTerminal(QStringView text);

// System code page to the terminal's encoding and back (ANSI <-> OEM).
QByteArray systemToTerminal(QByteArrayView text);
QByteArray terminalToSystem(QByteArrayView text);

} // namespace vireth::codepage
