// The viewer tests' main: the shared widget test run, recording what escapes
// an event handler.
#include "widget_test_support.h"

int main(int argc, char **argv)
{
    return vireth::workbench::test::RunWidgetTests(argc, argv);
}
