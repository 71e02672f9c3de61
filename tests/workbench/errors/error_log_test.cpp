/*
 * Tests the path from an exception to the log file and the error dialog. The first tests format a
 * TErrorLogEntry as text and check how file names are turned into locations. The ErrorLogWriting
 * tests then send exceptions through HandleException, which builds the texts, appends to the log
 * if the builder asked for it, and shows the dialog if that is switched on. They read the file
 * back from a temporary folder, and use prepared answers and a replaced dialog runner so that
 * nothing waits for a user.
 */
#include "any_error.h"
#include "app_routines.h"
#include "file_location.h"
#include "error_handler.h"
#include "error_log.h"
#include "form_error_mes.h"
#include "widget_test.h"

#include "codepage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

using namespace vireth;
using namespace vireth::workbench;

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A file that cannot be opened gives a null string, so a missing log looks like an empty one to
// the callers.
QString readLog(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return codepage::fromSystem(file.readAll());
}

// Leaves the form, control and description fields empty, so each test adds just the parts it is
// about.
TErrorLogEntry sampleEntry()
{
    TErrorLogEntry entry;
    entry.time = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    entry.userName = u("ivanov (ОС)");
    entry.computerName = u("db-host");
    entry.programName = u("/opt/vireth/VUtils");
    entry.message = u("Сообщение\r\rвторая часть");
    return entry;
}

TEST(ErrorLogEntry, NamesUserComputerProgramFormAndControl)
{
    TErrorLogEntry entry = sampleEntry();
    entry.formName = u("TFormExecSQL");
    entry.formCaption = u("Выполнение скрипта");
    entry.controlName = u("BitBtn1");
    entry.description = {u("Ошибка EFoo: сбой"), u("вторая строка")};

    const QStringList lines = FormatErrorLogEntry(entry).split(QLatin1Char('\n'));
    // Eight parts: the header, program, form and control lines, two description lines, and two
    // empty strings, because the entry ends with two line feeds.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[0].endsWith(u(" Пользователь: ivanov (ОС), Компьютер: db-host"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(u("14:07:09")));
    EXPECT_EQ(lines.mid(1), QStringList({u("Программа: /opt/vireth/VUtils"),
                                         u("Форма: TFormExecSQL, Выполнение скрипта"),
                                         u("Элемент: BitBtn1"), u("Ошибка EFoo: сбой"),
                                         u("вторая строка"), QString(), QString()}));
}

TEST(ErrorLogEntry, WithoutDescriptionLogsTheMessageOnly)
{
    const QStringList lines = FormatErrorLogEntry(sampleEntry()).split(QLatin1Char('\n'));
    // With no description the message is logged, and its two \r become line feeds, which gives the
    // empty line in the middle. This form ends with one line feed, not two.
    EXPECT_EQ(lines.mid(1), QStringList({u("Программа: /opt/vireth/VUtils"), u("Сообщение"),
                                         QString(), u("вторая часть"), QString()}));
}

TEST(ErrorLogEntry, FormWithoutActiveControlHasNoControlLine)
{
    TErrorLogEntry entry = sampleEntry();
    entry.formName = u("TMainForm");
    const QString text = FormatErrorLogEntry(entry);
    // The separator after the form name stays even when the caption is empty.
    EXPECT_TRUE(text.contains(u("\nФорма: TMainForm, \n")));
    EXPECT_FALSE(text.contains(u("Элемент:")));
}

struct LocationCase {
    const char *name;
    bool ini;
    const char *fileName;
    TrFileLocation location;
    QString expected;
};

TEST(FileLocation, NamesWithoutFolderFollowTheLocation)
{
    // Blanks around a name are trimmed. With flDefault a log name stays relative, while an ini
    // name goes to the default settings folder. A name that already has a folder ignores the
    // location.
    const LocationCase cases[] = {
        {"log_default_stays_relative", false, " ToolsErr.Log ", flDefault, u("ToolsErr.Log")},
        {"log_program", false, "ToolsErr.Log", flProgram, SettingsFolder(ProgramFolder()) + u("/ToolsErr.Log")},
        {"log_with_folder_unchanged", false, "logs/err.log", flProgram, u("logs/err.log")},
        {"ini_default_config_folder", true, "ToolsErr.ini", flDefault,
         DefaultIniFolder() + u("/ToolsErr.ini")},
        {"ini_program", true, "ToolsErr.ini", flProgram, SettingsFolder(ProgramFolder()) + u("/ToolsErr.ini")},
        {"ini_with_folder_unchanged", true, "/etc/vireth/e.ini", flDefault, u("/etc/vireth/e.ini")},
    };
    for (const LocationCase &c : cases) {
        const QString name = u(c.fileName);
        EXPECT_EQ(c.ini ? LocateIniFile(name, c.location) : LocateLogFile(name, c.location),
                  c.expected)
            << c.name;
    }
}

