/*
 * Drives the dialog that lists script types, which are stored as sections of an ini file. Each
 * test writes that file, opens the dialog on it and presses buttons by object name, then checks
 * the list widget and, where sections may change, the file as read by a new IniFile. A button that
 * opens a modal editor does not return until the editor is closed, so the code that acts inside
 * the editor is registered with WhenModalShown before the click, and ModalActed tells afterwards
 * whether it ran. Answers to message boxes are likewise queued before the click that raises them.
 */
#include "form_sql_tools.h"
#include "script_type_forms_test_support.h"

#include "app_routines.h"
#include "codepage.h"
#include "form_sql_edit.h"
#include "ini_file.h"
#include "script_type_form_frame.h"
#include "tr_bit_btn.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace vireth::workbench {
namespace {

using Answers = QList<QMessageBox::StandardButton>;

// The tests rely on this order and count: row 0 is Oracle, row 1 Interbase, row 2 Склад, and "3
// sections" is the base for the size checks. The third name is not Latin, so listing it also
// covers the decoding of section names.
const QString kTypes = QStringLiteral("[Oracle]\nUseDefault=1\nDelimeter=;\nCommentBegin=/*\n"
                                      "[Interbase]\nDelimeter=^\nCommentBegin=/*\n"
                                      "[Склад]\nDelimeter=go\nCommentBegin=--\n");

class FormSQLToolsTest : public test::SettingsFileTest {
protected:
    void SetUp() override
    {
        SettingsFileTest::SetUp();
        writeFile(kTypes);
    }

