/*
 * Answers a conversion's questions from the command line's settings or, without them, from the
 * terminal. With both force and a password file nothing is asked. Prompts go out in the terminal's
 * encoding, and typed passwords are returned in the system code page.
 */
#include "terminal_questions.h"

#include "codepage.h"
#include "console_io.h"
#include "conversion_messages.h"
#include "script_file.h"

namespace vireth::convert {

namespace {

QByteArray firstLineOf(const QString &fileName)
{
    const QByteArray text = conversion::readScriptFile(fileName);
    const QList<QByteArrayView> lines = conversion::splitLines(text);
    // An empty file gives an empty password. The bytes are not converted, unlike a typed password,
    // so the file has to be in the system code page.
    return lines.isEmpty() ? QByteArray() : lines.first().toByteArray();
}

} // namespace

TTerminalQuestions::TTerminalQuestions(console::ConsoleIo &io, bool force,
                                       std::optional<QString> passwordFile)
    : FIo(io), FForce(force), FPasswordFile(std::move(passwordFile))
{
}

bool TTerminalQuestions::confirmReplace(const QString &fileName)
{
    if (FForce)
        return true;
    FIo.write(codepage::toTerminal(fileName + QStringLiteral(": ")
                                   + conversion::replaceTargetQuestion()
                                   + QStringLiteral(" (y/N) ")));
    const QByteArray answer = FIo.readLine().trimmed();
    // Any other answer, an empty line included, keeps the target.
    return answer == "y" || answer == "Y";
}

QByteArray TTerminalQuestions::scriptPassword()
{
    return FPasswordFile ? firstLineOf(*FPasswordFile) : askSecret(QStringLiteral("Password: "));
}

std::pair<QByteArray, QByteArray> TTerminalQuestions::newScriptPassword()
{
    if (FPasswordFile) {
        // Read once and returned twice, so the confirmation cannot differ.
        const QByteArray password = firstLineOf(*FPasswordFile);
        return {password, password};
    }
    const QByteArray password = askSecret(QStringLiteral("Password: "));
    return {password, askSecret(QStringLiteral("Confirm password: "))};
}

QByteArray TTerminalQuestions::askSecret(const QString &prompt)
{
    FIo.write(codepage::toTerminal(prompt));
    const QByteArray answer = FIo.readSecret();
    return codepage::terminalToSystem(answer);
}

} // namespace vireth::convert
