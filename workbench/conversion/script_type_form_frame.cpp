/*
 * Gives dialogs a common frame and sends their help requests to one handler shared by the whole
 * program. The help button and F1 both end in ShowScriptTypeHelp, which looks the handler up at
 * each request, so a handler installed after a dialog was set up still serves it.
 */
#include "script_type_form_frame.h"

#include <QDialog>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace vireth::workbench {

namespace {

TScriptTypeHelpHandler &helpHandler()
{
    static TScriptTypeHelpHandler handler;
    return handler;
}

} // namespace

void SetScriptTypeHelpHandler(TScriptTypeHelpHandler handler)
{
    helpHandler() = std::move(handler);
}

void ShowScriptTypeHelp(int helpContext)
{
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (helpHandler())
        helpHandler()(helpContext);
}

void SetUpScriptTypeDialog(QDialog &dialog, int helpContext, QPushButton &helpButton)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint);
    // The dialog must already have its layout here: layout() is null before one is set.
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
    dialog.setProperty("HelpContext", helpContext);
    const auto showHelp = [helpContext] { ShowScriptTypeHelp(helpContext); };
    QObject::connect(&helpButton, &QPushButton::clicked, &dialog, showHelp);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
    QObject::connect(f1, &QShortcut::activated, &dialog, showHelp);
}

void CentreOnScreen(QDialog &dialog)
{
    const QScreen *screen = dialog.screen();
    if (!screen)
        return;
    // move() places the corner of the frame, not of the client area, so the title bar and borders
    // count in the centring.
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog.move(frame.topLeft());
}

} // namespace vireth::workbench
