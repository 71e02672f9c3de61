/*
 * Hides typed input by changing the terminal mode, and keeps the old mode and signal actions in
 * globals that both the destructor and the signal handler restore from.
 */
#include "terminal_echo.h"

#include <csignal>
#include <iterator>
#include <termios.h>

namespace vireth::console {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Shared with the signal handler, which may use nothing else.
int gTerminal = -1;
termios gSavedMode;
// Entry i belongs to signal i of kEndingSignals.
struct sigaction gPreviousActions[std::size(kEndingSignals)];

void restoreSignalActions()
{
    for (size_t i = 0; i < std::size(kEndingSignals); ++i)
        sigaction(kEndingSignals[i], &gPreviousActions[i], nullptr);
}

void restoreTerminalAndReraise(int signal)
{
    tcsetattr(gTerminal, TCSANOW, &gSavedMode);
    restoreSignalActions();
    // The signal is blocked while its handler runs, so the raised one arrives after the return and
    // meets the restored action.
    raise(signal);
}

void catchEndingSignals()
{
    struct sigaction action {};
    action.sa_handler = restoreTerminalAndReraise;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kEndingSignals); ++i)
        sigaction(kEndingSignals[i], &action, &gPreviousActions[i]);
}

} // namespace

TerminalEchoOff::TerminalEchoOff(int fd)
{
    // Without a readable mode the guard stays inactive and its destructor changes nothing.
    if (tcgetattr(fd, &gSavedMode) != 0)
        return;
    gTerminal = fd;
    // Installed before the echo goes off, once the saved mode and descriptor are set, so the
    // handler always has a mode to restore.
    catchEndingSignals();
    termios hidden = gSavedMode;
    hidden.c_lflag &= ~tcflag_t(ECHO);
    hidden.c_lflag |= ECHONL;
    FActive = tcsetattr(fd, TCSANOW, &hidden) == 0;
    if (!FActive)
        restoreSignalActions();
}

TerminalEchoOff::~TerminalEchoOff()
{
    if (!FActive)
        return;
    tcsetattr(gTerminal, TCSANOW, &gSavedMode);
    restoreSignalActions();
}

} // namespace vireth::console
