/*
 * Keeps script types as sections of an ini file, with the section name as the type name. Reads go
 * straight to the shared IniFile; save and remove change it first and then flush it through
 * writeFile, which gives a failed write its message.
 */
#include "script_type_store.h"

#include "conversion_messages.h"
#include "exception.h"
#include "ini_file.h"

namespace vireth::conversion {

TScriptTypeStore::TScriptTypeStore(IniFile &file) : FFile(file) {}

QList<QByteArray> TScriptTypeStore::names() const
{
    return FFile.readSectionNames();
}

bool TScriptTypeStore::contains(const QByteArray &name) const
{
    return FFile.hasSection(name);
}

TScriptType TScriptTypeStore::load(const QByteArray &name) const
{
    return readScriptType(FFile, name);
}

std::optional<QByteArray> TScriptTypeStore::defaultTypeName() const
{
    for (const QByteArray &name : names())
        if (load(name).useDefault)
            return name;
    return std::nullopt;
}

void TScriptTypeStore::save(const TScriptType &type)
{
    // The marks are cleared before the type is written, because its own section may be among those
    // cleared.
    if (type.useDefault)
        for (const QByteArray &name : names())
            writeDefaultMark(FFile, name, false);
    writeScriptType(FFile, type);
    writeFile();
}

void TScriptTypeStore::remove(const QByteArray &name)
{
    FFile.eraseSection(name);
    writeFile();
}

void TScriptTypeStore::writeFile()
{
    try {
        FFile.flush();
    } catch (const EWin32Error &) {
        throw EWin32Error(messageText(cannotWriteMessage(FFile.fileName())));
    }
}

} // namespace vireth::conversion
