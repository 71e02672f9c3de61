#pragma once

#include "exception.h"

#include <QString>
#include <memory>

class QSettings;

namespace vireth::registry {

// A failed write, or a stored value that is not a string.
VIRETH_DECLARE_EXCEPTION(ERegistryException, Exception);

// Access to the per-user settings store (registry_store.h) in the manner of
// the registry under the current user: one key open at a time, its values
// strings. Key paths separate their levels with "\"; empty levels are
// ignored. A key exists while it holds a value or a key below it, so a key
// that is created stays invisible until its first value is written. Every
// write reaches the file before the call returns.
class TRegistry {
public:
    TRegistry();
    ~TRegistry();
    TRegistry(const TRegistry &) = delete;
    TRegistry &operator=(const TRegistry &) = delete;

    // Opens `path` for reading and writing. False, with no key open, when
    // the store cannot be written or the key does not exist and `canCreate`
    // is false.
    bool OpenKey(const QString &path, bool canCreate);
    // Opens an existing key for reading only; false when it does not exist.
    bool OpenKeyReadOnly(const QString &path);
    void CloseKey();
    bool KeyExists(const QString &path) const;

    // REQUIRES for the value operations: a key is open.
    bool ValueExists(const QString &name) const;
    // The value's text, empty when there is no such value. Raises
    // ERegistryException "Неверный тип данных для '<name>'" when the stored
    // value is not a string.
    QString ReadString(const QString &name) const;
    // Raises ERegistryException "Ошибка записи значения для '<name>'" when
    // the key is open for reading only or the store cannot be written.
    void WriteString(const QString &name, const QString &value);
    // False when there was no such value.
    bool DeleteValue(const QString &name);

private:
    bool open(const QString &path);

    std::unique_ptr<QSettings> FSettings;
    bool FReadOnly = false;
};

} // namespace vireth::registry
