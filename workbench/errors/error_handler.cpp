/*
 * Takes an error through up to three steps: building its texts, logging them and showing them. The
 * steps share the texts as members, so the building has to come first; the log flag it leaves
 * decides whether Report writes an entry, while the dialog depends on ShowForm alone. The message
 * file is separate state, opened anew when its name is set, its location changes or a message is
 * built while one is open.
 */
#include "error_handler.h"

#include "app_routines.h"
#include "decode_escapes.h"
#include "error_builders.h"
#include "error_classes.h"
#include "error_log.h"
#include "error_style.h"
#include "exception_text.h"
#include "form_error_mes.h"
#include "ini_file.h"
#include "text_lines.h"

#include <QApplication>
#include <QPushButton>

namespace vireth::workbench {

namespace {

TErrorLogEntry activeWindowEntry()
{
    // The names stay empty when no window of the program is active, and the control's name also
    // when nothing in the window has the focus.
    TErrorLogEntry entry;
    const QWidget *form = QApplication::activeWindow();
    if (!form)
        return entry;
    entry.formName = form->objectName();
    entry.formCaption = form->windowTitle();
    if (const QWidget *control = form->focusWidget())
        entry.controlName = control->objectName();
    return entry;
}

} // namespace

TErrorHandler::TErrorHandler(QObject *owner) : QObject(owner) {}

TErrorHandler::~TErrorHandler() = default;

void TErrorHandler::HandleException(const std::exception &e)
{
    FCaption = ApplicationTitle();
    BuildMessage(e);
    Report();
}

void TErrorHandler::HandleUnknownException()
{
    FCaption = ApplicationTitle();
    ClearTexts();
    // There is no exception object to take a class name from, so the registry is not searched and
    // the default texts are set directly.
    BuildDefaultMessage(QStringLiteral("unknown"), QStringLiteral("Исключение неизвестного типа"),
                        *this);
    Report();
}

void TErrorHandler::ClearTexts()
{
    FMessage.clear();
    FDescription.clear();
    FSaveLog = false;
}

void TErrorHandler::Report()
{
    // The log comes before the dialog: the entry does not wait for the user to close it, and the
    // active window it names is not the error dialog itself.
    if (FSaveLog)
        WriteLog();
    if (FShowForm)
        ShowDialog();
}

void TErrorHandler::BuildMessage(const std::exception &e)
{
    ClearTexts();
    // This replaces the IniFile object, so a pointer taken from MessageFile() earlier is no longer
    // valid after a message has been built.
    if (FMessageFile)
        FMessageFile = std::make_unique<vireth::IniFile>(FMessageFile->fileName());
    const QString className = ExceptionClassName(e);
    const TrEHProc *builder = FindErrorClass(className);
    if (!builder) {
        BuildDefaultMessage(className, ExceptionText(e), *this);
        return;
    }
    // A builder may have set some of the texts before it threw; BuildDefaultMessage sets the
    // title, message, description and log flag, so nothing of them remains.
    try {
        (*builder)(e, *this);
    } catch (...) {
        // A failing builder must not hide the error it was asked to describe.
        BuildDefaultMessage(className, ExceptionText(e), *this);
    }
}

void TErrorHandler::WriteLog()
{
    if (FLogFile.trimmed().isEmpty())
        return;
    TErrorLogEntry entry = activeWindowEntry();
    entry.time = QDateTime::currentDateTime();
    entry.userName = FUserName;
    entry.computerName = GetComputerNameStr();
    entry.programName = QCoreApplication::applicationFilePath();
    entry.message = FMessage;
    entry.description = FDescription;
    // The exception ends here so that Report still goes on to show the original error.
    try {
        AppendErrorLog(LocateLogFile(FLogFile, FLogLocation), entry);
    } catch (const std::exception &error) {
        ShowAppMessage(ToLfLineBreaks(DecodeEscapes(QStringLiteral(
                                                        "Ошибка записи в файл протокола:\\r%1"))
                                          .arg(ExceptionText(error))),
                       QMessageBox::Critical, QMessageBox::Ok);
    }
}

bool TErrorHandler::ExtButtonShown()
{
    bool visible = false;
    // Without a click handler the button stays hidden whatever FExtBtnVisible says, for example
    // ebAlways.
    if (FOnExtButtonClick) {
        switch (FExtBtnVisible) {
        case ebNone:
            break;
        case ebAlways:
            visible = true;
            break;
        case ebAsSaveLog:
            visible = FSaveLog;
            break;
        case ebDescNotEmpty:
            // A description made up of blank lines only counts as empty here, though its list has
            // items.
            visible = !IsBlankText(FDescription.join(QLatin1Char('\n')));
            break;
        }
    }
    // The callback runs last and in every case, so it can also show a button that has no click
    // handler.
    if (FOnExtButtonSetVisible)
        FOnExtButtonSetVisible(*this, visible);
    return visible;
}

void TErrorHandler::ShowDialog()
{
    // The desktop has one bell for all styles.
    QApplication::beep();
    TrFormErrorMes dialog;
    dialog.SetIcon(StyleIcon(FStyle, FPicture));
    dialog.setWindowTitle(FCaption);
    dialog.SetTexts(FTitleMessage, FMessage, FDescription);
    QPushButton *extButton = dialog.ExtButton();
    extButton->setText(FExtBtnCaption);
    // The handler is looked up at the click and tested, since the visibility callback may show the
    // button without one. The dialog is a local object, so this connection ends with it.
    connect(extButton, &QPushButton::clicked, this, [this] {
        if (FOnExtButtonClick)
            FOnExtButtonClick(*this);
    });
    extButton->setVisible(ExtButtonShown());
    RunErrorDialog(dialog);
}

QString TErrorHandler::IniFile() const
{
    return FMessageFile ? FMessageFile->fileName() : QString();
}

void TErrorHandler::SetIniFile(const QString &fileName)
{
    // The name is kept as it was given, so that a later change of location can locate it afresh;
    // IniFile() returns the located name instead.
    FIniFileName = fileName;
    ReopenMessageFile();
}

void TErrorHandler::SetIniLocation(TrFileLocation location)
{
    if (location == FIniLocation)
        return;
    FIniLocation = location;
    ReopenMessageFile();
}

void TErrorHandler::ReopenMessageFile()
{
    // Resetting first leaves MessageFile() null, and not the former file, when the name is blank
    // or opening the new one throws.
    FMessageFile.reset();
    if (!IsBlankText(FIniFileName))
        FMessageFile = std::make_unique<vireth::IniFile>(LocateIniFile(FIniFileName, FIniLocation));
}

} // namespace vireth::workbench
