/*
 * Runs DecodeEscapes over a table of texts and compares each result with the expected string. Both
 * sides are stored as UTF-8 and converted to QString before the comparison, so the source must be
 * compiled as UTF-8.
 */
#include "decode_escapes.h"

#include <gtest/gtest.h>

using vireth::workbench::DecodeEscapes;

namespace {

struct EscapeCase {
    const char *name;
    // Makes GoogleTest print the case name instead of the raw bytes of the struct.
    friend void PrintTo(const EscapeCase &c, std::ostream *os) { *os << c.name; }
    const char *text;     // UTF-8
    const char *decoded;  // UTF-8
};

class DecodeEscapesTest : public ::testing::TestWithParam<EscapeCase> {};

// Numeric codes take every digit that follows and are reduced modulo 256: 321 - 256 = 65 and 577 -
// 512 = 65, both "A". A double backslash is used up as a pair, so the n after it stays a letter.
TEST_P(DecodeEscapesTest, Decodes)
{
    const EscapeCase &c = GetParam();
    EXPECT_EQ(DecodeEscapes(QString::fromUtf8(c.text)), QString::fromUtf8(c.decoded));
}

// The system code page is Windows-1251 in the tests: code 192 is "А".
INSTANTIATE_TEST_SUITE_P(
    Escapes, DecodeEscapesTest,
    ::testing::Values(
        EscapeCase{"plain_text", "без экранирования", "без экранирования"},
        EscapeCase{"newline_is_crlf", "a\\nb", "a\r\nb"},
        EscapeCase{"cr", "a\\rb", "a\rb"},
        EscapeCase{"tab", "a\\tb", "a\tb"},
        EscapeCase{"double_backslash", "a\\\\nb", "a\\nb"},
        EscapeCase{"decimal_code", "\\65BC", "ABC"},
        EscapeCase{"code_modulo_256", "\\321", "A"},
        EscapeCase{"all_digits_belong_to_code", "\\0577", "A"},
        EscapeCase{"code_in_system_code_page", "\\192", "А"},
        EscapeCase{"unknown_escape_kept", "\\q\\N", "\\q\\N"},
        EscapeCase{"trailing_backslash_kept", "end\\", "end\\"},
        EscapeCase{"backslash_before_cyrillic", "\\д", "\\д"},
        EscapeCase{"escape_after_unknown", "\\x\\n", "\\x\r\n"}),
    [](const ::testing::TestParamInfo<EscapeCase> &info) { return std::string(info.param.name); });

} // namespace
