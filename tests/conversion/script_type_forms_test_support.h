#pragma once

#include "widget_test_support.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vireth::workbench::test {

// A throwaway SQLTools.ini in the system code page (Windows-1251 unless the
// environment says otherwise); texts given in UTF-8.
class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override;

    void writeFile(const QString &text) const;
    // The file's text as Unicode, CR LF turned into LF.
    QString fileText() const;
    QString path() const { return FPath; }
    // Moves the settings file into a folder of its own and returns the
    // folder (empty when it cannot be made), which a test removes to make
    // writing fail.
    QString moveSettingsIntoOwnFolder();

    QTemporaryDir FDir;
    QString FPath;
};

} // namespace vireth::workbench::test
