/*
 * Checks the helpers behind the dialogs' fields: deriving a target name, deciding whether a field
 * is blank, and cutting memo text into lines for the script. They are plain functions on strings,
 * so no widget is created.
 */
#include "convert_form_fields.h"

#include "codepage.h"

#include <gtest/gtest.h>

namespace vireth::workbench {
namespace {

// A dot counts only in the last path part: /data.v2/update gains .rsql and keeps its folder. A
// name without an extension, even an empty one, gets it appended.
TEST(ConvertFormFields, ChangeFileExtReplacesOnlyTheLastPartsExtension)
{
    const struct {
        const char *name;
        const char *expected;
    } cases[] = {
        {"/data/update.sql", "/data/update.rsql"},
        {"/data/update.tar.sql", "/data/update.tar.rsql"},
        {"/data/update", "/data/update.rsql"},
        {"/data.v2/update", "/data.v2/update.rsql"},
        {"update.", "update.rsql"},
        {"", ".rsql"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChangeFileExt(QString::fromUtf8(c.name), QStringLiteral(".rsql")),
                  QString::fromUtf8(c.expected))
            << c.name;
}

TEST(ConvertFormFields, BlankMeansOnlyCodesUpTo32)
{
    EXPECT_TRUE(IsBlankField(QString()));
    EXPECT_TRUE(IsBlankField(QStringLiteral(" \t\r\n")));
    EXPECT_TRUE(IsBlankField(QString(QChar(1))));
    EXPECT_FALSE(IsBlankField(QStringLiteral("  a ")));
    // A no-break space is text, not blank.
    EXPECT_FALSE(IsBlankField(QString(QChar(0xA0))));
}

// A line break ends a line and does not start another, so "\n" is one empty line and "one\n\n" is
// two lines.
TEST(ConvertFormFields, MemoLinesKeepEmptyLinesButNotTheFinalBreak)
{
    const struct {
        const char *text;
        QList<QByteArray> lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\n\ntwo", {"one", "", "two"}},
        {"\n", {""}},
        {"one\n\n", {"one", ""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MemoLines(QString::fromUtf8(c.text)), c.lines) << c.text;
}

TEST(ConvertFormFields, MemoLinesAreInTheSystemCodePage)
{
    EXPECT_EQ(MemoLines(QStringLiteral("Справочник")),
              QList<QByteArray>{codepage::toSystem(u"Справочник")});
}

} // namespace
} // namespace vireth::workbench
