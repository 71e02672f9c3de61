/*
 * Tests how TrBitBtn gets its picture and how it ends a dialog. Glyphs are requested by resource
 * name through the button or through LoadControlGlyph, and cut into square images by TGlyphStrip.
 * The dialog test clicks buttons of a given kind and reads the result they leave in their parent
 * QDialog.
 */
#include "codepage.h"
#include "widget_test.h"
#include "tr_bit_btn.h"

#include <QDialog>

using namespace vireth::workbench;

TEST_F(WidgetTest, BitBtnLoadsATwoGlyphStripFromTheProgram)
{
    TrBitBtn button;
    button.setGlyphResource(QStringLiteral("BBIGNORE"));
    EXPECT_EQ(button.numGlyphs(), 2);
    EXPECT_EQ(button.glyph().size(), QSize(16, 16));
    EXPECT_FALSE(button.icon().pixmap(16, QIcon::Disabled).isNull());
}

TEST_F(WidgetTest, BitBtnWithMissingGlyphResourceRaises)
{
    TrBitBtn button;
    try {
        // The blanks around the name are dropped before the lookup, so the message below shows it
        // trimmed.
        button.setGlyphResource(QStringLiteral(" NO_SUCH_GLYPH "));
        FAIL() << "no exception";
    } catch (const EResNotFound &error) {
        EXPECT_EQ(vireth::codepage::fromSystem(error.message()),
                  QStringLiteral("Ресурс NO_SUCH_GLYPH не найден"));
    }
    EXPECT_TRUE(button.glyph().isNull());
}

TEST_F(WidgetTest, GlyphLoadingSkipsNoneBlankAndDesignTimeMisses)
{
    EXPECT_FALSE(LoadControlGlyph(QStringLiteral("NO_SUCH_GLYPH"), rkNone));
    EXPECT_FALSE(LoadControlGlyph(QStringLiteral("  "), rkBitmap));
    // The last argument turns a missing resource into a false result instead of EResNotFound.
    EXPECT_FALSE(LoadControlGlyph(QStringLiteral("NO_SUCH_GLYPH"), rkBitmap, true));
    EXPECT_TRUE(LoadControlGlyph(QStringLiteral("RDBN_EDIT"), rkBitmap, true));

    TrBitBtn button;
    button.setGlyphResKind(rkNone);
    button.setGlyphResource(QStringLiteral("NO_SUCH_GLYPH"));
    EXPECT_TRUE(button.glyph().isNull());
    // Changing the kind loads the named glyph.
    EXPECT_THROW(button.setGlyphResKind(rkBitmap), EResNotFound);
}

TEST_F(WidgetTest, GlyphStripWithoutAlphaTakesBottomLeftColourAsTransparent)
{
    QImage picture(32, 16, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    // Magenta also fills the bottom left pixel (0, 15), so it becomes the transparent colour,
    // while this black pixel must stay opaque.
    picture.setPixel(3, 3, qRgb(0, 0, 0));
    const TGlyphStrip strip(picture);
    ASSERT_EQ(strip.numGlyphs(), 2);
    EXPECT_EQ(qAlpha(strip.glyph(0).pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(strip.glyph(0).pixel(3, 3)), 255);
    // A width of 40 is no whole multiple of the height 16, and 80 would make five squares; both
    // count as a single glyph.
    EXPECT_EQ(TGlyphStrip(QImage(40, 16, QImage::Format_RGB32)).numGlyphs(), 1);
    EXPECT_EQ(TGlyphStrip(QImage(80, 16, QImage::Format_RGB32)).numGlyphs(), 1);
}

TEST_F(WidgetTest, BitBtnKindsEndTheirDialog)
{
    QDialog dialog;
    auto *ok = new TrBitBtn(&dialog);
    auto *cancel = new TrBitBtn(&dialog);
    ok->setKind(bkOK);
    cancel->setKind(bkCancel);
    EXPECT_EQ(cancel->text(), QStringLiteral("Отмена"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(ok->glyph().isNull());

    dialog.open();
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.open();
    cancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // An explicit modal result replaces the one that came with bkOK, and still closes the dialog.
    ok->setModalResult(mrRetry);
    dialog.open();
    ok->click();
    EXPECT_EQ(dialog.result(), int(mrRetry));
    EXPECT_FALSE(dialog.isVisible());
}
