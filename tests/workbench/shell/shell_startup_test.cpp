/*
 * Runs the program's startup sequence with recording windows in place of real ones. TStartup calls
 * them in turn while the test keeps the order of the steps; the tests then compare that order, the
 * exit code and the program-wide state. The sequence is run once with a usable resource library
 * and twice without one.
 */
#include "app_routines.h"
#include "error_classes.h"
#include "ini_file.h"
#include "resource_modules.h"
#include "startup.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vireth::workbench;

namespace {

// This path exists only while the resource library is registered, so it tells whether the library
// is loaded.
const QString kLibraryPicture = QStringLiteral(":/vtres/GIF/MAINLOGO");

// Records the window steps and what the program-wide state was when the
// main window was made.
class TRecordingWindows : public TStartupWindows {
public:
    void showSplash() override { steps << QStringLiteral("splash"); }
    // Only notes the requested time, so the test does not really wait.
    void wait(int milliseconds) override { steps << QStringLiteral("wait %1").arg(milliseconds); }
    void createMainWindow() override
    {
        steps << QStringLiteral("main window");
        // The state has to be captured here: by the time run() returns, the library has been
        // released and the module list is back to the program alone.
        modules = ResourceModuleList::modules();
        toolsFile = ToolsIniFile().fileName();
        libraryPictureFound = QFile::exists(kLibraryPicture);
    }
    void hideSplash() override { steps << QStringLiteral("hide splash"); }
    int runMessageLoop() override
    {
        steps << QStringLiteral("loop");
        // A distinctive value, so the test can see that run() passes on the loop's result.
        return 7;
    }

    QStringList steps;
    QStringList modules;
    QString toolsFile;
    bool libraryPictureFound = false;
};

class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FFolder.isValid());
        // An answer is kept ready so that a startup message returns at once and does not block the
        // run.
        SetNextAppMessageAnswers({QMessageBox::Ok});
    }
    QString path(const QString &name) const { return FFolder.filePath(name); }
    int run() { return TStartup(FFolder.path(), FWindows).run(); }

    QTemporaryDir FFolder;
    TRecordingWindows FWindows;
};

TEST_F(Startup, RunsItsStepsInOrderAndReleasesTheLibraryAtTheEnd)
{
    // Startup looks in the given folder for the library under this lower-case name, even though
    // its message writes it in capitals.
    ASSERT_TRUE(QFile::copy(QStringLiteral(SHELL_TEST_VTRES), path(QStringLiteral("vtres.rcc"))));
    EXPECT_EQ(run(), 7);
    EXPECT_EQ(FWindows.steps, (QStringList{QStringLiteral("splash"), QStringLiteral("wait 2000"),
                                           QStringLiteral("main window"),
                                           QStringLiteral("hide splash"), QStringLiteral("loop")}));
    // The program's module is expected twice, ahead of the library.
    EXPECT_EQ(FWindows.modules,
              (QStringList{kProgramModule, kProgramModule, kResourceLibraryModule}));
    EXPECT_EQ(FWindows.toolsFile, path(QStringLiteral("Tools.ini")));
    EXPECT_TRUE(FWindows.libraryPictureFound);
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("Vireth Utilities"));
    EXPECT_NE(FindErrorClass(QStringLiteral("EVTUtilsError")), nullptr);
    EXPECT_TRUE(ShownAppMessages().isEmpty());

    // After run() both traces of the library must be gone: its files and its entry in the module
    // list.
    EXPECT_FALSE(QFile::exists(kLibraryPicture));
    EXPECT_EQ(ResourceModuleList::modules(), QStringList{kProgramModule});
}

TEST_F(Startup, MissingOrUnreadableLibraryStopsBeforeAnyWindow)
{
    // The order matters: the missing case goes first, because the garbage file stays in the folder
    // once it is written.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "unreadable" : "missing");
        if (present) {
            QFile garbage(path(QStringLiteral("vtres.rcc")));
            ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
            garbage.write("not a resource file");
        }
        // The first round uses up its answer, so each round supplies one. The expected list below
        // holds a single text, not one for each round so far.
        SetNextAppMessageAnswers({QMessageBox::Ok});
        EXPECT_EQ(run(), TStartup::kResourceLibraryMissing);
        EXPECT_EQ(ShownAppMessages(), QStringList{QStringLiteral("Не могу загрузить VTRES.RCC.")});
        // The library is checked before the splash screen, so a failure leaves no window step at
        // all.
        EXPECT_TRUE(FWindows.steps.isEmpty());
    }
}

} // namespace
