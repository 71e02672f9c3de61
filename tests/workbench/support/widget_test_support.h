#pragma once

#include "exception.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QApplication;
class QWidget;

namespace vireth::workbench::test {

// Runs the program's tests on the offscreen platform, with window placement
// and settings in a throwaway XDG_CONFIG_HOME, under an application whose
// notify stands in for the workbench's error handler: what escapes an event
// handler is recorded (see TakeEscapedErrors) instead of ending the program.
int RunWidgetTests(int argc, char **argv);

// The same under the application `make` builds, for programs that need
// Qt's own notify or the workbench's.
using ApplicationFactory = std::function<std::unique_ptr<QApplication>(int &argc, char **argv)>;
int RunWidgetTests(int argc, char **argv, const ApplicationFactory &make);

// What escaped an event handler since the last call: "class: message" each.
void RecordEscapedError(const Exception &error);
QStringList TakeEscapedErrors();

// Saves the widget's picture when VIRETH_SCREENSHOTS names a folder.
void SaveScreenshot(QWidget &widget, const char *fileName);

// Runs `act` on the modal dialog that the next event loop shows, and reports
// whether it ran.
void WhenModalShown(std::function<void(QWidget &dialog)> act);
bool ModalActed();

// Registers the built resource library (its entries lie under ":/vtres") and
// appends it to the module list, as start-up does. Idempotent.
void RegisterResourceLibrary();

} // namespace vireth::workbench::test
