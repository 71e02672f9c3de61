#pragma once

#include <QMessageBox>
#include <QString>
#include <QVariant>

class QDialog;
class QWidget;

namespace vireth::workbench {

// A standard message box captioned with the application title; returns the
// button pressed. Every question and message of the workbench goes through it.
QMessageBox::StandardButton ShowAppMessage(
    const QString &text, QMessageBox::Icon icon = QMessageBox::Question,
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No);

// Test seam: the next ShowAppMessage calls return these answers, in order,
// without showing a box; each call's text is recorded.
void SetNextAppMessageAnswers(const QList<QMessageBox::StandardButton> &answers);
QStringList ShownAppMessages();

// The file name chosen in a standard save dialog, empty when cancelled.
QString AskSaveFileName(QWidget *parent, const QString &caption, const QString &fileName,
                        const QString &filter);
// Test seam: the next AskSaveFileName returns this without showing a dialog.
void SetNextSaveFileName(const QString &fileName);

// Shows the dialog modally, deletes it whatever happens, returns its result.
int ShowModalAndFree(QDialog *dialog);

QString IfThenStr(bool condition, const QString &a, const QString &b);
QVariant IfThenVar(bool condition, const QVariant &a, const QVariant &b);

// A number with "." as its decimal separator, whatever the locale. Raises
// EConvertError on bad text.
double StrToFloatDot(const QString &text);

// The login name and the host name, at most 79 characters each.
QString GetOSUserName();
QString GetComputerNameStr();
// The login name followed by " (ОС)".
QString MakeUserName();

} // namespace vireth::workbench
