#pragma once

#include "exception.h"
#include "dbe.h"

#include <QList>

namespace vireth {

// One entry of a database engine error.
struct TDBError {
    DBIResult ErrorCode = 0;
    int32_t NativeError = 0;   // the server's own error number, 0 when none
    QByteArray Message;
};

// A failed database engine call. Its message holds one line per distinct
// text of the layer and the server, joined with CR LF.
VIRETH_EXCEPTION_CLASS EDBEngineError : public Exception {
public:
    EDBEngineError(QByteArray message, QList<TDBError> errors)
        : Exception(std::move(message)), Errors(std::move(errors)) {}
    const char *className() const noexcept override { return "EDBEngineError"; }

    // Builds the exception for result `code` from the layer's text for it and
    // the entries of the last error.
    static EDBEngineError fromResult(DBIResult code);

    QList<TDBError> Errors;
};

// Raises EDBEngineError when the low 16 bits of `result` are not zero.
VIRETH_DBE_API void CheckResult(DBIResult result);

} // namespace vireth
