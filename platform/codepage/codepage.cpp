#include "codepage.h"

#include "code_page_setting.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <clocale>
#include <langinfo.h>

namespace vireth::codepage {

namespace {

// The terminal's encoding: one of the two system code pages, or another
// that Qt converts by name.
struct TerminalEncoding {
    std::optional<CodePage> codePage;
    QByteArray name;
};

// The codeset of the user's locale (LC_CTYPE from the environment), read
// through a locale object of its own so that the process locale stays as it is.
QByteArray localeCodeset()
{
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t(nullptr));
    if (locale == locale_t(nullptr))
        return {};
    const QByteArray codeset(nl_langinfo_l(CODESET, locale));
    freelocale(locale);
    return codeset;
}

TerminalEncoding detectTerminalEncoding()
{
    const QByteArray codeset = localeCodeset();
    // The C locale ("ANSI_X3.4-1968") tells nothing of the terminal; today's
    // terminals speak UTF-8.
    if (codeset.isEmpty() || codeset == "ANSI_X3.4-1968" || codeset.toUpper() == "ASCII")
        return {CodePage::Utf8, {}};
    if (const std::optional<CodePage> codePage = detail::codePageNamed(codeset))
        return {codePage, {}};
    if (!QStringDecoder(codeset.constData()).isValid())
        return {CodePage::Utf8, {}};
    return {std::nullopt, codeset};
}

const TerminalEncoding &terminalEncoding()
{
    static const TerminalEncoding encoding = detectTerminalEncoding();
    return encoding;
}

QString decode(CodePage codePage, QByteArrayView text)
{
    return codePage == CodePage::Utf8 ? QString::fromUtf8(text) : fromWindows1251(text);
}

QByteArray encode(CodePage codePage, QStringView text)
{
    return codePage == CodePage::Utf8 ? text.toUtf8() : toWindows1251(text);
}

} // namespace

CodePage systemCodePage()
{
    static const CodePage codePage = detail::codePageFromEnvironment();
    return codePage;
}

QString fromSystem(QByteArrayView text)
{
    return decode(systemCodePage(), text);
}

QByteArray toSystem(QStringView text)
{
    return encode(systemCodePage(), text);
}

QString fromTerminal(QByteArrayView text)
{
    const TerminalEncoding &terminal = terminalEncoding();
    if (terminal.codePage)
        return decode(*terminal.codePage, text);
    QStringDecoder decoder(terminal.name.constData());
    return decoder.decode(text);
}

QByteArray toTerminal(QStringView text)
{
    const TerminalEncoding &terminal = terminalEncoding();
    if (terminal.codePage)
        return encode(*terminal.codePage, text);
    QStringEncoder encoder(terminal.name.constData());
    return encoder.encode(text);
}

QByteArray systemToTerminal(QByteArrayView text)
{
    if (terminalEncoding().codePage == systemCodePage())
        return text.toByteArray();
    return toTerminal(fromSystem(text));
}

QByteArray terminalToSystem(QByteArrayView text)
{
    if (terminalEncoding().codePage == systemCodePage())
        return text.toByteArray();
    return toSystem(fromTerminal(text));
}

} // namespace vireth::codepage
