/*
 * Drives the script viewer through its real widgets and checks bytes on disk, the dialog result
 * and the messages asked. The fixture writes one known script to a temporary folder and opens a
 * form over it; the tests then type, click and compare. Message answers and the save name are
 * shared state that must be set before the click that uses them, because the click runs the save
 * or close path before it returns. Tests of ViewFile go through viewFile, which acts on the modal
 * window from a timer.
 */
#include "form_memo.h"
#include "view_file.h"
#include "widget_test_support.h"

#include "app_routines.h"
#include "codepage.h"
#include "tr_bit_btn.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace vireth::workbench {
namespace {

using Answers = QList<QMessageBox::StandardButton>;

// Compared whole with the messages shown, so even the space before the question mark counts.
const QString kSaveChanges = QStringLiteral("В документ были внесены изменения. Сохранить ?");
const QString kOverwrite = QStringLiteral("Файл с таким именем уже существует. Перезаписать ?");

// An rSQL script in Windows-1251 with CR LF line ends, and a byte that a
// careless save would lose (the file must come back byte for byte).
const QByteArray kScript = codepage::toWindows1251(
    u"[Header]\r\nComment=Справочник\r\n[Command1]\r\nLine1=select 1\r\n"
    u"[Command7]\r\nLine1=update t set a = 'ё'\r\n");

// A file that cannot be opened reads as empty, so a comparison with non-empty bytes fails for a
// missing file too.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it; a failure ends this function but not the calling
// test. The file is closed on return, so the bytes can be read back at once.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class FormMemoTest : public testing::Test {
protected:
    // The answers and the save name live outside the fixture, so they are cleared here lest one
    // test's leftovers steer the next. The empty save name also acts as a cancelled save dialog.
    void SetUp() override
    {
        FScript = FDir.filePath(QStringLiteral("update.rsql"));
        writeBytes(FScript, kScript);
        SetNextAppMessageAnswers({});
        SetNextSaveFileName(QString());
    }

    // A shown viewer over the script, as ViewFile opens it, but not modal.
    std::unique_ptr<TFormMemo> openForm()
    {
        auto form = std::make_unique<TFormMemo>();
        form->LoadScript(ReadScriptText(FScript));
        // LoadScript gets the content without a path, so the name has to be set separately; the
        // save tests check whether it changes.
        form->FFileName = FScript;
        form->FMode = 1;
        form->show();
        return form;
    }

    static QPlainTextEdit *memo(TFormMemo &form)
    {
        // Looked up by object name, so renaming the editor in the form has to be matched here and
        // in selectedText.
        return form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    }

    static void type(TFormMemo &form, const QString &text)
    {
        QPlainTextEdit *edit = memo(form);
        // Added text must land after the script's last line, since the tests expect the original
        // bytes followed by the addition. Inserting, unlike setPlainText, also leaves the document
        // marked as modified.
        edit->moveCursor(QTextCursor::End);
        edit->insertPlainText(text);
    }

    static void click(TFormMemo &form, const char *button)
    {
        form.findChild<TrBitBtn *>(QString::fromLatin1(button))->click();
    }

    QString path(const char *name) const { return FDir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir FDir;
    QString FScript;
};

TEST_F(FormMemoTest, SaveWritesTheEditedTextInTheFilesOwnBytesAndLineBreaks)
{
    auto form = openForm();
    // The editor holds a bare line feed; the saved file must have CR LF there, because the loaded
    // script used it.
    type(*form, QStringLiteral("Line2=-- правка\n"));
    SetNextSaveFileName(path("copy.rsql"));

    click(*form, "BBOK");

    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->FFileName, path("copy.rsql"));
    EXPECT_EQ(readBytes(path("copy.rsql")),
              kScript + codepage::toWindows1251(u"Line2=-- правка\r\n"));
    // Saving under another name must leave the script that was opened untouched.
    EXPECT_EQ(readBytes(FScript), kScript);
    EXPECT_TRUE(ShownAppMessages().isEmpty());
}

