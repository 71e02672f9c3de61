#pragma once

#include "exception.h"
#include "exit_codes.h"

namespace vireth::console {

// Ends the run through the fatal exit: the message (system code page, may be
// empty) is shown and the program ends with the code.
class EConsoleExit : public Exception {
public:
    EConsoleExit(QByteArray message, ExitCode code) : Exception(std::move(message)), FCode(code) {}

    ExitCode code() const noexcept { return FCode; }
    const char *className() const noexcept override { return "EConsoleExit"; }

private:
    ExitCode FCode;
};

} // namespace vireth::console
