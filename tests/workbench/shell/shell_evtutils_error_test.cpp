/*
 * Feeds engine errors to BuildVTUtilsErrorMessage and checks the title, message, description and
 * log flag it leaves in the handler. One parameterised test runs over a table of messages.
 */
#include "codepage.h"
#include "error_handler.h"
#include "evtutils_error.h"

#include <gtest/gtest.h>

using namespace vireth::workbench;

namespace {

struct EngineErrorCase {
    const char *name;
    friend void PrintTo(const EngineErrorCase &c, std::ostream *os) { *os << c.name; }
    const char *message;
    const char *shown;
    QStringList description;
};

class VTUtilsErrorBuilder : public ::testing::TestWithParam<EngineErrorCase> {};

TEST_P(VTUtilsErrorBuilder, Texts)
{
    TErrorHandler handler;
    // The exception carries its text in the system code page, so the UTF-8 literal is converted
    // first.
    const EVTUtilsError error(vireth::codepage::toSystem(QString::fromUtf8(GetParam().message)));
    BuildVTUtilsErrorMessage(error, handler);
    EXPECT_EQ(handler.TitleMessage(), QStringLiteral("Ошибка выполнения скрипта:"));
    EXPECT_EQ(handler.Message(), QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(handler.Description(), GetParam().description);
    EXPECT_TRUE(handler.SaveLog());
}

// A single line gives no description. With several, the message keeps the first line and its line
// break with escapes untouched, while the description lists every line decoded: `a\\b` stays so in
// the message and becomes `a\b` in the description.
INSTANTIATE_TEST_SUITE_P(
    Messages, VTUtilsErrorBuilder,
    ::testing::Values(
        EngineErrorCase{"one_line", "Нет связи", "Нет связи", {}},
        EngineErrorCase{"several_lines", "Ошибка SQL\nтаблица\\tR_Version", "Ошибка SQL\n",
                        {QStringLiteral("Ошибка SQL"), QStringLiteral("таблица\tR_Version")}},
        EngineErrorCase{"escape_in_first_line_only_decoded_in_description", "a\\\\b\nc",
                        "a\\\\b\n", {QStringLiteral("a\\b"), QStringLiteral("c")}}),
    [](const auto &info) { return info.param.name; });

} // namespace
