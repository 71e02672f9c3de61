#pragma once

#include "cursor.h"
#include "database.h"
#include "dbi_object.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace vireth::dbe {

// A statement of a database, executed any number of times. Without
// parameters its text is sent as it stands at every execution. Once
// parameters are set, the text is prepared once (its "?" mark the
// parameters) and each execution sends only the values set last.
// REQUIRES: the database outlives the statement (the registry owns the
// statement under its database).
class Statement : public DbiObject {
public:
    explicit Statement(const Database &database) : FDatabase(database) {}

    // A new text; parameters set before are forgotten.
    void prepare(const QString &text);
    // Values for the "?" in order: a null QVariant binds null.
    void setParams(QList<QVariant> values);
    // See completeExecution.
    std::unique_ptr<Cursor> execute(bool wantCursor);

private:
    QSqlQuery &preparedQuery();

    const Database &FDatabase;
    QString FText;
    std::optional<QList<QVariant>> FParams;
    std::optional<QSqlQuery> FPrepared;
};

} // namespace vireth::dbe
