/*
 * Converts SQL scripts to the sectioned rsql format with convertSqlToRsql and checks the written
 * file, the returned status and what is left in the folder. A test writes in.sql, builds its input
 * with the fixture's helper and passes FAnswers, which replies when an existing target would be
 * replaced. Expected refusals come back as a status, while unusable content and write failures are
 * thrown. In either case the folder must hold no partial output.
 */
#include "conversion_fixture.h"
#include "conversion_messages.h"
#include "conversion_result.h"
#include "exception.h"
#include "scramble.h"
#include "sql_to_rsql.h"

namespace vireth::test {
namespace {

using namespace conversion;

// The source lines of the worked example.
const QList<QByteArray> kExampleLines = {
    "/* header comment */",   "CREATE TABLE T (A INTEGER);", "", "COMMIT;", "SET TERM ^ ;",
    "CREATE PROCEDURE P AS",  "BEGIN", "  UPDATE T SET A = 1;", "END ^", "SET TERM ; ^",
    "/* RECONNECT */",        "INSERT INTO T VALUES (1);",
};

class SqlToRsqlTest : public ConversionTest {
protected:
    // The header's own password is also passed as its confirmation, so a conversion counts as
    // confirmed unless a test changes one of the two.
    TSqlToRsqlInput input(const TRsqlHeader &header = {}) const
    {
        return {path("in.sql"), path("out.rsql"), setTermType(), header, header.password};
    }

