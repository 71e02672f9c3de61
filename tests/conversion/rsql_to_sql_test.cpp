/*
 * Runs the rSQL to SQL conversion on small scripts and compares status, command count and text
 * with exact expected values. A typical test writes in.rsql, sets the replies in FAnswers, calls
 * convert and reads out.sql back. FAnswers plays the user: it supplies the password and the
 * consent to overwrite, and counts how often the password was asked for. The last test chains both
 * directions and compares the rSQL files at either end.
 */
#include "conversion_fixture.h"
#include "conversion_messages.h"
#include "conversion_result.h"
#include "exception.h"
#include "rsql_to_sql.h"
#include "scramble.h"
#include "sql_to_rsql.h"

#include <QFile>

namespace vireth::test {
namespace {

using namespace conversion;

// The rSQL script that the worked example of the SQL to rSQL walk gives.
const QByteArray kExampleScript = crlfLines({
    "[Tools]", "Crypt=0", "Version=1.1", "[DataBase]", "Commands=4",
    "[Command1]", "L1=%CREATE TABLE T (A INTEGER)",
    "[Command2]", "L1=%CREATE PROCEDURE P AS", "L2=%BEGIN", "L3=%  UPDATE T SET A = 1;",
    "L4=%END ",
    "[Command3]", "L1=%$$$RECONNECT",
    "[Command4]", "L1=%INSERT INTO T VALUES (1)",
});

class RsqlToSqlTest : public ConversionTest {
protected:
    // The paths are fixed, so in.rsql has to be written first, and a second call meets the out.sql
    // of the first, which brings the replace answer into play.
    TConversionResult convert(const QByteArray &terminator,
                              const TScriptType &type = setTermType())
    {
        return convertRsqlToSql({path("in.rsql"), path("out.sql"), type, terminator}, FAnswers);
    }

