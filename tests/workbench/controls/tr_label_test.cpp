/*
 * Tests the size and the painting of TrLabel. Size tests set up a label, change its caption and
 * compare the result with a text extent measured separately by textSize plus a known number of
 * pixels. Painting tests turn the label into an image and look for exact colours, or for pixels
 * left untouched. The blink test needs the event loop to run, because the phase is changed by a
 * timer.
 */
#include "widget_test.h"
#include "tr_label.h"

#include <QFontMetrics>
#include <QImage>
#include <QTest>

using namespace vireth::workbench;

namespace {

// Measures with the label's own font in a rectangle 1000 pixels wide, so call it after the font is
// set. With TextShowMnemonic an ampersand marks the next character and takes no room itself.
QSize textSize(const TrLabel &label, const QString &text)
{
    return QFontMetrics(label.font())
        .boundingRect(QRect(0, 0, 1000, 0), Qt::TextShowMnemonic | Qt::TextExpandTabs, text)
        .size();
}

// Accepts exact matches only, so a colour that antialiasing has blended into its surroundings is
// not found.
bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                return true;
    return false;
}

// RGB32 pixels read back with alpha 255, which lets them be compared directly with QColor::rgb().
QImage render(TrLabel &label)
{
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct SizeCase {
    const char *name;
    friend void PrintTo(const SizeCase &c, std::ostream *os) { *os << c.name; }
    void (*setUp)(TrLabel &);
    int extra;   // pixels added to each side's text extent
};

class LabelSize : public WidgetTest, public ::testing::WithParamInterface<SizeCase> {};

} // namespace

// The auto size is the text's extent with both copies, plus twice the frame:
// bevels, border and half the copies' distances.
TEST_P(LabelSize, FitsTextAndFrame)
{
    TrLabel label;
    GetParam().setUp(label);
    label.setCaption(QStringLiteral("Код БД:"));
    const QSize expected = textSize(label, QStringLiteral("Код БД:"))
                           + QSize(GetParam().extra, GetParam().extra);
    EXPECT_EQ(label.size(), expected);
}

