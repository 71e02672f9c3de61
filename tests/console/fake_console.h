#pragma once

#include "console_io.h"

#include <QByteArray>
#include <QList>
#include <functional>

namespace vireth::test {

// One answer typed at the console; `before` runs when the answer is read, so
// that a test can change the world while the console waits.
struct Answer {
    QByteArray text;
    std::function<void()> before = {};
};

// A console that answers from a list and keeps a transcript of the session as
// a terminal would show it: every answer is echoed with its line end, a
// hidden answer only with its line end. Past the last answer it reads the
// end of the input (empty answers).
class FakeConsole final : public console::ConsoleIo {
public:
    explicit FakeConsole(QList<Answer> answers) : FAnswers(std::move(answers)) {}

    void write(QByteArrayView text) override { FTranscript += text; }
    QByteArray readLine() override;
    QByteArray readSecret() override;

    const QByteArray &transcript() const { return FTranscript; }
    int reads() const { return FReads; }
    int hiddenReads() const { return FHiddenReads; }

private:
    QByteArray nextAnswer();

    QList<Answer> FAnswers;
    QByteArray FTranscript;
    int FReads = 0;
    int FHiddenReads = 0;
};

} // namespace vireth::test
