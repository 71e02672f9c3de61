#pragma once

// Fixtures of the database engine layer's tests: the same behaviour runs on
// SQLite (a database in a temporary folder) and on PostgreSQL (the throwaway
// cluster named by VIRETH_TEST_PG_ALIASES, alias PGTEST).

#include "dbe.h"
#include "dbe_error.h"

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

namespace vireth::dbe::test {

enum class Backend { Sqlite, Postgres };
void PrintTo(Backend backend, std::ostream *os);

struct ResultSet {
    QList<FLDDesc> fields;
    QList<QList<QVariant>> rows;   // text as QByteArray; null: blank
};

// Starts the layer with an alias file of the test's own in a temporary
// folder (VIRETH_ALIASES) and ends it afterwards.
class LayerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the alias file; the layer reads it at each open.
    void writeAliases(const QByteArray &text) const;
    QString tempPath(const char *name) const;

    QTemporaryDir FTempDir;
};

// A layer test with an open database of one backend, the parameter.
class DatabaseTest : public LayerTest, public ::testing::WithParamInterface<Backend> {
protected:
    void SetUp() override;

    DBIResult open(hDBIDb *db, const char *password) const;
    const char *password() const;
    DBIResult exec(const char *sql) const;
    // Runs sql and reads all its rows (the test fails when it does not run).
    ResultSet select(const char *sql) const;
    // Drops the table when it exists, so that runs on a kept server start clean.
    void dropTable(const char *table) const;

    hDBIDb FDb = nullptr;
};

// Every row of the cursor, which is then closed.
ResultSet readAll(hDBICur cursor);

// The layer's message for a failure, as the engine shows it.
QByteArray messageOf(DBIResult code);

std::string backendName(const ::testing::TestParamInfo<Backend> &info);

} // namespace vireth::dbe::test

// Readable values in failure messages.
void PrintTo(const QVariant &value, std::ostream *out);
