/*
 * Starts the program: the application object first, then the command line, then the windows and
 * the startup run, whose result is the exit code.
 */
#include "app_routines.h"
#include "application.h"
#include "exception_text.h"
#include "program_windows.h"
#include "startup.h"
#include "window_option.h"

#include <QCommandLineParser>

using namespace vireth::workbench;

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    AddWindowOption(parser);
    // process() ends the program itself for the help option or an unknown one, so nothing below
    // runs then.
    parser.process(application);
    try {
        TProgramWindows windows(WindowOption(parser));
        return TStartup(ProgramFolder(), windows).run();
    } catch (const std::exception &error) {
        // Before the main window exists no error handler is there to ask.
        ShowAppMessage(ExceptionText(error), QMessageBox::Critical, QMessageBox::Ok);
        return 1;
    }
}
