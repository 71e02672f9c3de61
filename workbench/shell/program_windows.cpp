/*
 * Carries out the start-up steps with real windows. createMainWindow() must come before
 * runMessageLoop(), which ties its deferred work to that window.
 */
#include "program_windows.h"

#include "logo.h"
#include "main_form.h"
#include "window_option.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace vireth::workbench {

TProgramWindows::TProgramWindows(QStringList showWindow) : FShowWindow(std::move(showWindow)) {}

TProgramWindows::~TProgramWindows()
{
    // The pointer is null once the window has deleted itself on closing, so nothing is freed
    // twice.
    delete FMainForm;
}

void TProgramWindows::showSplash()
{
    ShowLogo();
}

void TProgramWindows::wait(int milliseconds)
{
    QThread::msleep(milliseconds);
}

void TProgramWindows::createMainWindow()
{
    FMainForm = new TMainForm(ProgramDialogs());
    // Closing the main window ends the program, whatever dialogs are open.
    FMainForm->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(FMainForm, &QObject::destroyed, qApp, &QCoreApplication::quit);
    FMainForm->show();
}

void TProgramWindows::hideSplash()
{
    HideLogo();
}

int TProgramWindows::runMessageLoop()
{
    // The zero timer fires only once the event loop runs; with the window as context, its
    // destruction cancels the call.
    if (!FShowWindow.isEmpty())
        QTimer::singleShot(0, FMainForm, [this] { ShowNamedWindow(FShowWindow, *FMainForm); });
    return QApplication::exec();
}

} // namespace vireth::workbench
