/*
 * Checks the splash screen: the version text and logo name it picks, then the window itself.
 * ShowLogo and HideLogo manage one shared window that Logo() returns, so the fixture registers the
 * resource library before each test and hides the window after it.
 */
#include "logo.h"
#include "widget_test_support.h"

#include "resource_modules.h"
#include "tr_label.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace vireth::workbench {
namespace {

TEST(SplashVersionText, ShowsTheVersionUpToItsSecondPoint)
{
    const struct {
        const char *fileVersion;
        QString shown;
    } cases[] = {
        {"1.2.0.15", QStringLiteral("Версия 1.2")},
        {"3.1.4", QStringLiteral("Версия 3.1")},
        {"1.0.", QStringLiteral("Версия 1.0")},
        {"2.05", QStringLiteral("Версия ")},
        {"7", QStringLiteral("Версия ")},
        {"", QStringLiteral("Версия ")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplashVersionText(QString::fromLatin1(c.fileVersion)), c.shown) << c.fileVersion;
}

TEST(MainLogoName, DisplaysOf8BitsOrFewerGetThe256ColourLogo)
{
    EXPECT_EQ(MainLogoName(8), QStringLiteral("MAINLOGO256"));
    EXPECT_EQ(MainLogoName(4), QStringLiteral("MAINLOGO256"));
    EXPECT_EQ(MainLogoName(16), QStringLiteral("MAINLOGO"));
    EXPECT_EQ(MainLogoName(32), QStringLiteral("MAINLOGO"));
}

class LogoTest : public testing::Test {
protected:
    void SetUp() override { test::RegisterResourceLibrary(); }
    // Runs after a failed assertion too, so a splash screen left open cannot reach the next test.
    void TearDown() override { HideLogo(); }

    static QString caption(const char *label)
    {
        return Logo()->findChild<TrLabel *>(QString::fromLatin1(label))->caption();
    }
    static QLabel *image(const char *name)
    {
        return Logo()->findChild<QLabel *>(QString::fromLatin1(name));
    }
};

// This test program carries the version strings of the build (1.0.0.0).
TEST_F(LogoTest, ShowsTheProgramsVersionStringsOverTheMainLogo)
{
    ShowLogo();
    ASSERT_NE(Logo(), nullptr);
    EXPECT_TRUE(Logo()->isVisible());
    EXPECT_EQ(Logo()->size(), QSize(400, 255));
    EXPECT_EQ(caption("RxLabel2"), QStringLiteral("Версия 1.0"));
    EXPECT_EQ(caption("RxLabel1"), QStringLiteral("Vireth Utilities"));
    EXPECT_EQ(caption("rLabel2"), QStringLiteral("www.vireth.example"));
    EXPECT_FALSE(image("Image1")->pixmap().isNull());
    EXPECT_FALSE(Logo()->GetShowPicture());
}

TEST_F(LogoTest, ASecondShowKeepsTheOneSplashScreenAndHideFreesIt)
{
    ShowLogo();
    TLogo *first = Logo();
    ShowLogo(true);
    EXPECT_EQ(Logo(), first);
    // The first call showed no second picture, and asking for one while the screen is up changes
    // nothing.
    EXPECT_FALSE(Logo()->GetShowPicture());
    HideLogo();
    EXPECT_EQ(Logo(), nullptr);
    // Hiding with no splash screen present must do no harm; TearDown relies on this as well.
    HideLogo();
}

TEST_F(LogoTest, TheSecondPictureIsKlorlogoUnlessNamed)
{
    // Loaded separately to learn the expected size, so the test does not hard-code the picture's
    // dimensions.
    QImage klorlogo;
    LoadResourceImage(klorlogo, kProgramModule, QStringLiteral("KLORLOGO"), rkGIF);
    ShowLogo(true);
    EXPECT_TRUE(Logo()->GetShowPicture());
    EXPECT_EQ(image("Image2")->pixmap().size(), klorlogo.size());
    EXPECT_EQ(image("Image2")->size(), klorlogo.size());
    Logo()->SetShowPicture(false);
    EXPECT_FALSE(Logo()->GetShowPicture());
}

TEST_F(LogoTest, AMissingPictureRaisesAndLeavesNoSplashScreen)
{
    EXPECT_THROW(ShowLogo(true, QStringLiteral("NOSUCHLOGO")), EResNotFound);
    // The exception must not leave a half-built window behind, as Logo() would go on returning it.
    EXPECT_EQ(Logo(), nullptr);
}

} // namespace
} // namespace vireth::workbench
