#pragma once

#include "dbe.h"
#include "ini_file.h"

#include <QByteArray>
#include <memory>

namespace vireth::engine {

// Login values and the version row.
struct TTableParams {
    QByteArray DBAlias;      // as given to piInit, in the terminal's encoding
    QByteArray DBUser;
    QByteArray DBPassword;
    QByteArray DBCode;
    QByteArray Version;
    qint64 Counter = 0;
};

// Header values of the script.
struct TScryptParams {
    QByteArray OldVersion;
    QByteArray NewVersion;
    QByteArray Code;
    bool Crypt = false;
    int32_t Commands = 0;
};

// The one engine session of the loaded library.
struct EngineSession {
    std::unique_ptr<IniFile> scriptFile;
    hDBIDb database = nullptr;
    int32_t noOwnDatabase = 0;
    TTableParams tableParams;
    TScryptParams scriptParams;
    int32_t remainingCommands = 0;
    // "UpDate R_Version Set Counter = ?", prepared once per connection.
    hDBIStmt counterStatement = nullptr;

    int32_t lastErrorCode = 0;
    QByteArray lastErrorMessage;

    // Texts handed out to the host, kept until replaced.
    QByteArray handedCommand;
    QByteArray handedCode;
    QByteArray handedVersion;
};

EngineSession &session();

// The session's script; raises when no session was started.
const IniFile &sessionScript();

// Opens the session database with the stored login values, as piInit does.
void openSessionDatabase();
// Closes the session database; raises when none is open.
void closeSessionDatabase();

} // namespace vireth::engine
