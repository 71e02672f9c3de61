#pragma once

#include "exception.h"

#include <exception>

namespace vireth::workbench {

class TErrorHandler;

// A failure the engine library reported. The message is the engine's last
// error text; its first line is what the user sees first.
VIRETH_DECLARE_EXCEPTION(EVTUtilsError, Exception);

// The error handler's builder for EVTUtilsError: title "Ошибка выполнения
// скрипта:"; the message up to and including its first line feed (the whole
// message when it has none); the description the whole message with its
// escapes decoded, empty when it has no line feed; always logged.
void BuildVTUtilsErrorMessage(const std::exception &e, TErrorHandler &handler);

// Registers the builder under "EVTUtilsError".
void RegisterVTUtilsErrorClass();

} // namespace vireth::workbench
