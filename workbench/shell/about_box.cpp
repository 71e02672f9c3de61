/*
 * Lays out a fixed-size dialog from a list of version strings, with a picture at the left and a
 * column of lines at the right. The constructor makes the picture first, because the column code
 * reads its geometry to place the bottom panel. In the column each line starts at the bottom of
 * the one before, so a taller description pushes the rest down. A click on a link looks its text
 * up in the same strings again, turns it into a URL, empty when unsuitable, and passes it to
 * openLink(), which throws EAnyError on failure.
 */
#include "about_box.h"

#include "any_error.h"
#include "resource_modules.h"
#include "tr_bit_btn.h"
#include "tr_label.h"
#include "version_info.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>

namespace vireth::workbench {

namespace {

constexpr int kClientWidth = 358;
constexpr int kMargin = 8;
constexpr QSize kPictureSize{106, 107};
// The column starts at 8 + 106 + 8 = 122, which leaves it a width of 358 - 122 - 8 = 228. The 106
// repeats the width in kPictureSize, so the two must change together.
constexpr int kColumnLeft = kMargin + 106 + kMargin;
constexpr int kColumnWidth = kClientWidth - kColumnLeft - kMargin;
constexpr int kVersionHeight = 23;
constexpr int kRuleHeight = 9;
constexpr int kProductHeight = 34;
constexpr int kLinkHeight = 20;
constexpr int kPanelHeight = 42;
const QColor kNavy{0x00, 0x00, 0x80};

// The failures the links report, as the desktop's opener has no numbers of
// its own: a text that is no address of the link's kind (a target that cannot
// be found), and an address that no program on the desktop opens.
constexpr int kNoSuchTarget = 2;
constexpr int kNoAssociation = 31;

struct LinkTexts {
    QString title;
    QString message;
    QString description;   // followed by the failure's number, ".", CR LF and the text
};

void openLink(const QUrl &url, const QString &text, const LinkTexts &texts)
{
    // Validity is tested first, so the desktop's opener is never called with an invalid URL. A bad
    // home page text ends the description with "#2.", a line break and the text itself.
    const int failure = !url.isValid()                   ? kNoSuchTarget
                        : !QDesktopServices::openUrl(url) ? kNoAssociation
                                                          : 0;
    if (failure != 0)
        throw EAnyError(texts.title, texts.message,
                        texts.description + QString::number(failure) + QStringLiteral(".\r\n")
                            + text);
}

// A line of the right column at `top`; returns the bottom.
int placeLine(QWidget *line, int top, int height)
{
    line->setGeometry(kColumnLeft, top, kColumnWidth, height);
    return top + height;
}

QLabel *createLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget *owner, const QStringList &versionInfo)
    : QDialog(owner), FVersionInfo(versionInfo)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("О программе"));
    createPicture();
    createColumn();
}

QStringList TAboutBox::ProgramVersionInfo()
{
    QStringList info;
    ReadVersionInfo(info);
    return info;
}

void TAboutBox::createPicture()
{
    QImage picture;
    LoadResourceImage(picture, kProgramModule, QStringLiteral("COMPANY"), rkGIF);
    CompanyImage = createLabel(this, "CompanyImage", QString());
    CompanyImage->setGeometry(QRect({kMargin, kMargin}, kPictureSize));
    CompanyImage->setPixmap(QPixmap::fromImage(picture));
    CompanyImage->setAlignment(Qt::AlignCenter);
    // Scaling fills the whole control without keeping the proportions. A 200 x 100 picture is
    // squeezed to 106 x 107, while a 64 x 64 one keeps its size and is centred.
    CompanyImage->setScaledContents(StretchesPicture(picture.size(), kPictureSize));
}

