#include "widget_test.h"

#include <QApplication>
#include <cerrno>

void WidgetTest::SetUpTestSuite()
{
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own name, so the application is named as when run with its own main.
    static int argc = 1;
    static char *argv[] = {program_invocation_short_name, nullptr};
    new QApplication(argc, argv);
}
