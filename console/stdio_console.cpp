#include "stdio_console.h"

#include "terminal_echo.h"

#include <cerrno>
#include <unistd.h>

namespace vireth::console {
namespace {

constexpr auto kFlushInterval = std::chrono::milliseconds(100);
constexpr size_t kReadChunk = 4096;

void writeAll(int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(fd, bytes.data(), size_t(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;   // output gone: nothing left to show it to
        bytes = bytes.sliced(written);
    }
}

} // namespace

StdioConsole::~StdioConsole()
{
    flush();
}

void StdioConsole::write(QByteArrayView text)
{
    FOutput.append(text);
    if (std::chrono::steady_clock::now() - FLastFlush >= kFlushInterval)
        flush();
}

void StdioConsole::flush()
{
    writeAll(STDOUT_FILENO, FOutput);
    FOutput.clear();
    FLastFlush = std::chrono::steady_clock::now();
}

QByteArray StdioConsole::readLine()
{
    flush();
    return takeInputLine();
}

QByteArray StdioConsole::readSecret()
{
    if (!isatty(STDIN_FILENO))
        return readLine();
    // Echo goes off before the prompt shows, so that an answer typed at once
    // is not echoed either.
    const TerminalEchoOff hidden(STDIN_FILENO);
    return readLine();
}

QByteArray StdioConsole::takeInputLine()
{
    qsizetype lineEnd = FInput.indexOf('\n');
    while (lineEnd < 0 && readMoreInput())
        lineEnd = FInput.indexOf('\n');
    QByteArray line = lineEnd < 0 ? FInput : FInput.first(lineEnd);
    FInput.remove(0, lineEnd < 0 ? FInput.size() : lineEnd + 1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// Returns false at the end of the input, which stays ended.
bool StdioConsole::readMoreInput()
{
    char chunk[kReadChunk];
    while (!FInputEnded) {
        const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (count > 0) {
            FInput.append(chunk, count);
            return true;
        }
        if (count == 0 || errno != EINTR)
            FInputEnded = true;
    }
    return false;
}

} // namespace vireth::console
