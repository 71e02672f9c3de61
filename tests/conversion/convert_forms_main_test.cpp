// The conversion dialogs' tests: their main, the shared widget test run under
// Qt's own application, and the fixture that gives them a settings file.
#include "convert_forms_test_support.h"
#include "widget_test_support.h"

#include "app_routines.h"
#include "codepage.h"
#include "form_memo.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTimer>
#include <memory>

namespace vireth::workbench::test {

void ConvertFormTest::SetUp()
{
    FTimerOwner = std::make_unique<QObject>();
    // Drops answers that an earlier test queued and did not use.
    SetNextAppMessageAnswers({});
}

void ConvertFormTest::TearDown()
{
    // Destroys the timers whose window has not appeared, so none of them can fire into a later
    // test.
    FTimerOwner.reset();
    CloseSettingsFiles();
}

void ConvertFormTest::openSettings(const QList<QByteArray> &sqlToolsLines)
{
    writeFile("SQLTools.ini", vireth::test::crlfLines(sqlToolsLines));
    OpenSettingsFiles(FDir.path());
}

void ConvertFormTest::whenModalShown(std::function<void(QWidget *)> act)
{
    auto *timer = new QTimer(FTimerOwner.get());
    timer->setInterval(0);
    // A zero interval polls on each turn of the event loop, including the modal window's own,
    // which is the only one running while the dialog waits.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped before act runs, because act may process events and would otherwise be entered
        // again for the same window.
        timer->stop();
        act(modal);
        modal->close();
    });
    timer->start();
}

void ConvertFormTest::recordViewer(ShownViewer &viewer)
{
    whenModalShown([&viewer](QWidget *window) {
        // Another kind of window leaves the viewer's fields at their defaults but is still closed
        // by whenModalShown().
        if (auto *memo = qobject_cast<TFormMemo *>(window)) {
            viewer.fileName = memo->FFileName;
            viewer.mode = memo->FMode;
            viewer.text = memo->findChild<QPlainTextEdit *>()->toPlainText();
        }
    });
}

QList<QByteArray> FixtureScriptTypes(const QByteArray &mainFolder)
{
    // The default type is second on purpose, so a form that simply picks the first entry fails.
    // Names are converted because the settings file holds 8-bit text.
    return {
        codepage::toSystem(u"[Простой]"), "UseDefault=0", "Delimeter=go", "Command=",
        "CommentBegin=--", "CommentEnd=",
        codepage::toSystem(u"[Основной]"), "UseDefault=1", "Delimeter=;", "Command=SET TERM",
        "Ignore Command=COMMIT", "UserName=SYSDBA", "Default Path=" + mainFolder,
        "CommentBegin=/*", "CommentEnd=*/", "DBCode=MAIN",
    };
}

} // namespace vireth::workbench::test

int main(int argc, char **argv)
{
    // Qt's own notify: an exception escaping a dialog is not recorded but ends the run.
    return vireth::workbench::test::RunWidgetTests(argc, argv, [](int &count, char **args) {
        return std::make_unique<QApplication>(count, args);
    });
}
