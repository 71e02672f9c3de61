#pragma once

#include "file_location.h"

#include <QObject>
#include <QImage>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>

namespace vireth {
class IniFile;
}

namespace vireth::workbench {

// Sound and icon of the error dialog.
enum TrEHStyle { ehCustom, ehInformation, ehWarning, ehQuestion, ehError };

// When the error dialog's extra button shows (once OnExtButtonClick is set).
enum TrEHExtBtn { ebNone, ebAlways, ebAsSaveLog, ebDescNotEmpty };

class TErrorHandler;
using TrNotifyEvent = std::function<void(TErrorHandler &sender)>;
// Receives the extra button's visibility as decided and may change it.
using TrOnExtButtonSetVisible = std::function<void(TErrorHandler &sender, bool &visible)>;

// The application's one error handler, placed on the main window as
// ErrorHandler1. For each exception it builds a title, a message, a
// description and whether to log (through the class registry,
// error_classes.h), appends an entry to the error log when asked to and
// shows TrFormErrorMes. It keeps the texts of the last error until the next.
// Not reentrant; user-interface thread only.
class TErrorHandler : public QObject {
    Q_OBJECT

public:
    explicit TErrorHandler(QObject *owner = nullptr);
    ~TErrorHandler() override;

    // The application's exception event: Caption becomes the application
    // title, then BuildMessage, WriteLog if SaveLog, ShowDialog if ShowForm.
    // The override of QApplication::notify calls it from its
    // catch of std::exception (EAbort excluded).
    void HandleException(const std::exception &e);
    // The same for an exception of no known type (catch (...)): the texts of
    // an unregistered class, naming it an unknown exception.
    void HandleUnknownException();

    // Empties Message and Description, clears SaveLog, refreshes the message
    // file if one is open, then calls the builder registered for the
    // exception's own class name, or sets the texts of an unregistered class.
    void BuildMessage(const std::exception &e);
    // Appends one entry to the log (error_log.h) naming the active window and
    // its focused control. Nothing when LogFile is blank. A failure shows
    // "Ошибка записи в файл протокола:" with the reason through
    // ShowAppMessage and goes no further.
    void WriteLog();
    // Plays the style's sound and shows TrFormErrorMes modally with the
    // current texts (form_error_mes.h has the test seam).
    void ShowDialog();

    const QString &Caption() const { return FCaption; }
    void SetCaption(const QString &caption) { FCaption = caption; }

    // The message file: the name as located (LocateIniFile), empty when none.
    // Setting the name or the location opens the file anew or drops it.
    QString IniFile() const;
    void SetIniFile(const QString &fileName);
    TrFileLocation IniLocation() const { return FIniLocation; }
    void SetIniLocation(TrFileLocation location);
    // The open message file, or null.
    vireth::IniFile *MessageFile() const { return FMessageFile.get(); }

    // The error log's name as set; blank: no logging.
    const QString &LogFile() const { return FLogFile; }
    void SetLogFile(const QString &fileName) { FLogFile = fileName; }
    TrFileLocation LogLocation() const { return FLogLocation; }
    void SetLogLocation(TrFileLocation location) { FLogLocation = location; }

    const QString &UserName() const { return FUserName; }
    void SetUserName(const QString &userName) { FUserName = userName; }

    // The current error's texts, as the builders set them.
    const QString &TitleMessage() const { return FTitleMessage; }
    void SetTitleMessage(const QString &title) { FTitleMessage = title; }
    const QString &Message() const { return FMessage; }
    void SetMessage(const QString &message) { FMessage = message; }
    const QStringList &Description() const { return FDescription; }
    void SetDescription(const QStringList &description) { FDescription = description; }
    bool SaveLog() const { return FSaveLog; }
    void SetSaveLog(bool saveLog) { FSaveLog = saveLog; }

    bool ShowForm() const { return FShowForm; }
    void SetShowForm(bool showForm) { FShowForm = showForm; }
    TrEHStyle Style() const { return FStyle; }
    void SetStyle(TrEHStyle style) { FStyle = style; }
    // The dialog's icon for ehCustom.
    const QImage &Picture() const { return FPicture; }
    void SetPicture(const QImage &picture) { FPicture = picture; }

    const QString &ExtBtnCaption() const { return FExtBtnCaption; }
    void SetExtBtnCaption(const QString &caption) { FExtBtnCaption = caption; }
    TrEHExtBtn ExtBtnVisible() const { return FExtBtnVisible; }
    void SetExtBtnVisible(TrEHExtBtn when) { FExtBtnVisible = when; }
    const TrNotifyEvent &OnExtButtonClick() const { return FOnExtButtonClick; }
    void SetOnExtButtonClick(TrNotifyEvent handler) { FOnExtButtonClick = std::move(handler); }
    const TrOnExtButtonSetVisible &OnExtButtonSetVisible() const { return FOnExtButtonSetVisible; }
    void SetOnExtButtonSetVisible(TrOnExtButtonSetVisible handler)
    {
        FOnExtButtonSetVisible = std::move(handler);
    }

    // Whether the dialog's extra button shows for the current error.
    bool ExtButtonShown();

private:
    void ClearTexts();
    void Report();
    void ReopenMessageFile();

    QString FCaption;
    QString FIniFileName;
    TrFileLocation FIniLocation = flDefault;
    std::unique_ptr<vireth::IniFile> FMessageFile;
    QString FLogFile;
    TrFileLocation FLogLocation = flDefault;
    QString FUserName;
    QString FTitleMessage;
    QString FMessage;
    QStringList FDescription;
    bool FSaveLog = false;
    bool FShowForm = true;
    TrEHStyle FStyle = ehError;
    QImage FPicture;
    QString FExtBtnCaption;
    TrEHExtBtn FExtBtnVisible = ebNone;
    TrNotifyEvent FOnExtButtonClick;
    TrOnExtButtonSetVisible FOnExtButtonSetVisible;
};

} // namespace vireth::workbench
