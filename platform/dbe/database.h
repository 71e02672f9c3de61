#pragma once

#include "alias_config.h"
#include "cursor.h"
#include "dbi_object.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>

namespace vireth::dbe {

// An open connection to the database of an alias, under a connection name
// of its own. Statements run in autocommit; the layer issues no transaction
// statements.
class Database : public DbiObject {
public:
    // Opens the database; raises DBIERR_NOSUCHDRIVER when Qt lacks the
    // driver and the general SQL error with the driver's text when the
    // connection fails. An SQLite file and its folder are created when
    // missing. An empty user means the alias's user.
    static std::unique_ptr<Database> open(const AliasDefinition &alias, const QString &user,
                                          const QString &password, bool readOnly);
    ~Database() override;

    DriverKind driver() const { return FDriver; }

    // Raises the general SQL error when the connection is no longer open (a
    // server that went away).
    void requireOpen() const;
    // A forward-only query on the connection; requires it open.
    QSqlQuery newQuery() const;

    // Executes text as it stands; see completeExecution.
    std::unique_ptr<Cursor> execute(const QString &text, bool wantCursor) const;

    // A cursor over the field names of the table, looked up as the server
    // folds unquoted names; null when there is no such table.
    std::unique_ptr<Cursor> fieldList(const QString &tableName) const;

private:
    Database(DriverKind driver, const QString &qtDriver);
    void configure(const AliasDefinition &alias, const QString &user, const QString &password,
                   bool readOnly);

    DriverKind FDriver;
    QString FConnectionName;
    QSqlDatabase FConnection;
};

} // namespace vireth::dbe
