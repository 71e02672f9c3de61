/*
 * Looks up database aliases in an INI file and turns a section into a checked AliasDefinition.
 * Both aliasNames and findAlias open the file through openAliasFile and take its section names
 * before the built-in LOCAL, so a LOCAL section in the file replaces the built-in one. Names and
 * values are decoded from the system code page on the way in, and configuration errors leave
 * through failWith with a DBIERR code.
 */
#include "alias_config.h"

#include "dbe.h"
#include "error_state.h"

#include "codepage/codepage.h"
#include "exception.h"
#include "ini/ini_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

namespace vireth::dbe {
namespace {

const QString localAliasName = QStringLiteral("LOCAL");

QString localDatabasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/vireth/local.sqlite");
}

[[noreturn]] void failConfig(const QString &text)
{
    failWith(DBIERR_CFGREAD, text);
}

std::unique_ptr<IniFile> openAliasFile()
{
    const QString fileName = aliasFileName();
    const QFileInfo info(fileName);
    // A path that does not exist passes, since a missing file means no aliases; a folder or an
    // unreadable file is refused here.
    if (info.exists() && (!info.isFile() || !info.isReadable()))
        failConfig(QStringLiteral("Cannot read the alias file %1.").arg(fileName));
    try {
        return std::make_unique<IniFile>(fileName);
    } catch (const Exception &e) {
        // Raised again as DBIERR_CFGREAD, so that callers meet the same code as for the check
        // above. The message bytes are in the system code page and need decoding.
        failConfig(QStringLiteral("Cannot read the alias file %1: %2")
                       .arg(fileName, codepage::fromSystem(e.message())));
    }
}

QList<QString> sectionNames(const IniFile &file)
{
    QList<QString> names;
    for (const QByteArray &section : file.readSectionNames())
        names.append(codepage::fromSystem(section));
    return names;
}

DriverKind driverNamed(const QString &alias, const QByteArray &driver)
{
    const QByteArray name = driver.toUpper();
    if (name == "SQLITE" || name == "STANDARD")
        return DriverKind::Sqlite;
    if (name == "POSTGRES")
        return DriverKind::Postgres;
    failWith(DBIERR_NOSUCHDRIVER,
             driver.isEmpty() ? QStringLiteral("Alias %1 names no DRIVER.").arg(alias)
                              : QStringLiteral("Alias %1 names the unknown driver %2.")
                                    .arg(alias, codepage::fromSystem(driver)));
}

int portOf(const QString &alias, const QByteArray &text)
{
    // An absent PORT becomes -1, the driver's default, whereas 0, 65536 or "abc" raise.
    if (text.isEmpty())
        return -1;
    bool ok = false;
    const int port = text.toInt(&ok);
    if (!ok || port < 1 || port > 65535)
        failConfig(QStringLiteral("Alias %1 has the invalid PORT \"%2\".")
                       .arg(alias, codepage::fromSystem(text)));
    return port;
}

AliasDefinition readAlias(const IniFile &file, const QString &alias)
{
    // The file stores section names as system code page bytes, so the decoded alias is encoded
    // again for the lookups.
    const QByteArray section = codepage::toSystem(alias);
    const auto value = [&](const char *key) {
        return codepage::fromSystem(file.readString(section, key));
    };
    AliasDefinition definition;
    definition.name = alias;
    definition.driver = driverNamed(alias, file.readString(section, "DRIVER"));
    definition.port = portOf(alias, file.readString(section, "PORT"));
    definition.serverName = value("SERVER NAME");
    definition.databaseName = value("DATABASE NAME");
    definition.userName = value("USER NAME");
    definition.options = value("OPTIONS");
    if (definition.driver == DriverKind::Sqlite) {
        const QString path = value("PATH");
        if (path.isEmpty())
            failConfig(QStringLiteral("Alias %1 names no PATH.").arg(alias));
        // A relative PATH counts from the alias file's folder, not the working directory:
        // "db/a.sqlite" in /etc/vireth/aliases.ini becomes /etc/vireth/db/a.sqlite. An absolute
        // PATH keeps its own folder.
        definition.path = QFileInfo(QFileInfo(file.fileName()).absoluteDir(), path).absoluteFilePath();
    }
    return definition;
}

AliasDefinition localAlias()
{
    // The driver stays at its default, Sqlite, and the port at -1.
    AliasDefinition definition;
    definition.name = localAliasName;
    definition.path = localDatabasePath();
    return definition;
}

} // namespace

QString aliasFileName()
{
    const QString named = qEnvironmentVariable("VIRETH_ALIASES");
    if (!named.isEmpty())
        return named;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/vireth/aliases.ini");
}

QList<QString> aliasNames()
{
    QList<QString> names = sectionNames(*openAliasFile());
    if (!names.contains(localAliasName, Qt::CaseInsensitive))
        names.append(localAliasName);
    return names;
}

AliasDefinition findAlias(const QString &name)
{
    const std::unique_ptr<IniFile> file = openAliasFile();
    // The first section that matches wins, and only that one is parsed, so a malformed alias
    // elsewhere in the file does not fail this lookup.
    for (const QString &section : sectionNames(*file))
        if (section.compare(name, Qt::CaseInsensitive) == 0)
            return readAlias(*file, section);
    if (name.compare(localAliasName, Qt::CaseInsensitive) == 0)
        return localAlias();
    failWith(DBIERR_UNKNOWNDB, QStringLiteral("Unknown database alias: %1").arg(name));
}

} // namespace vireth::dbe
