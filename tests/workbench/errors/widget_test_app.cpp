/*
 * Gives widget tests one QApplication, whose argc and argv are static because Qt refers to them
 * for the application's whole life.
 */
#include "widget_test_app.h"

#include <QApplication>

void WidgetTest::SetUpTestSuite()
{
    if (QApplication::instance())
        return;
    // Qt picks its platform plugin while QApplication is being constructed, so this comes first.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    static int argc = 1;
    static char name[] = "errors_test";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
}
