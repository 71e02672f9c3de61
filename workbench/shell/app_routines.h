#pragma once

#include "exception.h"

#include <QMessageBox>
#include <QString>
#include <QVariant>

class QDialog;
class QWidget;

namespace vireth {
class IniFile;
}

namespace vireth::workbench {

// The silent exception: it ends what an event handler was doing and shows
// nothing.
VIRETH_DECLARE_EXCEPTION(EAbort, Exception);

// Every per-user settings key of the workbench begins with the base path
// (registry::RegistryBasePath()) and this subkey ("\" separates key levels).
inline const QString kRegistrySubKey = QStringLiteral("\\Vireth Utilities");

// The folder of the running executable.
QString ProgramFolder();
// Where Tools.ini and SQLTools.ini live: the program's folder when the user
// can write to it, else $XDG_CONFIG_HOME/vireth.
QString SettingsFolder(const QString &programFolder);

// The settings-file objects over Tools.ini and SQLTools.ini, open from
// OpenSettingsFiles until CloseSettingsFiles. REQUIRES: open.
void OpenSettingsFiles(const QString &folder);
void CloseSettingsFiles();
IniFile &ToolsIniFile();
IniFile &SQLToolsIniFile();

// The application title: captions of the main window and of every message
// box. "Vireth Utilities" until start-up sets it.
QString ApplicationTitle();
void SetApplicationTitle(const QString &title);

// A standard message box captioned with the application title; returns the
// button pressed. Every question and message of the workbench goes through it.
QMessageBox::StandardButton ShowAppMessage(
    const QString &text, QMessageBox::Icon icon = QMessageBox::Question,
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No);

// Test seam: the next ShowAppMessage calls return these answers, in order,
// without showing a box; each call's text is recorded. Setting answers
// clears the record; with no answer left a real box is shown.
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
