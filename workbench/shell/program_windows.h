#pragma once

#include "startup.h"

#include <QPointer>
#include <QStringList>

namespace vireth::workbench {

class TMainForm;

// The program's real windows for start-up: the splash screen, the main
// window with the program's dialogs, and the application's message loop,
// which ends when the main window closes. `showWindow` names a window to
// open over the main window once it shows (window_option.h).
class TProgramWindows : public TStartupWindows {
public:
    explicit TProgramWindows(QStringList showWindow = {});
    ~TProgramWindows() override;

    void showSplash() override;
    void wait(int milliseconds) override;
    void createMainWindow() override;
    void hideSplash() override;
    int runMessageLoop() override;

private:
    QStringList FShowWindow;
    QPointer<TMainForm> FMainForm;
};

} // namespace vireth::workbench
