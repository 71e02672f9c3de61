#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace vireth::workbench {

class TrLabel;

// The splash screen: the main logo with the program's description, version
// and home page from its version strings, and an optional second picture.
// Borderless, on top of other windows, centred on the screen, 400 x 255.
class TLogo : public QWidget {
    Q_OBJECT
public:
    // Fills the labels from `versionInfo` ("key=value" lines, ReadVersionInfo).
    explicit TLogo(const QStringList &versionInfo);

    // Loads the main logo (chosen by the screen's colour depth) and, when
    // `showPicture`, the second picture named `pictureName`, "KLORLOGO" when
    // blank. Raises EResNotFound for a picture that no module holds.
    void LoadPictures(int bitsPerPixel, bool showPicture, const QString &pictureName);

    bool GetShowPicture() const;
    void SetShowPicture(bool show);

private:
    TrLabel *createLabel(const char *name, const QRect &bounds);

    QLabel *Image1;
    QLabel *Image2;
    TrLabel *RxLabel1;
    TrLabel *RxLabel2;
    TrLabel *rLabel2;
};

// "Версия " and the file version up to its second point; "Версия " alone
// when the version has fewer than two points.
QString SplashVersionText(const QString &fileVersion);

// "MAINLOGO" on displays of more than 8 bits per pixel, else "MAINLOGO256".
QString MainLogoName(int bitsPerPixel);

// Shows the splash screen, creating it from the program's version strings if
// there is none (a second call only repaints it), and paints it at once.
void ShowLogo(bool showPicture = false, const QString &pictureName = QString());
// Frees the splash screen if there is one.
void HideLogo();
// The splash screen while it exists, else null.
TLogo *Logo();

} // namespace vireth::workbench
