/*
 * Drives the console with the alias-listing switch and checks what a typed choice leads to. A run
 * replays a scripted list of answers and is judged by its transcript and exit code. The
 * parameterised cases cover choices that give no alias, the last test one that does.
 */
#include "console_fixture.h"

namespace vireth::test {
namespace {

QList<QByteArray> listSwitchLine()
{
    return {"r", QByteArray(VIRETH_TEST_DATA "/two_commands_versioned.rsql"), "-c"};
}

struct ChoiceCase {
    const char *name;
    friend void PrintTo(const ChoiceCase &c, std::ostream *os) { *os << c.name; }
    QByteArray typed;
    QByteArray message;
};

class AliasChoiceTest : public ConsoleTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(AliasChoiceTest, NumberThatPicksNoAliasEndsTheRunWithCodeZero)
{
    // The first answer passes the pause after the script header, the second is the choice. The
    // closing pause reads past the list and gets an empty line.
    const RunResult result = run(listSwitchLine(), {{""}, {GetParam().typed}});
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(result.transcript.endsWith("Choice aliasname: " + GetParam().typed + "\n\nERROR: "
                                           + GetParam().message + "\n\nPress ENTER to quit...\n"))
        << result.transcript.constData();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AliasChoiceTest,
    ::testing::Values(ChoiceCase{"zero_picks_the_empty_entry", "0", "Missing database alias"},
                      ChoiceCase{"not_a_number", "two", "Missing database alias"},
                      ChoiceCase{"past_the_list", "99", "Index of alias is out of bounds"},
                      ChoiceCase{"negative", "-1", "Index of alias is out of bounds"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ConsoleTest, ListedAliasesAreNumberedFromOne)
{
    // In order: the header pause, alias 2, an empty user that falls back to ADMIN, an empty
    // password, and N to the initialisation question, which ends the run with code 1.
    const RunResult result = run(listSwitchLine(), {{""}, {"2"}, {""}, {""}, {"N"}});
    EXPECT_TRUE(result.transcript.contains("abort...\n\n\n  1. CONSOLE\n  2. SECOND\n"));
    EXPECT_TRUE(result.transcript.contains("\nChoice aliasname: 2\n"
                                           "Enter username for SECOND (ADMIN): \n"));
    EXPECT_TRUE(result.transcript.contains("Connecting to database SECOND ..."));
    EXPECT_EQ(result.code, 1);
}

} // namespace
} // namespace vireth::test