TEST_F(FormMemoTest, SavingUnderItsOwnNameDoesNotAskAboutOverwriting)
{
    auto form = openForm();
    type(*form, QStringLiteral(";\n"));
    // The target exists, but it is the file being edited, so the overwrite question would be
    // pointless and must not appear.
    SetNextSaveFileName(FScript);

    click(*form, "BBOK");

    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(readBytes(FScript), kScript + ";\r\n");
    EXPECT_TRUE(ShownAppMessages().isEmpty());
}

TEST_F(FormMemoTest, AnExistingOtherFileIsOverwrittenOnlyAfterYes)
{
    const QString other = path("other.rsql");
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        // Written anew in each pass, so the target exists before the save and neither pass depends
        // on what the other left.
        writeBytes(other, "old");
        auto form = openForm();
        type(*form, QStringLiteral(";"));
        SetNextAppMessageAnswers({answer});
        SetNextSaveFileName(other);

        click(*form, "BBOK");

        // Equality with a one-entry list also proves that nothing else was asked, such as whether
        // to save the changes.
        EXPECT_EQ(ShownAppMessages(), QStringList{kOverwrite});
        const bool saved = answer == QMessageBox::Yes;
        EXPECT_EQ(readBytes(other), saved ? kScript + ";" : QByteArray("old"));
        // Refusing keeps the window open with the edits.
        EXPECT_EQ(form->isVisible(), !saved);
        EXPECT_EQ(form->FFileName, saved ? other : FScript);
    }
}

TEST_F(FormMemoTest, ACancelledSaveDialogKeepsTheWindowOpenWithTheEdits)
{
    auto form = openForm();
    type(*form, QStringLiteral(";"));

    // No save name was set after SetUp, so the dialog returns an empty one, which counts as
    // cancelled.
    click(*form, "BBOK");

    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(memo(*form)->toPlainText().endsWith(u';'));
    EXPECT_EQ(readBytes(FScript), kScript);
}

TEST_F(FormMemoTest, AFailedWriteKeepsTheWindowOpenWithTheEdits)
{
    auto form = openForm();
    type(*form, QStringLiteral(";"));
    // The folder "missing" is never created, so the file cannot be opened for writing.
    SetNextSaveFileName(path("missing/folder.rsql"));

    // The click calls the handler directly, with no event delivery in between, so the exception
    // reaches the test itself. ViewFileKeepsRunningAfterAFailedSave covers the way through the
    // event loop.
    EXPECT_THROW(click(*form, "BBOK"), EWin32Error);

    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->FFileName, FScript);
    // The text must still count as modified after the failure, or a later close could drop the
    // edits without a question.
    EXPECT_TRUE(memo(*form)->document()->isModified());
}

TEST_F(FormMemoTest, UnchangedTextClosesWithoutAQuestion)
{
    // No save name is set, and an empty one would keep the window open after a save attempt. That
    // BBOK closes with Accepted therefore shows that unchanged text skips the save dialog.
    const struct {
        const char *button;
        int result;
    } cases[] = {{"BBOK", QDialog::Accepted}, {"BBCancel", QDialog::Rejected}};
    for (const auto &c : cases) {
        auto form = openForm();
        click(*form, c.button);
        EXPECT_FALSE(form->isVisible()) << c.button;
        EXPECT_EQ(form->result(), c.result) << c.button;
        EXPECT_TRUE(ShownAppMessages().isEmpty()) << c.button;
    }
}

