/*
 * Both kinds of read take from one queue, so visible and hidden answers are listed together in the
 * order asked.
 */
#include "fake_console.h"

namespace vireth::test {

QByteArray FakeConsole::nextAnswer()
{
    // Counts reads past the last answer too.
    ++FReads;
    if (FAnswers.isEmpty())
        return {};
    const Answer answer = FAnswers.takeFirst();
    if (answer.before)
        answer.before();
    return answer.text;
}

QByteArray FakeConsole::readLine()
{
    const QByteArray answer = nextAnswer();
    FTranscript += answer + '\n';
    return answer;
}

QByteArray FakeConsole::readSecret()
{
    ++FHiddenReads;
    FTranscript += '\n';
    return nextAnswer();
}

} // namespace vireth::test