    // Holds the reply given for an existing target and counts how often it was asked for; the
    // count adds up over all conversions of one test.
    TAnswers FAnswers;
};

TEST_F(SqlToRsqlTest, WorkedExampleGivesTheFile)
{
    writeFile("in.sql", crlfLines(kExampleLines));
    TRsqlHeader header;
    // The blanks around the code are trimmed in the written file, unlike those in command lines.
    header.code = " SHOP ";
    header.oldVersion = "2.0";
    header.newVersion = "2.1";
    header.user = "ADMIN";
    // An empty comment line is kept and written as Line1= with no value.
    header.comment = {"Adds the price column", ""};
    const TConversionResult result = convertSqlToRsql(input(header), FAnswers);
    EXPECT_EQ(result.status, TConversionStatus::csDone);
    EXPECT_EQ(result.commandCount, 4);
    // The blank that ends "END " is kept: the writer quotes such a value.
    EXPECT_EQ(readFile("out.rsql"), crlfLines({
        "[Tools]", "Crypt=0", "Version=1.1",
        "[DataBase]", "Code=SHOP", "OldVersion=2.0", "NewVersion=2.1", "Commands=4",
        "[Connect]", "User=ADMIN",
        "[Comment]", "Line0=Adds the price column", "Line1=",
        "[Command1]", "L1=%CREATE TABLE T (A INTEGER)",
        "[Command2]", "L1=%CREATE PROCEDURE P AS", "L2=%BEGIN", "L3=%  UPDATE T SET A = 1;",
        "L4=\"%END \"",
        "[Command3]", "L1=%$$$RECONNECT",
        "[Command4]", "L1=%INSERT INTO T VALUES (1)",
    }));
    // No out.rsql existed beforehand, so there was nothing to ask about.
    EXPECT_EQ(FAnswers.replaceAsked, 0);
}

TEST_F(SqlToRsqlTest, ScrambledScriptKeepsUserAndCommentPlain)
{
    writeFile("in.sql", "select 'Привет';\r\n");
    // The values are positional: scrambled flag, password, code, old version, new version, user,
    // comment lines.
    TRsqlHeader header{true, "Secret", "SHOP", "1", "2", "ADMIN", {"note"}};
    ASSERT_EQ(convertSqlToRsql(input(header), FAnswers).status, TConversionStatus::csDone);
    // The marker % stays outside the scrambled text, and the command count stays readable too.
    // Header values go through scrambleValue but command lines through scrambleLine, so the two
    // are not interchangeable. The Cyrillic text is expected with the same bytes as in the source,
    // without a change of encoding.
    EXPECT_EQ(readFile("out.rsql"), crlfLines({
        "[Tools]", "Crypt=1", "Version=1.1", "Key=" + scramble::scrambleValue("Secret"),
        "[DataBase]", "Code=" + scramble::scrambleValue("SHOP"),
        "OldVersion=" + scramble::scrambleValue("1"), "NewVersion=" + scramble::scrambleValue("2"),
        "Commands=1",
        "[Connect]", "User=ADMIN", "[Comment]", "Line0=note",
        "[Command1]", "L1=%" + scramble::scrambleLine("select 'Привет'"),
    }));
}

TEST_F(SqlToRsqlTest, NoCommandsGivesAScriptWithoutCommandSections)
{
    writeFile("in.sql", "/* only a comment */\n\n");
    const TConversionResult result = convertSqlToRsql(input(), FAnswers);
    EXPECT_EQ(result.commandCount, 0);
    // Without code and versions, DataBase holds only Commands, after everything else.
    EXPECT_EQ(readFile("out.rsql"),
              crlfLines({"[Tools]", "Crypt=0", "Version=1.1", "[Connect]", "User=",
                         "[DataBase]", "Commands=0"}));
}

// A refused replacement leaves the old bytes in place and is reported as csTargetKept, not as a
// failure. The question is put again for each conversion, hence the count of 2.
TEST_F(SqlToRsqlTest, ExistingTargetIsReplacedOnlyWhenAgreed)
{
    writeFile("in.sql", "a;\n");
    writeFile("out.rsql", "old");
    FAnswers.replace = false;
    EXPECT_EQ(convertSqlToRsql(input(), FAnswers).status, TConversionStatus::csTargetKept);
    EXPECT_EQ(readFile("out.rsql"), "old");
    FAnswers.replace = true;
    EXPECT_EQ(convertSqlToRsql(input(), FAnswers).status, TConversionStatus::csDone);
    EXPECT_TRUE(readFile("out.rsql").contains("L1=%a"));
    EXPECT_EQ(FAnswers.replaceAsked, 2);
    // The exact list of files also shows that no temporary file stays behind after a replacement.
    EXPECT_EQ(files(), QList<QByteArray>({"in.sql", "out.rsql"}));
}

TEST_F(SqlToRsqlTest, RefusalsWriteNothing)
{
    TSqlToRsqlInput unconfirmed = input();
    unconfirmed.header.password = "a";
    // The confirmation differs from the password in case alone, and that is enough to refuse.
    unconfirmed.passwordConfirmation = "A";
    writeFile("in.sql", "a;\n");
    EXPECT_EQ(convertSqlToRsql(unconfirmed, FAnswers).status,
              TConversionStatus::csPasswordNotConfirmed);
    TSqlToRsqlInput missing = input();
    missing.sqlFileName = path("missing.sql");
    EXPECT_EQ(convertSqlToRsql(missing, FAnswers).status, TConversionStatus::csSourceMissing);
    // Neither refusal may create out.rsql, so only the source is in the folder.
    EXPECT_EQ(files(), QList<QByteArray>({"in.sql"}));
}

TEST_F(SqlToRsqlTest, FailuresLeaveNoFileBehind)
{
    const struct {
        const char *name;
        // The explicit length of 8 keeps the zero character and what follows; without it the array
        // would end after b.
        QByteArray source;
        bool scrambled;
    } cases[] = {
        {"zero_character", QByteArray("a;\nb\0c;\n", 8), false},
        // 17 - 7 is a line feed under line scrambling.
        {"scrambles_to_a_line_break", "a\x07;\n", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("in.sql", c.source);
        // With an old target present, the checks below show that a failure in the middle of a
        // conversion neither replaces it nor leaves a second file beside it.
        writeFile("out.rsql", "old");
        TRsqlHeader header;
        header.scrambled = c.scrambled;
        EXPECT_THROW(convertSqlToRsql(input(header), FAnswers), EConvertError);
        EXPECT_EQ(readFile("out.rsql"), "old");
        EXPECT_EQ(files(), QList<QByteArray>({"in.sql", "out.rsql"}));
    }
}

TEST_F(SqlToRsqlTest, TargetThatCannotBeWrittenNamesIt)
{
    writeFile("in.sql", "a;\n");
    // The first target lies in a folder that does not exist, the second is itself a folder; both
    // must fail as a write.
    for (const QString &target : {path("no/such/folder/out.rsql"), FDir.path()}) {
        TSqlToRsqlInput in = input();
        in.rsqlFileName = target;
        try {
            convertSqlToRsql(in, FAnswers);
            // ADD_FAILURE lets the loop go on to the next target, where FAIL would leave the test.
            ADD_FAILURE() << "no failure for " << target.toStdString();
        } catch (const EWin32Error &e) {
            EXPECT_TRUE(e.message().startsWith(messageText(QStringLiteral("Не могу записать в "))))
                << e.message().constData();
        }
    }
    EXPECT_EQ(files(), QList<QByteArray>({"in.sql"}));
}

TEST_F(SqlToRsqlTest, ProgressCountsSourceLinesAndReturnsToZero)
{
    // CR LF, a lone CR and a lone LF each end a line, which makes three lines; the final LF does
    // not start a fourth.
    writeFile("in.sql", "a;\r\nb\rc;\n");
    QList<std::pair<qsizetype, qsizetype>> steps;
    convertSqlToRsql(input(), FAnswers, [&](qsizetype p, qsizetype m) { steps.append({p, m}); });
    // Progress begins at 0 before any line is done, reaches 3 of 3, then goes back to 0 with the
    // same maximum.
    const QList<std::pair<qsizetype, qsizetype>> expected = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 3}};
    EXPECT_EQ(steps, expected);
}

// A version needs a code: with either version filled and the code empty or blank, the header is
// incomplete. All fields empty is complete, and so is a code with only the old version.
TEST_F(SqlToRsqlTest, HeaderFieldsComplete)
{
    const struct {
        QByteArray code, oldVersion, newVersion;
        bool complete;
    } cases[] = {
        {"", "", "", true},       {"", "", "2", false},    {"", "1", "", false},
        {"C", "1", "", true},     {"C", "1", "2", true},   {" ", " 1", "2", false},
    };
    for (const auto &c : cases) {
        TRsqlHeader header;
        header.code = c.code;
        header.oldVersion = c.oldVersion;
        header.newVersion = c.newVersion;
        EXPECT_EQ(headerFieldsComplete(header), c.complete)
            << c.code.constData() << "|" << c.oldVersion.constData() << "|"
            << c.newVersion.constData();
    }
}

} // namespace
} // namespace vireth::test