    // The file object is a member because the dialog receives it by reference. In the loops each
    // form is destroyed at the end of its pass, before the next call replaces the object it was
    // given.
    std::unique_ptr<TFormSQLTools> openList()
    {
        FSettings = std::make_unique<IniFile>(FPath);
        auto form = std::make_unique<TFormSQLTools>(*FSettings);
        form->show();
        form->activateWindow();
        // The focus checks need this wait: a widget reports hasFocus only while its window is the
        // active one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }

    static QListWidget *list(TFormSQLTools &form)
    {
        return form.findChild<QListWidget *>(QStringLiteral("ListTools"));
    }
    static QStringList lines(TFormSQLTools &form)
    {
        QStringList texts;
        for (int row = 0; row < list(form)->count(); ++row)
            texts.append(list(form)->item(row)->text());
        return texts;
    }
    static QString selectedLine(TFormSQLTools &form)
    {
        const QList<QListWidgetItem *> items = list(form)->selectedItems();
        // Reads the selection and not the current row, since the two can differ: clearSelection
        // leaves the current row in place. No selection gives a null string, which equals none of
        // the expected names.
        return items.isEmpty() ? QString() : items.first()->text();
    }
    static void click(TFormSQLTools &form, const char *button)
    {
        // The text must be the exact object name, because findChild gives null when nothing
        // matches.
        form.findChild<TrBitBtn *>(QString::fromLatin1(button))->click();
    }
    static QLineEdit *edit(QWidget &editor, const char *name)
    {
        return editor.findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    // Fills the editor's required fields and saves.
    static void saveAs(QWidget &editor, const QString &name)
    {
        // The texts replace whatever the editor has loaded, so a type opened with the delimiter ^
        // is saved with ; instead.
        edit(editor, "EName")->setText(name);
        edit(editor, "EDelim")->setText(QStringLiteral(";"));
        edit(editor, "EComBegin")->setText(QStringLiteral("--"));
        editor.findChild<TrBitBtn *>(QStringLiteral("rBBOK"))->click();
    }

    // Fixture members outlive the locals of a test body, so this object is still there when the
    // form is destroyed.
    std::unique_ptr<IniFile> FSettings;
};

TEST_F(FormSQLToolsTest, ListsTheTypesInFileOrderWithTheFirstSelected)
{
    auto form = openList();

    EXPECT_EQ(form->windowTitle(), QStringLiteral("Настройка SQL скриптов"));
    EXPECT_EQ(lines(*form), (QStringList{QStringLiteral("Oracle"), QStringLiteral("Interbase"),
                                         QStringLiteral("Склад")}));
    EXPECT_EQ(selectedLine(*form), QStringLiteral("Oracle"));
    EXPECT_TRUE(list(*form)->hasFocus());
    test::SaveScreenshot(*form, "form_sql_tools.png");
}

// Each case compares the list with its own state before the click, so an existing name must add no
// second line. Typing ORACLE saves into the [Oracle] section and leaves both the list and the
// number of sections unchanged.
TEST_F(FormSQLToolsTest, AddingListsTheSavedNameOnceAndCancellingAddsNothing)
{
    const struct {
        const char16_t *typed;   // null: the editor is cancelled
        QStringList added;
    } cases[] = {{u"Firebird", {QStringLiteral("Firebird")}},
                 {u"Новый", {QStringLiteral("Новый")}},
                 // The section already exists: names match without case.
                 {u"ORACLE", {}},
                 {nullptr, {}}};
    for (const auto &c : cases) {
        // The pass before may have saved a type, so every case starts again from the three known
        // sections.
        writeFile(kTypes);
        auto form = openList();
        const QStringList before = lines(*form);
        test::WhenModalShown([&c](QWidget &editor) {
            // Adding must start from empty fields even though a line is selected in the list.
            EXPECT_TRUE(edit(editor, "EName")->text().isEmpty());
            if (c.typed)
                saveAs(editor, QString::fromUtf16(c.typed));
            else
                editor.findChild<TrBitBtn *>(QStringLiteral("rBBCancel"))->click();
        });

        click(*form, "rBBAdd");

        EXPECT_TRUE(test::ModalActed());
        EXPECT_EQ(lines(*form), before + c.added);
        // focusWidget names the child that holds the focus within the form, even when the form is
        // not the active window, which hasFocus would require.
        EXPECT_EQ(form->focusWidget(), list(*form));
        // A new IniFile shows what reached the disk: 3 + 1 = 4 sections after Firebird, 3 after
        // ORACLE or a cancel.
        EXPECT_EQ(IniFile(FPath).readSectionNames().size(), 3 + c.added.size());
    }
}

// A type is found by its name, so saving the loaded Interbase as Firebird writes a further section
// and leaves the old one. The list therefore grows from three lines to four, with the new name
// last.
TEST_F(FormSQLToolsTest, ChangingLoadsTheSelectedTypeAndARenameShowsBoth)
{
    auto form = openList();
    list(*form)->setCurrentRow(1);
    test::WhenModalShown([](QWidget &editor) {
        EXPECT_EQ(edit(editor, "EName")->text(), QStringLiteral("Interbase"));
        EXPECT_EQ(edit(editor, "EDelim")->text(), QStringLiteral("^"));
        saveAs(editor, QStringLiteral("Firebird"));
    });

    // Despite its name, rBBDelete opens the editor on the selected type; erasing is done by
    // rBBRemove.
    click(*form, "rBBDelete");

    EXPECT_TRUE(test::ModalActed());
    EXPECT_EQ(lines(*form), (QStringList{QStringLiteral("Oracle"), QStringLiteral("Interbase"),
                                         QStringLiteral("Склад"), QStringLiteral("Firebird")}));
}

TEST_F(FormSQLToolsTest, ChangingWithNoLineSelectedStartsAnEmptyEditor)
{
    auto form = openList();
    // Only the selection goes, so the empty fields checked below show that the editor follows the
    // selection and not the current row.
    list(*form)->clearSelection();
    test::WhenModalShown([](QWidget &editor) {
        EXPECT_TRUE(edit(editor, "EName")->text().isEmpty());
        EXPECT_TRUE(edit(editor, "EDelim")->text().isEmpty());
        editor.close();
    });

    click(*form, "rBBDelete");

    EXPECT_TRUE(test::ModalActed());
    EXPECT_EQ(lines(*form).size(), 3);
}

// The editor reads the file as it is now, not as the dialog found it.
TEST_F(FormSQLToolsTest, TheEditorSeesTheFileAsItIsWhenItOpens)
{
    auto form = openList();
    // The dialog is already open when the delimiter changes from ; to /, so the text in the editor
    // tells which state of the file it was loaded from.
    writeFile(QStringLiteral("[Oracle]\nDelimeter=/\nCommentBegin=/*\n"));
    test::WhenModalShown([](QWidget &editor) {
        EXPECT_EQ(edit(editor, "EDelim")->text(), QStringLiteral("/"));
        editor.close();
    });

    click(*form, "rBBDelete");

    EXPECT_TRUE(test::ModalActed());
}

// The question appears in all three cases, even with no line selected, where a Yes then erases
// nothing. Only the first case changes the file, from three sections to two.
TEST_F(FormSQLToolsTest, RemovingErasesTheSelectedTypeOnlyAfterYes)
{
    const struct {
        const char *name;
        QMessageBox::StandardButton answer;
        int row;   // -1: no line selected
        QStringList left;
    } cases[] = {
        {"yes", QMessageBox::Yes, 1, {QStringLiteral("Oracle"), QStringLiteral("Склад")}},
        {"no", QMessageBox::No, 1,
         {QStringLiteral("Oracle"), QStringLiteral("Interbase"), QStringLiteral("Склад")}},
        {"nothing_selected", QMessageBox::Yes, -1,
         {QStringLiteral("Oracle"), QStringLiteral("Interbase"), QStringLiteral("Склад")}}};
    for (const auto &c : cases) {
        writeFile(kTypes);
        auto form = openList();
        list(*form)->setCurrentRow(c.row);
        SetNextAppMessageAnswers({c.answer});

        click(*form, "rBBRemove");

        EXPECT_EQ(ShownAppMessages(), QStringList{QStringLiteral("Удалить вид скрипта ?")});
        EXPECT_EQ(lines(*form), c.left) << c.name;
        EXPECT_EQ(IniFile(FPath).readSectionNames().size(), c.left.size()) << c.name;
        // The selection returns to the first line even after a No given with row 1 selected.
        EXPECT_EQ(selectedLine(*form), QStringLiteral("Oracle")) << c.name;
        EXPECT_EQ(form->focusWidget(), list(*form)) << c.name;
    }
}

TEST_F(FormSQLToolsTest, ARefusedEraseKeepsTheLine)
{
    const QString folder = moveSettingsIntoOwnFolder();
    ASSERT_FALSE(folder.isEmpty());
    writeFile(kTypes);
    auto form = openList();
    // The folder may go only after the dialog has read its three types; from then on a write has
    // no place to land.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    list(*form)->setCurrentRow(2);
    SetNextAppMessageAnswers({QMessageBox::Yes});

    // click() calls the handler directly, so the exception comes straight out to this caller
    // instead of passing through event delivery.
    EXPECT_THROW(click(*form, "rBBRemove"), EWin32Error);

    // The line may leave the list only once the erase has succeeded, so the failed one still shows
    // all three.
    EXPECT_EQ(lines(*form).size(), 3);
}

// The button and F1 in the list must both report the same help context, and help must leave the
// dialog open, while closing ends it as rejected.
TEST_F(FormSQLToolsTest, HelpAndCloseButtons)
{
    QList<int> contexts;
    SetScriptTypeHelpHandler([&contexts](int context) { contexts.append(context); });
    auto form = openList();

    click(*form, "BBHelp");
    QTest::keyClick(list(*form), Qt::Key_F1);
    // The handler holds a reference to the local list, so it is taken back before that list goes
    // out of scope.
    SetScriptTypeHelpHandler({});
    EXPECT_EQ(contexts, (QList<int>{100700, 100700}));
    EXPECT_TRUE(form->isVisible());

    click(*form, "BBClose");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
}

TEST_F(FormSQLToolsTest, TheProgramsDialogListsTheProgramsSettingsFile)
{
    // CreateFormSQLTools gets no settings file as an argument, so the program's own files must be
    // open before it is called.
    OpenSettingsFiles(FDir.path());
    std::unique_ptr<QDialog> dialog(CreateFormSQLTools(nullptr));
    const QListWidget *types = dialog->findChild<QListWidget *>(QStringLiteral("ListTools"));
    EXPECT_EQ(types->count(), 3);
    // The dialog is destroyed while the settings files are still open.
    dialog.reset();
    CloseSettingsFiles();
}

// A refused save inside the modal editor reaches the error handler and the
// editor stays open; the list gains nothing.
TEST_F(FormSQLToolsTest, ARefusedSaveInTheEditorReachesTheErrorHandler)
{
    const QString folder = moveSettingsIntoOwnFolder();
    ASSERT_FALSE(folder.isEmpty());
    writeFile(kTypes);
    auto form = openList();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    test::WhenModalShown([this](QWidget &editor) {
        edit(editor, "EName")->setText(QStringLiteral("Firebird"));
        edit(editor, "EDelim")->setText(QStringLiteral(";"));
        edit(editor, "EComBegin")->setText(QStringLiteral("--"));
        // A mouse event is used here instead of click(): the exception then leaves the handler
        // during event delivery and is collected among the escaped errors read below.
        QTest::mouseClick(editor.findChild<TrBitBtn *>(QStringLiteral("rBBOK")), Qt::LeftButton);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(test::TakeEscapedErrors(),
                  QStringList{QStringLiteral("EWin32Error: Не могу записать в ") + FPath});
        // The failed save leaves the editor open, and the click on rBBAdd does not return until it
        // is closed.
        editor.close();
    });

    click(*form, "rBBAdd");

    EXPECT_TRUE(test::ModalActed());
    EXPECT_EQ(lines(*form).size(), 3);
}

} // namespace
} // namespace vireth::workbench
