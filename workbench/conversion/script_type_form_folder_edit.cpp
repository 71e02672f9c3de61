/*
 * A line edit with a button inside it that opens a folder chooser and puts the choice into the
 * field.
 */
#include "script_type_form_folder_edit.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QStyle>

namespace vireth::workbench {

TFolderEdit::TFolderEdit(QWidget *parent) : QLineEdit(parent)
{
    FBrowse = addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), TrailingPosition);
    FBrowse->setObjectName(QStringLiteral("BrowseFolder"));
    FBrowse->setToolTip(QStringLiteral("Выбрать папку"));
    connect(FBrowse, &QAction::triggered, this, &TFolderEdit::Browse);
}

void TFolderEdit::Browse()
{
    // Starts from the folder typed so far. Cancelling returns an empty string, and the typed text
    // then stays.
    const QString folder = QFileDialog::getExistingDirectory(window(), QString(), text());
    if (!folder.isEmpty())
        setText(QDir::toNativeSeparators(folder));
}

} // namespace vireth::workbench
