#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vireth::dbe {

enum class DriverKind { Sqlite, Postgres };

// One alias: a named database with its driver and connection parameters.
struct AliasDefinition {
    QString name;          // as the configuration spells it
    DriverKind driver = DriverKind::Sqlite;
    QString path;          // SQLite: absolute name of the database file
    QString serverName;    // host name, or a socket folder when it starts with "/"
    int port = -1;         // -1: the driver's default
    QString databaseName;
    QString userName;      // default user when the caller gives none
    QString options;       // passed on to the driver as connect options
};

// The aliases file: $VIRETH_ALIASES, else $XDG_CONFIG_HOME/vireth/aliases.ini.
// One section per alias with the keys DRIVER (SQLITE, STANDARD as another
// name for it, POSTGRES), PATH (relative to the file's folder), SERVER NAME,
// PORT, DATABASE NAME, USER NAME and OPTIONS. A missing file defines no
// alias. The alias LOCAL (SQLite, $XDG_DATA_HOME/vireth/local.sqlite) is
// always known unless the file defines it. The file is read anew by every
// call, so edits apply at once.
QString aliasFileName();

// Names of the aliases: the file's in file order, then LOCAL unless the file
// defines it. Raises DBIERR_CFGREAD when the file cannot be read.
QList<QString> aliasNames();

// The alias named `name`, matched without regard to case. Raises
// DBIERR_UNKNOWNDB for an unknown alias, DBIERR_NOSUCHDRIVER for an unknown
// driver and DBIERR_CFGREAD for an unreadable file or a malformed alias.
AliasDefinition findAlias(const QString &name);

} // namespace vireth::dbe
