#pragma once

#include "script_type.h"

#include <optional>

namespace vireth::conversion {

// The script types of one SQLTools.ini, over the handle that its owner keeps
// open. The order of the sections is the order of the types.
class TScriptTypeStore {
public:
    explicit TScriptTypeStore(IniFile &file);

    QList<QByteArray> names() const;
    bool contains(const QByteArray &name) const;
    TScriptType load(const QByteArray &name) const;
    // The first type, in file order, whose UseDefault reads 1.
    std::optional<QByteArray> defaultTypeName() const;

    // Writes the type into the section of its name and writes the file. A
    // type marked as default first clears the mark of every section. Raises
    // EWin32Error "Не могу записать в <path>" when the file cannot be written;
    // what was written before stays pending in memory.
    void save(const TScriptType &type);
    // Erases the type's whole section and writes the file; same failure.
    void remove(const QByteArray &name);

private:
    void writeFile();

    IniFile &FFile;
};

} // namespace vireth::conversion
