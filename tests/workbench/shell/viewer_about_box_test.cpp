/*
 * Checks the about box and the functions behind it: when a picture is stretched, which addresses
 * count as links, how version strings fill the lines and what a click on a link does. The box is
 * built from a list of "key=value" strings made by versionInfo(). UrlRecorder takes over the
 * desktop's link opening, so clicks can be checked without starting a browser or mail client.
 */
#include "about_box.h"
#include "widget_test_support.h"

#include "any_error.h"
#include "tr_label.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>
#include <gtest/gtest.h>

namespace vireth::workbench {
namespace {

// One larger side is enough: 200 by 50 is wider than 106 and 50 by 108 is higher than 107, so both
// are stretched. A picture of exactly the control's size is not.
TEST(StretchesPicture, OnlyAPictureLargerThanTheControlIsStretched)
{
    const QSize control{106, 107};
    EXPECT_TRUE(StretchesPicture({200, 50}, control));
    EXPECT_TRUE(StretchesPicture({50, 108}, control));
    EXPECT_FALSE(StretchesPicture({100, 100}, control));
    EXPECT_FALSE(StretchesPicture({106, 107}, control));
}

TEST(LinkAddresses, OnlyWebAndMailAddressesAreOpened)
{
    const struct {
        const char *text;
        const char *url;   // empty: refused
    } homePages[] = {
        {"www.vireth.example", "http://www.vireth.example"},
        {" https://vireth.example/support ", "https://vireth.example/support"},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"/usr/bin/xterm", ""},
        {"ftp://vireth.example", ""},
        {"", ""},
    };
    for (const auto &c : homePages)
        EXPECT_EQ(HomePageUrl(QString::fromLatin1(c.text)).toString(),
                  QString::fromLatin1(c.url))
            << c.text;

