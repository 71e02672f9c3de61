/*
 * Drives the script type editor through its widgets and checks what ends up in the settings file.
 * A typical test writes the file, calls openEditor, fills or loads the fields, clicks a button,
 * then looks at the dialog and the file. The editor works on FSettings, an in-memory copy, while
 * the checks read the disk through fileText or a new IniFile. The file therefore has to be written
 * before openEditor, and a change still pending in FSettings shows on disk only after a flush.
 */
#include "form_sql_edit.h"
#include "script_type_forms_test_support.h"

#include "codepage.h"
#include "ini_file.h"
#include "script_type_form_frame.h"
#include "tr_bit_btn.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

namespace vireth::workbench {
namespace {

// Two types carry the default mark, so a save that clears the mark of just one other type is told
// apart from one that clears them all.
const QString kThreeTypes = QStringLiteral(
    "[Oracle]\nUseDefault=1\nDelimeter=;\nCommentBegin=/*\n"
    "[Interbase]\nUseDefault=0\nDelimeter=^\nCommentBegin=/*\n"
    "[Ручной]\nUseDefault=1\nDelimeter=go\nCommentBegin=--\n");

class FormSQLEditTest : public test::SettingsFileTest {
protected:
    std::unique_ptr<TFormSQLEdit> openEditor()
    {
        // The old settings object is destroyed here, so an editor opened on it must be gone by
        // now. The loops below ensure this by declaring the editor inside the loop body.
        FSettings = std::make_unique<IniFile>(FPath);
        auto editor = std::make_unique<TFormSQLEdit>(*FSettings);
        editor->show();
        return editor;
    }

