#pragma once

#include "ini_file.h"
#include "session.h"

namespace vireth::engine {

// The header of a script as the engine takes it: values unscrambled when the
// file is scrambled, the code upper-cased (Latin letters) with "EVERYTHING"
// for a missing one.
TScryptParams readScriptParams(const IniFile &script);

// Upper case of the Latin letters a to z only.
QByteArray upperLatin(QByteArrayView text);

} // namespace vireth::engine
