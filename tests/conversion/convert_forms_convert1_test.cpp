/*
 * Drives the dialog that turns an SQL script into an rSQL script, finding its widgets by object
 * name and pressing its action button. openExample() puts the worked example on disk and names
 * source and target; a test then adds versions, a memo or passwords and clicks. Message answers
 * are queued and recordViewer() is armed before the click, because the click runs the conversion
 * and any modal window to the end before it returns. Results are read back from out.rsql,
 * ShownAppMessages() and the recorded viewer.
 */
#include "form_convert1.h"

#include "app_routines.h"
#include "codepage.h"
#include "convert_form_file_edit.h"
#include "convert_forms_test_support.h"
#include "exception.h"
#include "form_sql_edit.h"
#include "ini_file.h"
#include "tr_bit_btn.h"
#include "tr_speed_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

namespace vireth::workbench::test {
namespace {

using Answers = QList<QMessageBox::StandardButton>;
using vireth::test::crlfLines;

// Twelve lines that give four commands under the default type: the table, the procedure, the
// reconnect mark and the insert. The header comment, the empty line, the two SET TERM lines and
// COMMIT, which that type ignores, give none. Between the SET TERM lines the terminator is ^, so
// the semicolon after A = 1 stays inside the procedure.
const QList<QByteArray> kExampleLines = {
    "/* header comment */",   "CREATE TABLE T (A INTEGER);", "", "COMMIT;", "SET TERM ^ ;",
    "CREATE PROCEDURE P AS",  "BEGIN", "  UPDATE T SET A = 1;", "END ^", "SET TERM ; ^",
    "/* RECONNECT */",        "INSERT INTO T VALUES (1);",
};

class FormConvert1Test : public OneConvertFormTest<TFormConvert1> {
protected:
    // The form with the worked example as its source and out.rsql as its target.
    TFormConvert1 &openExample()
    {
        writeFile("in.sql", crlfLines(kExampleLines));
        TFormConvert1 &form = openForm();
        // The source is named first, because naming it also fills the target field with in.rsql;
        // in the other order out.rsql would be lost.
        fileEdit("FEScript")->setFileName(path("in.sql"));
        fileEdit("FEIni")->setFileName(path("out.rsql"));
        return form;
    }

