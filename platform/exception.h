#pragma once

#include <QByteArray>
#include <exception>

namespace vireth {

// Base of the system's one exception hierarchy. The message is 8-bit text in
// the system code page, as it crosses the engine's boundary unchanged.
class Exception : public std::exception {
public:
    explicit Exception(QByteArray message) : FMessage(std::move(message)) {}

    const QByteArray &message() const noexcept { return FMessage; }
    const char *what() const noexcept override { return FMessage.constData(); }
    // Name used by the workbench's error handler to pick a message builder.
    virtual const char *className() const noexcept { return "Exception"; }

private:
    QByteArray FMessage;
};

// Declares an exception class of the hierarchy with its class name.
#define VIRETH_DECLARE_EXCEPTION(Name, Base)                                   \
    class Name : public Base {                                                 \
    public:                                                                    \
        using Base::Base;                                                      \
        const char *className() const noexcept override { return #Name; }     \
    }

// A file that cannot be read or written, an operating-system failure.
VIRETH_DECLARE_EXCEPTION(EWin32Error, Exception);
// A text that is not a number or is out of range.
VIRETH_DECLARE_EXCEPTION(EConvertError, Exception);

} // namespace vireth
