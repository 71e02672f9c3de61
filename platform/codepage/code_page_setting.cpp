/*
 * Finds the system code page in the environment or the settings file. codePageNamed only
 * recognizes names and leaves the meaning of an unknown one to its caller: knownOrDefault warns
 * and falls back to Windows-1251, while the terminal detection goes on to ask Qt. Nothing is
 * cached here, so systemCodePage keeps the result.
 */
#include "code_page_setting.h"

#include "ini/ini_file.h"

#include <QFile>

#include <cstdio>

namespace vireth::codepage::detail {

namespace {

CodePage knownOrDefault(QByteArrayView name, const char *source)
{
    if (const std::optional<CodePage> codePage = codePageNamed(name))
        return *codePage;
    std::fprintf(stderr, "vireth: unknown code page \"%s\" in %s; using Windows-1251\n",
                 name.toByteArray().constData(), source);
    return CodePage::Windows1251;
}

} // namespace

std::optional<CodePage> codePageNamed(QByteArrayView name)
{
    const QByteArray upper = name.trimmed().toByteArray().toUpper();
    if (upper == "1251" || upper == "CP1251" || upper == "WINDOWS-1251")
        return CodePage::Windows1251;
    if (upper == "UTF-8" || upper == "UTF8")
        return CodePage::Utf8;
    return std::nullopt;
}

CodePage codePageFromEnvironment()
{
    const QByteArray variable = qgetenv("VIRETH_CODEPAGE");
    // Any non-empty value settles the matter: an unknown name here gives Windows-1251 even if the
    // settings file says UTF-8.
    if (!variable.isEmpty())
        return knownOrDefault(variable, "VIRETH_CODEPAGE");
    const QByteArray settingsFile = qgetenv("VIRETH_SETTINGS");
    if (settingsFile.isEmpty())
        return CodePage::Windows1251;
    const IniFile settings(QFile::decodeName(settingsFile));
    const QByteArray setting = settings.readString("System", "CodePage");
    if (setting.isEmpty())
        return CodePage::Windows1251;
    return knownOrDefault(setting, "the settings file");
}

} // namespace vireth::codepage::detail
