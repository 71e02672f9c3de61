#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

namespace vireth::workbench {

// Makes a dialog owned by the given window; null while the dialog is not
// built.
using DialogFactory = std::function<QDialog *(QWidget *owner)>;

// The reference to one modeless single-instance dialog. show() brings the
// open dialog forward, or makes a new one with the factory and shows it
// without waiting. The dialog frees itself when closed, which clears the
// reference.
class TSingleInstanceDialog {
public:
    explicit TSingleInstanceDialog(DialogFactory factory);

    // The dialog shown, or null when the factory made none.
    QDialog *show(QWidget *owner);
    QDialog *current() const;

private:
    DialogFactory FFactory;
    QPointer<QDialog> FDialog;
};

// Makes a modal dialog with the factory, shows it and frees it; returns its
// result, or QDialog::Rejected when the factory made none.
int ShowModalDialog(const DialogFactory &factory, QWidget *owner);

} // namespace vireth::workbench
