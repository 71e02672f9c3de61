#pragma once

#include <QString>
#include <exception>

namespace vireth::workbench {

// The class name an exception is known by: className() for the system's own
// exceptions, the demangled C++ type name ("std::runtime_error") for others.
QString ExceptionClassName(const std::exception &e);

// The exception's message for display: the Unicode message of EAnyError,
// message() of the system's own exceptions decoded from the system code page,
// what() of others decoded from the locale's encoding.
QString ExceptionText(const std::exception &e);

} // namespace vireth::workbench
