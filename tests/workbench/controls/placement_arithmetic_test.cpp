/*
 * Tests the placement rules as plain functions on text and rectangles, without creating a window.
 * One group formats and parses the main value, with fallbacks field by field; another derives the
 * placement of a form and the bounds it should open with in a given work area. The last group
 * covers the values for splitters, tool bars and holder names. File existence is passed in as a
 * function, so the picture checks need no files.
 */
#include "form_placement.h"

#include <gtest/gtest.h>

using namespace vireth::workbench;

namespace {

const QRect kWork(0, 0, 1280, 984);
const TFormState kForm{QRect(10, 20, 400, 300), -2147483633, false, false};

bool noFile(const QString &)
{
    return false;
}

// The record starts with colour 7 and the form's bounds, so a field that cannot be used is easy to
// spot in the result: it keeps these starting values.
TrBackgroundStruct parse(const QString &value, const TFormState &form = kForm)
{
    TrBackgroundStruct record;
    record.Color = 7;
    record.Bounds = form.Bounds;
    return ParseMainValue(value, record, form, noFile);
}

} // namespace

TEST(PlacementValue, WritesTheEightFields)
{
    const TrBackgroundStruct record{QStringLiteral("back.png"), -2147483632, rvmNone,
                                    QRect(0, 0, 520, 144), fpNormal};
    // Fields that are switched off stay empty but keep their separators, so the positions of the
    // others do not shift. The last argument decides whether the picture name is written.
    EXPECT_EQ(FormatMainValue(record, rpsPosEnabled | rpsSizeEnabled, false),
              QStringLiteral(";-2147483632;0;0;0;520;144;0"));
    EXPECT_EQ(FormatMainValue(record, rpsPosEnabled, true),
              QStringLiteral("back.png;-2147483632;0;0;0;;;0"));
    EXPECT_EQ(FormatMainValue(record, 0, false), QStringLiteral(";-2147483632;0;;;;;0"));
}

// The name also becomes the suffix of the generated test, so it must be unique and made of
// letters, digits and underscores. PrintTo lets GoogleTest print it in place of the raw bytes of
// the struct.
struct ParseCase {
    const char *name;
    friend void PrintTo(const ParseCase &c, std::ostream *os) { *os << c.name; }
    const char *value;
    QRect bounds;
    int placement;
    qint32 color;
};

class PlacementParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(PlacementParse, FallsBackFieldByField)
{
    const ParseCase &c = GetParam();
    const TrBackgroundStruct record = parse(QString::fromLatin1(c.value));
    EXPECT_EQ(record.Bounds, c.bounds);
    EXPECT_EQ(record.Placement, c.placement);
    EXPECT_EQ(record.Color, c.color);
}

