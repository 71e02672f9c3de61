#pragma once

#include <QString>

namespace vireth::workbench {

// Where a file named without a folder is looked for or put.
enum TrFileLocation {
    flDefault,   // unchanged: relative to the current directory; see DefaultIniFolder
    flProgram,   // in the program's folder, or $XDG_CONFIG_HOME/vireth when
                 // the user cannot write there (SettingsFolder)
};

// Where an INI file named without a folder is looked for under flDefault:
// $XDG_CONFIG_HOME/vireth.
QString DefaultIniFolder();

// True when the name carries no folder part.
bool HasNoFolder(const QString &fileName);

// The log file's name as used: the trimmed name, with the program's folder in
// front (SettingsFolder of ProgramFolder) when it has no folder and the
// location is flProgram. A name with a
// folder is never changed.
QString LocateLogFile(const QString &fileName, TrFileLocation location);

// The message file's name as used: like LocateLogFile, except that a name
// without a folder under flDefault is looked for in DefaultIniFolder().
QString LocateIniFile(const QString &fileName, TrFileLocation location);

} // namespace vireth::workbench
