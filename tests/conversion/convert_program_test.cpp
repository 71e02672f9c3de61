/*
 * Runs the real VTConvert binary as a child process in the test's temporary folder and judges it
 * from outside: by exit code, output streams and the files it leaves. run() feeds prepared text to
 * standard input and collects the result, sqlToRsql() builds the usual command line around a
 * test's options, and words() splits the rest. Relative names such as in.sql resolve because the
 * child's working directory is that folder.
 */
#include "conversion_fixture.h"

#include <QFile>
#include <QProcess>

namespace vireth::test {
namespace {

const QString kProgram = QStringLiteral(VIRETH_BIN_DIR "/VTConvert");
const QString kTypes = QStringLiteral(VIRETH_SOURCE_DIR "/examples/SQLTools.ini");
const QString kCp1251Script = QStringLiteral(VIRETH_TEST_DATA "/cp1251_procedure.sql");

// An exit code of -1 means that the program crashed or did not finish in time.
struct ProgramRun {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

class ConvertProgramTest : public ConversionTest {
protected:
    // Runs VTConvert in the test's folder with `input` on its standard input.
    ProgramRun run(const QStringList &arguments, const QByteArray &input = {}) const
    {
        QProcess program;
        program.setWorkingDirectory(FDir.path());
        // Typed and stored passwords then share one encoding.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VIRETH_CODEPAGE"), QStringLiteral("UTF-8"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        program.setProcessEnvironment(environment);
        program.start(kProgram, arguments);
        program.write(input);
        // Ends the input, so a program that asks for more than the test supplied sees the end of
        // it and does not wait for an answer.
        program.closeWriteChannel();
        ProgramRun result;
        // After 30 seconds the defaults are returned; the QProcess destructor then kills a child
        // that is still running.
        if (!program.waitForFinished(30000))
            return result;
        result.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        result.output = program.readAllStandardOutput();
        result.errors = program.readAllStandardError();
        return result;
    }

    QStringList sqlToRsql(const QStringList &options) const
    {
        return QStringList{QStringLiteral("sql2rsql"), QStringLiteral("--types"), kTypes}
            + options + QStringList{QStringLiteral("in.sql"), QStringLiteral("out.rsql")};
    }
};

// Splits at spaces only and knows no quoting, so no argument, not even a path pasted into the
// text, may contain a space.
QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

TEST_F(ConvertProgramTest, ExitCodesAndMessages)
{
    writeFile("in.sql", "create table T (A integer);\n");
    writeFile("pw.txt", "Secret\n");
    // The rows share one folder and their order matters: "done" creates the scrambled out.rsql
    // that "existing_target_kept" must find and "wrong_password" must read. Codes seen here are 1
    // for a bad command line, 2 for the types file or type, 3 for a kept target, 4 for a password,
    // 5 for a missing script and 6 for an unwritable target. The row "missing_source" already
    // stops at its types file x; "source_missing" is the one that gets as far as the script.
    const struct {
        const char *name;
        QStringList arguments;
        QByteArray input;
        int exitCode;
        QByteArray message;
    } cases[] = {
        {"unknown_option", sqlToRsql(words("--colour")), {}, 1, "unknown option \"--colour\""},
        {"option_of_the_other_command", sqlToRsql(words("--terminator ^")), {}, 1,
         "does not belong"},
        {"new_version_without_old", sqlToRsql(words("--new-version 2")), {}, 1,
         "a new version needs an old version"},
        {"unknown_type", sqlToRsql(words("--type Oracle")), {}, 2, "has no type \"Oracle\""},
        {"password_not_confirmed", sqlToRsql(words("--scramble")), "one\ntwo\n", 4,
         "Пароль подтвержден неверно."},
        {"missing_source", words("rsql2sql --types x in.rsql out.sql"), {}, 2,
         "the types file x does not exist"},
        {"done", sqlToRsql(words("--type PostgreSQL --old-version 1 --new-version 2 --code C "
                                 "--scramble --password-file pw.txt")),
         {}, 0, ""},
        {"existing_target_kept", sqlToRsql({}), "n\n", 3, "out.rsql exists and was kept"},
        {"wrong_password", words("rsql2sql --types " VIRETH_SOURCE_DIR
                                 "/examples/SQLTools.ini out.rsql back.sql"),
         "secret\n", 4, "Пароль раскодирования не верен."},
        {"source_missing", words("rsql2sql --types " VIRETH_SOURCE_DIR
                                 "/examples/SQLTools.ini none.rsql back.sql"),
         {}, 5, "Файл none.rsql не существует."},
        {"target_cannot_be_written", sqlToRsql({}).replaceInStrings(
                                         QStringLiteral("out.rsql"), QStringLiteral("no/out.rsql")),
         {}, 6, "Не могу записать в no/out.rsql"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun result = run(c.arguments, c.input);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.errors.constData();
        // An empty message is contained in any text, so the row "done" is judged by its exit code
        // alone.
        EXPECT_TRUE(result.errors.contains(c.message)) << result.errors.constData();
    }
    // The failed runs must leave nothing behind: no back.sql and no folder "no".
    EXPECT_EQ(files(), QList<QByteArray>({"in.sql", "out.rsql", "pw.txt"}));
}

// A Windows-1251 script comes back byte for byte whatever the system code
// page, and the password may come from a file or from the standard input.
TEST_F(ConvertProgramTest, Cp1251ScriptRoundTrip)
{
    QFile source(kCp1251Script);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    writeFile("in.sql", source.readAll());
    // This password ends in CR LF and the one typed below in LF alone; both must give the same
    // password, so the line end is no part of it.
    writeFile("pw.txt", "Пароль\r\n");
    const ProgramRun first = run(sqlToRsql(words("--type Firebird --scramble --password-file pw.txt")));
    ASSERT_EQ(first.exitCode, 0) << first.errors.constData();
    EXPECT_EQ(first.output, "out.rsql: 3 commands\n");
    // Uses ^ as terminator, so back.sql need not look like in.sql. That is why the test converts
    // it once more and compares the two rSQL scripts.
    const ProgramRun back = run(words("rsql2sql --types " VIRETH_SOURCE_DIR
                               "/examples/SQLTools.ini --type Firebird --terminator ^ out.rsql "
                               "back.sql"),
                         "Пароль\n");
    ASSERT_EQ(back.exitCode, 0) << back.errors.constData();
    // Read before the third run, which overwrites out.rsql and needs --force to do so without
    // asking.
    const QByteArray firstScript = readFile("out.rsql");
    const ProgramRun again = run(sqlToRsql(words("--type Firebird --scramble --password-file pw.txt "
                                          "--force"))
                              .replaceInStrings(QStringLiteral("in.sql"),
                                                QStringLiteral("back.sql")));
    ASSERT_EQ(again.exitCode, 0) << again.errors.constData();
    EXPECT_EQ(readFile("out.rsql"), firstScript);
    // The literal keeps its single-byte codes although the system code page is set to UTF-8. 0xC3
    // followed by 0xE2 is not valid UTF-8, so text converted on the way would not match.
    EXPECT_TRUE(readFile("back.sql").contains("'\xc3\xe2\xee\xe7\xe4\xe8'"));
}

} // namespace
} // namespace vireth::test
