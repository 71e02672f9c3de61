/*
 * Creates, fills and removes the splash screen. ShowLogo reads the version strings, passes them to
 * the constructor for the labels, has LoadPictures add the pictures, and only then shows the
 * window. The pointer behind logoReference is the shared state: ShowLogo sets it, Logo reads it,
 * HideLogo deletes through it, and it turns null by itself when the window is destroyed.
 */
#include "logo.h"

#include "resource_modules.h"
#include "tr_label.h"
#include "version_info.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <memory>

namespace vireth::workbench {

namespace {

constexpr QSize kLogoSize{400, 255};
const QColor kNavy{0x00, 0x00, 0x80};

QPointer<TLogo> &logoReference()
{
    static QPointer<TLogo> logo;
    return logo;
}

QPixmap loadGif(const QString &name)
{
    QImage picture;
    LoadResourceImage(picture, kProgramModule, name, rkGIF);
    return QPixmap::fromImage(picture);
}

// Sizes are in pixels, like the label bounds, so the text keeps its proportion to them whatever
// the screen's point scaling.
QFont pixelFont(int pixels, bool italic = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

// The palette is a copy; it has to be set back on the widget, and roles other than WindowText keep
// their colours.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void centreOnScreen(QWidget *widget)
{
    // In a free area of 1920 x 1040 at the origin the centres are (959, 519) and (199, 127), so
    // the window moves to (760, 392). Without a screen it stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        widget->move(screen->availableGeometry().center() - widget->rect().center());
}

} // namespace

TLogo::TLogo(const QStringList &versionInfo)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Logo"));
    setFixedSize(kLogoSize);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    // Made after Image1, so it lies above the main logo, which fills the whole window.
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->move(137, 9);
    Image2->hide();

    // The lambda holds versionInfo by reference, which is enough because it is used only inside
    // this constructor.
    const auto value = [&versionInfo](const char *key) {
        return VersionInfoValue(versionInfo, QString::fromLatin1(key));
    };
    // Each caption comes last, so that the label sizes itself as configured.
    RxLabel1 = createLabel("RxLabel1", {136, 88, 253, 137});
    RxLabel1->setAutoSize(false);
    RxLabel1->setAlignment(taCenter);
    RxLabel1->setLayout(tlCenter);
    RxLabel1->setWordWrap(true);
    RxLabel1->setFont(pixelFont(32));
    RxLabel1->setRaisedTopColor(Qt::blue);
    setTextColour(RxLabel1, kNavy);
    RxLabel1->setCaption(value("FileDescription"));

    RxLabel2 = createLabel("RxLabel2", {365, 236, 28, 18});
    RxLabel2->setAlignment(taRightJustify);
    RxLabel2->setFont(pixelFont(13));
    setTextColour(RxLabel2, Qt::black);
    RxLabel2->setCaption(SplashVersionText(value("FileVersion")));

    rLabel2 = createLabel("rLabel2", {20, 236, 81, 19});
    QFont homePage = pixelFont(15, true);
    homePage.setFamily(QStringLiteral("Arial"));
    rLabel2->setFont(homePage);
    rLabel2->setRaisedTopColor(Qt::blue);
    rLabel2->setRaisedBottomColor(Qt::gray);
    rLabel2->setRaisedBottomDistance(2);
    setTextColour(rLabel2, kNavy);
    rLabel2->setCaption(value("HomePage"));

    centreOnScreen(this);
}

TrLabel *TLogo::createLabel(const char *name, const QRect &bounds)
{
    auto *label = new TrLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTransparent(true);
    label->setGeometry(bounds);
    return label;
}

// The main logo is loaded in either case; without showPicture the second picture is hidden and its
// name is not looked at.
void TLogo::LoadPictures(int bitsPerPixel, bool showPicture, const QString &pictureName)
{
    Image1->setPixmap(loadGif(MainLogoName(bitsPerPixel)));
    SetShowPicture(showPicture);
    if (!showPicture)
        return;
    Image2->setPixmap(loadGif(pictureName.trimmed().isEmpty() ? QStringLiteral("KLORLOGO")
                                                              : pictureName));
    // Only the label's position was set before, so it must take its size from the picture just
    // loaded.
    Image2->adjustSize();
}

bool TLogo::GetShowPicture() const
{
    // isVisibleTo() ignores whether the splash itself is on screen, so the answer is right before
    // show() too, when isVisible() would be false.
    return Image2->isVisibleTo(this);
}

void TLogo::SetShowPicture(bool show)
{
    Image2->setVisible(show);
}

QString SplashVersionText(const QString &fileVersion)
{
    const qsizetype firstPoint = fileVersion.indexOf(u'.');
    const qsizetype secondPoint = firstPoint < 0 ? -1 : fileVersion.indexOf(u'.', firstPoint + 1);
    return QStringLiteral("Версия ") + (secondPoint < 0 ? QString() : fileVersion.left(secondPoint));
}

QString MainLogoName(int bitsPerPixel)
{
    return bitsPerPixel > 8 ? QStringLiteral("MAINLOGO") : QStringLiteral("MAINLOGO256");
}

void ShowLogo(bool showPicture, const QString &pictureName)
{
    QPointer<TLogo> &logo = logoReference();
    if (!logo) {
        QStringList versionInfo;
        ReadVersionInfo(versionInfo);
        // The unique_ptr owns the window until its pictures are loaded. If LoadPictures throws,
        // the window is freed, the shared pointer stays null and a later call starts afresh.
        auto created = std::make_unique<TLogo>(versionInfo);
        const QScreen *screen = QGuiApplication::primaryScreen();
        // With no screen to ask, 32 bits are assumed, which selects "MAINLOGO".
        created->LoadPictures(screen ? screen->depth() : 32, showPicture, pictureName);
        logo = created.release();
        logo->show();
    }
    // repaint() draws immediately, so the splash does not depend on the event loop getting its
    // turn during startup.
    logo->repaint();
}

void HideLogo()
{
    delete logoReference().data();
}

TLogo *Logo()
{
    return logoReference().data();
}

} // namespace vireth::workbench
