/*
 * Opens dialogs from factories, either modeless with at most one alive per holder, or modal for a
 * single call.
 */
#include "single_instance_dialog.h"

#include "app_routines.h"

namespace vireth::workbench {

TSingleInstanceDialog::TSingleInstanceDialog(DialogFactory factory)
    : FFactory(std::move(factory))
{
}

QDialog *TSingleInstanceDialog::show(QWidget *owner)
{
    // While a dialog is alive the factory is not called and `owner` is ignored.
    if (FDialog) {
        FDialog->raise();
        FDialog->activateWindow();
        FDialog->setFocus();
        return FDialog;
    }
    QDialog *dialog = FFactory ? FFactory(owner) : nullptr;
    if (!dialog)
        return nullptr;
    // Closing must destroy the dialog: that nulls FDialog, so the next show() builds a new one
    // instead of raising a hidden window.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    FDialog = dialog;
    dialog->show();
    return dialog;
}

QDialog *TSingleInstanceDialog::current() const
{
    return FDialog;
}

int ShowModalDialog(const DialogFactory &factory, QWidget *owner)
{
    QDialog *dialog = factory ? factory(owner) : nullptr;
    return dialog ? ShowModalAndFree(dialog) : QDialog::Rejected;
}

} // namespace vireth::workbench
