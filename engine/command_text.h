#pragma once

#include "ini_file.h"

#include <QByteArray>

namespace vireth::engine {

// The text of command `number`: the lines of its section in file order, each
// the text after the first "%" (unscrambled when the script is scrambled) and
// followed by CR LF. A missing section gives the empty text.
QByteArray assembleCommand(const IniFile &script, int32_t number, bool scrambled);

// Whether a command text is the reconnect command, in any case of letters.
bool isReconnectCommand(QByteArrayView text);

} // namespace vireth::engine
