#pragma once

#include <QStringList>

class QCommandLineParser;

namespace vireth::workbench {

class TMainForm;

// The command line option "--window NAME [FILE]", which opens one window
// over the main window once the program runs (for screenshots and manual
// checks): main (nothing more), about, viewer FILE, error (a sample error
// with a description), error-brief (without one), help, script-types,
// convert1, convert2.
void AddWindowOption(QCommandLineParser &parser);
// The name and its file, empty when the option is not given. Prints an error
// and ends the program for an unknown name.
QStringList WindowOption(const QCommandLineParser &parser);

void ShowNamedWindow(const QStringList &window, TMainForm &mainForm);

} // namespace vireth::workbench
