/*
 * Builds and runs a fixed-size error dialog whose description can be folded away by changing the
 * window's height. The constructor creates the controls at fixed coordinates and connects the
 * buttons; a caller then sets icon and texts and passes the dialog to RunErrorDialog. Texts must
 * be set before the dialog is shown, because showEvent looks at the memo to enable or disable the
 * toggle button. The memo's hidden flag is the only record of whether the description is open.
 */
#include "form_error_mes.h"

#include "text_lines.h"
#include "tr_label.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vireth::workbench {

namespace {

constexpr int kClientWidth = 368;
constexpr int kFullHeight = 239;
// Top of the memo and also the height of the folded window. The memo is 97 high and ends at 237,
// so the full height of 239 leaves 2 pixels below it.
constexpr int kMemoTop = 140;

const char *const kHelpContext = "HelpContext";
constexpr int kFormHelp = 10300;
constexpr int kOkHelp = 10301;
constexpr int kMoreHelp = 10302;
constexpr int kLessHelp = 10303;
constexpr int kMemoHelp = 10304;

QString moreCaption()
{
    return QStringLiteral("&Подробнее >>");
}

TErrorDialogRunner &dialogRunner()
{
    // Created at the first call, so a runner can be set at any time, even during static
    // initialisation. It is empty until then.
    static TErrorDialogRunner runner;
    return runner;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption,
                        const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // Buttons in a QDialog are auto-default otherwise, and the one with the focus would take Enter
    // from BitBtnOk.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TrFormErrorMes::TrFormErrorMes(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
                          | Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TrFormErrorMes"));
    setProperty(kHelpContext, kFormHelp);
    setProperty("HelpFile", QStringLiteral("VTCOMP.HLP"));
    // Holds until the first show, when showEvent folds the window unless the description has been
    // opened by then.
    setFixedSize(kClientWidth, kFullHeight);
    CreateControls();
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(FAll, &QPushButton::clicked, this, &TrFormErrorMes::ToggleDescription);
}

void TrFormErrorMes::CreateControls()
{
    FImage = new QLabel(this);
    FImage->setObjectName(QStringLiteral("Image1"));
    FImage->setGeometry(4, 32, 64, 64);
    FImage->setAlignment(Qt::AlignCenter);

    FTitle = new QLabel(this);
    FTitle->setObjectName(QStringLiteral("LError"));
    FTitle->setGeometry(72, 4, 288, 18);
    QFont bold = FTitle->font();
    bold.setBold(true);
    FTitle->setFont(bold);

    FMessage = new TrLabel(this);
    FMessage->setObjectName(QStringLiteral("LMessage"));
    FMessage->setAutoSize(false);
    FMessage->setGeometry(72, 24, 288, 80);
    FMessage->setText3D(false);
    FMessage->setBevelOuter(bvLowered);
    FMessage->setBorderWidth(4);
    FMessage->setAlignment(taCenter);
    FMessage->setLayout(tlCenter);
    FMessage->setWordWrap(true);
    // An "&" in an error text is part of the text.
    FMessage->setShowAccelChar(false);

    FExtButton = makeButton(this, "ExtButton", QString(), QRect(72, 108, 86, 26));
    FExtButton->hide();
    FOk = makeButton(this, "BitBtnOk", QStringLiteral("&OK"), QRect(164, 108, 86, 26));
    FOk->setDefault(true);
    FOk->setProperty(kHelpContext, kOkHelp);
    FAll = makeButton(this, "BitBtnAll", moreCaption(), QRect(256, 108, 104, 26));
    FAll->setProperty(kHelpContext, kMoreHelp);

    FDescription = new QPlainTextEdit(this);
    FDescription->setObjectName(QStringLiteral("MError"));
    FDescription->setGeometry(4, kMemoTop, 360, 97);
    FDescription->setReadOnly(true);
    FDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FDescription->setProperty(kHelpContext, kMemoHelp);
    // An explicit hide() keeps a child hidden when its window is shown.
    FDescription->hide();
}

void TrFormErrorMes::SetIcon(const QPixmap &icon)
{
    FImage->setPixmap(icon);
}

void TrFormErrorMes::SetTexts(const QString &title, const QString &message,
                              const QStringList &description)
{
    FTitle->setText(ToLfLineBreaks(title));
    FMessage->setCaption(ToLfLineBreaks(message));
    FDescription->setPlainText(ToLfLineBreaks(description.join(QLatin1Char('\n'))));
}

bool TrFormErrorMes::DescriptionShown() const
{
    // isVisible() would not do: it is false for every child of a window not yet shown, so a
    // description opened before showing would count as closed.
    return !FDescription->isHidden();
}

void TrFormErrorMes::ToggleDescription()
{
    ShowDescription(!DescriptionShown());
}

void TrFormErrorMes::ShowDescription(bool shown)
{
    FDescription->setVisible(shown);
    setFixedSize(kClientWidth, shown ? kFullHeight : kMemoTop);
    // Caption and help context switch together, so both describe what the next click will do.
    FAll->setText(shown ? QStringLiteral("&Кратко <<") : moreCaption());
    FAll->setProperty(kHelpContext, shown ? kLessHelp : kMoreHelp);
}

void TrFormErrorMes::showEvent(QShowEvent *event)
{
    FAll->setEnabled(!FDescription->document()->isEmpty());
    // Brings height, caption and help context in line with the hidden memo. A description opened
    // before showing skips this and stays open.
    if (!DescriptionShown())
        ShowDescription(false);
    QDialog::showEvent(event);
}

void SetErrorDialogRunner(TErrorDialogRunner runner)
{
    dialogRunner() = std::move(runner);
}

int RunErrorDialog(TrFormErrorMes &dialog)
{
    // An empty std::function tests false, and calling it would throw std::bad_function_call.
    if (dialogRunner())
        return dialogRunner()(dialog);
    return dialog.exec();
}

} // namespace vireth::workbench
