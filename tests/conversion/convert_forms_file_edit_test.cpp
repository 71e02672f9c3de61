/*
 * Checks that the file name field reports a change whether the name is set, browsed or typed.
 */
#include "convert_form_file_edit.h"

#include "app_routines.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vireth::workbench {
namespace {

TEST(ConvertFormFileEdit, TheBrowseButtonTakesTheChosenNameAndACancelKeepsTheText)
{
    TFileNameEdit edit;
    QSignalSpy changes(&edit, &TFileNameEdit::fileNameChanged);
    edit.setFileName(QStringLiteral("/old.sql"));

    // Queues the answer of the next browse, so no real file dialog opens; an empty name stands for
    // a cancel.
    TFileNameEdit::SetNextBrowseFileName(QStringLiteral("/new.sql"));
    edit.findChild<QAction *>(QStringLiteral("Browse"))->trigger();
    EXPECT_EQ(edit.fileName(), QStringLiteral("/new.sql"));

    TFileNameEdit::SetNextBrowseFileName(QString());
    edit.browse();
    EXPECT_EQ(edit.fileName(), QStringLiteral("/new.sql"));

    // One change from setFileName() and one from the first browse; the cancelled browse adds none.
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(1).at(0).toString(), QStringLiteral("/new.sql"));
}

TEST(ConvertFormFileEdit, TypingIsAChangeOfTheFileName)
{
    TFileNameEdit edit;
    QSignalSpy changes(&edit, &TFileNameEdit::fileNameChanged);
    edit.edit()->insert(QStringLiteral("a.sql"));
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(edit.fileName(), QStringLiteral("a.sql"));
}

} // namespace
} // namespace vireth::workbench
