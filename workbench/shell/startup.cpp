/*
 * Runs the program from module set-up to exit code. run() prepares the shared state, registers the
 * resource library, then hands over to the window steps, whose message loop blocks until the
 * program ends. A guard object undoes the shared state on every way out.
 */
#include "startup.h"

#include "app_routines.h"
#include "evtutils_error.h"
#include "help_window.h"
#include "script_type_form_frame.h"
#include "resource_modules.h"

#include <QDir>
#include <QResource>

namespace vireth::workbench {

namespace {

const QString kApplicationTitle = QStringLiteral("Vireth Utilities");

// Releases the resource library and ends the modules' state when start-up
// leaves, however it leaves.
class TProgramEnd {
public:
    // Call this only after registration has succeeded; while the name is empty the destructor has
    // no library to release.
    void holdResourceLibrary(QString fileName) { FResourceFile = std::move(fileName); }
    ~TProgramEnd()
    {
        if (!FResourceFile.isEmpty())
            QResource::unregisterResource(FResourceFile);
        ResourceModuleList::reset();
        CloseSettingsFiles();
    }

private:
    QString FResourceFile;
};

} // namespace

TStartup::TStartup(QString programFolder, TStartupWindows &windows)
    : FProgramFolder(std::move(programFolder)), FWindows(windows)
{
}

int TStartup::run()
{
    // Declared first so that it is destroyed last, after showWindows() has returned; the main
    // window therefore has its settings and pictures for the whole message loop.
    TProgramEnd end;
    initialiseModules();
    SetApplicationTitle(kApplicationTitle);
    const QString resourceFile = QDir(FProgramFolder).filePath(kResourceLibraryFile);
    // The file carries its own root, ":/vtres".
    if (!QResource::registerResource(resourceFile)) {
        ShowAppMessage(QStringLiteral("Не могу загрузить %1.").arg(kResourceLibraryFile.toUpper()),
                       QMessageBox::Critical, QMessageBox::Ok);
        return kResourceLibraryMissing;
    }
    end.holdResourceLibrary(resourceFile);
    ResourceModuleList::append(kProgramModule);
    // Later in the list means lower priority: a picture in the program's own module hides one of
    // the same kind and name here.
    ResourceModuleList::append(kResourceLibraryModule);
    return showWindows();
}

void TStartup::initialiseModules()
{
    // Starting from a known list keeps modules appended earlier from piling up.
    ResourceModuleList::reset();
    RegisterVTUtilsErrorClass();
    SetScriptTypeHelpHandler(&ShowHelpContext);
    OpenSettingsFiles(SettingsFolder(FProgramFolder));
}

int TStartup::showWindows()
{
    FWindows.showSplash();
    FWindows.wait(kSplashMilliseconds);
    FWindows.createMainWindow();
    FWindows.hideSplash();
    return FWindows.runMessageLoop();
}

} // namespace vireth::workbench