class ErrorLogWriting : public WidgetTest {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so nothing is written
        // without a valid folder.
        ASSERT_TRUE(FDir.isValid());
        FHandler.SetShowForm(false);
        FHandler.SetUserName(u("petrov (ОС)"));
        // Prepares an answer for a message box, so a reported write failure cannot block the run.
        SetNextAppMessageAnswers({QMessageBox::Ok});
    }

    QString path(const char *name) const { return FDir.filePath(QString::fromLatin1(name)); }

    // Deletes the folder and the logs in it when the fixture is destroyed.
    QTemporaryDir FDir;
    TErrorHandler FHandler;
};

TEST_F(ErrorLogWriting, LogsOnlyWhenTheBuilderAsksForIt)
{
    FHandler.SetLogFile(path("ToolsErr.Log"));
    // The builder for EConvertError does not ask for logging, so the file is not even created.
    FHandler.HandleException(EConvertError(codepage::toSystem(u("не число"))));
    EXPECT_FALSE(QFile::exists(path("ToolsErr.Log")));

    FHandler.HandleException(EAnyError(u("Т"), u("первая"), u("подробно 1")));
    FHandler.HandleException(EAnyError(u("Т"), u("вторая"), u("подробно 2")));
    const QString log = readLog(path("ToolsErr.Log"));
    // Two headers show that the second error was appended and did not replace the first.
    EXPECT_EQ(log.count(u("Пользователь: petrov (ОС), Компьютер: ") + GetComputerNameStr()), 2);
    EXPECT_LT(log.indexOf(u("подробно 1\n\n")), log.indexOf(u("подробно 2\n\n")));
    EXPECT_TRUE(log.contains(u("Программа: ") + QCoreApplication::applicationFilePath()));
    EXPECT_TRUE(ShownAppMessages().isEmpty());
}

TEST_F(ErrorLogWriting, NameWithoutFolderLandsInTheCurrentDirectory)
{
    const QString previous = QDir::currentPath();
    // The log name is resolved when the entry is written, so the current directory must be changed
    // before HandleException. It is restored before the check, which uses a full path.
    QDir::setCurrent(FDir.path());
    FHandler.SetLogFile(u("ToolsErr.Log"));
    FHandler.HandleException(std::runtime_error("boom"));
    QDir::setCurrent(previous);
    EXPECT_TRUE(readLog(path("ToolsErr.Log")).contains(u("Ошибка std::runtime_error: boom\n\n")));
}

TEST_F(ErrorLogWriting, BlankLogFileNameWritesNothing)
{
    FHandler.SetLogFile(u("   "));
    FHandler.HandleException(std::runtime_error("boom"));
    // A blank name switches logging off and is not reported as a write failure.
    EXPECT_TRUE(ShownAppMessages().isEmpty());
}

TEST_F(ErrorLogWriting, UnwritableLogIsReportedOnceAndTheErrorStillShown)
{
    int dialogs = 0;
    // Counts the dialogs instead of showing them; the returned count serves as the dialog's
    // result.
    SetErrorDialogRunner([&dialogs](TrFormErrorMes &) { return ++dialogs; });
    FHandler.SetShowForm(true);
    // The folder does not exist and is not created by the log, which makes the write fail.
    FHandler.SetLogFile(path("no-such-folder/ToolsErr.Log"));

    FHandler.HandleException(std::runtime_error("boom"));
    // The runner refers to the local counter, so it must be removed before this function ends.
    SetErrorDialogRunner({});

    const QStringList shown = ShownAppMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(u("Ошибка записи в файл протокола:\n")));
    EXPECT_TRUE(shown[0].contains(u("no-such-folder/ToolsErr.Log")));
    EXPECT_EQ(dialogs, 1);
    // Reporting the log failure must not replace the text of the error being handled.
    EXPECT_EQ(FHandler.Message(), u("boom") + u("\r\rЕсли это сообщение будет появляться еще,\rобратитесь в службу поддержки."));
}

} // namespace
