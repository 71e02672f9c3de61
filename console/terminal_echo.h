#pragma once

namespace vireth::console {

// Turns the echo of the terminal on file descriptor `fd` off while it lives;
// the line end is still echoed, so that the hidden answer ends its line. The
// terminal is restored when the guard goes, and also when SIGINT, SIGTERM,
// SIGHUP or SIGQUIT ends the program meanwhile. One guard at a time.
class TerminalEchoOff {
public:
    explicit TerminalEchoOff(int fd);
    ~TerminalEchoOff();
    TerminalEchoOff(const TerminalEchoOff &) = delete;
    TerminalEchoOff &operator=(const TerminalEchoOff &) = delete;

private:
    bool FActive = false;
};

} // namespace vireth::console
