#pragma once

#include "codepage.h"

#include <optional>

// Internal to the code page layer; declared here so that tests reach it.
namespace vireth::codepage::detail {

// The code page that a setting names: "1251", "CP1251" or "WINDOWS-1251",
// "UTF-8" or "UTF8", in any case and with outer blanks ignored; nothing for
// any other name.
std::optional<CodePage> codePageNamed(QByteArrayView name);

// The code page that the environment sets, read afresh: VIRETH_CODEPAGE,
// else "CodePage" of section [System] in the settings file named by
// VIRETH_SETTINGS, else Windows-1251. An unknown name gives Windows-1251
// and a warning on stderr.
CodePage codePageFromEnvironment();

} // namespace vireth::codepage::detail
