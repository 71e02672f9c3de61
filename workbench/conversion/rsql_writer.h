#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

namespace vireth {
class IniFile;
}

namespace vireth::conversion {

// The header fields of a new rSQL script (8-bit, system code page).
struct TRsqlHeader {
    bool scrambled = false;
    QByteArray password;        // stored as "Key" when scrambled
    QByteArray code;            // the three are trimmed and written when non-empty
    QByteArray oldVersion;
    QByteArray newVersion;
    QByteArray user;            // written as typed, also when empty
    QList<QByteArray> comment;  // one key per line, empty lines included
};

// Writes a new rSQL script. Everything is collected in memory and written,
// with "Commands" as the last key, only by commit(): the file goes to a
// working file beside the target, which then replaces the target in one
// rename. A writer destroyed before commit() leaves the target as it was.
class TRsqlWriter {
public:
    // Raises EWin32Error "Не могу записать в <target>" when no file can be
    // made in the target's folder.
    explicit TRsqlWriter(const QString &targetFileName);
    ~TRsqlWriter();
    TRsqlWriter(const TRsqlWriter &) = delete;
    TRsqlWriter &operator=(const TRsqlWriter &) = delete;

    void writeHeader(const TRsqlHeader &header);
    // Line `line` of command `command`, both from 1; scrambled when the
    // header says so. Raises EConvertError for a text that the file cannot
    // hold (a zero character, or one that scrambles to a line break).
    void writeLine(int command, int line, QByteArrayView text);
    // Writes "Commands", then the file, then moves it onto the target.
    // Raises EWin32Error "Не могу записать в <target>" on failure.
    void commit(int commandCount);

private:
    QString FTarget;
    QString FWorkingFile;
    std::unique_ptr<IniFile> FFile;
    bool FScrambled = false;
    bool FCommitted = false;
};

} // namespace vireth::conversion
