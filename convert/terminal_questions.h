#pragma once

#include "conversion_questions.h"

#include <optional>

namespace vireth::console {
class ConsoleIo;
}

namespace vireth::convert {

// The questions of a conversion, answered on the terminal: a target is
// replaced with --force or after "y"; a password comes from the first line
// of a file, or is read without echo.
class TTerminalQuestions final : public conversion::TConversionQuestions {
public:
    TTerminalQuestions(console::ConsoleIo &io, bool force, std::optional<QString> passwordFile);

    bool confirmReplace(const QString &fileName) override;
    QByteArray scriptPassword() override;

    // A new script's password and its confirmation, read from the file (both
    // the same) or asked for twice.
    std::pair<QByteArray, QByteArray> newScriptPassword();

private:
    QByteArray askSecret(const QString &prompt);

    console::ConsoleIo &FIo;
    bool FForce;
    std::optional<QString> FPasswordFile;
};

} // namespace vireth::convert
