/*
 * Converts the message for the Exception base and stores the three Unicode texts with their
 * escapes undecoded.
 */
#include "any_error.h"

#include "codepage.h"

namespace vireth::workbench {

EAnyError::EAnyError(const QString &title, const QString &message, const QString &description)
    : Exception(codepage::toSystem(message)), FTitle(title), FText(message),
      FDescription(description)
{
}

} // namespace vireth::workbench
