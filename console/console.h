#pragma once

#include "console_io.h"

#include <QByteArray>

namespace vireth::console {

// The console as the run flow sees it. The console's own texts, engine
// messages, comment lines and command lines are in the system code page and
// are converted to the terminal's encoding (their CR LF line breaks become
// line ends); values from the script, the database and earlier answers are
// written as they stand.
class Console {
public:
    explicit Console(ConsoleIo &io) : FIo(io) {}

    void print(QByteArrayView text);
    void printLine(QByteArrayView text = {});
    void printValue(QByteArrayView value);
    void printValueLine(QByteArrayView value);

    QByteArray readLine() { return FIo.readLine(); }
    QByteArray readSecret() { return FIo.readSecret(); }
    // Reads an answer to a question: yes when it is "Y" in upper case.
    bool readYes() { return readLine().toUpper() == "Y"; }

private:
    ConsoleIo &FIo;
};

// A text of the system code page in the terminal's encoding, for prompts that
// mix the console's texts with values.
QByteArray terminalText(QByteArrayView text);

} // namespace vireth::console