// In the sums for the 3D cases the first number is the room for the copies and the second is twice
// the halved distance, rounded down. Defaults: distances 1 and 1 give 2, half is 1, so 2 + 2. Top
// copy alone: 1, half rounds to 0, so 1 + 0. Top distance 2 with bottom 1: 3, half rounds to 1, so
// 3 + 2. Without 3D text the bevels and border count on both sides: two bevels of 2 and a border
// of 3 give 14.
INSTANTIATE_TEST_SUITE_P(
    TrLabel, LabelSize,
    ::testing::Values(
        SizeCase{"defaults", [](TrLabel &) {}, 2 + 2},
        SizeCase{"flat", [](TrLabel &l) { l.setText3D(false); }, 0},
        SizeCase{"top_copy_only", [](TrLabel &l) { l.setRaisedBottom(false); }, 1 + 0},
        SizeCase{"odd_distances",
                 [](TrLabel &l) { l.setRaisedTopDistance(2); }, 3 + 2},
        SizeCase{"lowered_bevels_and_border",
                 [](TrLabel &l) {
                     l.setText3D(false);
                     l.setBevelOuter(bvLowered);
                     l.setBevelInner(bvRaised);
                     l.setBevelWidth(2);
                     l.setBorderWidth(3);
                 },
                 2 * (2 + 2 + 3)},
        SizeCase{"space_bevel",
                 [](TrLabel &l) {
                     l.setText3D(false);
                     l.setBevelOuter(bvSpace);
                     l.setBevelWidth(2);
                 },
                 4}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WidgetTest, LabelStartsAt65By17UntilItsTextChanges)
{
    TrLabel label;
    EXPECT_EQ(label.size(), QSize(65, 17));
}

TEST_F(WidgetTest, LabelMeasuresEmptyAndAmpersandCaptionsWithABlank)
{
    TrLabel label;
    label.setCaption(QStringLiteral("&"));
    // A blank is added after the lone ampersand before measuring. The 4 pixels are the 2 + 2 of
    // the default 3D text.
    EXPECT_EQ(label.size(), textSize(label, QStringLiteral("& ")) + QSize(4, 4));
    label.setCaption(QString());
    // An empty caption is measured as one blank, so the label keeps the height of a text line.
    EXPECT_EQ(label.size(), textSize(label, QStringLiteral(" ")) + QSize(4, 4));
}

TEST_F(WidgetTest, RightAlignedLabelGrowsToTheLeft)
{
    TrLabel label;
    label.setAlignment(taRightJustify);
    label.setCaption(QStringLiteral("12"));
    // The label is moved after its first caption, so the right edge recorded below belongs to the
    // short text; the longer text must then move x below 200.
    label.move(200, 10);
    const int right = label.geometry().right();
    label.setCaption(QStringLiteral("12345678"));
    EXPECT_EQ(label.geometry().right(), right);
    EXPECT_LT(label.x(), 200);
}

TEST_F(WidgetTest, LabelWithoutAutoSizeKeepsItsSize)
{
    TrLabel label;
    label.setAutoSize(false);
    label.setCaption(QStringLiteral("a long caption that does not fit"));
    EXPECT_EQ(label.size(), QSize(65, 17));
}

TEST_F(WidgetTest, DisabledLabelDrawsGreyTextWithOneHighlightCopy)
{
    TrLabel label;
    QFont font = label.font();
    // Large bold strokes leave pixels of the pure copy colours, which hasColour needs.
    font.setPixelSize(28);
    font.setBold(true);
    label.setFont(font);
    label.setColor(Qt::white);
    label.setRaisedTopColor(QColor(0, 0, 255));
    label.setRaisedBottomColor(QColor(255, 0, 0));
    label.setCaption(QStringLiteral("Ш"));

    const QImage enabled = render(label);
    EXPECT_TRUE(hasColour(enabled, QColor(0, 0, 255)));
    EXPECT_TRUE(hasColour(enabled, QColor(255, 0, 0)));

    label.setEnabled(false);
    const QImage disabled = render(label);
    // Both configured copy colours must vanish when disabled; the text then uses the palette's
    // disabled colour and its single copy the Light colour.
    EXPECT_FALSE(hasColour(disabled, QColor(0, 0, 255)));
    EXPECT_FALSE(hasColour(disabled, QColor(255, 0, 0)));
    EXPECT_TRUE(
        hasColour(disabled, label.palette().color(QPalette::Disabled, QPalette::WindowText)));
    EXPECT_TRUE(hasColour(disabled, label.palette().color(QPalette::Light)));
}

TEST_F(WidgetTest, SpaceBevelDrawsNothingWhereLoweredBevelDrawsShadow)
{
    TrLabel label;
    label.setColor(Qt::white);
    label.setBevelWidth(2);
    label.setCaption(QStringLiteral("x"));
    label.setBevelOuter(bvSpace);
    EXPECT_EQ(render(label).pixel(0, 0), qRgb(255, 255, 255));
    label.setBevelOuter(bvLowered);
    // With a bevel 2 pixels wide, (1, 1) is still inside the top left band, on its inner edge.
    EXPECT_EQ(render(label).pixel(1, 1), label.palette().color(QPalette::Dark).rgb());
}

TEST_F(WidgetTest, TransparentLabelLeavesBackgroundUnfilled)
{
    TrLabel label;
    label.setCaption(QStringLiteral("x"));
    label.setTransparent(true);
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps Qt from filling the background, so an opaque
    // corner could come only from the label's own painting.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
}

TEST_F(WidgetTest, BlinkingTimerRunsButDisabledLabelKeepsItsColours)
{
    TrLabel label;
    label.setBlinkSpeed(5);
    label.setEnabled(false);
    label.setBlink(true);
    EXPECT_TRUE(label.blink());
    // Waiting lets the timer fire while the label is disabled; blink() stays true, but the phase
    // must not change.
    QTest::qWait(40);
    EXPECT_FALSE(label.blinkPhase());

    label.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(label.blinkPhase(), 1000);
    // No events run after the check above, so the phase is still true here and setBlink(false)
    // itself has to clear it.
    label.setBlink(false);
    EXPECT_FALSE(label.blink());
    EXPECT_FALSE(label.blinkPhase());
}
