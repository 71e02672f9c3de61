#pragma once

#include "exception.h"

#include <QString>

namespace vireth::workbench {

// An error that brings its own dialog title and description besides its
// message. The texts may carry backslash escapes; the error handler decodes
// them. message() holds the message in the system code page; the Unicode
// texts are kept as given, so nothing is lost to the code page on display.
VIRETH_EXCEPTION_CLASS EAnyError : public Exception {
public:
    EAnyError(const QString &title, const QString &message, const QString &description);

    const QString &title() const noexcept { return FTitle; }
    const QString &text() const noexcept { return FText; }
    const QString &description() const noexcept { return FDescription; }
    const char *className() const noexcept override { return "EAnyError"; }

private:
    QString FTitle;
    QString FText;
    QString FDescription;
};

// A value outside the range its type allows.
VIRETH_DECLARE_EXCEPTION(ERangeError, Exception);

} // namespace vireth::workbench
