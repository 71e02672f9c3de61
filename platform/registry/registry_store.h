#pragma once

#include <QString>

namespace vireth::registry {

// The registry base path: the fixed key path below the current user's root
// under which the workbench keeps its keys. It is "Software\Vireth" unless the
// environment variable VIRETH_REGISTRY_BASE_PATH names another one.
QString RegistryBasePath();

// The file that holds the per-user store: $XDG_CONFIG_HOME/vireth/registry.ini
// (~/.config/vireth/registry.ini) until SetStoreFileName names another one.
// Tests point it at a throwaway file; an empty name restores the default.
QString StoreFileName();
void SetStoreFileName(const QString &fileName);

} // namespace vireth::registry