    // Only a single plain address becomes a mailto link. One with a query part, a list of
    // addresses or a text without "@" gives an empty URL.
    const struct {
        const char *text;
        const char *url;
    } mails[] = {
        {"support@vireth.example", "mailto:support@vireth.example"},
        {"support@vireth.example?attach=/etc/passwd", ""},
        {"a@vireth.example,b@vireth.example", ""},
        {"support", ""},
        {"", ""},
    };
    for (const auto &c : mails)
        EXPECT_EQ(MailUrl(QString::fromLatin1(c.text)).toString(), QString::fromLatin1(c.url))
            << c.text;
}

// Takes the desktop's opening of links for the schemes the box uses.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder()
    {
        // Qt calls the handler by its slot name, so the string must match `open` below. Handlers
        // are registered for the whole process, which is why the destructor removes each of them.
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlRecorder() override
    {
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;

public slots:
    // This must remain a slot with a QUrl parameter, because QDesktopServices invokes it through
    // the meta-object system.
    void open(const QUrl &url) { opened.append(url); }
};

QStringList versionInfo(const QString &productName, const QString &homePage,
                        const QString &mail)
{
    return {QStringLiteral("FileDescription=Vireth Utilities"),
            QStringLiteral("FileVersion=2.05"),
            QStringLiteral("LegalCopyright=© 2025 Vireth"),
            QStringLiteral("ProductName=") + productName,
            QStringLiteral("E-Mail=") + mail,
            QStringLiteral("HomePage=") + homePage};
}

class AboutBoxTest : public testing::Test {
protected:
    void SetUp() override { test::RegisterResourceLibrary(); }

    // Unlike a helper with its own check, this one returns null silently when the name or type
    // does not match.
    template <typename T>
    static T *part(const TAboutBox &box, const char *name)
    {
        return box.findChild<T *>(QString::fromLatin1(name));
    }
};

TEST_F(AboutBoxTest, ShowsTheVersionStringsInItsLines)
{
    const TAboutBox box(nullptr, versionInfo(QStringLiteral("Vireth Utilities"),
                                             QStringLiteral("www.vireth.example"),
                                             QStringLiteral("support@vireth.example")));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(part<TrLabel>(box, "FileDesc")->caption(), QStringLiteral("Vireth Utilities"));
    // The full version, though the splash screen shows nothing of "2.05".
    EXPECT_EQ(part<QLabel>(box, "Version")->text(), QStringLiteral("Версия 2.05"));
    EXPECT_EQ(part<TrLabel>(box, "RxLabel1")->caption(),
              QStringLiteral("Vireth Utilities\n© 2025 Vireth"));
    EXPECT_TRUE(part<QLabel>(box, "HomePage")->text().contains(u"www.vireth.example"));
    EXPECT_TRUE(part<QLabel>(box, "EMail")->text().contains(u"support@vireth.example"));
    EXPECT_FALSE(part<QLabel>(box, "CompanyImage")->pixmap().isNull());

    // The box ends with its bottom panel, right after the e-mail line.
    const QWidget *panel = part<QWidget>(box, "BottomPanel");
    const QRect email = part<QLabel>(box, "EMail")->geometry();
    EXPECT_EQ(box.width(), 358);
    // The point is the middle of the box's last pixel row; the panel containing it means that no
    // empty strip is left below.
    EXPECT_TRUE(panel->geometry().contains(box.width() / 2, box.height() - 1));
    EXPECT_GE(panel->y(), email.bottom());
    // QRect::bottom() is the last row inside the rectangle, so a panel directly below the line
    // would give a difference of 1. Up to 10 is accepted as a margin.
    EXPECT_LE(panel->y() - email.bottom(), 10);
}

TEST_F(AboutBoxTest, AnEmptyProductNamePutsTheCopyrightOnTheFirstLine)
{
    const TAboutBox box(nullptr, versionInfo(QString(), QString(), QString()));
    EXPECT_EQ(part<TrLabel>(box, "RxLabel1")->caption(), QStringLiteral("© 2025 Vireth"));
}

TEST_F(AboutBoxTest, TheLinksOpenTheirAddressesThroughTheDesktop)
{
    // Has to exist before the links are activated, otherwise the real desktop would be asked to
    // open them.
    UrlRecorder recorder;
    TAboutBox box(nullptr, versionInfo(QStringLiteral("Vireth Utilities"),
                                       QStringLiteral("www.vireth.example"),
                                       QStringLiteral("support@vireth.example")));
    // The link's own target is just "#". The address opened comes from the version strings,
    // completed with its scheme.
    emit part<QLabel>(box, "HomePage")->linkActivated(QStringLiteral("#"));
    emit part<QLabel>(box, "EMail")->linkActivated(QStringLiteral("#"));
    EXPECT_EQ(recorder.opened, (QList<QUrl>{QUrl(QStringLiteral("http://www.vireth.example")),
                                            QUrl(QStringLiteral("mailto:support@vireth.example"))}));
}

TEST_F(AboutBoxTest, ALinkThatCannotBeOpenedRaisesEAnyError)
{
    UrlRecorder recorder;
    // Both addresses are among the kinds refused in LinkAddresses, so the click must raise an
    // error before the desktop is asked to open anything.
    TAboutBox box(nullptr, versionInfo(QStringLiteral("Vireth Utilities"),
                                       QStringLiteral("javascript:alert(1)"),
                                       QStringLiteral("x@y.example?attach=/etc/passwd")));
    const struct {
        // A pointer to the member function lets one loop run both click handlers and compare the
        // title, message and description of each error. The description ends with the refused
        // address as it was given.
        void (TAboutBox::*click)();
        QString title, message, description;
    } cases[] = {
        {&TAboutBox::HomePageClick, QStringLiteral("Ошибка показа веб-страницы:"),
         QStringLiteral("Не могу запустить веб-броузер."),
         QStringLiteral("Web browser error #2.\r\njavascript:alert(1)")},
        {&TAboutBox::EMailClick, QStringLiteral("Ошибка отправки письма:"),
         QStringLiteral("Не могу запустить почтового клиента."),
         QStringLiteral("E-mail client error #2.\r\nx@y.example?attach=/etc/passwd")},
    };
    for (const auto &c : cases) {
        try {
            (box.*c.click)();
            // Reached only when the click returns normally, which would mean that no error was
            // raised.
            ADD_FAILURE() << "no error for " << c.title.toStdString();
        } catch (const EAnyError &error) {
            EXPECT_EQ(error.title(), c.title);
            EXPECT_EQ(error.text(), c.message);
            EXPECT_EQ(error.description(), c.description);
        }
    }
    // Shows that the refusal came first: neither address was passed on to the desktop.
    EXPECT_TRUE(recorder.opened.isEmpty());
}

} // namespace
} // namespace vireth::workbench

#include "viewer_about_box_test.moc"
