/*
 * Answers where settings live: the base path comes from the environment at each call, the store
 * file from a process-wide override or else the per-user default.
 */
#include "registry_store.h"

#include <QStandardPaths>

namespace vireth::registry {

namespace {

// Built on first use, whatever the order of static initialisers.
QString &storeFileOverride()
{
    static QString fileName;
    return fileName;
}

} // namespace

QString RegistryBasePath()
{
    // Blanks alone count as unset.
    const QString path = qEnvironmentVariable("VIRETH_REGISTRY_BASE_PATH").trimmed();
    return path.isEmpty() ? QStringLiteral("Software\\Vireth") : path;
}

QString StoreFileName()
{
    if (!storeFileOverride().isEmpty())
        return storeFileOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/vireth/registry.ini");
}

void SetStoreFileName(const QString &fileName)
{
    storeFileOverride() = fileName;
}

} // namespace vireth::registry
