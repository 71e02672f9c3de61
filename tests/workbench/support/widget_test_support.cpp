/*
 * Runs widget tests under an application that turns exceptions escaping event handlers into a list
 * of texts. The list and the modal flag are process-wide, so a test takes old errors before it
 * counts new ones. The modal helper queues its action first and lets the dialog's own event loop
 * run it.
 */
#include "widget_test_support.h"

#include "codepage.h"
#include "resource_modules.h"

#include <QApplication>
#include <QDir>
#include <QResource>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <utility>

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

    // Catching here keeps the event loop going after a handler fails; the event is reported as
    // unhandled. Exceptions not derived from Exception pass through.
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

int RunWidgetTests(int argc, char **argv)
{
    return RunWidgetTests(argc, argv, [](int &count, char **args) {
        return std::make_unique<RecordingApplication>(count, args);
    });
}

int RunWidgetTests(int argc, char **argv, const ApplicationFactory &make)
{
    // The environment must be ready before `make` runs, since Qt chooses its platform while the
    // application is being built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Window placement and settings go to a throwaway folder, never the user's.
    const QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    // argc outlives the application, which keeps a reference to it.
    const std::unique_ptr<QApplication> app = make(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

void RecordEscapedError(const Exception &error)
{
    // The class name is plain Latin-1, but the message is in the system code page and needs its
    // own decoding.
    escapedErrors().append(QString::fromLatin1(error.className()) + QStringLiteral(": ")
                           + codepage::fromSystem(error.message()));
}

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
    // Cleared before queuing, so an earlier dialog cannot make ModalActed report true.
    modalActed() = false;
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget *dialog = QApplication::activeModalWidget();
        // On failure this leaves the queued function with the flag still false, which is how the
        // caller learns that no dialog came up.
        ASSERT_NE(dialog, nullptr);
        modalActed() = true;
        act(*dialog);
    });
}

bool ModalActed()
{
    return modalActed();
}

void RegisterResourceLibrary()
{
    // The static initialiser runs once per process, so repeated calls do not append the module
    // again. A failed registration is remembered and fails the assertion on later calls too.
    static const bool registered = [] {
        const QString file = QStringLiteral(VIRETH_BIN_DIR "/vtres.rcc");
        const bool ok = QResource::registerResource(file);
        ResourceModuleList::append(kResourceLibraryModule);
        return ok;
    }();
    ASSERT_TRUE(registered);
}

} // namespace vireth::workbench::test
