// The decision rules of the version check, without a database.

#include "codepage.h"
#include "version_check.h"

#include <gtest/gtest.h>

using namespace vireth;
using namespace vireth::engine;

namespace {

// One script header set against one version row, with the outcome expected from decideVersion.
struct DecisionCase {
    const char *name;
    friend void PrintTo(const DecisionCase &c, std::ostream *os) { *os << c.name; }
    TScryptParams script;
    VersionRow row;
    const char *refusal;   // UTF-8; empty when the script may run
    // The command number to start from. A refused script still expects 1 here.
    int32_t first;
};

// Refusals are built in the system code page, so the UTF-8 literals of the table are converted
// before they are compared.
QByteArray sys(const char *utf8)
{
    return codepage::toSystem(QString::fromUtf8(utf8));
}

// The arguments are put into the structure in another order, old version, new version, code, so
// keep the two apart when adding a case.
TScryptParams script(const char *code, const char *old, const char *next, int32_t commands = 10)
{
    return {old, next, code, false, commands};
}

VersionRow row(const char *version, const char *code, qint64 counter)
{
    // The counter column is 32 bits wide unless a test overrides it, so its range does not
    // interfere with the other rules.
    return {version, code, counter, fldINT32};
}

class DecideVersion : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(DecideVersion, AppliesTheFirstRuleThatMatches)
{
    const DecisionCase &c = GetParam();
    // A script without a new version is judged with a counter of 0, whatever the row holds.
    const qint64 counter = c.script.NewVersion.isEmpty() ? 0 : c.row.Counter;
    const VersionDecision d = decideVersion(c.script, c.row, counter, 1);
    EXPECT_EQ(d.refusal, sys(c.refusal));
    EXPECT_EQ(d.firstCommand, c.first);
}

// A resumed script starts at commands - counter + 1, the counter being what was left to run: 10 -
// 4 + 1 = 7, and 10 - 10 + 1 = 1 when nothing had been done. A longer script's counter can give a
// number below 1, as 3 - 5 + 1 = -1. An empty old version is not compared with the row: the
// already_done case has row version 2 and is refused for that, not for a wrong old version.
INSTANTIATE_TEST_SUITE_P(
    Rules, DecideVersion,
    ::testing::Values(
        DecisionCase{"empty_code", script("", "", "2"), row("", "", 0),
                     "Отсуствует код базы данных.", 1},
        DecisionCase{"wrong_code", script("SHOP", "", "2"), row("", "BANK", 0),
                     "Неверный код базы данных.", 1},
        DecisionCase{"everything_matches_any_code", script("EVERYTHING", "", "2"), row("", "BANK", 0), "", 1},
        DecisionCase{"table_of_everything_refuses_a_code", script("SHOP", "", "2"),
                     row("", "EVERYTHING", 0), "Неверный код базы данных.", 1},
        DecisionCase{"old_version_differs", script("SHOP", "1", "2"), row("3", "SHOP", 0),
                     "Неверно указана прежняя версия БД (1).", 1},
        DecisionCase{"versions_compare_as_texts", script("SHOP", "1.0", "2"), row("1.00", "SHOP", 0),
                     "Неверно указана прежняя версия БД (1.0).", 1},
        DecisionCase{"resume_after_failure", script("SHOP", "1", "2", 10), row("1", "SHOP", 4), "", 7},
        DecisionCase{"resume_first_run", script("SHOP", "", "2", 10), row("", "SHOP", 10), "", 1},
        DecisionCase{"counter_left_by_longer_script", script("SHOP", "", "2", 3), row("", "SHOP", 5), "", -1},
        DecisionCase{"previous_script_failed", script("SHOP", "", "2"), row("1", "SHOP", 3),
                     "Предыдущий скрипт был выполнен с ошибками.", 1},
        DecisionCase{"already_done", script("SHOP", "", "2"), row("2", "SHOP", 0),
                     "Скрипт данной версии уже был выполнен на БД.", 1},
        DecisionCase{"unversioned_ignores_counter", script("SHOP", "", "", 10), row("1", "SHOP", 4), "", 1},
        DecisionCase{"fresh_database", script("SHOP", "", "1"), row("", "SHOP", 0), "", 1}),
    [](const auto &info) { return std::string(info.param.name); });

// A versioned script must fit its command count into the counter column, so each type is tried at
// its largest value and one above: 32767 and 32768 signed, 65535 and 65536 unsigned.
TEST(DecideVersionCounter, SixteenBitColumnHoldsOnlyWhatItCan)
{
    VersionRow narrow = row("", "SHOP", 0);
    narrow.counterType = fldINT16;
    EXPECT_TRUE(decideVersion(script("SHOP", "", "2", 32767), narrow, 0, 1).refusal.isEmpty());
    EXPECT_FALSE(decideVersion(script("SHOP", "", "2", 32768), narrow, 0, 1).refusal.isEmpty());
    EXPECT_TRUE(decideVersion(script("SHOP", "", "", 40000), narrow, 0, 1).refusal.isEmpty())
        << "an unversioned script never writes the counter";
    narrow.counterType = fldUINT16;
    EXPECT_TRUE(decideVersion(script("SHOP", "", "2", 65535), narrow, 0, 1).refusal.isEmpty());
    EXPECT_FALSE(decideVersion(script("SHOP", "", "2", 65536), narrow, 0, 1).refusal.isEmpty());
}

} // namespace