void TAboutBox::createColumn()
{
    const auto value = [this](const char *key) {
        return VersionInfoValue(FVersionInfo, QString::fromLatin1(key));
    };
    FileDesc = new TrLabel(this);
    FileDesc->setObjectName(QStringLiteral("FileDesc"));
    QFont descFont = FileDesc->font();
    descFont.setPixelSize(19);
    descFont.setBold(true);
    FileDesc->setFont(descFont);
    QPalette descPalette = FileDesc->palette();
    descPalette.setColor(QPalette::WindowText, kNavy);
    FileDesc->setPalette(descPalette);
    FileDesc->setRaisedTopColor(Qt::blue);
    FileDesc->setWordWrap(true);
    FileDesc->setTransparent(true);
    // Only the position and width count here. The height follows from autoSizeFor() once the font,
    // word wrap and caption are set, and placeLine() then applies it.
    FileDesc->setGeometry(kColumnLeft, kMargin, kColumnWidth, 0);
    FileDesc->setCaption(value("FileDescription"));
    int bottom = placeLine(FileDesc, kMargin, FileDesc->autoSizeFor().height());

    Version = createLabel(this, "Version", QStringLiteral("Версия ") + value("FileVersion"));
    Version->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bottom = placeLine(Version, bottom, kVersionHeight);

    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    bottom = placeLine(rule, bottom, kRuleHeight);

    RxLabel1 = new TrLabel(this);
    RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
    RxLabel1->setText3D(false);
    RxLabel1->setAutoSize(false);
    RxLabel1->setTransparent(true);
    RxLabel1->setCaption(ProductAndCopyright(value("ProductName"), value("LegalCopyright")));
    bottom = placeLine(RxLabel1, bottom, kProductHeight);

    HomePage = createLink("HomePage", value("HomePage"), &TAboutBox::HomePageClick);
    bottom = placeLine(HomePage, bottom, kLinkHeight);

    auto *mailLine = createLabel(this, "LEMail", QStringLiteral("E-mail:"));
    // The returned bottom is dropped on purpose, as the e-mail link shares this row; bottom moves
    // on only after the link is placed.
    placeLine(mailLine, bottom, kLinkHeight);
    EMail = createLink("EMail", value("E-Mail"), &TAboutBox::EMailClick);
    const int captionWidth = mailLine->sizeHint().width() + 4;
    // The caption label spans the full column, so the link lies over its right part. Being created
    // later, the link is on top and receives the mouse clicks.
    EMail->setGeometry(kColumnLeft + captionWidth, bottom, kColumnWidth - captionWidth,
                       kLinkHeight);
    bottom += kLinkHeight;

    // The panel goes below whichever is lower, the column or the picture. QRect::bottom() is the
    // last row inside the rectangle, hence the + 1: the picture ends at 8 + 107 = 115, so the
    // panel starts at 123 or lower.
    const int panelTop = std::max(bottom, CompanyImage->geometry().bottom() + 1) + kMargin;
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("BottomPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    // The extra pixels push the left, right and bottom frame edges outside the dialog, so only the
    // top edge shows as a dividing line.
    panel->setGeometry(-1, panelTop, kClientWidth + 2, kPanelHeight + 1);
    BitBtn1 = new TrBitBtn(panel);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setKind(bkOK);
    const QSize button = BitBtn1->sizeHint().expandedTo({88, 26});
    BitBtn1->setGeometry(kClientWidth - kMargin - button.width(),
                         (kPanelHeight - button.height()) / 2, button.width(), button.height());
    setFixedSize(kClientWidth, panelTop + kPanelHeight);
}

// The label shows rich text, so the text is escaped to keep characters such as "<" and "&" from
// being read as markup. The "#" target is only a trigger: QLabel emits linkActivated because
// opening external links is left off, and the click method finds the real address itself.
QLabel *TAboutBox::createLink(const char *name, const QString &text, void (TAboutBox::*click)())
{
    QLabel *link = createLabel(
        this, name,
        QStringLiteral("<a href=\"#\" style=\"color:#0000ff; text-decoration:underline\">%1</a>")
            .arg(text.toHtmlEscaped()));
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setCursor(Qt::PointingHandCursor);
    connect(link, &QLabel::linkActivated, this, click);
    return link;
}

void TAboutBox::HomePageClick()
{
    const QString text = VersionInfoValue(FVersionInfo, QStringLiteral("HomePage"));
    openLink(HomePageUrl(text), text,
             {QStringLiteral("Ошибка показа веб-страницы:"),
              QStringLiteral("Не могу запустить веб-броузер."),
              QStringLiteral("Web browser error #")});
}

void TAboutBox::EMailClick()
{
    const QString text = VersionInfoValue(FVersionInfo, QStringLiteral("E-Mail"));
    openLink(MailUrl(text), text,
             {QStringLiteral("Ошибка отправки письма:"),
              QStringLiteral("Не могу запустить почтового клиента."),
              QStringLiteral("E-mail client error #")});
}

bool StretchesPicture(const QSize &picture, const QSize &control)
{
    // Equal sizes do not count as larger, so a picture that fits exactly is shown unscaled.
    return picture.width() > control.width() || picture.height() > control.height();
}

QString ProductAndCopyright(const QString &productName, const QString &copyright)
{
    return productName.isEmpty() ? copyright : productName + u'\n' + copyright;
}

QUrl HomePageUrl(const QString &text)
{
    const QString trimmed = text.trimmed();
    const bool hasScheme = trimmed.contains(QStringLiteral("://"));
    const QUrl url(hasScheme ? trimmed : QStringLiteral("http://") + trimmed, QUrl::StrictMode);
    const bool web = url.scheme() == u"http" || url.scheme() == u"https";
    return url.isValid() && web && !url.host().isEmpty() ? url : QUrl();
}

QUrl MailUrl(const QString &text)
{
    // One address and nothing a mail client would read as further fields.
    static const QRegularExpression address(
        QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$"));
    // Trimming also drops a trailing line break, before which the pattern's "$" would still match.
    const QString trimmed = text.trimmed();
    // The pattern wants a dot and at least two letters at the end of the domain, so a bare host
    // name after the "@" yields an empty URL.
    return address.match(trimmed).hasMatch() ? QUrl(QStringLiteral("mailto:") + trimmed)
                                             : QUrl();
}

} // namespace vireth::workbench
