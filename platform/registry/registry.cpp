/*
 * Maps registry-style keys with string values onto groups of one INI-format QSettings store.
 * Opening a key creates a QSettings object and leaves its group begun, so value names passed later
 * are relative to that key. The object lives until CloseKey, the next attempt to open a key or
 * destruction, while KeyExists works on a short-lived object of its own.
 */
#include "registry.h"

#include "codepage.h"
#include "registry_store.h"

#include <QSettings>
#include <QStringList>

namespace vireth::registry {

namespace {

// QSettings separates levels with "/" and merges repeated separators
// unevenly; a clean path of its own avoids both.
QString groupOf(const QString &path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

std::unique_ptr<QSettings> openStore()
{
    return std::make_unique<QSettings>(StoreFileName(), QSettings::IniFormat);
}

bool groupExists(QSettings &settings, const QString &group)
{
    settings.beginGroup(group);
    const bool exists = !settings.allKeys().isEmpty();
    settings.endGroup();
    return exists;
}

[[noreturn]] void raise(const QString &text, const QString &name)
{
    throw ERegistryException(codepage::toSystem(text.arg(name)));
}

} // namespace

// Defined here, where QSettings is a complete type, as the unique_ptr member needs in order to
// delete it.
TRegistry::TRegistry() = default;
TRegistry::~TRegistry() = default;

bool TRegistry::OpenKey(const QString &path, bool canCreate)
{
    CloseKey();
    auto settings = openStore();
    // With canCreate the existence check is skipped and nothing is written yet.
    if (!settings->isWritable() || (!canCreate && !groupExists(*settings, groupOf(path))))
        return false;
    FSettings = std::move(settings);
    FReadOnly = false;
    return open(path);
}

bool TRegistry::OpenKeyReadOnly(const QString &path)
{
    CloseKey();
    auto settings = openStore();
    if (!groupExists(*settings, groupOf(path)))
        return false;
    FSettings = std::move(settings);
    FReadOnly = true;
    return open(path);
}

bool TRegistry::open(const QString &path)
{
    FSettings->beginGroup(groupOf(path));
    return true;
}

void TRegistry::CloseKey()
{
    FSettings.reset();
}

bool TRegistry::KeyExists(const QString &path) const
{
    auto settings = openStore();
    return groupExists(*settings, groupOf(path));
}

bool TRegistry::ValueExists(const QString &name) const
{
    return FSettings->childKeys().contains(name);
}

QString TRegistry::ReadString(const QString &name) const
{
    const QVariant value = FSettings->value(name);
    if (!value.isValid())
        return {};
    // QSettings reads an INI value with unquoted commas as a string list, which ends up here.
    if (value.typeId() != QMetaType::QString)
        raise(QStringLiteral("Неверный тип данных для '%1'"), name);
    return value.toString();
}

void TRegistry::WriteString(const QString &name, const QString &value)
{
    if (!FReadOnly) {
        FSettings->setValue(name, value);
        // QSettings would otherwise write later; syncing now lets the status below reflect this
        // write.
        FSettings->sync();
    }
    if (FReadOnly || FSettings->status() != QSettings::NoError)
        raise(QStringLiteral("Ошибка записи значения для '%1'"), name);
}

bool TRegistry::DeleteValue(const QString &name)
{
    if (FReadOnly || !ValueExists(name))
        return false;
    FSettings->remove(name);
    FSettings->sync();
    return true;
}

} // namespace vireth::registry