// Cancel, Esc and the window's close button all ask before dropping edits.
TEST_F(FormMemoTest, ClosingChangedTextAsksWhetherToSave)
{
    // Three separate ways into the same question: a button click, a key event and a close request.
    // Esc is sent to the memo rather than the form, so the editor must let the key through.
    const std::function<void(TFormMemo &)> closers[] = {
        [](TFormMemo &form) { click(form, "BBCancel"); },
        [](TFormMemo &form) { QTest::keyClick(memo(form), Qt::Key_Escape); },
        [](TFormMemo &form) { form.close(); },
    };
    for (const auto &close : closers) {
        auto form = openForm();
        type(*form, QStringLiteral(";"));
        // No means discard: the window closes as Rejected and the file keeps its old bytes.
        SetNextAppMessageAnswers({QMessageBox::No});
        close(*form);
        EXPECT_EQ(ShownAppMessages(), QStringList{kSaveChanges});
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->result(), QDialog::Rejected);
        EXPECT_EQ(readBytes(FScript), kScript);
    }
}

TEST_F(FormMemoTest, YesToTheQuestionSavesAsTheSaveButton)
{
    auto form = openForm();
    type(*form, QStringLiteral(";"));
    SetNextAppMessageAnswers({QMessageBox::Yes});
    SetNextSaveFileName(path("saved.rsql"));

    click(*form, "BBCancel");

    // Accepted although Cancel was pressed: answering Yes turns the close into a save, and the
    // result has to tell the caller so.
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->FFileName, path("saved.rsql"));
    EXPECT_EQ(readBytes(path("saved.rsql")), kScript + ";");
}

TEST_F(FormMemoTest, HelpAsksLikeCancelButStaysOpenUnlessItSaves)
{
    // One form goes through three steps: unchanged text, No, then Yes. The last step depends on
    // the edits surviving the No, since the saved file must end with the semicolon typed before
    // it.
    auto form = openForm();
    click(*form, "rBitBtn1");
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(ShownAppMessages().isEmpty());

    type(*form, QStringLiteral(";"));
    SetNextAppMessageAnswers({QMessageBox::No});
    click(*form, "rBitBtn1");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ShownAppMessages(), QStringList{kSaveChanges});

    SetNextAppMessageAnswers({QMessageBox::Yes});
    SetNextSaveFileName(FScript);
    click(*form, "rBitBtn1");
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(readBytes(FScript), kScript + ";");
}

