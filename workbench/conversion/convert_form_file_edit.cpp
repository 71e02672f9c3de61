/*
 * Wraps a line edit and its browse action into one widget. A triggered action runs browse(), which
 * gets a name from the queued answer or a file dialog, drops a cancelled or refused one, and
 * writes the rest into the line edit. The edit's textChanged signal is passed on as
 * fileNameChanged, so typed and chosen names reach listeners by one path.
 */
#include "convert_form_file_edit.h"

#include "app_routines.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <optional>
#include <utility>

namespace vireth::workbench {

namespace {

// One slot shared by every TFileNameEdit: the first to browse takes the answer. No value means
// that a dialog is shown, while an empty string is a value.
std::optional<QString> &nextBrowseFileName()
{
    static std::optional<QString> answer;
    return answer;
}

} // namespace

TFileNameEdit::TFileNameEdit(QWidget *parent)
    : QWidget(parent), FEdit(new QLineEdit(this))
{
    FEdit->setObjectName(QStringLiteral("Edit"));
    FBrowse = FEdit->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                               QLineEdit::TrailingPosition);
    FBrowse->setObjectName(QStringLiteral("Browse"));
    FBrowse->setToolTip(QStringLiteral("Выбор файла"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FEdit);
    setFocusProxy(FEdit);
    setSizePolicy(FEdit->sizePolicy());
    connect(FBrowse, &QAction::triggered, this, &TFileNameEdit::browse);
    connect(FEdit, &QLineEdit::textChanged, this, &TFileNameEdit::fileNameChanged);
}

QString TFileNameEdit::fileName() const
{
    return FEdit->text();
}

void TFileNameEdit::setFileName(const QString &fileName)
{
    FEdit->setText(fileName);
}

void TFileNameEdit::browse()
{
    const QString chosen = askFileName();
    if (chosen.isEmpty())
        return;
    if (isRefused(chosen)) {
        ShowAppMessage(ReadOnlyFileMessage(chosen), QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    setFileName(chosen);
}

void TFileNameEdit::SetNextBrowseFileName(const QString &fileName)
{
    nextBrowseFileName() = fileName;
}

QString TFileNameEdit::askFileName()
{
    // The exchange empties the slot, so the browse after this one shows a dialog again.
    if (nextBrowseFileName())
        return *std::exchange(nextBrowseFileName(), std::nullopt);
    QFileDialog dialog(window(), QStringLiteral("Выбор файла"), startPath(), FFilter);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(FDefaultExt);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString TFileNameEdit::startPath() const
{
    return fileName().trimmed().isEmpty() ? FInitialDir : fileName();
}

bool TFileNameEdit::isRefused(const QString &fileName) const
{
    const QFileInfo file(fileName);
    // isWritable() is false for a missing file too; without exists() a new target name would be
    // refused.
    return FRefuseReadOnly && file.exists() && !file.isWritable();
}

QString ReadOnlyFileMessage(const QString &fileName)
{
    return QStringLiteral("Файл %1 доступен только для чтения.\nВыберите другое имя файла.")
        .arg(fileName);
}

} // namespace vireth::workbench
