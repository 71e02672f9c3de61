/*
 * Feeds script lines to TSqlCommandSplitter and compares the commands it hands out with expected
 * lists. The helper split gathers the callback's lines into one list per command and checks their
 * numbering on the way. One test walks through a whole script; the parameterized cases each
 * isolate a rule on terminators, comments, blank lines or ignored statements, some after adjusting
 * the script type first.
 */
#include "conversion_fixture.h"
#include "sql_command_splitter.h"

namespace vireth::test {
namespace {

using conversion::TScriptType;
using conversion::TSqlCommandSplitter;
using Commands = QList<QList<QByteArray>>;

// The commands that the splitter hands out, checking that they come in order.
Commands split(const TScriptType &type, const QList<QByteArray> &lines)
{
    Commands commands;
    // Commands and lines are both numbered from 1. A command number one above the count opens a
    // new list; any other number must equal the current count, so a skipped or repeated command
    // fails the checks below.
    TSqlCommandSplitter splitter(type, [&](int command, int line, QByteArrayView text) {
        if (command == commands.size() + 1)
            commands.append(QList<QByteArray>());
        EXPECT_EQ(command, commands.size());
        EXPECT_EQ(line, commands.last().size() + 1);
        commands.last().append(text.toByteArray());
    });
    for (const QByteArray &line : lines)
        splitter.feed(line);
    // No closing call follows the feeds. A last command without a terminator must therefore have
    // been handed out line by line as it was fed, and must already be counted.
    EXPECT_EQ(splitter.commandCount(), commands.size());
    return commands;
}

// After SET TERM ^ the semicolon in the UPDATE line is plain text, so the procedure stays one
// command of four lines until END ^. The terminator is cut off but the blank before it stays,
// giving "END ". COMMIT and the SET TERM lines yield no command, while the RECONNECT comment
// becomes one of its own.
TEST(SqlCommandSplitterTest, WorkedExampleLineByLine)
{
    const Commands commands = split(setTermType(), {
        "/* header comment */",
        "CREATE TABLE T (A INTEGER);",
        "",
        "COMMIT;",
        "SET TERM ^ ;",
        "CREATE PROCEDURE P AS",
        "BEGIN",
        "  UPDATE T SET A = 1;",
        "END ^",
        "SET TERM ; ^",
        "/* RECONNECT */",
        "INSERT INTO T VALUES (1);",
    });
    const Commands expected = {
        {"CREATE TABLE T (A INTEGER)"},
        {"CREATE PROCEDURE P AS", "BEGIN", "  UPDATE T SET A = 1;", "END "},
        {"$$$RECONNECT"},
        {"INSERT INTO T VALUES (1)"},
    };
    EXPECT_EQ(commands, expected);
}

// The friend PrintTo makes a failing case print its name instead of its contents, which matters
// for the line of 100,000 characters.
struct SplitCase {
    const char *name;
    friend void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.name; }
    QList<QByteArray> lines;
    Commands expected;
    // Null leaves the type as setTermType gives it; otherwise the function changes a fresh copy
    // before the splitter is built.
    void (*adjust)(TScriptType &) = nullptr;
};

class SplitCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCases, GivesTheCommands)
{
    TScriptType type = setTermType();
    if (GetParam().adjust)
        GetParam().adjust(type);
    EXPECT_EQ(split(type, GetParam().lines), GetParam().expected);
}

// The length is 8 + 100,000 + 1 = 100,009 characters, and the line must come back whole.
const QByteArray kLongLine = "select '" + QByteArray(100000, 'x') + "'";

// Some results need a trace. In a, commit, b;, c; the commit line stays in the open command, b;
// only ends the ignored statement and is dropped, and c; closes the command, giving a, commit, c.
// After SET TERM go ; the terminator is GO in capitals, so "a go" is an ordinary line and "b GO"
// ends the command. SET TERM with nothing after it leaves an empty terminator: each following line
// is a command by itself, and blank lines give none.
INSTANTIATE_TEST_SUITE_P(
    Walk, SplitCases,
    ::testing::Values(
        SplitCase{"commands_each_terminated", {"a;", "b", "c;"}, {{"a"}, {"b", "c"}}},
        SplitCase{"last_command_unterminated", {"a;", "b"}, {{"a"}, {"b"}}},
        SplitCase{"terminator_alone_closes_without_a_line", {"a", "b", "  ;"}, {{"a", "b"}}},
        SplitCase{"blank_lines_inside_a_command_stay", {"", "a", "", "b;"}, {{"a", "", "b"}}},
        SplitCase{"trailing_blanks_go_leading_stay", {"  a  \t", "b ;"}, {{"  a", "b "}}},
        SplitCase{"only_comments_and_blanks", {"/* a */", "", "  /* b", "c */", ""}, {}},
        SplitCase{"comment_and_blanks_after_commands", {"a;", "b;", "/* end */", "", ""},
                  {{"a"}, {"b"}}},
        SplitCase{"unterminated_command_keeps_a_later_comment", {"a;", "b", "/* c */"},
                  {{"a"}, {"b", "/* c */"}}},
        SplitCase{"comment_spans_lines_until_its_end", {"/* a", "b;", "c */", "d;"}, {{"d"}}},
        SplitCase{"unterminated_comment_at_the_end", {"a;", "/* never closed", "b;"}, {{"a"}}},
        SplitCase{"reconnect_in_any_case", {"  /*ReConnect */"}, {{"$$$RECONNECT"}}},
        SplitCase{"reconnect_inside_a_command_closes_it", {"a", "/* reconnect */", "b;"},
                  {{"a", "$$$RECONNECT"}, {"b"}}},
        SplitCase{"line_comments_end_with_their_line",
                  {"-- a;", "b;"},
                  {{"b"}},
                  [](TScriptType &t) { t.commentBegin = "--", t.commentEnd = ""; }},
        SplitCase{"ignored_statement_over_lines_outside_a_command",
                  {"commit", "work;", "a;"},
                  {{"a"}}},
        SplitCase{"ignored_statement_inside_a_command_keeps_it_open",
                  {"a", "commit", "b;", "c;"},
                  {{"a", "commit", "c"}}},
        SplitCase{"ignore_item_matches_any_beginning",
                  {"SETTINGS x;", "a;"},
                  {{"a"}},
                  [](TScriptType &t) { t.ignoreCommand = "SET"; }},
        SplitCase{"ignore_items_are_not_trimmed",
                  {"rollback;", "commit;"},
                  {{"rollback"}},
                  [](TScriptType &t) { t.ignoreCommand = "COMMIT; ROLLBACK"; }},
        SplitCase{"new_terminator_is_upper_case", {"SET TERM go ;", "a go", "b GO"},
                  {{"a go", "b "}}},
        SplitCase{"terminator_setting_line_without_terminator",
                  {"SET TERM", "a", "", "b"},
                  {{"a"}, {"b"}}},
        SplitCase{"empty_terminator_ends_every_line", {"a", "", "b"}, {{"a"}, {"b"}},
                  [](TScriptType &t) { t.delimiter = ""; }},
        SplitCase{"type_with_empty_fields",
                  {"/* a */", "commit", "set term ^ ;"},
                  {{"/* a */"}, {"commit"}, {"set term ^ ;"}},
                  [](TScriptType &t) { t = TScriptType(); }},
        SplitCase{"line_of_any_length", {kLongLine + ";"}, {{kLongLine}}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace vireth::test
