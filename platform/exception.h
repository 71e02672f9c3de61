#pragma once

#include <QByteArray>
#include <exception>

namespace vireth {

// Exceptions cross shared libraries (the layer raises, the engine catches), so
// their type information must compare equal everywhere: default visibility.
#define VIRETH_EXCEPTION_CLASS class __attribute__((visibility("default")))

// Base of the system's one exception hierarchy. The message is 8-bit text in
// the system code page, as it crosses the engine's boundary unchanged.
VIRETH_EXCEPTION_CLASS Exception : public std::exception {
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
    VIRETH_EXCEPTION_CLASS Name : public Base {                                               \
    public:                                                                    \
        using Base::Base;                                                      \
        const char *className() const noexcept override { return #Name; }     \
    }

// A file that cannot be read or written, an operating-system failure.
VIRETH_DECLARE_EXCEPTION(EWin32Error, Exception);
// A text that is not a number or is out of range.
VIRETH_DECLARE_EXCEPTION(EConvertError, Exception);

} // namespace vireth
