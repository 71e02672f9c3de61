// The viewer tests' main: a QApplication on the offscreen platform whose
// notify stands in for the workbench's error handler, recording what escapes
// an event handler instead of ending the program.
#include "viewer_test_support.h"

#include "codepage.h"
#include "resource_modules.h"

#include <QApplication>
#include <QResource>
#include <gtest/gtest.h>
#include <utility>
#include <QTemporaryDir>

namespace vireth::workbench::test {

namespace {

QStringList &escapedErrors()
{
    static QStringList errors;
    return errors;
}

class RecordingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const Exception &error) {
            RecordEscapedError(error);
            return false;
        }
    }
};

} // namespace

void RecordEscapedError(const Exception &error)
{
    escapedErrors().append(QString::fromLatin1(error.className()) + QStringLiteral(": ")
                           + codepage::fromSystem(error.message()));
}

QStringList TakeEscapedErrors()
{
    return std::exchange(escapedErrors(), {});
}

void RegisterResourceLibrary()
{
    static const bool registered = [] {
        const QString file = QStringLiteral(VIRETH_BIN_DIR "/vtres.rcc");
        const bool ok = QResource::registerResource(file);
        ResourceModuleList::append(kResourceLibraryModule);
        return ok;
    }();
    ASSERT_TRUE(registered);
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