    // Looked up afresh on each call, so it follows FForm when a test opens another form.
    // openForm() must have run before.
    QComboBox *types() { return child<QComboBox>(*FForm, "CBScript"); }
};

TEST_F(FormConvert1Test, CreationListsTheTypesInFileOrderAndLoadsTheDefault)
{
    TFormConvert1 &form = openForm();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Преобразование в rSQL"));
    EXPECT_EQ(form.property("HelpContext").toInt(), 100300);
    // Простой comes first in the settings with UseDefault=0 and Основной second with UseDefault=1:
    // the list keeps the file's order while the selection follows the flag.
    ASSERT_EQ(types()->count(), 2);
    EXPECT_EQ(types()->itemText(0), QStringLiteral("Простой"));
    EXPECT_EQ(types()->currentText(), QStringLiteral("Основной"));
    EXPECT_EQ(edit("EDBUser")->text(), QStringLiteral("SYSDBA"));
    EXPECT_EQ(edit("EDBCode")->text(), QStringLiteral("MAIN"));
    EXPECT_EQ(fileEdit("FEScript")->initialDir(), FDir.path());
    EXPECT_EQ(fileEdit("FEIni")->initialDir(), FDir.path());
    EXPECT_TRUE(child<TrSpeedButton>(form, "SBEdit")->isEnabled());
    EXPECT_FALSE(child<TrSpeedButton>(form, "SBLookSQL")->isEnabled());
    EXPECT_FALSE(action()->isEnabled());

    // Another type brings its own, empty, user and code.
    types()->setCurrentIndex(0);
    EXPECT_EQ(edit("EDBUser")->text(), QString());
    EXPECT_EQ(edit("EDBCode")->text(), QString());
}

TEST_F(FormConvert1Test, WithoutADefaultTypeNothingIsSelectedAndNothingRuns)
{
    // Replaces the fixture's settings before the form exists, since creation is when the form
    // lists the types. This one type has no UseDefault line, so nothing is preselected.
    openSettings({"[Plain]", "Delimeter=;"});
    TFormConvert1 &form = openForm();
    // This also fills in the target, so the missing type is the only thing that still holds the
    // action button back.
    fileEdit("FEScript")->setFileName(path("in.sql"));
    EXPECT_EQ(types()->currentIndex(), -1);
    EXPECT_FALSE(child<TrSpeedButton>(form, "SBEdit")->isEnabled());
    EXPECT_FALSE(action()->isEnabled());
    types()->setCurrentIndex(0);
    EXPECT_TRUE(action()->isEnabled());
}

TEST_F(FormConvert1Test, TheActionButtonNeedsBothFilesAndACompleteVersionHeader)
{
    // The version fields lean on each other: a new version needs an old one, and an old one needs
    // a code that is not blank. Without versions the code may be empty, as in files_only.
    const struct {
        const char *name;
        const char *sql, *rsql, *oldVersion, *newVersion, *code;
        bool enabled;
    } cases[] = {
        {"files_only", "a.sql", "a.rsql", "", "", "", true},
        {"blank_target", "a.sql", " \t", "", "", "", false},
        {"blank_source", "  ", "a.rsql", "", "", "", false},
        {"new_without_old", "a.sql", "a.rsql", "", "2", "MAIN", false},
        {"old_without_code", "a.sql", "a.rsql", "1", "", " ", false},
        {"old_with_code", "a.sql", "a.rsql", "1", "", "MAIN", true},
        {"both_versions", "a.sql", "a.rsql", "1", "2", "MAIN", true},
    };
    openForm();
    // One form serves all rows, so each row sets all five fields and inherits nothing. The target
    // is set after the source, or the name derived from a.sql would replace a blank target.
    for (const auto &c : cases) {
        fileEdit("FEScript")->setFileName(QString::fromUtf8(c.sql));
        fileEdit("FEIni")->setFileName(QString::fromUtf8(c.rsql));
        edit("Edit1")->setText(QString::fromUtf8(c.oldVersion));
        edit("Edit3")->setText(QString::fromUtf8(c.newVersion));
        edit("EDBCode")->setText(QString::fromUtf8(c.code));
        EXPECT_EQ(action()->isEnabled(), c.enabled) << c.name;
    }
}

TEST_F(FormConvert1Test, NamingTheSqlFileNamesTheTargetAndEnablesTheViewButton)
{
    TFormConvert1 &form = openForm();
    auto *view = child<TrSpeedButton>(form, "SBLookSQL");
    // The folder name has a dot too; only the extension of the last part may change.
    fileEdit("FEScript")->setFileName(QStringLiteral("/data.v2/update.sql"));
    EXPECT_EQ(fileEdit("FEIni")->fileName(), QStringLiteral("/data.v2/update.rsql"));
    EXPECT_TRUE(view->isEnabled());
    // A blank source disables the view button but leaves the target as it was, instead of deriving
    // a bare extension.
    fileEdit("FEScript")->setFileName(QStringLiteral(" "));
    EXPECT_EQ(fileEdit("FEIni")->fileName(), QStringLiteral("/data.v2/update.rsql"));
    EXPECT_FALSE(view->isEnabled());
}

TEST_F(FormConvert1Test, F4InTheSqlFieldShowsTheSqlFile)
{
    writeFile("in.sql", "select 1;\r\n");
    TFormConvert1 &form = openForm();
    fileEdit("FEScript")->setFileName(path("in.sql"));
    // Armed before the key press: the viewer is modal and keeps control until the recorder's timer
    // closes it.
    ShownViewer viewer;
    recordViewer(viewer);
    QTest::keyClick(fileEdit("FEScript")->edit(), Qt::Key_F4);
    EXPECT_EQ(viewer.fileName, path("in.sql"));
    EXPECT_EQ(viewer.mode, 0);
    EXPECT_EQ(fileEdit("FEScript")->fileName(), path("in.sql"));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(FormConvert1Test, TheCryptBoxEnablesThePasswordGroup)
{
    TFormConvert1 &form = openForm();
    auto *group = child<QWidget>(form, "GBPass");
    EXPECT_FALSE(group->isEnabled());
    child<QCheckBox>(form, "CBCrypt")->click();
    EXPECT_TRUE(group->isEnabled());
    EXPECT_TRUE(edit("EPassKey")->isEnabled());
    EXPECT_EQ(edit("EPassKey")->echoMode(), QLineEdit::Password);
}

TEST_F(FormConvert1Test, ARunWritesTheScriptShowsItAndLeavesTheDialogOpen)
{
    TFormConvert1 &form = openExample();
    edit("Edit1")->setText(QStringLiteral("1.0"));
    edit("Edit3")->setText(QStringLiteral("1.1"));
    // The final line break must not produce an empty Line1 in the [Comment] section.
    child<QPlainTextEdit>(form, "Memo1")->setPlainText(QStringLiteral("Справочник\n"));
    ShownViewer viewer;
    recordViewer(viewer);

    action()->click();

    // User and code come from the default type, the versions from the edits. Each stored line
    // starts with %, and the terminator is cut off: "END ^" leaves "END " with a trailing space,
    // and that is the value written in quotes. The reconnect comment is stored as the command
    // $$$RECONNECT.
    EXPECT_EQ(readFile("out.rsql"), crlfLines({
        "[Tools]", "Crypt=0", "Version=1.1",
        "[DataBase]", "Code=MAIN", "OldVersion=1.0", "NewVersion=1.1", "Commands=4",
        "[Connect]", "User=SYSDBA",
        "[Comment]", "Line0=" + codepage::toSystem(u"Справочник"),
        "[Command1]", "L1=%CREATE TABLE T (A INTEGER)",
        "[Command2]", "L1=%CREATE PROCEDURE P AS", "L2=%BEGIN", "L3=%  UPDATE T SET A = 1;",
        "L4=\"%END \"",
        "[Command3]", "L1=%$$$RECONNECT",
        "[Command4]", "L1=%INSERT INTO T VALUES (1)",
    }));
    EXPECT_EQ(viewer.fileName, path("out.rsql"));
    // The written rSQL script is shown in mode 1, while F4 on the SQL file uses mode 0.
    EXPECT_EQ(viewer.mode, 1);
    EXPECT_TRUE(ShownAppMessages().isEmpty());
    auto *progress = child<QProgressBar>(form, "PBConvert");
    // Progress is measured in source lines, twelve here and not the four commands, and is back at
    // 0 after the run.
    EXPECT_EQ(progress->maximum(), kExampleLines.size());
    EXPECT_EQ(progress->value(), 0);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(FormConvert1Test, AnExistingTargetIsReplacedOnlyAfterYes)
{
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        // Written again in each pass, so that both answers meet an existing target with known
        // content.
        writeFile("out.rsql", "old");
        openExample();
        ShownViewer viewer;
        recordViewer(viewer);
        SetNextAppMessageAnswers({answer});

        action()->click();

        EXPECT_EQ(ShownAppMessages(),
                  QStringList{QStringLiteral("Файл с таким именем уже существует. Перезаписать ?")});
        const bool replaced = answer == QMessageBox::Yes;
        EXPECT_EQ(readFile("out.rsql") != "old", replaced);
        EXPECT_EQ(viewer.fileName.isEmpty(), !replaced);
        // Deleting the form clears FForm; TearDown() deletes only the form of the last pass.
        delete FForm.data();
    }
}

// The confirmation counts whether or not the box is ticked.
TEST_F(FormConvert1Test, MismatchedPasswordsAreRefusedAndNothingIsWritten)
{
    for (const bool ticked : {true, false}) {
        TFormConvert1 &form = openExample();
        child<QCheckBox>(form, "CBCrypt")->setChecked(ticked);
        edit("EPassKey")->setText(QStringLiteral("Secret"));
        // Differs from the password only in the case of its first letter, so the comparison has to
        // be case-sensitive.
        edit("EPassKey1")->setText(QStringLiteral("secret"));
        SetNextAppMessageAnswers({QMessageBox::Ok});

        action()->click();

        EXPECT_EQ(ShownAppMessages(), QStringList{QStringLiteral("Пароль подтвержден неверно.")});
        EXPECT_FALSE(QFile::exists(path("out.rsql")));
        delete FForm.data();
    }
}

TEST_F(FormConvert1Test, ATargetThatCannotBeWrittenReachesTheErrorHandler)
{
    openExample();
    // The folder "missing" is not created, so opening the target fails. The exception leaves
    // through click() itself, as the clicked signal is delivered synchronously.
    fileEdit("FEIni")->setFileName(path("missing/out.rsql"));
    ShownViewer viewer;
    recordViewer(viewer);
    EXPECT_THROW(action()->click(), EWin32Error);
    EXPECT_TRUE(viewer.fileName.isEmpty());
}

TEST_F(FormConvert1Test, AScriptWithoutCommandsIsReportedAndStillShown)
{
    openExample();
    // Replaces the example after the form has taken the file name, which works because the source
    // is read when the run starts.
    writeFile("in.sql", "/* nothing */\r\n\r\n");
    ShownViewer viewer;
    recordViewer(viewer);
    SetNextAppMessageAnswers({QMessageBox::Ok});

    action()->click();

    EXPECT_EQ(ShownAppMessages(), QStringList{QStringLiteral("В скрипт не добавлена ни одна команда")});
    EXPECT_EQ(viewer.fileName, path("out.rsql"));
    EXPECT_TRUE(readFile("out.rsql").contains("Commands=0"));
}

TEST_F(FormConvert1Test, EditingTheTypeOpensTheEditorAndReloadsTheType)
{
    TFormConvert1 &form = openForm();
    QByteArray edited;
    whenModalShown([&edited](QWidget *window) {
        auto *editor = qobject_cast<TFormSQLEdit *>(window);
        // A failed assertion here leaves only the lambda; the test goes on and then fails on the
        // empty type name.
        ASSERT_NE(editor, nullptr);
        edited = editor->ScriptTypeName();
        // What the editor would save.
        SQLToolsIniFile().writeString(codepage::toSystem(u"Основной"), "UserName", "OWNER");
        // The new user must be in the settings before the editor closes, because the dialog
        // reloads the type right after that.
        SQLToolsIniFile().flush();
    });

    child<TrSpeedButton>(form, "SBEdit")->click();

    EXPECT_EQ(edited, codepage::toSystem(u"Основной"));
    EXPECT_EQ(edit("EDBUser")->text(), QStringLiteral("OWNER"));
}

TEST_F(FormConvert1Test, TheCancelButtonClosesAndFreesTheDialog)
{
    openForm();
    FForm->BitBtn2()->click();
    // The closed form is freed by a deferred delete, which waits for an event loop. None runs
    // here, so the event is delivered by hand; FForm then turns null and TearDown() has nothing
    // left to delete.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(FForm.isNull());
}

} // namespace
} // namespace vireth::workbench::test
