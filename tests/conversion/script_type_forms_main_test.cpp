// The script type dialogs' tests: a QApplication on the offscreen platform
// whose notify stands in for the workbench's error handler, recording what
// escapes an event handler instead of ending the program.
#include "script_type_forms_test_support.h"

#include "app_routines.h"
#include "codepage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <QTemporaryDir>

namespace vireth::workbench::test {

namespace {

QStringList &escapedErrors()
{
    static QStringList errors;
    return errors;
}

bool &modalActed()
{
    static bool acted = false;
    return acted;
}

class RecordingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const Exception &error) {
            escapedErrors().append(QString::fromLatin1(error.className()) + QStringLiteral(": ")
                                   + codepage::fromSystem(error.message()));
            return false;
        }
    }
};

} // namespace

QStringList TakeEscapedErrors()
{
    return std::exchange(escapedErrors(), {});
}

void SaveScreenshot(QWidget &widget, const char *fileName)
{
    const QString folder = qEnvironmentVariable("VIRETH_SCREENSHOTS");
    if (!folder.isEmpty())
        widget.grab().save(QDir(folder).filePath(QString::fromLatin1(fileName)));
}

void WhenModalShown(std::function<void(QWidget &dialog)> act)
{
    modalActed() = false;
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        modalActed() = true;
        act(*dialog);
    });
}

bool ModalActed()
{
    return modalActed();
}

void SettingsFileTest::SetUp()
{
    ASSERT_TRUE(FDir.isValid());
    FPath = FDir.filePath(QStringLiteral("SQLTools.ini"));
    SetNextAppMessageAnswers({});
    TakeEscapedErrors();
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Window placement and settings go to a throwaway folder, never the user's.
    const QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    vireth::workbench::test::RecordingApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
