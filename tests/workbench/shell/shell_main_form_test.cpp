/*
 * Builds the main window against a temporary settings folder and checks its caption, menus, tool
 * items, hints and task dialogs. Settings are opened before a TMainForm is made, since the form
 * takes its tool items from Tools.ini, and are closed after each test. Dialogs come from the
 * factories in TMainDialogs, so a test can count how often one is made or leave them all out.
 */
#include "app_routines.h"
#include "codepage.h"
#include "main_form.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace vireth::workbench;

namespace {

class MainForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FFolder.isValid());
        OpenSettingsFiles(FFolder.path());
    }
    void TearDown() override { CloseSettingsFiles(); }

    // Tools.ini is a file in the system code page.
    void writeTools(const QString &content)
    {
        QFile file(FFolder.filePath(QStringLiteral("Tools.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(vireth::codepage::toSystem(content));
        file.close();
        // SetUp opened the settings before this file was written, so they are opened again to take
        // in its content.
        OpenSettingsFiles(FFolder.path());
    }

    // Finds a child by type and object name. A miss is reported by name, but the test goes on with
    // the null pointer.
    template <typename T>
    T *child(TMainForm &form, const char *name)
    {
        T *found = form.findChild<T *>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Lists a menu as the user sees it: hidden items are left out and a visible separator becomes
    // "-". One list comparison thus covers texts, order and grouping.
    QStringList captions(const QMenu *menu)
    {
        QStringList texts;
        for (const QAction *item : menu->actions()) {
            if (item->isVisible())
                texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        return texts;
    }

    QTemporaryDir FFolder;
};

TEST_F(MainForm, CaptionIsTheApplicationTitle)
{
    // The title is set before the form is built, which takes its caption from there.
    SetApplicationTitle(QStringLiteral("Vireth Utilities"));
    TMainForm form({});
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vireth Utilities"));
}

TEST_F(MainForm, MenusCarryTheirItems)
{
    TMainForm form({});
    EXPECT_EQ(captions(child<QMenu>(form, "NDataBase")),
              (QStringList{QStringLiteral("Вы&полнить SQL скрипт..."),
                           QStringLiteral("Вы&полнить rSQL скрипт..."), QStringLiteral("-"),
                           QStringLiteral("&Перенос данных..."), QStringLiteral("-"),
                           QStringLiteral("&Выход")}));
    EXPECT_EQ(captions(child<QMenu>(form, "NService")),
              (QStringList{QStringLiteral("Преобразование в &rSQL..."),
                           QStringLiteral("Преобразование в &SQL..."), QStringLiteral("-"),
                           QStringLiteral("&Настройка видов скриптов...")}));
    EXPECT_EQ(captions(child<QMenu>(form, "NHelp")),
              (QStringList{QStringLiteral("&Содержание"), QStringLiteral("&Указатель"),
                           QStringLiteral("-"), QStringLiteral("&О программе...")}));
}

TEST_F(MainForm, WithoutToolsTheToolsMenuHoldsOnlyItsSettingsItem)
{
    TMainForm form({});
    EXPECT_EQ(captions(child<QMenu>(form, "NTools")), QStringList{QStringLiteral("&Настройка...")});
    // The delimiter exists but is hidden, which is why captions() above gives the settings item
    // alone, without a "-".
    EXPECT_FALSE(child<QAction>(form, "NToolDelim")->isVisible());
    EXPECT_TRUE(child<QMenu>(form, "PMTools")->actions().isEmpty());
}

TEST_F(MainForm, EachToolGetsAnItemInBothMenusInFileOrder)
{
    // Each section name becomes an item's text. Items are numbered from 0 in file order, so psql,
    // the second section, is NItem1, and the toolbar's popup menu holds its own copies with the
    // suffix `_Popup`.
    writeTools(QStringLiteral("[Редактор]\r\nProgramName=vi\r\n[psql]\r\nProgramName=psql\r\n"));
    TMainForm form({});
    EXPECT_EQ(captions(child<QMenu>(form, "NTools")),
              (QStringList{QStringLiteral("Редактор"), QStringLiteral("psql"), QStringLiteral("-"),
                           QStringLiteral("&Настройка...")}));
    EXPECT_EQ(child<QAction>(form, "NItem1")->text(), QStringLiteral("psql"));
    const QList<QAction *> popup = child<QMenu>(form, "PMTools")->actions();
    // Stops the test here if the size differs, because the indexing below needs both entries.
    ASSERT_EQ(popup.size(), 2);
    EXPECT_EQ(popup[0]->objectName(), QStringLiteral("NItem0_Popup"));
    EXPECT_EQ(popup[1]->text(), QStringLiteral("psql"));
}

TEST_F(MainForm, TaskDialogIsSingleInstanceUntilClosed)
{
    int made = 0;
    TMainDialogs dialogs;
    // The factory parents the dialog to the window it is given, so findChildren() on the form can
    // find it, and `made` counts the real constructions.
    dialogs.execSQL = [&made](QWidget *owner) {
        ++made;
        return new QDialog(owner);
    };
    TMainForm form(dialogs);
    child<QAction>(form, "NExecrSQL")->trigger();
    // A different action for the same task: it must bring up the dialog already open and not make
    // a second one.
    child<QAction>(form, "SIExecSQLAction")->trigger();
    const QList<QDialog *> open = form.findChildren<QDialog *>();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(open[0]->isVisible());

    open[0]->close();
    // Closing only schedules the dialog's deletion. No event loop runs here, so the pending
    // deletion is delivered by hand; until then the dialog would still be found as a child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.findChildren<QDialog *>().isEmpty());
    child<QAction>(form, "NExecrSQL")->trigger();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(form.findChildren<QDialog *>().size(), 1);
}

TEST_F(MainForm, DialogsNotBuiltYetShowNothing)
{
    TMainForm form({});
    // The empty TMainDialogs supplies no factories, so triggering these items must be harmless and
    // leave the form without dialogs.
    for (const char *item : {"NBatch", "NINIConvert", "NSQLConvert", "NScriptSetup", "NToolEdit"})
        child<QAction>(form, item)->trigger();
    EXPECT_TRUE(form.findChildren<QDialog *>().isEmpty());
}

TEST_F(MainForm, ShortHintIsTheTooltipAndLongHintGoesToTheStatusPanel)
{
    TMainForm form({});
    const QAction *tools = child<QAction>(form, "TBToolsAction");
    EXPECT_EQ(tools->toolTip(), QStringLiteral("Настройка инструментов"));
    // Qt sends this event when the pointer enters an action. Sending it directly tests the status
    // panel without moving a mouse.
    QStatusTipEvent tip(tools->statusTip());
    QCoreApplication::sendEvent(&form, &tip);
    EXPECT_EQ(child<QLabel>(form, "StatusPanel0")->text(), QStringLiteral("Настройка инструментов"));
    EXPECT_EQ(child<QToolButton>(form, "TBTools")->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(child<QToolButton>(form, "SBImport")->size(), QSize(45, 40));
}

} // namespace
