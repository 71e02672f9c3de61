#pragma once

#include "exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

class QWidget;

namespace vireth::workbench::test {

// What escaped an event handler since the last call: "class: message" each.
QStringList TakeEscapedErrors();

// Saves the widget's picture when VIRETH_SCREENSHOTS names a folder.
void SaveScreenshot(QWidget &widget, const char *fileName);

// Runs `act` on the modal dialog that the next event loop shows, and reports
// whether it ran.
void WhenModalShown(std::function<void(QWidget &dialog)> act);
bool ModalActed();

// A throwaway SQLTools.ini in the system code page (Windows-1251 unless the
// environment says otherwise); texts given in UTF-8.
class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override;

    void writeFile(const QString &text) const;
    // The file's text as Unicode, CR LF turned into LF.
    QString fileText() const;
    QString path() const { return FPath; }

    QTemporaryDir FDir;
    QString FPath;
};

} // namespace vireth::workbench::test
