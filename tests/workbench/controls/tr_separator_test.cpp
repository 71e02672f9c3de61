/*
 * Tests TrSeparator as an invisible spacer and as a divider line. Each painting test renders the
 * control onto a transparent image, so a pixel with alpha 0 is one that the separator left alone.
 * The divider style depends on the alignment, which gives the line its direction.
 */
#include "codepage.h"
#include "widget_test.h"
#include "tr_separator.h"

#include <QImage>

using namespace vireth::workbench;

namespace {

// Leaves out DrawWindowBackground, since a filled background would make blank() fail even for a
// plain spacer.
QImage render(TrSeparator &separator)
{
    QImage image(separator.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    separator.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool blank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

TEST_F(WidgetTest, SeparatorDefaultsToAnEightPixelLeftSpacer)
{
    TrSeparator separator;
    EXPECT_EQ(separator.width(), 8);
    EXPECT_EQ(separator.align(), alLeft);
    EXPECT_EQ(separator.separatorStyle(), rspSeparator);
    EXPECT_TRUE(blank(render(separator)));
}

TEST_F(WidgetTest, DividerNeedsASide)
{
    for (TAlign align : {alNone, alClient}) {
        TrSeparator separator;
        separator.setAlign(align);
        // Sets the spacer style first, so the check after the exception shows that the refused
        // change left the old style in place.
        separator.setSeparatorStyle(rspSeparator);
        try {
            separator.setSeparatorStyle(rspDivider);
            ADD_FAILURE() << "no exception for align " << align;
        } catch (const ESeparatorError &error) {
            EXPECT_EQ(vireth::codepage::fromSystem(error.message()),
                      QStringLiteral("Для установки rspDivider свойство Align не может быть "
                                     "alNone или alClient."));
        }
        EXPECT_EQ(separator.separatorStyle(), rspSeparator);
    }
}

TEST_F(WidgetTest, DividerDrawsAnEtchedLineAcrossItsMiddle)
{
    TrSeparator separator;
    separator.resize(8, 40);
    separator.setSeparatorStyle(rspDivider);
    QImage image = render(separator);
    const QColor shadow = separator.palette().color(QPalette::Dark);
    const QColor light = separator.palette().color(QPalette::Light);
    // In a width of 8 the line takes the two middle columns, shadow in 3 and light in 4. It runs
    // from row 1 to row 38 of 40, leaving one pixel free at both ends.
    EXPECT_EQ(image.pixel(3, 1), shadow.rgb());
    EXPECT_EQ(image.pixel(4, 38), light.rgb());
    EXPECT_EQ(qAlpha(image.pixel(3, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(3, 39)), 0);

    // Aligned to the top, the same line lies flat: shadow in row 3, light in row 4.
    separator.setAlign(alTop);
    separator.resize(40, 8);
    image = render(separator);
    EXPECT_EQ(image.pixel(1, 3), shadow.rgb());
    EXPECT_EQ(image.pixel(38, 4), light.rgb());

    // Removing the side afterwards raises nothing, unlike setting the divider style without a
    // side; the line is just not drawn.
    separator.setAlign(alNone);
    EXPECT_TRUE(blank(render(separator)));
}
