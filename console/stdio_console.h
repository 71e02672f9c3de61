#pragma once

#include "console_io.h"

#include <chrono>

namespace vireth::console {

// The console's input and output over the process's standard input and
// output. Output is kept in a buffer and written out at most every 100 ms,
// before every read and at the end, so that a long run costs no system call
// per progress dot. Input is read line by line, from a terminal or not; a
// hidden answer typed at a terminal is not echoed.
class StdioConsole final : public ConsoleIo {
public:
    StdioConsole() = default;
    ~StdioConsole() override;
    StdioConsole(const StdioConsole &) = delete;
    StdioConsole &operator=(const StdioConsole &) = delete;

    void write(QByteArrayView text) override;
    QByteArray readLine() override;
    QByteArray readSecret() override;
    void flush();

private:
    QByteArray takeInputLine();
    bool readMoreInput();

    QByteArray FOutput;
    QByteArray FInput;   // read from the input, not yet taken
    bool FInputEnded = false;
    std::chrono::steady_clock::time_point FLastFlush = std::chrono::steady_clock::now();
};

} // namespace vireth::console
