#pragma once

#include <QDialog>
#include <QStringList>
#include <QUrl>

class QLabel;

namespace vireth::workbench {

class TrBitBtn;
class TrLabel;

// The modal "О программе" box: the company picture beside the program's
// description, version, product and copyright, and the home page and e-mail
// links, all from the program's version strings. It ends right after the
// e-mail line.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // `versionInfo`: "key=value" lines (ReadVersionInfo); by default the
    // program's own. Raises EResNotFound when no module holds "COMPANY".
    explicit TAboutBox(QWidget *owner = nullptr,
                       const QStringList &versionInfo = ProgramVersionInfo());

    static QStringList ProgramVersionInfo();

    // The links: open the home page in the web browser and a new mail to the
    // address in the mail client. Raise EAnyError when the text is not such
    // an address or the desktop cannot open it.
    void HomePageClick();
    void EMailClick();

private:
    void createPicture();
    void createColumn();
    QLabel *createLink(const char *name, const QString &text, void (TAboutBox::*click)());

    QStringList FVersionInfo;
    QLabel *CompanyImage;
    TrLabel *FileDesc;
    QLabel *Version;
    TrLabel *RxLabel1;
    QLabel *HomePage;
    QLabel *EMail;
    TrBitBtn *BitBtn1;
};

// Whether a picture of this size is stretched into the image control rather
// than centred: it is higher or wider than the control.
bool StretchesPicture(const QSize &picture, const QSize &control);

// The product name, a line break when it is not empty, and the copyright.
QString ProductAndCopyright(const QString &productName, const QString &copyright);

// The web page a home page text names: an http or https address, a bare host
// name taken as http. Empty (invalid) for anything else.
QUrl HomePageUrl(const QString &text);
// "mailto:" and the address when the text is one plain address, else empty.
QUrl MailUrl(const QString &text);

} // namespace vireth::workbench
