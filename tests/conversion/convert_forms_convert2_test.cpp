/*
 * Drives the dialog that goes the other way, from an rSQL script to an SQL file. openOn() writes
 * the script and names it as the source, from which the form derives the target in.sql;
 * writeScrambledScript() has the conversion engine produce a password-protected source instead.
 * The tests then press the action button and compare the SQL file, the messages and the recorded
 * viewer. Failures come in two ways: a wrong password or a refused overwrite ends in a message,
 * while a missing source or an unwritable target throws out of the click.
 */
#include "form_convert2.h"

#include "app_routines.h"
#include "codepage.h"
#include "convert_form_file_edit.h"
#include "convert_forms_test_support.h"
#include "evtutils_error.h"
#include "exception.h"
#include "form_sql_edit.h"
#include "ini_file.h"
#include "sql_to_rsql.h"
#include "tr_bit_btn.h"
#include "tr_speed_button.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

namespace vireth::workbench::test {
namespace {

using vireth::test::crlfLines;

// Three commands without the header sections for connection, versions or comment, which the
// conversion back does not need. Commands gives the number of [CommandN] sections, and each L line
// carries its text after a % mark.
const QByteArray kExampleScript = crlfLines({
    "[Tools]", "Crypt=0", "Version=1.1", "[DataBase]", "Commands=3",
    "[Command1]", "L1=%CREATE PROCEDURE P AS", "L2=%BEGIN", "L3=%  UPDATE T SET A = 1;",
    "L4=%END",
    "[Command2]", "L1=%$$$RECONNECT",
    "[Command3]", "L1=%INSERT INTO T VALUES (1)",
});

class FormConvert2Test : public OneConvertFormTest<TFormConvert2> {
protected:
    // The form with in.rsql as its source, and so out of it in.sql as its target.
    TFormConvert2 &openOn(const QByteArray &script)
    {
        writeFile("in.rsql", script);
        TFormConvert2 &form = openForm();
        fileEdit("FEIni2")->setFileName(path("in.rsql"));
        return form;
    }

