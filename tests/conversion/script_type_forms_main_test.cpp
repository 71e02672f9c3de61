// The script type dialogs' tests: their main, the shared widget test run that
// records what escapes an event handler, and the settings file fixture.
#include "script_type_forms_test_support.h"

#include "app_routines.h"
#include "codepage.h"

#include <QDir>
#include <QFile>

namespace vireth::workbench::test {

void SettingsFileTest::SetUp()
{
    ASSERT_TRUE(FDir.isValid());
    FPath = FDir.filePath(QStringLiteral("SQLTools.ini"));
    SetNextAppMessageAnswers({});
    TakeEscapedErrors();
}

QString SettingsFileTest::moveSettingsIntoOwnFolder()
{
    const QString folder = FDir.filePath(QStringLiteral("settings"));
    if (!QDir().mkpath(folder))
        return {};
    FPath = QDir(folder).filePath(QStringLiteral("SQLTools.ini"));
    return folder;
}

void SettingsFileTest::writeFile(const QString &text) const
{
    QFile file(FPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(codepage::toSystem(text));
}

QString SettingsFileTest::fileText() const
{
    QFile file(FPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return codepage::fromSystem(file.readAll()).replace(QStringLiteral("\r\n"),
                                                        QStringLiteral("\n"));
}

} // namespace vireth::workbench::test

int main(int argc, char **argv)
{
    return vireth::workbench::test::RunWidgetTests(argc, argv);
}
