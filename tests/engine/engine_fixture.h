#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace vireth::test {

// An rSQL script to write as a file for a test.
struct ScriptFixture {
    std::optional<QByteArray> code;   // nullopt: no Code key
    QByteArray oldVersion;
    QByteArray newVersion;
    QByteArray user;
    QList<QByteArray> comments;
    QList<QList<QByteArray>> commands;   // lines of each command
    bool scrambled = false;
};

// Writes the script as the workbench would, CR LF line ends.
void writeScript(const QString &fileName, const ScriptFixture &script);

// The version row as a test reads it back through its own connection.
struct RowState {
    QByteArray version;
    QByteArray code;
    qint64 counter = 0;
    bool counterNull = true;
};

// A database to run scripts against: an SQLite file, or the throwaway
// PostgreSQL server when its aliases file is given in VIRETH_TEST_PG_ALIASES.
class Backend {
public:
    // Every backend; the list does not depend on the environment, so that
    // the tests found at build time are the tests run.
    static QList<std::string> all();

    explicit Backend(const std::string &name);
    QByteArray alias() const;
    QByteArray user() const;
    QByteArray password() const;

    // Runs a statement through a connection of its own.
    void execute(const QByteArray &sql) const;
    qint64 count(const QByteArray &table) const;
    RowState versionRow() const;
    // Drops the tables the tests create, so each test starts from nothing.
    void reset() const;

    QString scriptPath(const QString &name) const;

private:
    std::string FName;
    QTemporaryDir FScripts;
};

// Points the layer at an aliases file holding the test aliases, then calls
// DbiInit. Call once per process.
void initEngineForTests();

// Skips the test, or fails it on CI, when PostgreSQL is not configured.
void requireBackend(const std::string &name);

} // namespace vireth::test
