/*
 * Turns the process's arguments into a CommandLine, runs the console over standard input and
 * output, and returns its exit code to the system.
 */
#include "command_line.h"
#include "console_runner.h"
#include "stdio_console.h"

#include <filesystem>
#include <system_error>

namespace {

// The running program's full path; argv[0] where /proc is not mounted.
QByteArray programPath(const char *argv0)
{
    // With an error code, read_symlink reports failure here instead of throwing.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? QByteArray(argv0) : QByteArray::fromStdString(path.string());
}

} // namespace

int main(int argc, char *argv[])
{
    QList<QByteArray> parameters;
    for (int i = 1; i < argc; ++i)
        parameters.append(argv[i]);
    // Outlives the run; its destructor writes out what is still buffered.
    vireth::console::StdioConsole io;
    return vireth::console::runConsole(vireth::console::CommandLine(parameters), io,
                                       programPath(argv[0]));
}
