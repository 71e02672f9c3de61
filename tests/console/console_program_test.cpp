/*
 * Runs the built VTConsole as a process of its own instead of calling the console in-process.
 * TerminalSession puts it on a pseudo-terminal and answers its prompts; the last test feeds it
 * through a pipe. The child inherits the environment, and with it the aliases file named by the
 * suite set-up. A session has a fixed order: check started(), alternate waitFor() and type(), then
 * call exitCode(), which collects the remaining output and reaps the child.
 */
#include "console_fixture.h"

#include <QFile>
#include <QProcess>

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vireth::test {
namespace {

constexpr int kWaitMilliseconds = 30000;

const char kProgram[] = VIRETH_BIN_DIR "/VTConsole";

QList<QByteArray> runLine()
{
    return {"r", QByteArray(VIRETH_TEST_DATA "/two_commands_versioned.rsql"), "-alias", "CONSOLE"};
}

// VTConsole started on a pseudo-terminal, as a person at a terminal runs it.
// The output is kept without the terminal's carriage returns.
class TerminalSession {
public:
    explicit TerminalSession(const QList<QByteArray> &parameters)
    {
        // The parent gets the child's process id, or -1 on failure; the child gets 0 and has the
        // terminal as its standard streams.
        FChild = forkpty(&FMaster, nullptr, nullptr, nullptr);
        if (FChild == 0) {
            std::vector<char *> argv{const_cast<char *>(kProgram)};
            for (const QByteArray &parameter : parameters)
                argv.push_back(const_cast<char *>(parameter.constData()));
            argv.push_back(nullptr);
            execv(kProgram, argv.data());
            // Reached only if execv fails. _exit skips the static destructors, which in this copy
            // of the test process would delete the shared temporary folder.
            _exit(127);
        }
    }

    ~TerminalSession()
    {
        // WNOHANG gives 0 while the child still runs, as when an assertion has left the test
        // early. It is then killed and reaped; after exitCode() FChild is -1 and this is skipped.
        if (FChild > 0 && waitpid(FChild, nullptr, WNOHANG) == 0) {
            kill(FChild, SIGKILL);
            waitpid(FChild, nullptr, 0);
        }
        if (FMaster >= 0)
            close(FMaster);
    }

    bool started() const { return FChild > 0; }

    // Reads until `text` appears after what earlier waits have passed.
    bool waitFor(QByteArrayView text)
    {
        qsizetype found;
        // The search starts at FPassed, so the second "Retry last command" prompt has to come from
        // new output and is not matched by the first one.
        while ((found = FOutput.indexOf(text, FPassed)) < 0)
            if (!readMore())
                return false;
        FPassed = found + text.size();
        return true;
    }

    void type(QByteArrayView text) { ASSERT_EQ(write(FMaster, text.data(), text.size()), text.size()); }

    // Reads the rest of the output and returns the program's exit code.
    int exitCode()
    {
        // The output is drained first, since a child blocked on a full terminal buffer would not
        // exit and waitpid would not return.
        while (readMore()) {
        }
        int status = 0;
        waitpid(FChild, &status, 0);
        FChild = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const QByteArray &output() const { return FOutput; }

private:
    bool readMore()
    {
        pollfd input{FMaster, POLLIN, 0};
        if (poll(&input, 1, kWaitMilliseconds) <= 0)
            return false;
        char chunk[4096];
        const ssize_t count = read(FMaster, chunk, sizeof chunk);
        // On Linux, reading the master fails with EIO once the child's side is closed, so an error
        // counts as the end too.
        if (count <= 0)
            return false;   // the program has ended
        FOutput += QByteArray(chunk, count).replace('\r', "");
        return true;
    }

    int FMaster = -1;
    pid_t FChild = -1;
    QByteArray FOutput;
    qsizetype FPassed = 0;
};

class ConsoleProgramTest : public ConsoleTest {};

TEST_F(ConsoleProgramTest, PasswordTypedAtTerminalIsNotEchoed)
{
    TerminalSession session(runLine());
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.waitFor("CTRL-BREAK to abort..."));
    session.type("\n");
    ASSERT_TRUE(session.waitFor("Enter username for CONSOLE (ADMIN): "));
    session.type("tester\n");
    ASSERT_TRUE(session.waitFor("Enter password for tester : ")) << session.output().constData();
    session.type("hush-hush\n");
    ASSERT_TRUE(session.waitFor("Run it now ?(Y/N)"));
    session.type("Y\n");
    EXPECT_EQ(session.exitCode(), 0);
    const QByteArray &output = session.output();
    EXPECT_TRUE(output.contains("(ADMIN): tester\nEnter password for tester : \n\nConnecting"))
        << output.constData();
    EXPECT_FALSE(output.contains("hush-hush"));
    EXPECT_TRUE(output.endsWith("\nScript completed successfully!\n"));
}

// A dialogue at the terminal: what to wait for, then what to type.
struct Exchange {
    QByteArray prompt;
    QByteArray answer;
};

TEST_F(ConsoleProgramTest, FlowsAtTheTerminalEndWithTheirExitCodes)
{
    const QByteArray missingTable = VIRETH_TEST_DATA "/insert_into_missing_table.rsql";
    // In declined_retry the script stops at its missing table: Y runs the command once more, it
    // fails again, and n ends the run with code 5. An empty answer waits without typing, and an
    // empty -pass keeps the password from being asked.
    const struct {
        const char *name;
        QList<QByteArray> parameters;
        QList<Exchange> dialogue;
        int exitCode;
    } cases[] = {
        {"no_command_shows_the_usage", {}, {{"Press ENTER to quit...", "\n"}}, 0},
        {"missing_file", {"r", "no_such_script.rsql"}, {{"File not found\nPress ENTER to quit...", "\n"}}, 2},
        {"declined_retry",
         {"r", missingTable, "-alias", "CONSOLE", "-user", "tester", "-pass", ""},
         {{"CTRL-BREAK to abort...", "\n"},
          {"Run it now ?(Y/N)", "y\n"},
          {"ERROR: ", ""},
          {"Retry last command ?(Y/N)", "Y\n"},
          {"Retry last command ?(Y/N)", "n\n"},
          {"Press ENTER to quit...", "\n"}},
         5},
        {"init_declined", runLine() + QList<QByteArray>{"-user", "tester", "-pass", ""},
         {{"CTRL-BREAK to abort...", "\n"}, {"Run it now ?(Y/N)", "N\n"}, {"Press ENTER to quit...", "\n"}},
         1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp() runs once per test, not per case, so a database left by the case before could
        // suppress the initialisation question.
        QFile::remove(databaseFile());
        TerminalSession session(c.parameters);
        ASSERT_TRUE(session.started());
        for (const Exchange &step : c.dialogue) {
            ASSERT_TRUE(session.waitFor(step.prompt)) << session.output().constData();
            if (!step.answer.isEmpty())
                session.type(step.answer);
        }
        EXPECT_EQ(session.exitCode(), c.exitCode) << session.output().constData();
    }
}

TEST_F(ConsoleProgramTest, AnswersPipedOnStandardInput)
{
    // The four lines answer the header pause, the user, the password and the initialisation
    // question. With one line only, the empty answer to that last question counts as a refusal,
    // hence code 1.
    const struct {
        QByteArray input;
        int exitCode;
        QByteArray ending;
    } cases[] = {
        {"\ntester\nhush-hush\nY\n", 0, "Executing script ..\nScript completed successfully!\n"},
        // The input ends at the user prompt: every further answer is empty.
        {"\n", 1, "Press ENTER to quit..."},
    };
    for (const auto &c : cases) {
        QFile::remove(databaseFile());
        QProcess program;
        QStringList arguments;
        for (const QByteArray &parameter : runLine())
            arguments.append(QString::fromLocal8Bit(parameter));
        program.start(QString::fromLocal8Bit(kProgram), arguments);
        ASSERT_TRUE(program.waitForStarted(kWaitMilliseconds));
        program.write(c.input);
        // Closing the channel gives the program its end of input; without it the second case would
        // wait for a user name.
        program.closeWriteChannel();
        ASSERT_TRUE(program.waitForFinished(kWaitMilliseconds));
        EXPECT_EQ(program.exitCode(), c.exitCode);
        const QByteArray output = program.readAllStandardOutput();
        EXPECT_TRUE(output.endsWith(c.ending)) << output.constData();
        EXPECT_FALSE(output.contains("hush-hush"));
    }
}

} // namespace
} // namespace vireth::test
