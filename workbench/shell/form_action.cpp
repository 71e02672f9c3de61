/*
 * Builds the common frame of the action dialogs: a group box that takes the spare height above a
 * right-aligned row of three buttons. The constructor stores the help context as a dynamic
 * property, then makes the controls, then the shortcuts. Keyboard and mouse meet in the same
 * handlers: pressAction goes through a click of the action button, and showHelp serves both F1 and
 * the help button.
 */
#include "form_action.h"

#include "help_window.h"
#include "resource_modules.h"
#include "tr_bit_btn.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

namespace vireth::workbench {

namespace {

const char *const kHelpContextProperty = "HelpContext";

// The button starts without a parent; the dialog becomes its parent once the button row joins the
// dialog's layout. A helpContext of 0 leaves the property unset.
TrBitBtn *makeButton(const QString &name, TBitBtnKind kind, int helpContext)
{
    auto *button = new TrBitBtn;
    button->setObjectName(name);
    button->setKind(kind);
    if (helpContext)
        button->setProperty(kHelpContextProperty, helpContext);
    return button;
}

// The action button's glyph comes from the resource library when it is
// loaded; a program without it keeps a plain button.
void loadActionGlyph(TrBitBtn *button)
{
    if (FindResourceInModules(kProgramModule, QStringLiteral("BBIGNORE"), rkBitmap))
        button->setGlyphResource(QStringLiteral("BBIGNORE"));
}

} // namespace

TFormAction::TFormAction(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAction"));
    setProperty(kHelpContextProperty, kHelpContext);
    createControls();
    createShortcuts();
}

void TFormAction::createControls()
{
    FGroupBox1 = new QGroupBox;
    FGroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    FBitBtn1 = makeButton(QStringLiteral("BitBtn1"), bkCustom, 20301);
    FBitBtn1->setText(QStringLiteral("Выполнить"));
    FBitBtn1->setModalResult(mrOk);
    FBitBtn1->setDefault(true);
    loadActionGlyph(FBitBtn1);
    FBitBtn2 = makeButton(QStringLiteral("BitBtn2"), bkCancel, 20302);
    FBitBtn3 = makeButton(QStringLiteral("BitBtn3"), bkHelp, 0);
    connect(FBitBtn3, &QPushButton::clicked, this, &TFormAction::showHelp);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FBitBtn1);
    buttons->addWidget(FBitBtn2);
    buttons->addWidget(FBitBtn3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FGroupBox1, 1);
    layout->addLayout(buttons);
}

void TFormAction::createShortcuts()
{
    // Qt gives the main Return key and the keypad Enter key different codes, so each needs a
    // shortcut of its own.
    const QKeySequence keys[] = {QKeySequence(Qt::CTRL | Qt::Key_Return),
                                 QKeySequence(Qt::CTRL | Qt::Key_Enter)};
    for (const QKeySequence &key : keys) {
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &TFormAction::pressAction);
    }
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &TFormAction::showHelp);
}

void TFormAction::pressAction()
{
    // Going through click() runs the slots connected to the button's clicked signal, just as a
    // mouse click does.
    if (FBitBtn1->isEnabled())
        FBitBtn1->click();
}

void TFormAction::showHelp()
{
    // The property is read at each call, so a context that a derived dialog sets after this
    // constructor takes effect.
    ShowHelpContext(property(kHelpContextProperty).toInt());
}

} // namespace vireth::workbench
