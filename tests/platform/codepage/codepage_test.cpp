/*
 * Checks the Windows-1251 conversions, the round trips between system and terminal text, and how
 * the code page is chosen. The conversion table is compared with iconv code by code, while the
 * characters it cannot represent have a test of their own. The choice is tested in two layers:
 * first how a name is parsed, then how VIRETH_CODEPAGE, the settings file and the default take
 * precedence over each other. The second layer changes environment variables, so its fixture saves
 * and restores them around each test.
 */
#include "codepage/code_page_setting.h"
#include "codepage/codepage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iconv.h>

namespace codepage = vireth::codepage;
using codepage::CodePage;

namespace {

const QByteArray kPrivet1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";
const QString kPrivet = QStringLiteral("Привет");

// The C library's own Windows-1251 converter: an independent check of our table.
char32_t iconvDecode1251(unsigned char code)
{
    iconv_t converter = iconv_open("UTF-32LE", "CP1251");
    EXPECT_NE(converter, iconv_t(-1));
    char in[1] = {char(code)};
    char32_t out = 0;
    // iconv moves the pointers and lowers the counts it is given, so it works on these copies. The
    // output has room for exactly one UTF-32 character.
    char *inPtr = in;
    char *outPtr = reinterpret_cast<char *>(&out);
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t done = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    // A failed conversion gives 0, which differs from the expected character for every code but 0.
    return done == size_t(-1) ? 0 : out;
}

TEST(Windows1251Test, EveryCodeMatchesTheCLibraryAndRoundTrips)
{
    for (int code = 0; code < 256; ++code) {
        // This code has no character in Windows-1251, so it cannot round trip; the next test
        // covers it.
        if (code == 0x98)
            continue;
        const QByteArray byte(1, char(code));
        const QString decoded = codepage::fromWindows1251(byte);
        ASSERT_EQ(decoded.size(), 1);
        EXPECT_EQ(char32_t(decoded[0].unicode()), iconvDecode1251(uchar(code))) << code;
        EXPECT_EQ(codepage::toWindows1251(decoded), byte) << code;
    }
}

TEST(Windows1251Test, UnassignedCodeAndMissingCharacters)
{
    EXPECT_EQ(codepage::fromWindows1251("\x98"), QString(QChar(0xFFFD)));
    EXPECT_EQ(codepage::toWindows1251(QString(QChar(0xFFFD))), "?");
    // Each missing character becomes one "?". The two here give two, while the emoji below gives
    // one although it takes two UTF-16 units.
    EXPECT_EQ(codepage::toWindows1251(QStringLiteral("a日本b")), "a??b");
    EXPECT_EQ(codepage::toWindows1251(QStringLiteral("a\U0001F600b")), "a?b");
}

TEST(Windows1251Test, CyrillicSample)
{
    EXPECT_EQ(codepage::fromWindows1251(kPrivet1251), kPrivet);
    EXPECT_EQ(codepage::toWindows1251(kPrivet), kPrivet1251);
}

// Compares only round trips and no fixed bytes, so it does not depend on which form the system
// text takes.
TEST(SystemCodePageTest, CyrillicRoundTripsThroughSystemAndTerminal)
{
    const QByteArray system = codepage::toSystem(kPrivet);
    EXPECT_EQ(codepage::fromSystem(system), kPrivet);
    EXPECT_EQ(codepage::fromTerminal(codepage::systemToTerminal(system)), kPrivet);
    EXPECT_EQ(codepage::terminalToSystem(codepage::toTerminal(kPrivet)), system);
}

// The name serves as the test name suffix, so it has to be unique and free of dashes and blanks.
// PrintTo makes a failure show that name instead of the raw contents of the struct.
struct NameCase {
    const char *name;
    friend void PrintTo(const NameCase &c, std::ostream *os) { *os << c.name; }
    QByteArray setting;
    std::optional<CodePage> expected;
};

class CodePageNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CodePageNameTest, Names)
{
    EXPECT_EQ(codepage::detail::codePageNamed(GetParam().setting), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Settings, CodePageNameTest, ::testing::Values(
    NameCase{"number", "1251", CodePage::Windows1251},
    NameCase{"cp_lower_case", "cp1251", CodePage::Windows1251},
    NameCase{"windows_mixed_case", "Windows-1251", CodePage::Windows1251},
    NameCase{"utf8_with_blanks", " utf-8 ", CodePage::Utf8},
    NameCase{"utf8_without_dash", "UTF8", CodePage::Utf8},
    NameCase{"unknown", "koi8-r", std::nullopt},
    NameCase{"empty", "", std::nullopt}),
    [](const ::testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

// Sets the two variables for one test and restores them after it.
class CodePageEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedCodePage = qgetenv("VIRETH_CODEPAGE");
        FSavedSettings = qgetenv("VIRETH_SETTINGS");
        // Both are cleared so that a value from the developer's shell cannot decide the result,
        // above all in the test of the default.
        qunsetenv("VIRETH_CODEPAGE");
        qunsetenv("VIRETH_SETTINGS");
    }
    void TearDown() override
    {
        restore("VIRETH_CODEPAGE", FSavedCodePage);
        restore("VIRETH_SETTINGS", FSavedSettings);
    }
    static void restore(const char *name, const QByteArray &value)
    {
        // A null value means the variable was not set, so it is removed again; one that was set
        // but empty is put back as empty.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    void useSettings(const QByteArray &text)
    {
        const QString fileName = FDir.filePath(QStringLiteral("settings.ini"));
        QFile file(fileName);
        // The file closes when this function returns, so its text is on disk before the test reads
        // the setting.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        qputenv("VIRETH_SETTINGS", QFile::encodeName(fileName));
    }

    QByteArray FSavedCodePage;
    QByteArray FSavedSettings;
    QTemporaryDir FDir;
};

TEST_F(CodePageEnvironmentTest, DefaultIsWindows1251)
{
    EXPECT_EQ(codepage::detail::codePageFromEnvironment(), CodePage::Windows1251);
}

TEST_F(CodePageEnvironmentTest, VariableSelects)
{
    qputenv("VIRETH_CODEPAGE", "utf8");
    EXPECT_EQ(codepage::detail::codePageFromEnvironment(), CodePage::Utf8);
}

TEST_F(CodePageEnvironmentTest, SettingsFileSelects)
{
    // UTF-8 differs from the default, so the result shows that the file was really read.
    useSettings("[System]\r\nCodePage=UTF-8\r\n");
    EXPECT_EQ(codepage::detail::codePageFromEnvironment(), CodePage::Utf8);
}

TEST_F(CodePageEnvironmentTest, VariableWinsOverSettingsFile)
{
    // The two sources disagree, so the result would be Utf8 if the file won.
    useSettings("[System]\r\nCodePage=UTF-8\r\n");
    qputenv("VIRETH_CODEPAGE", "CP1251");
    EXPECT_EQ(codepage::detail::codePageFromEnvironment(), CodePage::Windows1251);
}

TEST_F(CodePageEnvironmentTest, UnknownNameWarnsAndFallsBack)
{
    qputenv("VIRETH_CODEPAGE", "latin9");
    ::testing::internal::CaptureStderr();
    // An unknown name does not stop the program: the default is used and the warning has to quote
    // the rejected name.
    EXPECT_EQ(codepage::detail::codePageFromEnvironment(), CodePage::Windows1251);
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find("latin9"), std::string::npos) << warning;
}

} // namespace
