#pragma once

#include <QString>

namespace vireth::workbench {

// The windows that start-up shows, in the order it calls them: the
// program's real windows, or a test's record of the calls.
class TStartupWindows {
public:
    virtual ~TStartupWindows() = default;
    virtual void showSplash() = 0;
    virtual void wait(int milliseconds) = 0;
    virtual void createMainWindow() = 0;
    virtual void hideSplash() = 0;
    // Runs until the main window closes; returns the program's exit code.
    virtual int runMessageLoop() = 0;
};

// Start-up and end of the workbench, in this order: the resource module
// list holds the program's own module; the EVTUtilsError builder is
// registered; Tools.ini and SQLTools.ini are opened from the settings folder
// of the program's folder; the application title is set; the resource
// library vtres.rcc beside the program is registered under ":/vtres" and
// joins the module list after the program's module; the splash shows for
// kSplashMilliseconds; the main window is made; the splash goes; the message
// loop runs. At the end the resource library is released, however the run
// ends, and the settings files are closed.
//
// A resource library that is missing or cannot be read stops start-up with
// "Не могу загрузить VTRES.RCC." (critical icon) before any window shows;
// run() then returns kResourceLibraryMissing.
class TStartup {
public:
    static constexpr int kSplashMilliseconds = 2000;
    static constexpr int kResourceLibraryMissing = 1;
    static inline const QString kResourceLibraryFile = QStringLiteral("vtres.rcc");

    TStartup(QString programFolder, TStartupWindows &windows);
    int run();

private:
    void initialiseModules();
    int showWindows();

    QString FProgramFolder;
    TStartupWindows &FWindows;
};

} // namespace vireth::workbench
