#pragma once

#include "fake_console.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

struct sqlite3;

namespace vireth::test {

inline constexpr char kProgramPath[] = "/opt/vireth/bin/VTConsole";
inline constexpr char kBanner[] = "/opt/vireth/bin/VTConsole\n"
                                  "Vireth Utilities (R) Command Line Support Add-On 1.0\n"
                                  "Runs versioned rSQL update scripts against a database alias.\n"
                                  "\n";

struct RunResult {
    int code = -1;
    QByteArray transcript;
    int reads = 0;
    int hiddenReads = 0;
};

// Runs the console against SQLite databases of the process's own aliases
// file: the aliases CONSOLE and SECOND, each starting every test without a
// database file.
class ConsoleTest : public ::testing::Test {
public:
    static QString folder();
    static QString databaseFile();   // of the alias CONSOLE

protected:
    static void SetUpTestSuite();
    void SetUp() override;

    static RunResult run(const QList<QByteArray> &parameters, QList<Answer> answers);
    // A fixture file of tests/data by its full name.
    static QByteArray dataFile(const char *name);
};

// The test's own connection to the database of the alias CONSOLE.
class ConsoleDatabase {
public:
    ConsoleDatabase();
    ~ConsoleDatabase();
    ConsoleDatabase(const ConsoleDatabase &) = delete;
    ConsoleDatabase &operator=(const ConsoleDatabase &) = delete;

    void execute(const char *sql);
    // The first column of the first row as text; "<null>" for a null value.
    QByteArray value(const char *sql);

private:
    ::sqlite3 *FDatabase = nullptr;
};

} // namespace vireth::test
