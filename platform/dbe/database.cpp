/*
 * Opens a connection through a Qt SQL driver and runs statements and field lookups on it. Opening
 * builds the object, which registers a connection under a fresh name, then fills in the alias's
 * settings, and only then connects. Both kinds of lookup get their query from one place, which
 * first checks that the connection is still open, and both hand their rows on as a Cursor. Driver
 * errors leave as exceptions made by sqlFailure.
 */
#include "database.h"

#include "error_state.h"
#include "query_execution.h"
#include "sql_failure.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>

namespace vireth::dbe {
namespace {

QString qtDriverName(DriverKind driver)
{
    return driver == DriverKind::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
}

QString nextConnectionName()
{
    // Qt finds a connection by its name, and adding one under a name in use replaces the earlier
    // one, so a number is not handed out twice. The plain static relies on the layer's one-thread
    // rule.
    static int counter = 0;
    return QStringLiteral("vireth_dbe_%1").arg(++counter);
}

// The field names of a table; none when it does not exist. Both the server
// and the driver see the name only as a bound value.
const char *fieldListQuery(DriverKind driver)
{
    if (driver == DriverKind::Sqlite)
        return "select 1, name from pragma_table_info(?)";
    // to_regclass folds the name as the parser folds an unquoted one.
    return "select c.id is not null, a.attname"
           " from (select to_regclass(?::text) as id) c"
           " left join pg_attribute a on a.attrelid = c.id and a.attnum > 0 and not a.attisdropped"
           " order by a.attnum";
}

} // namespace

Database::Database(DriverKind driver, const QString &qtDriver)
    : FDriver(driver), FConnectionName(nextConnectionName()),
      FConnection(QSqlDatabase::addDatabase(qtDriver, FConnectionName))
{
}

Database::~Database()
{
    FConnection.close();
    // The member must let go of the connection before the name is removed; otherwise Qt warns that
    // the connection is still in use.
    FConnection = QSqlDatabase();
    QSqlDatabase::removeDatabase(FConnectionName);
}

std::unique_ptr<Database> Database::open(const AliasDefinition &alias, const QString &user,
                                         const QString &password, bool readOnly)
{
    const QString qtDriver = qtDriverName(alias.driver);
    if (!QSqlDatabase::isDriverAvailable(qtDriver))
        failWith(DBIERR_NOSUCHDRIVER, QStringLiteral("The Qt SQL driver %1 of alias %2 is not installed.")
                                          .arg(qtDriver, alias.name));
    // The object owns the registered name from here on, so a throw below unregisters it through
    // the destructor.
    std::unique_ptr<Database> database(new Database(alias.driver, qtDriver));
    database->configure(alias, user, password, readOnly);
    if (!database->FConnection.open())
        throw sqlFailure(database->FConnection.lastError(), alias.driver);
    return database;
}

void Database::configure(const AliasDefinition &alias, const QString &user,
                         const QString &password, bool readOnly)
{
    QString options = alias.options;
    if (alias.driver == DriverKind::Sqlite) {
        // SQLite can create a missing file but not a missing folder.
        QDir().mkpath(QFileInfo(alias.path).absolutePath());
        FConnection.setDatabaseName(alias.path);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    } else {
        FConnection.setHostName(alias.serverName);
        // Without a positive port the driver keeps its default.
        if (alias.port > 0)
            FConnection.setPort(alias.port);
        FConnection.setDatabaseName(alias.databaseName);
        FConnection.setUserName(user.isEmpty() ? alias.userName : user);
        FConnection.setPassword(password);
    }
    FConnection.setConnectOptions(options);
}

void Database::requireOpen() const
{
    if (!FConnection.isOpen())
        throw sqlFailure(QStringLiteral("The connection to the database is lost."));
}

QSqlQuery Database::newQuery() const
{
    requireOpen();
    QSqlQuery query(FConnection);
    query.setForwardOnly(true);
    return query;
}

std::unique_ptr<Cursor> Database::execute(const QString &text, bool wantCursor) const
{
    // Checked first, so a blank text fails even before the connection is looked at.
    requireStatementText(text);
    QSqlQuery query = newQuery();
    const bool succeeded = query.exec(text);
    return completeExecution(query, succeeded, FDriver, wantCursor);
}

std::unique_ptr<Cursor> Database::fieldList(const QString &tableName) const
{
    QSqlQuery query = newQuery();
    bool succeeded = query.prepare(QString::fromLatin1(fieldListQuery(FDriver)));
    if (succeeded) {
        query.addBindValue(tableName);
        succeeded = query.exec();
    }
    if (!succeeded)
        throw sqlFailure(query.lastError(), FDriver);
    QList<QList<QVariant>> names;
    bool exists = false;
    while (query.next()) {
        exists = query.value(0).toBool();
        // A null name marks a row without a field. A table that exists but has no fields thus
        // gives an empty cursor, not null.
        if (!query.value(1).isNull())
            names.append({query.value(1)});
    }
    // next() returns false at the end of the rows and on an error alike; only lastError tells them
    // apart.
    if (query.lastError().isValid())
        throw sqlFailure(query.lastError(), FDriver);
    if (!exists)
        return nullptr;
    const FieldSpec nameField{"NAME", fieldTypeFromValueType(QMetaType::fromType<QString>())};
    return Cursor::fromRows({nameField}, names);
}

} // namespace vireth::dbe
