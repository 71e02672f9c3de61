#pragma once

#include <QString>
#include <QStringList>

namespace vireth::workbench {

// The version keys, in the order in which ReadVersionInfo lists them.
inline const QStringList kVersionInfoKeys = {
    QStringLiteral("CompanyName"),     QStringLiteral("FileDescription"),
    QStringLiteral("FileVersion"),     QStringLiteral("InternalName"),
    QStringLiteral("LegalCopyright"),  QStringLiteral("LegalTrademarks"),
    QStringLiteral("OriginalFilename"), QStringLiteral("ProductName"),
    QStringLiteral("ProductVersion"),  QStringLiteral("Comments"),
    QStringLiteral("E-Mail"),          QStringLiteral("HomePage")};

// Clears `list` and fills it with a line "key=value" for each key of
// kVersionInfoKeys that the version strings of the ELF file hold, in that
// order. The file name defaults to the program's own file. A file without
// version strings (or not an ELF file, or unreadable) leaves the list empty.
void ReadVersionInfo(QStringList &list, const QString &fileName = QString());

// The value of `key` in a list of "key=value" lines; empty when absent.
QString VersionInfoValue(const QStringList &list, const QString &key);

} // namespace vireth::workbench
