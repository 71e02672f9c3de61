/*
 * Decides in which folder a log or INI file named without one belongs. Both locators trim the name
 * and leave one with a folder alone; they part ways under flDefault, where a log name stays
 * relative and an INI name goes to the configuration folder.
 */
#include "file_location.h"

#include "app_routines.h"

#include <QDir>
#include <QStandardPaths>

namespace vireth::workbench {

namespace {

QString inFolder(const QString &folder, const QString &fileName)
{
    return QDir(folder).filePath(fileName);
}

QString programFolder()
{
    return SettingsFolder(ProgramFolder());
}

} // namespace

QString DefaultIniFolder()
{
    return inFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                    QStringLiteral("vireth"));
}

bool HasNoFolder(const QString &fileName)
{
    // Only "/" marks a folder: "./a.log" has one and is kept as written, "a.log" has none.
    return !fileName.contains(QLatin1Char('/'));
}

QString LocateLogFile(const QString &fileName, TrFileLocation location)
{
    const QString name = fileName.trimmed();
    if (location == flProgram && HasNoFolder(name))
        return inFolder(programFolder(), name);
    return name;
}

QString LocateIniFile(const QString &fileName, TrFileLocation location)
{
    const QString name = fileName.trimmed();
    if (!HasNoFolder(name))
        return name;
    return inFolder(location == flProgram ? programFolder() : DefaultIniFolder(), name);
}

} // namespace vireth::workbench
