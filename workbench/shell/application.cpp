/*
 * Wraps Qt's event delivery so that an exception from an event handler ends that one event and not
 * the program.
 */
#include "application.h"

#include "app_routines.h"
#include "error_handler.h"

#include <QtDebug>

namespace vireth::workbench {

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

void TApplication::setErrorHandler(TErrorHandler *handler)
{
    FErrorHandler = handler;
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const EAbort &) {
    } catch (const std::exception &error) {
        // The QPointer turns null when the handler is destroyed, so later exceptions go to the log
        // instead.
        if (FErrorHandler)
            FErrorHandler->HandleException(error);
        else
            qWarning("%s", error.what());
    } catch (...) {
        if (FErrorHandler)
            FErrorHandler->HandleUnknownException();
        else
            qWarning("Unknown exception");
    }
    return false;
}

TApplication *TApplication::instance()
{
    return dynamic_cast<TApplication *>(QCoreApplication::instance());
}

} // namespace vireth::workbench