    // The name is the widget's Qt object name; findChild returns null when no line edit has it.
    static QLineEdit *edit(TFormSQLEdit &editor, const char *name)
    {
        return editor.findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    // setText emits textChanged but not textEdited, so the save button has to follow text set by
    // code as well as typed text.
    static void type(TFormSQLEdit &editor, const char *name, const QString &text)
    {
        edit(editor, name)->setText(text);
    }
    static QCheckBox *defaultBox(TFormSQLEdit &editor)
    {
        return editor.findChild<QCheckBox *>(QStringLiteral("CBUseDefault"));
    }
    static TrBitBtn *saveButton(TFormSQLEdit &editor)
    {
        return editor.findChild<TrBitBtn *>(QStringLiteral("rBBOK"));
    }
    // Fills just the three fields that the save button depends on; the others keep what they had.
    static void fillRequired(TFormSQLEdit &editor, const QString &name)
    {
        type(editor, "EName", name);
        type(editor, "EDelim", QStringLiteral(";"));
        type(editor, "EComBegin", QStringLiteral("/*"));
    }

    // The UseDefault marks as the file on disk holds them.
    QList<int> marksOnDisk() const
    {
        // A new IniFile reads the disk again, whereas FSettings could show marks that were never
        // written.
        const IniFile disk(FPath);
        QList<int> marks;
        // The marks come in the order of the sections, and -1 tells a missing key from a stored 0.
        for (const QByteArray &name : disk.readSectionNames())
            marks.append(disk.readInteger(name, "UseDefault", -1));
        return marks;
    }

    // Kept in the fixture so that it outlives the editor, which is a local variable of the test
    // and is given a reference to it.
    std::unique_ptr<IniFile> FSettings;
};

struct EnablingCase {
    const char *name;
    // GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes.
    // A friend function is not a member, so the struct can still be filled with a plain brace
    // list.
    friend void PrintTo(const EnablingCase &c, std::ostream *os) { *os << c.name; }
    const char16_t *typeName;
    const char16_t *delimiter;
    const char16_t *commentBegin;
    bool enabled;
};

class SaveEnabling : public FormSQLEditTest, public testing::WithParamInterface<EnablingCase> {};

TEST_P(SaveEnabling, FollowsTheNameTerminatorAndCommentBegin)
{
    auto editor = openEditor();
    // A new editor has empty required fields, so saving starts out disabled.
    EXPECT_FALSE(saveButton(*editor)->isEnabled());
    type(*editor, "EName", QString::fromUtf16(GetParam().typeName));
    type(*editor, "EDelim", QString::fromUtf16(GetParam().delimiter));
    type(*editor, "EComBegin", QString::fromUtf16(GetParam().commentBegin));
    EXPECT_EQ(saveButton(*editor)->isEnabled(), GetParam().enabled);
}

// A field of nothing but blanks or tabs counts as empty, while blanks around text do no harm.
// Enabling says nothing about whether the name can be a section: a name with a leading blank
// enables the button here and is refused on the click in a later test.
INSTANTIATE_TEST_SUITE_P(
    Fields, SaveEnabling,
    testing::Values(EnablingCase{"all_filled", u"Oracle", u";", u"/*", true},
                    EnablingCase{"blanks_around_are_text", u" Oracle ", u" ; ", u"\t--", true},
                    EnablingCase{"name_of_blanks_and_tab", u" \t ", u";", u"/*", false},
                    EnablingCase{"terminator_empty", u"Oracle", u"", u"/*", false},
                    EnablingCase{"comment_begin_blank", u"Oracle", u";", u"  ", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormSQLEditTest, LoadingFillsEveryFieldAndTicksTheBoxOnlyForOne)
{
    // The second type has UseDefault=2, which must leave the box clear, since only 1 ticks it.
    writeFile(QStringLiteral(
        "[Ручной]\nUseDefault=1\nDelimeter=go\nCommand=set term\nIgnore Command=commit;grant\n"
        "UserName=Администратор\nDefault Path=/srv/скрипты\nCommentBegin=/*\nCommentEnd=*/\n"
        "DBCode=СКЛАД\n"
        "[Пустой]\nUseDefault=2\n"));
    auto editor = openEditor();

    editor->LoadScriptType(codepage::toSystem(u"Ручной"));
    const std::pair<const char *, const char16_t *> expected[] = {
        {"EName", u"Ручной"},         {"EDelim", u"go"},
        {"ECommand", u"set term"},    {"EIgnore", u"commit;grant"},
        {"EUserName", u"Администратор"}, {"DEDefault", u"/srv/скрипты"},
        {"EComBegin", u"/*"},         {"EComEnd", u"*/"},
        {"EDBCode", u"СКЛАД"}};
    for (const auto &[name, text] : expected)
        EXPECT_EQ(edit(*editor, name)->text(), QString::fromUtf16(text)) << name;
    EXPECT_TRUE(defaultBox(*editor)->isChecked());
    EXPECT_TRUE(saveButton(*editor)->isEnabled());
    test::SaveScreenshot(*editor, "form_sql_edit.png");

    // A type with empty fields: only its name comes back, and it cannot be
    // saved until the required fields are filled.
    editor->LoadScriptType(codepage::toSystem(u"Пустой"));
    // The same editor is used again, so this also proves that loading clears what the first type
    // left in the fields.
    for (const auto &[name, text] : expected) {
        // The conversion to std::string makes this a comparison of text rather than of pointers.
        const QString shown = std::string(name) == "EName" ? QStringLiteral("Пустой") : QString();
        EXPECT_EQ(edit(*editor, name)->text(), shown) << name;
    }
    EXPECT_FALSE(defaultBox(*editor)->isChecked());
    EXPECT_FALSE(saveButton(*editor)->isEnabled());
}

TEST_F(FormSQLEditTest, SaveWritesEveryKeyExactlyAsTypedAndCloses)
{
    writeFile(QStringLiteral("[Oracle]\nUseDefault=0\nDelimeter=;\n"));
    auto editor = openEditor();
    fillRequired(*editor, QStringLiteral("Склад"));
    type(*editor, "EIgnore", QStringLiteral("commit; grant"));
    type(*editor, "EUserName", QStringLiteral(" sa "));
    type(*editor, "EComEnd", QStringLiteral("*/"));

    saveButton(*editor)->click();

    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_FALSE(editor->isVisible());
    // Fields left empty are still written as empty keys. The value with blanks at its ends is put
    // in quotes, while commit; grant, with only an inner blank, is not.
    EXPECT_EQ(fileText(), QStringLiteral("[Oracle]\nUseDefault=0\nDelimeter=;\n"
                                         "[Склад]\nUseDefault=0\nDelimeter=;\nCommand=\n"
                                         "Ignore Command=commit; grant\nUserName=\" sa \"\n"
                                         "Default Path=\nCommentBegin=/*\nCommentEnd=*/\n"
                                         "DBCode=\n"));
    // The quotes belong to the file format: reading gives back the blanks without them. The
    // section name is spelled in raw bytes, so this check does not rely on the codepage functions.
    EXPECT_EQ(IniFile(FPath).readString("\xD1\xEA\xEB\xE0\xE4", "UserName"), " sa ");
}

TEST_F(FormSQLEditTest, TickingTheBoxMovesTheMarkClearingItLeavesTheOthers)
{
    // Interbase starts at 0 between two marked types. Ticked, 1 0 1 becomes 0 1 0; clear, all
    // three stay as they were.
    const struct {
        bool ticked;
        QList<int> marks;   // Oracle, Interbase, Ручной
    } cases[] = {{true, {0, 1, 0}}, {false, {1, 0, 1}}};
    for (const auto &c : cases) {
        writeFile(kThreeTypes);
        auto editor = openEditor();
        editor->LoadScriptType("Interbase");
        defaultBox(*editor)->setChecked(c.ticked);

        saveButton(*editor)->click();

        EXPECT_EQ(marksOnDisk(), c.marks) << "ticked " << c.ticked;
    }
}

TEST_F(FormSQLEditTest, ARenamedTypeIsWrittenBesideTheOldOne)
{
    writeFile(kThreeTypes);
    auto editor = openEditor();
    editor->LoadScriptType("Interbase");
    // Only the name changes, so the ^ loaded from Interbase goes into the new section, which is
    // added at the end while the old one stays.
    type(*editor, "EName", QStringLiteral("Firebird"));

    saveButton(*editor)->click();

    const IniFile disk(FPath);
    EXPECT_EQ(disk.readSectionNames(),
              (QList<QByteArray>{"Oracle", "Interbase", codepage::toSystem(u"Ручной"), "Firebird"}));
    EXPECT_EQ(disk.readString("Interbase", "Delimeter"), "^");
    EXPECT_EQ(disk.readString("Firebird", "Delimeter"), "^");
    EXPECT_EQ(editor->ScriptTypeName(), "Firebird");
}

TEST_F(FormSQLEditTest, CancelWritesNothing)
{
    writeFile(kThreeTypes);
    auto editor = openEditor();
    editor->LoadScriptType("Oracle");
    type(*editor, "EDelim", QStringLiteral("/"));

    editor->findChild<TrBitBtn *>(QStringLiteral("rBBCancel"))->click();

    EXPECT_EQ(editor->result(), QDialog::Rejected);
    // Forces out anything the editor may have left in memory; without it, a change made there
    // would go unnoticed by the comparison.
    FSettings->flush();
    EXPECT_EQ(fileText(), kThreeTypes);
}

// The settings file's folder goes away after the file was read: the write is
// refused, the dialog stays open with what was typed, and nothing of the
// other types is lost once the folder is back.
TEST_F(FormSQLEditTest, ARefusedWriteKeepsTheDialogOpenAndLosesNothing)
{
    const QString folder = moveSettingsIntoOwnFolder();
    ASSERT_FALSE(folder.isEmpty());
    writeFile(kThreeTypes);
    auto editor = openEditor();
    // The editor has already read the three types, so from here on they exist only in FSettings.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    fillRequired(*editor, QStringLiteral("Firebird"));
    defaultBox(*editor)->setChecked(true);

    // A try block is used because the message is checked too. The click runs its handler before
    // returning, so the error arrives here.
    try {
        saveButton(*editor)->click();
        FAIL() << "the refused write was reported as success";
    } catch (const EWin32Error &error) {
        EXPECT_EQ(codepage::fromSystem(error.message()),
                  QStringLiteral("Не могу записать в ") + FPath);
    }
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(edit(*editor, "EName")->text(), QStringLiteral("Firebird"));

    ASSERT_TRUE(QDir().mkpath(folder));
    // The file is gone, so the three old types must come from memory. Firebird is added as the
    // fourth, and its ticked box clears the marks of Oracle and Ручной, giving 0 0 0 1.
    saveButton(*editor)->click();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(IniFile(FPath).readSectionNames().size(), 4);
    EXPECT_EQ(marksOnDisk(), (QList<int>{0, 0, 0, 1}));
}

// A name that no section can carry is refused before anything is written:
// the other types keep their marks even when the file is written later.
TEST_F(FormSQLEditTest, ANameNoSectionCanCarryIsRefusedBeforeAnyWrite)
{
    for (const char16_t *name : {u" Oracle", u"Ora]cle"}) {
        writeFile(kThreeTypes);
        auto editor = openEditor();
        fillRequired(*editor, QString::fromUtf16(name));
        // The ticked box matters: if the marks were moved before the name was checked, Oracle and
        // Ручной would lose theirs and the flush below would write that out.
        defaultBox(*editor)->setChecked(true);

        EXPECT_THROW(saveButton(*editor)->click(), EWin32Error);

        EXPECT_TRUE(editor->isVisible());
        FSettings->flush();
        EXPECT_EQ(fileText(), kThreeTypes);
    }
}

TEST_F(FormSQLEditTest, HelpGoesToTheEditorsContext)
{
    QList<int> contexts;
    SetScriptTypeHelpHandler([&contexts](int context) { contexts.append(context); });
    auto editor = openEditor();

    editor->findChild<TrBitBtn *>(QStringLiteral("rBBHelp"))->click();

    // The handler holds a reference to the local list and is not tied to this editor, so it has to
    // be taken out before the list goes away.
    SetScriptTypeHelpHandler({});
    EXPECT_EQ(contexts, QList<int>{100600});
    EXPECT_TRUE(editor->isVisible());
}

} // namespace
} // namespace vireth::workbench
