/*
 * Tests the free helper routines: reading numbers with a decimal point, user and computer names,
 * and the message box replacement that gives prepared answers. Numbers are checked with one table
 * of accepted texts and one of refused texts, then once more under a Russian locale.
 */
#include "app_routines.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace vireth::workbench;

namespace {

struct FloatCase {
    const char *name;
    friend void PrintTo(const FloatCase &c, std::ostream *os) { *os << c.name; }
    const char *text;
    double value;
};

class StrToFloatDotAccepts : public ::testing::TestWithParam<FloatCase> {};

TEST_P(StrToFloatDotAccepts, Value)
{
    EXPECT_DOUBLE_EQ(StrToFloatDot(QString::fromUtf8(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToFloatDotAccepts,
                         ::testing::Values(FloatCase{"point", "1.5", 1.5},
                                           FloatCase{"blanks_around", " -2.25 ", -2.25},
                                           FloatCase{"whole", "7", 7.0},
                                           FloatCase{"exponent", "1e3", 1000.0}),
                         [](const auto &info) { return info.param.name; });

class StrToFloatDotRejects : public ::testing::TestWithParam<const char *> {};

TEST_P(StrToFloatDotRejects, RaisesConvertError)
{
    EXPECT_THROW(StrToFloatDot(QString::fromUtf8(GetParam())), vireth::EConvertError);
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToFloatDotRejects,
                         ::testing::Values("1,5", "", "abc", "1.2.3", "1 000", "inf"));

TEST(StrToFloatDot, PointWhateverTheLocale)
{
    // A default-constructed QLocale copies the current default. It is kept because the default is
    // process-wide and must be put back for later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_DOUBLE_EQ(StrToFloatDot(QStringLiteral("3.75")), 3.75);
    EXPECT_THROW(StrToFloatDot(QStringLiteral("3,75")), vireth::EConvertError);
    QLocale::setDefault(previous);
}

TEST(UserNames, MakeUserNameIsTheLoginWithTheSystemMark)
{
    const QString login = GetOSUserName();
    EXPECT_FALSE(login.isEmpty());
    // Names are held to at most 79 characters, and the same limit is checked for the computer name
    // below. The mark added by MakeUserName comes on top of it.
    EXPECT_LE(login.size(), 79);
    EXPECT_EQ(MakeUserName(), login + QStringLiteral(" (ОС)"));
    EXPECT_LE(GetComputerNameStr().size(), 79);
}

TEST(AppMessages, AnswersGivenInAdvanceAreReturnedInOrderAndTextsRecorded)
{
    // Each call takes the next answer from this list, so no message box opens and waits.
    SetNextAppMessageAnswers({QMessageBox::No, QMessageBox::Yes});
    EXPECT_EQ(ShowAppMessage(QStringLiteral("Первый?")), QMessageBox::No);
    EXPECT_EQ(ShowAppMessage(QStringLiteral("Второй?")), QMessageBox::Yes);
    EXPECT_EQ(ShownAppMessages(), (QStringList{QStringLiteral("Первый?"), QStringLiteral("Второй?")}));
}

} // namespace
