#pragma once

#include <QByteArray>

namespace vireth::console {

// The console's input and output. Texts are bytes in the terminal's encoding.
// A read returns one line without its line end; at the end of the input it
// returns the empty text, however often it is called. Output written before a
// read is visible when the read starts.
class ConsoleIo {
public:
    virtual ~ConsoleIo() = default;

    virtual void write(QByteArrayView text) = 0;
    virtual QByteArray readLine() = 0;
    // Reads a line that must not be shown: a terminal does not echo it.
    virtual QByteArray readSecret() = 0;
};

} // namespace vireth::console
