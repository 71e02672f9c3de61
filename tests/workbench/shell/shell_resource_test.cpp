/*
 * Checks how pictures are found by module, name and kind, and how they are loaded as images or
 * handles. Names are normalised first, then the lookup goes through the module list. The fixture
 * adds the test module to that list for each test and resets it afterwards, so the tests can name
 * the program's module and still find pictures that only the test module holds.
 */
#include "codepage.h"
#include "resource_modules.h"

#include <QColor>
#include <gtest/gtest.h>

using namespace vireth::workbench;

namespace {

// The test's pictures live in the module "testlib" (shell_fixtures), which
// the program's own module does not have.
const QString kTestModule = QStringLiteral("testlib");

class ResourceLookup : public ::testing::Test {
protected:
    void SetUp() override { ResourceModuleList::append(kTestModule); }
    void TearDown() override { ResourceModuleList::reset(); }
};

struct NameCase {
    const char *name;
    friend void PrintTo(const NameCase &c, std::ostream *os) { *os << c.name; }
    const char *given;
    const char *normalised;
};

class ResourceNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ResourceNames, Normalised)
{
    EXPECT_EQ(NormaliseResourceName(QString::fromUtf8(GetParam().given)),
              QString::fromUtf8(GetParam().normalised));
}

// Blanks are trimmed and a positive number becomes `#` with its plain decimal form, so "012" and "
// 12 " both give "#12". Zero and negative numbers stay ordinary names.
INSTANTIATE_TEST_SUITE_P(Names, ResourceNames,
                         ::testing::Values(NameCase{"number", "12", "#12"},
                                           NameCase{"number_in_blanks", " 12 ", "#12"},
                                           NameCase{"leading_zero", "012", "#12"},
                                           NameCase{"zero_is_a_name", "0", "0"},
                                           NameCase{"negative_is_a_name", "-3", "-3"},
                                           NameCase{"word_trimmed", " LOGO ", "LOGO"}),
                         [](const auto &info) { return info.param.name; });

TEST_F(ResourceLookup, PictureOnlyTheLibraryHoldsIsFoundWhenTheProgramIsNamed)
{
    const auto found = FindResourceInModules(kProgramModule, QStringLiteral("ONLYLIB"), rkBitmap);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->module, kTestModule);
    // The kind is part of the lookup: the same name asked for as a GIF is not found.
    EXPECT_FALSE(FindResourceInModules(kProgramModule, QStringLiteral("ONLYLIB"), rkGIF));
}

TEST_F(ResourceLookup, NumberNamesTheNumericResource)
{
    QImage image;
    // "12" is normalised to "#12", the name of a numeric resource.
    LoadResourceImage(image, kProgramModule, QStringLiteral("12"), rkBitmap);
    EXPECT_EQ(image.size(), QSize(16, 8));
}

TEST_F(ResourceLookup, KindsLoadTheirPictures)
{
    QImage icon;
    LoadResourceImage(icon, kProgramModule, QStringLiteral("SMALL"), rkIcon);
    EXPECT_EQ(icon.size(), QSize(32, 32));
    // Opposite corners are compared to show that both transparency and colour survive: the last
    // pixel is fully transparent, the first opaque.
    EXPECT_EQ(icon.pixelColor(31, 31).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(0, 0), QColor(0xc0, 0x20, 0x20));

    QImage gif;
    LoadResourceImage(gif, kProgramModule, QStringLiteral("LOGO"), rkGIF);
    EXPECT_EQ(gif.size(), QSize(10, 6));

    // ONLYLIB does exist as a bitmap, so the unchanged 3 by 3 size shows that rkNone itself loads
    // nothing.
    QImage untouched(3, 3, QImage::Format_RGB32);
    LoadResourceImage(untouched, kProgramModule, QStringLiteral("ONLYLIB"), rkNone);
    EXPECT_EQ(untouched.size(), QSize(3, 3));
}

TEST_F(ResourceLookup, HandlesComeInTheirKind)
{
    // The handle is a variant whose alternative follows the requested kind: QIcon for rkIcon,
    // QPixmap for rkBitmap.
    EXPECT_TRUE(std::holds_alternative<QIcon>(
        LoadResourceHandle(kProgramModule, QStringLiteral("SMALL"), rkIcon)));
    const auto bitmap = LoadResourceHandle(kProgramModule, QStringLiteral("12"), rkBitmap);
    // std::get throws on the wrong alternative, so the test must stop here if the kind differs.
    ASSERT_TRUE(std::holds_alternative<QPixmap>(bitmap));
    EXPECT_EQ(std::get<QPixmap>(bitmap).size(), QSize(16, 8));
}

TEST_F(ResourceLookup, MissingPictureRaisesWithItsNormalisedName)
{
    QImage image;
    try {
        LoadResourceImage(image, kProgramModule, QStringLiteral(" 99 "), rkBitmap);
        FAIL() << "no exception";
    } catch (const EResNotFound &error) {
        // The exception's text is in the system code page and is converted back for comparison. It
        // quotes "#99", not the " 99 " that was passed in.
        EXPECT_EQ(vireth::codepage::fromSystem(error.message()),
                  QStringLiteral("Ресурс #99 не найден"));
    }
    EXPECT_THROW(LoadResourceHandle(kProgramModule, QStringLiteral("NONE"), rkCursor),
                 EResNotFound);
}

} // namespace
