/*
 * Tests the parsing of parameters and the caption of a script command directly, with no console or
 * database. Parameter lists start with the console command, not with the program's name, and are
 * read by position, by switch or by the value after a switch. The table-driven cases carry a name
 * that becomes part of the test's name.
 */
#include "command_line.h"
#include "command_loop.h"

#include <gtest/gtest.h>

namespace vireth::console {
namespace {

CommandLine line(const QList<QByteArray> &parameters)
{
    return CommandLine(parameters);
}

TEST(CommandLineTest, ParametersCountFromOneAndAreEmptyPastTheLast)
{
    const CommandLine commandLine = line({"r", "script.rsql"});
    EXPECT_EQ(commandLine.parameter(1), "r");
    EXPECT_EQ(commandLine.parameter(2), "script.rsql");
    EXPECT_EQ(commandLine.parameter(3), "");
}

TEST(CommandLineTest, SwitchesStartWithDashOrSlashAndIgnoreCase)
{
    const CommandLine commandLine = line({"r", "f.rsql", "/V", "-Alias", "shop", "xc"});
    EXPECT_TRUE(commandLine.hasSwitch("v"));
    EXPECT_TRUE(commandLine.hasSwitch("alias"));
    EXPECT_FALSE(commandLine.hasSwitch("c"));   // "xc" is no switch
    EXPECT_FALSE(commandLine.hasSwitch("al"));  // the whole name must match
}

struct SwitchValueCase {
    // gtest appends this to the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    friend void PrintTo(const SwitchValueCase &c, std::ostream *os) { *os << c.name; }
    QList<QByteArray> parameters;
    const char *switchName;
    const char *expected;
};

class SwitchValueTest : public ::testing::TestWithParam<SwitchValueCase> {};

TEST_P(SwitchValueTest, TakesTheParameterAfterTheSwitch)
{
    const SwitchValueCase &c = GetParam();
    EXPECT_EQ(line(c.parameters).switchValue(c.switchName), c.expected);
}

// The value is whatever follows the first match, even if it starts with a dash: -pass -v gives
// "-v". A switch in last place and an absent one both give an empty value, so hasSwitch is needed
// to tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchValueTest,
    ::testing::Values(
        SwitchValueCase{"value_follows", {"r", "f", "-user", "ADMIN", "-pass", "x"}, "user", "ADMIN"},
        SwitchValueCase{"upper_case_switch", {"r", "f", "/USER", "admin"}, "user", "admin"},
        SwitchValueCase{"last_parameter", {"r", "f", "-alias"}, "alias", ""},
        SwitchValueCase{"first_occurrence_wins", {"r", "f", "-user", "a", "-user", "b"}, "user", "a"},
        SwitchValueCase{"value_may_look_like_a_switch", {"r", "f", "-pass", "-v"}, "pass", "-v"},
        SwitchValueCase{"absent", {"r", "f", "-v"}, "user", ""}),
    [](const auto &info) { return std::string(info.param.name); });

struct CaptionCase {
    const char *name;
    friend void PrintTo(const CaptionCase &c, std::ostream *os) { *os << c.name; }
    int number;
    QByteArray text;
    QByteArray expected;
};

class CommandCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

// With the 11 characters of the prefix, 48 letters make 59 and stay whole. 49 would make 60, so
// the text is cut to 46 letters and three dots, which gives 60 again.
TEST_P(CommandCaptionTest, ShowsTheFirstLineCutBeforeSixtyCharacters)
{
    const CaptionCase &c = GetParam();
    EXPECT_EQ(commandCaption(c.number, c.text), c.expected);
}

// "Command 1: " has 11 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandCaptionTest,
    ::testing::Values(
        CaptionCase{"first_line_only", 3, "select 1\r\nfrom X\r\n", "Command 3: select 1"},
        CaptionCase{"no_line_end", 3, "select 1", "Command 3: select 1"},
        CaptionCase{"fifty_nine_kept", 1, QByteArray(48, 'a') + "\r\n",
                    "Command 1: " + QByteArray(48, 'a')},
        CaptionCase{"sixty_cut", 1, QByteArray(49, 'a') + "\r\n",
                    "Command 1: " + QByteArray(46, 'a') + "..."}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace vireth::console
