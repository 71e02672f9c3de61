/*
 * Creates the one QApplication that widgets need, on the offscreen platform, unless one already
 * exists.
 */
#include "test_application.h"

#include <QApplication>

void WidgetTest::SetUpTestSuite()
{
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so these must outlive this function.
    static int argc = 1;
    static char name[] = "controls_test";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
}