    // A script of one command scrambled under "Secret".
    void writeScrambledScript()
    {
        // The password goes in twice, in the header and as the last argument. The helper returns
        // void because ASSERT_EQ leaves the function with a plain return; a failure here therefore
        // does not stop the calling test.
        writeFile("plain.sql", "select 1;\r\n");
        conversion::TRsqlHeader header;
        header.scrambled = true;
        header.password = "Secret";
        vireth::test::TAnswers answers;
        ASSERT_EQ(conversion::convertSqlToRsql({path("plain.sql"), path("in.rsql"),
                                                vireth::test::setTermType(), header, "Secret"},
                                               answers)
                      .status,
                  conversion::TConversionStatus::csDone);
    }

};

TEST_F(FormConvert2Test, CreationSelectsTheDefaultTypeAndItsTerminator)
{
    TFormConvert2 &form = openForm();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Преобразование в SQL"));
    EXPECT_EQ(form.property("HelpContext").toInt(), 100500);
    EXPECT_EQ(child<QComboBox>(form, "CBScript")->currentText(), QStringLiteral("Основной"));
    EXPECT_EQ(edit("ETerm")->text(), QStringLiteral(";"));
    EXPECT_TRUE(child<TrSpeedButton>(form, "SBEdit")->isEnabled());
    EXPECT_FALSE(child<TrSpeedButton>(form, "SBSQLView")->isEnabled());
    EXPECT_FALSE(action()->isEnabled());
    // Selecting the other type replaces the terminator at once, here ";" by "go".
    child<QComboBox>(form, "CBScript")->setCurrentIndex(0);
    EXPECT_EQ(edit("ETerm")->text(), QStringLiteral("go"));
}

TEST_F(FormConvert2Test, NamingTheRsqlFileNamesTheTargetAndEnablesTheRun)
{
    TFormConvert2 &form = openForm();
    fileEdit("FEIni2")->setFileName(QStringLiteral("/data/update.rsql"));
    EXPECT_EQ(fileEdit("FESQLFile")->fileName(), QStringLiteral("/data/update.sql"));
    EXPECT_TRUE(child<TrSpeedButton>(form, "SBSQLView")->isEnabled());
    EXPECT_TRUE(action()->isEnabled());
    // A blank target alone stops the run; the view button below depends on the source name.
    fileEdit("FESQLFile")->setFileName(QStringLiteral("  "));
    EXPECT_FALSE(action()->isEnabled());
    fileEdit("FEIni2")->setFileName(QString());
    EXPECT_FALSE(child<TrSpeedButton>(form, "SBSQLView")->isEnabled());
}

TEST_F(FormConvert2Test, ARunWritesTheSqlFileAndShowsIt)
{
    TFormConvert2 &form = openOn(kExampleScript);
    // The blanks around the terminator must be trimmed, since the expected file has a bare ^ on
    // its own line.
    edit("ETerm")->setText(QStringLiteral(" ^ "));
    ShownViewer viewer;
    recordViewer(viewer);

    action()->click();

    // As ^ is not the usual terminator, the type's SET TERM command switches to it first and back
    // to ; at the end. Both real commands are followed by ^, while $$$RECONNECT becomes a comment
    // in the type's own comment marks and gets no terminator.
    EXPECT_EQ(readFile("in.sql"), crlfLines({
        "SET TERM ^ ;", "CREATE PROCEDURE P AS", "BEGIN", "  UPDATE T SET A = 1;", "END", "^",
        "/*RECONNECT*/", "INSERT INTO T VALUES (1)", "^", "SET TERM ; ^",
    }));
    EXPECT_EQ(viewer.fileName, path("in.sql"));
    EXPECT_EQ(viewer.mode, 0);
    EXPECT_TRUE(viewer.text.startsWith(QStringLiteral("SET TERM ^ ;\n")));
    auto *progress = child<QProgressBar>(form, "PBConvert");
    // Counts commands, three here, whereas the opposite dialog counts source lines.
    EXPECT_EQ(progress->maximum(), 3);
    EXPECT_EQ(progress->value(), 0);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(FormConvert2Test, AScrambledScriptNeedsItsOwnPasswordExactly)
{
    writeScrambledScript();
    // The accepted password must stay last: its pass creates in.sql, and a refused pass after it
    // would find that file and fail the existence check below.
    const struct {
        const char *password;
        bool accepted;
    } cases[] = {{"", false}, {"secret", false}, {"Secret", true}};
    for (const auto &c : cases) {
        openForm();
        fileEdit("FEIni2")->setFileName(path("in.rsql"));
        edit("EPassKey")->setText(QString::fromUtf8(c.password));
        // Used only by the two refused passes; the accepted one shows no message.
        SetNextAppMessageAnswers({QMessageBox::Ok});
        ShownViewer viewer;
        recordViewer(viewer);

        action()->click();

        EXPECT_EQ(QFile::exists(path("in.sql")), c.accepted) << c.password;
        EXPECT_EQ(ShownAppMessages().isEmpty(), c.accepted) << c.password;
        if (!c.accepted)
            EXPECT_EQ(ShownAppMessages(),
                      QStringList{QStringLiteral("Пароль раскодирования не верен.")});
        else
            EXPECT_EQ(readFile("in.sql"), crlfLines({"select 1", ";"}));
        delete FForm.data();
    }
}

TEST_F(FormConvert2Test, AnExistingTargetIsKeptAfterNo)
{
    openOn(kExampleScript);
    // Written after the form has derived this name, so the question has to come from a check made
    // during the run.
    writeFile("in.sql", "old");
    SetNextAppMessageAnswers({QMessageBox::No});
    action()->click();
    EXPECT_EQ(ShownAppMessages(),
              QStringList{QStringLiteral("Файл с таким именем уже существует. Перезаписать ?")});
    EXPECT_EQ(readFile("in.sql"), "old");
}

TEST_F(FormConvert2Test, AMissingSourceIsAnEngineError)
{
    openForm();
    fileEdit("FEIni2")->setFileName(path("gone.rsql"));
    try {
        action()->click();
        // Reached only if the click returns without throwing.
        ADD_FAILURE() << "no error";
    } catch (const EVTUtilsError &error) {
        // The engine's message is in the system code page and has to be decoded before it is
        // compared with a QString.
        EXPECT_EQ(codepage::fromSystem(error.message()),
                  QStringLiteral("Файл %1 не существует.").arg(path("gone.rsql")));
    }
    EXPECT_FALSE(QFile::exists(path("gone.sql")));
}

TEST_F(FormConvert2Test, ATargetThatCannotBeWrittenReachesTheErrorHandler)
{
    openOn(kExampleScript);
    // Has to follow openOn(), which fills the target with in.sql through the source name.
    fileEdit("FESQLFile")->setFileName(path("missing/out.sql"));
    ShownViewer viewer;
    recordViewer(viewer);
    EXPECT_THROW(action()->click(), EWin32Error);
    EXPECT_TRUE(viewer.fileName.isEmpty());
}

// The edited settings take effect only when a type is selected again.
TEST_F(FormConvert2Test, EditingTheTypeKeepsTheTerminatorUntilATypeIsSelected)
{
    TFormConvert2 &form = openForm();
    bool edited = false;
    // Stands in for a save in the editor: the new terminator is in the settings before the window
    // closes.
    whenModalShown([&edited](QWidget *window) {
        edited = qobject_cast<TFormSQLEdit *>(window) != nullptr;
        SQLToolsIniFile().writeString(codepage::toSystem(u"Основной"), "Delimeter", "!");
        SQLToolsIniFile().flush();
    });

    QTest::keyClick(child<QComboBox>(form, "CBScript"), Qt::Key_F4);

    EXPECT_TRUE(edited);
    EXPECT_EQ(edit("ETerm")->text(), QStringLiteral(";"));
    auto *types = child<QComboBox>(form, "CBScript");
    // F4 is also Qt's own key for dropping down a combo box's list, so a list left open is closed
    // before the selection changes.
    types->hidePopup();
    // Selecting the index that is already current signals no change, so the test goes to type 0
    // and back to 1 to have the settings read again.
    types->setCurrentIndex(0);
    types->setCurrentIndex(1);
    EXPECT_EQ(edit("ETerm")->text(), QStringLiteral("!"));
}

} // namespace
} // namespace vireth::workbench::test