TEST_F(FormMemoTest, CtrlEnterInTheMemoPressesSave)
{
    auto form = openForm();
    QTest::keyClick(memo(*form), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // The shortcut must not also reach the editor as a line break, so the text has to equal what
    // the file holds.
    EXPECT_EQ(memo(*form)->toPlainText(), ReadScriptText(FScript).text);
}

// ViewFile runs the window modally; `act` runs on it once it is shown.
QString viewFile(const QString &fileName, int command, std::function<void(TFormMemo &)> act)
{
    // Queued before ViewFile because that call blocks in its own event loop until the window
    // closes. `act` must close the window or arrange for it, otherwise ViewFile does not return.
    QTimer::singleShot(0, [act] {
        auto *form = qobject_cast<TFormMemo *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        act(*form);
    });
    return ViewFile(nullptr, fileName, command, 1);
}

QString selectedText(TFormMemo &form)
{
    // Repeats the lookup because the fixture's memo is a protected member, out of reach of a free
    // function.
    return form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->textCursor().selectedText();
}

TEST_F(FormMemoTest, ViewFileSelectsTheNamedCommandsHeader)
{
    // Commands 7 and 1 have headers, and the selection covers the brackets too. 0 and 12 have
    // none, so nothing is selected; 12 must not settle for [Command1].
    const struct {
        int command;
        const char *selected;
    } cases[] = {{7, "[Command7]"}, {1, "[Command1]"}, {0, ""}, {12, ""}};
    for (const auto &c : cases) {
        QString selected;
        viewFile(FScript, c.command, [&selected](TFormMemo &form) {
            selected = selectedText(form);
            form.reject();
        });
        EXPECT_EQ(selected, QString::fromLatin1(c.selected)) << c.command;
    }
}

TEST_F(FormMemoTest, ViewFileReturnsTheNameSavedUnderOnlyWhenTheWindowClosesWithOk)
{
    const QString copy = path("copy.rsql");
    // Three outcomes: OK on unchanged text gives the original name, OK after saving a copy gives
    // the copy's name, and Cancel with No gives the original name again.
    EXPECT_EQ(viewFile(FScript, 0, [](TFormMemo &form) { click(form, "BBOK"); }), FScript);
    EXPECT_EQ(viewFile(FScript, 0,
                       [&copy](TFormMemo &form) {
                           type(form, QStringLiteral(";"));
                           SetNextSaveFileName(copy);
                           click(form, "BBOK");
                       }),
              copy);
    EXPECT_EQ(viewFile(FScript, 0,
                       [](TFormMemo &form) {
                           type(form, QStringLiteral(";"));
                           SetNextAppMessageAnswers({QMessageBox::No});
                           click(form, "BBCancel");
                       }),
              FScript);
}

// The write error reaches the error handler; the program and the edits live on.
TEST_F(FormMemoTest, ViewFileKeepsRunningAfterAFailedSave)
{
    // Empties the record first, so the count of one below covers this save alone.
    test::TakeEscapedErrors();
    bool stayedOpen = false;
    const QString result = viewFile(FScript, 0, [&stayedOpen](TFormMemo &form) {
        // Queued before the click, because the click throws out of the enclosing function and
        // nothing after it would run. Once the error is recorded the modal loop goes on and runs
        // this, which checks the window and closes it. With the form as context, the call is
        // dropped if the form is gone.
        QTimer::singleShot(0, &form, [&form, &stayedOpen] {
            stayedOpen = form.isVisible();
            SetNextAppMessageAnswers({QMessageBox::No});
            click(form, "BBCancel");
        });
        type(form, QStringLiteral(";"));
        SetNextSaveFileName(QStringLiteral("/nonexistent/folder/x.rsql"));
        click(form, "BBOK");
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, FScript);
    const QStringList errors = test::TakeEscapedErrors();
    ASSERT_EQ(errors.size(), 1);
    // Just the start is compared; what follows in the message is left open.
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("EWin32Error: Не удаётся записать файл")))
        << errors[0].toStdString();
}

TEST_F(FormMemoTest, ViewFileOfAMissingFileRaisesAndOpensNoWindow)
{
    const QString missing = path("missing.rsql");
    // EWin32Error is itself an Exception, so its handler has to come first; otherwise the general
    // one would take it and the wrong kind of error would go unnoticed until the message check.
    try {
        ViewFile(nullptr, missing, 0, 1);
        FAIL() << "no exception";
    } catch (const EWin32Error &) {
        FAIL() << "a missing file is not a read error";
    } catch (const Exception &error) {
        // The message is held in the system code page and must be decoded before it is compared
        // with a QString.
        EXPECT_EQ(codepage::fromSystem(error.message()),
                  QStringLiteral("Файл ") + missing + QStringLiteral(" не найден."));
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ScriptText, KeepsTheFilesLineBreakAndFindsHeadersWithoutRegardToCase)
{
    QTemporaryDir dir;
    const QString lf = dir.filePath(QStringLiteral("lf.sql"));
    writeBytes(lf, "select 1;\n[command3]\n");
    const ScriptText script = ReadScriptText(lf);
    EXPECT_EQ(script.lineBreak, QStringLiteral("\n"));
    // Writing back what was read must not turn the line feeds into CR LF.
    WriteScriptText(lf, script);
    EXPECT_EQ(readBytes(lf), "select 1;\n[command3]\n");

    const auto header = FindCommandHeader(script.text, 3);
    ASSERT_TRUE(header);
    // "select 1;" is 9 characters and its line feed makes 10, so the header starts at 10;
    // "[command3]" is 10 long.
    EXPECT_EQ(header->start, 10);
    EXPECT_EQ(header->length, 10);
    // 30 begins with the 3 that is there, but the whole number has to match.
    EXPECT_FALSE(FindCommandHeader(script.text, 30));
}

} // namespace
} // namespace vireth::workbench