    // GoogleTest builds a new fixture object for each test, so the answers and the passwordAsked
    // count start afresh there but carry over between the calls within one test.
    TAnswers FAnswers;
};

TEST_F(RsqlToSqlTest, WorkedExampleLineByLine)
{
    writeFile("in.rsql", kExampleScript);
    // The blanks around ^ must not reach the output: the expected text has a bare ^ in the set
    // term lines and after the commands.
    const TConversionResult result = convert(" ^ ");
    EXPECT_EQ(result.status, TConversionStatus::csDone);
    EXPECT_EQ(result.commandCount, 4);
    // END loses its trailing blank, while the two blanks before UPDATE stay. The $$$ command
    // becomes a comment without a terminator line, so four commands give only three lines of ^.
    EXPECT_EQ(readFile("out.sql"), crlfLines({
        "set term ^ ;", "CREATE TABLE T (A INTEGER)", "^",
        "CREATE PROCEDURE P AS", "BEGIN", "  UPDATE T SET A = 1;", "END", "^",
        "/*RECONNECT*/", "INSERT INTO T VALUES (1)", "^", "set term ; ^",
    }));
    EXPECT_EQ(FAnswers.passwordAsked, 0);
}

TEST_F(RsqlToSqlTest, TerminatorAndDialectCases)
{
    // With no command for changing the terminator, the lines that set it are left out, yet ^ still
    // follows the command.
    TScriptType noSetCommand = setTermType();
    noSetCommand.command.clear();
    // Commands=x counts as 0, so only the two set term lines come out although Command1 exists.
    // With Commands=2 and no Command1 section, the first command is empty but still gets its
    // terminator. In the last case three keys give three lines: a and b in number order, then rror
    // in the place of the absent L3, while the d of L4 does not appear.
    const struct {
        const char *name;
        QByteArray script;
        QByteArray terminator;
        TScriptType type;
        QByteArray expected;
    } cases[] = {
        {"dialect_terminator_needs_no_setting_lines",
         crlfLines({"[DataBase]", "Commands=2", "[Command1]", "L1=%a", "L2=%b", "[Command2]",
                    "L1=%c"}),
         ";", setTermType(), crlfLines({"a", "b", ";", "c", ";"})},
        {"dialect_without_setting_command",
         crlfLines({"[DataBase]", "Commands=1", "[Command1]", "L1=%a"}), "^", noSetCommand,
         crlfLines({"a", "^"})},
        {"no_commands", crlfLines({"[DataBase]", "Commands=x", "[Command1]", "L1=%a"}), "^",
         setTermType(), crlfLines({"set term ^ ;", "set term ; ^"})},
        {"missing_section_still_gets_its_terminator",
         crlfLines({"[DataBase]", "Commands=2", "[Command2]", "L1=%b"}), ";", setTermType(),
         crlfLines({";", "b", ";"})},
        {"keys_read_by_number", crlfLines({"[DataBase]", "Commands=1", "[Command1]", "L2=%b",
                                           "L1=%a", "L4=%d"}),
         ";", setTermType(), crlfLines({"a", "b", "rror", ";"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("in.rsql", c.script);
        EXPECT_EQ(convert(c.terminator, c.type).status, TConversionStatus::csDone);
        EXPECT_EQ(readFile("out.sql"), c.expected);
    }
}

TEST_F(RsqlToSqlTest, PasswordOfAScrambledScript)
{
    // The blank after Crypt=1 must not stop the script from counting as scrambled; the first three
    // cases depend on that.
    const QByteArray scrambled = crlfLines({
        "[Tools]", "Crypt=1 ", "Key=" + scramble::scrambleValue("Secret"), "[DataBase]",
        "Commands=1", "[Command1]", "L1=%" + scramble::scrambleLine("select 1"),
    });
    // The password is compared with letter case, so secret fails against Secret. The replace in
    // the last case changes a temporary copy, which leaves scrambled intact for the conversion
    // after the loop.
    const struct {
        QByteArray script;
        QByteArray password;
        TConversionStatus status;
    } cases[] = {
        {scrambled, "Secret", TConversionStatus::csDone},
        {scrambled, "secret", TConversionStatus::csWrongPassword},
        {scrambled, "", TConversionStatus::csWrongPassword},
        // Crypt other than "1": plain, and no password is asked.
        {QByteArray(scrambled).replace("Crypt=1 ", "Crypt=yes"), "", TConversionStatus::csDone},
    };
    for (const auto &c : cases) {
        writeFile("in.rsql", c.script);
        // Without this, the file written for the Secret case would still be there when the failing
        // cases check that none exists.
        QFile::remove(path("out.sql"));
        FAnswers.password = c.password;
        EXPECT_EQ(convert(";").status, c.status) << c.password.constData();
        EXPECT_EQ(files().contains("out.sql"),
                  c.status == TConversionStatus::csDone);
    }
    // Three of the four cases ask for the password. The check has to come before the conversion
    // below, which asks once more.
    EXPECT_EQ(FAnswers.passwordAsked, 3);
    writeFile("in.rsql", scrambled);
    FAnswers.password = "Secret";
    convert(";");
    EXPECT_EQ(readFile("out.sql"), crlfLines({"select 1", ";"}));
}

TEST_F(RsqlToSqlTest, RefusalsLeaveTheTarget)
{
    writeFile("out.sql", "old");
    FAnswers.replace = false;
    writeFile("in.rsql", kExampleScript);
    EXPECT_EQ(convert(";").status, TConversionStatus::csTargetKept);
    // With replacing allowed, only the absent source can cause the next refusal. The old text read
    // afterwards shows that the source is checked before the target is opened for writing.
    FAnswers.replace = true;
    QFile::remove(path("in.rsql"));
    EXPECT_EQ(convert(";").status, TConversionStatus::csSourceMissing);
    EXPECT_EQ(readFile("out.sql"), "old");
    EXPECT_EQ(statusMessage(TConversionStatus::csSourceMissing, QStringLiteral("x.rsql")),
              QStringLiteral("Файл x.rsql не существует."));
}

TEST_F(RsqlToSqlTest, ProgressCountsCommands)
{
    writeFile("in.rsql", kExampleScript);
    QList<qsizetype> positions;
    convertRsqlToSql({path("in.rsql"), path("out.sql"), setTermType(), "^"}, FAnswers,
                     [&](qsizetype p, qsizetype m) {
                         EXPECT_EQ(m, 4);
                         positions.append(p);
                     });
    // Position 0 comes before the first command, 1 to 4 follow the commands, and a closing 0 sets
    // the progress back. The maximum is still 4 in that last call.
    EXPECT_EQ(positions, QList<qsizetype>({0, 1, 2, 3, 4, 0}));
}

// rSQL -> SQL -> rSQL gives the same file, plain and scrambled, for commands
// with inner terminators, a special command and 8-bit text in either code page.
TEST_F(RsqlToSqlTest, RoundTripGivesTheSameScript)
{
    // This makes four commands: the table, the procedure, the reconnect comment and the update.
    // The set term lines only switch the terminator, and the inner semicolons do not end the
    // procedure while ^ is in force.
    writeFile("source.sql", crlfLines({
        "create table t (a varchar(20));", "set term ^ ;", "create procedure p as", "begin",
        "  insert into t values ('\xcf\xf0\xe8\xe2\xe5\xf2');", "  insert into t values ('Привет');",
        "end", "^", "set term ; ^", "/* reconnect */", "update t set a = 'x'", "  where a = 'y';",
    }));
    for (const bool scrambled : {false, true}) {
        SCOPED_TRACE(scrambled ? "scrambled" : "plain");
        TRsqlHeader header{scrambled, "pw", "SHOP", "1", "2", "ADMIN", {"round", "trip"}};
        const TScriptType type = setTermType();
        FAnswers.password = "pw";
        ASSERT_EQ(convertSqlToRsql({path("source.sql"), path("first.rsql"), type, header, "pw"},
                                   FAnswers).commandCount, 4);
        // back.sql uses ^ throughout, unlike source.sql, so the comparison below is between the
        // rSQL files. On the second pass the outputs already exist, and FAnswers has to let them
        // be replaced.
        ASSERT_EQ(convertRsqlToSql({path("first.rsql"), path("back.sql"), type, "^"}, FAnswers)
                      .status, TConversionStatus::csDone);
        ASSERT_EQ(convertSqlToRsql({path("back.sql"), path("second.rsql"), type, header, "pw"},
                                   FAnswers).status, TConversionStatus::csDone);
        EXPECT_EQ(readFile("second.rsql"), readFile("first.rsql"));
    }
}

} // namespace
} // namespace vireth::test