// In negative_and_zero, colour -1 gives way to 7, left -5 to 10, top x to 20, width 0 to 400,
// height -3 to 300, and the unknown placement 7 to 0. A value that ends early behaves as if the
// remaining fields were bad, and fields past the eighth are ignored.
INSTANTIATE_TEST_SUITE_P(
    Fields, PlacementParse,
    ::testing::Values(
        ParseCase{"complete", ";255;1;5;6;700;500;2", QRect(5, 6, 700, 500), 2, 255},
        ParseCase{"position_only", ";255;0;5;6;;;0", QRect(5, 6, 400, 300), 0, 255},
        ParseCase{"negative_and_zero", ";-1;9;-5;x;0;-3;7", QRect(10, 20, 400, 300), 0, 7},
        ParseCase{"not_numbers", ";red;;a;b;c;d;max", QRect(10, 20, 400, 300), 0, 7},
        ParseCase{"short_value", ";255", QRect(10, 20, 400, 300), 0, 255},
        ParseCase{"extra_fields", ";1;0;1;2;3;4;1;junk;more", QRect(1, 2, 3, 4), 1, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PlacementParse, MissingPictureAndDialogBorder)
{
    TFormState dialog = kForm;
    dialog.DialogBorder = true;
    // A form with a dialog border must not open maximised, so a stored 1 turns into normal.
    EXPECT_EQ(parse(QStringLiteral(";0;0;1;1;10;10;1"), dialog).Placement, fpNormal);
    EXPECT_EQ(parse(QStringLiteral("/gone/picture.png;0;2;1;1;10;10;0")).FileName, QString());
    const auto exists = [](const QString &) { return true; };
    EXPECT_EQ(ParseMainValue(QStringLiteral("here.png;0"), {}, kForm, exists).FileName,
              QStringLiteral("here.png"));
}

TEST(PlacementArithmetic, CentredIsRecognisedAndRestoredOnAnotherWorkArea)
{
    // Centred in 1280 by 984 means left (1280 - 400) / 2 = 440 and top (984 - 300) / 2 = 342. The
    // match is exact: one pixel further right counts as normal.
    TFormState form{QRect(440, 342, 400, 300), 0, false, false};
    EXPECT_EQ(StatePlacement(form, kWork), fpCentred);
    form.Bounds.moveLeft(441);
    EXPECT_EQ(StatePlacement(form, kWork), fpNormal);
    form.Maximized = true;
    EXPECT_EQ(StatePlacement(form, kWork), fpMaximized);
    // Larger than the work area: never centred.
    EXPECT_EQ(StatePlacement({QRect(0, 0, 2000, 300), 0, false, false}, kWork), fpNormal);

    const TrBackgroundStruct centred{{}, 0, 0, QRect(440, 342, 400, 300), fpCentred};
    // Centring is worked out anew from the size: 1920 + (1024 - 400) / 2 = 2232 and 30 + (738 -
    // 300) / 2 = 249. The stored position plays no part.
    EXPECT_EQ(OpeningBounds(centred, QRect(1920, 30, 1024, 738)), QRect(2232, 249, 400, 300));
}

TEST(PlacementArithmetic, WindowsAreFittedIntoTheWorkArea)
{
    const auto opening = [](QRect bounds, int placement) {
        return OpeningBounds({{}, 0, 0, bounds, placement}, kWork);
    };
    // A window that is too large keeps its position and is cut at the far edge: 1280 - 100 = 1180
    // wide, and in the next case 984 - 50 = 934 high.
    EXPECT_EQ(opening(QRect(100, 50, 1500, 300), fpNormal), QRect(100, 50, 1180, 300));
    EXPECT_EQ(opening(QRect(100, 50, 300, 2000), fpNormal), QRect(100, 50, 300, 934));
    EXPECT_EQ(opening(QRect(0, 0, 1500, 1200), fpCentred), QRect(0, 0, 1280, 984));
    // Left on a screen that is gone: moved back onto this one.
    EXPECT_EQ(opening(QRect(3000, 2000, 400, 300), fpNormal), QRect(880, 684, 400, 300));
    EXPECT_EQ(opening(QRect(300, 200, 400, 300), fpNormal), QRect(300, 200, 400, 300));
}

TEST(PlacementControls, SplittersRoundTripAndSkipBadFields)
{
    const QString value = FormatSplitters({{QStringLiteral("Memo1"), 120, 300}});
    EXPECT_EQ(value, QStringLiteral("1;Memo1;120;300"));
    // Height comes before width. A zero, a word or an empty field leaves that one size unset,
    // while the record and its name are kept.
    const QList<TControlSize> sizes = ParseSplitters(QStringLiteral("2;Memo1;0;300;Tree;x;"));
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_EQ(sizes[0].Height, std::nullopt);
    EXPECT_EQ(sizes[0].Width, 300);
    EXPECT_EQ(sizes[1].Name, QStringLiteral("Tree"));
    EXPECT_EQ(sizes[1].Width, std::nullopt);
    // A missing, zero or unreadable count, or one larger than the fields can fill, gives an empty
    // list.
    for (const char *none : {"Memo1", "0;Memo1;1;1", "x;Memo1;1;1", "3;Memo1;1"})
        EXPECT_TRUE(ParseSplitters(QString::fromLatin1(none)).isEmpty()) << none;
}

TEST(PlacementControls, ToolBarsInSixOrInTheOlderFiveFields)
{
    const QString value = FormatToolBars({{QStringLiteral("ToolBar1"), 0, 0, 40, 316, true},
                                          {QStringLiteral("ToolBar2"), 320, 0, 40, 190, false}});
    EXPECT_EQ(value, QStringLiteral("2;ToolBar1;0;0;40;316;1;ToolBar2;320;0;40;190;0"));
    const QList<TToolBarPlace> bars = ParseToolBars(value);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars[1].Left, 320);
    EXPECT_EQ(bars[1].Visible, false);

    // Ten fields after the count of 2 make five for each bar, with no visibility flag. It stays
    // unset, which a caller can tell apart from hidden; the negative left of B is unset as well.
    const QList<TToolBarPlace> older = ParseToolBars(QStringLiteral("2;A;1;2;3;4;B;-5;6;7;8"));
    ASSERT_EQ(older.size(), 2);
    EXPECT_EQ(older[1].Name, QStringLiteral("B"));
    EXPECT_EQ(older[1].Left, std::nullopt);
    EXPECT_EQ(older[1].Visible, std::nullopt);
}

TEST(PlacementControls, HolderListsQuoteWhatNeedsIt)
{
    const QStringList names{QStringLiteral("CoolBar1"), QStringLiteral("Cool bar, \"two\""),
                            HolderValueName(QString())};
    const QString text = FormatNameList(names);
    // A name with blanks, commas or quotes is put in quotes with its inner quotes doubled. A
    // holder without a name is listed as ~ToolBars, so that its entry is not empty.
    EXPECT_EQ(text, QStringLiteral("CoolBar1,\"Cool bar, \"\"two\"\"\",~ToolBars"));
    EXPECT_EQ(ParseNameList(text), names);
    // Outside quotes a blank separates names just as a comma does, so "B C" gives two.
    EXPECT_EQ(ParseNameList(QStringLiteral(" A , B C")),
              QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}
