/*
 * Keeps the workbench's shared state behind free functions: the application title, the two
 * settings files, and the queued answers and recorded texts of the message boxes. ShowAppMessage()
 * and AskSaveFileName() look for a queued answer first and open a real dialog only when there is
 * none. OpenSettingsFiles() must run before ToolsIniFile() or SQLToolsIniFile(), which dereference
 * the stored pointers.
 */
#include "app_routines.h"

#include "codepage.h"
#include "ini_file.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLocale>
#include <QList>
#include <QStandardPaths>
#include <QSysInfo>
#include <memory>
#include <optional>
#include <cmath>
#include <pwd.h>
#include <unistd.h>

namespace vireth::workbench {

namespace {

constexpr qsizetype kNameBufferUsable = 79;

// A local static is built on first use, so the title can be read during static initialisation of
// other code too.
QString &applicationTitle()
{
    static QString title = QStringLiteral("Vireth Utilities");
    return title;
}

QList<QMessageBox::StandardButton> &pendingAnswers()
{
    static QList<QMessageBox::StandardButton> answers;
    return answers;
}

QStringList &shownMessages()
{
    static QStringList texts;
    return texts;
}

struct SettingsFiles {
    std::unique_ptr<IniFile> tools;
    std::unique_ptr<IniFile> sqlTools;
};

SettingsFiles &settingsFiles()
{
    static SettingsFiles files;
    return files;
}

std::optional<QString> &pendingSaveFileName()
{
    static std::optional<QString> fileName;
    return fileName;
}

} // namespace

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString SettingsFolder(const QString &programFolder)
{
    // A folder that does not exist is not writable either and leads to the per-user path. That
    // path is only returned here, not created.
    if (QFileInfo(programFolder).isWritable())
        return programFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/vireth");
}

void OpenSettingsFiles(const QString &folder)
{
    const QDir dir(folder);
    settingsFiles().tools = std::make_unique<IniFile>(dir.filePath(QStringLiteral("Tools.ini")));
    settingsFiles().sqlTools =
        std::make_unique<IniFile>(dir.filePath(QStringLiteral("SQLTools.ini")));
}

void CloseSettingsFiles()
{
    // Destroys both objects, so references obtained earlier from the two accessors dangle from
    // here on.
    settingsFiles() = {};
}

IniFile &ToolsIniFile()
{
    return *settingsFiles().tools;
}

IniFile &SQLToolsIniFile()
{
    return *settingsFiles().sqlTools;
}

QString ApplicationTitle()
{
    return applicationTitle();
}

void SetApplicationTitle(const QString &title)
{
    applicationTitle() = title;
}

QMessageBox::StandardButton ShowAppMessage(const QString &text, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons)
{
    // The text is recorded before the answer is chosen, so messages shown in a real box are in the
    // record too.
    shownMessages().append(text);
    if (!pendingAnswers().isEmpty())
        return pendingAnswers().takeFirst();
    QMessageBox box(icon, ApplicationTitle(), text, buttons);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void SetNextAppMessageAnswers(const QList<QMessageBox::StandardButton> &answers)
{
    pendingAnswers() = answers;
    shownMessages().clear();
}

QStringList ShownAppMessages()
{
    return shownMessages();
}

QString AskSaveFileName(QWidget *parent, const QString &caption, const QString &fileName,
                        const QString &filter)
{
    // The optional tells "nothing queued" from a queued empty name, which acts as a cancelled
    // dialog. The name is copied out before reset() destroys it, and serves one call only.
    if (auto &pending = pendingSaveFileName(); pending) {
        const QString chosen = *pending;
        pending.reset();
        return chosen;
    }
    return QFileDialog::getSaveFileName(parent, caption, fileName, filter);
}

void SetNextSaveFileName(const QString &fileName)
{
    pendingSaveFileName() = fileName;
}

int ShowModalAndFree(QDialog *dialog)
{
    // Ownership is taken before exec(), so the dialog is deleted even when exec() throws. It must
    // have been created with new.
    const std::unique_ptr<QDialog> owned(dialog);
    return owned->exec();
}

QString IfThenStr(bool condition, const QString &a, const QString &b)
{
    return condition ? a : b;
}

QVariant IfThenVar(bool condition, const QVariant &a, const QVariant &b)
{
    return condition ? a : b;
}

double StrToFloatDot(const QString &text)
{
    QLocale dot = QLocale::c();
    // Without this option "1,234" would be read as 1234; with it the text is an error.
    dot.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = dot.toDouble(text.trimmed(), &ok);
    // QLocale also accepts "inf" and "nan", so the finite test is needed to reject them.
    if (!ok || !std::isfinite(value))
        throw EConvertError(
            codepage::toSystem(
                QStringLiteral("'%1' is not a valid floating point value").arg(text)));
    return value;
}

QString GetOSUserName()
{
    // The entry points to storage that later calls may overwrite, so the name is copied at once. A
    // user without an entry falls back to the USER variable.
    const passwd *entry = getpwuid(geteuid());
    const QString name = entry ? QString::fromLocal8Bit(entry->pw_name)
                               : qEnvironmentVariable("USER");
    return name.left(kNameBufferUsable);
}

QString GetComputerNameStr()
{
    return QSysInfo::machineHostName().left(kNameBufferUsable);
}

QString MakeUserName()
{
    return GetOSUserName() + QStringLiteral(" (ОС)");
}

} // namespace vireth::workbench
