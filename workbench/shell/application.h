#pragma once

#include <QApplication>
#include <QPointer>

namespace vireth::workbench {

class TErrorHandler;

// The workbench's application object. Every exception that escapes an event
// handler ends in notify(): EAbort is swallowed, any other goes to the error
// handler (the main window's ErrorHandler1) and the program goes on. Without
// a handler the exception is written to the log output.
class TApplication : public QApplication {
public:
    TApplication(int &argc, char **argv);

    void setErrorHandler(TErrorHandler *handler);
    bool notify(QObject *receiver, QEvent *event) override;

    // The running application object, or null when it is not a TApplication.
    static TApplication *instance();

private:
    QPointer<TErrorHandler> FErrorHandler;
};

} // namespace vireth::workbench
