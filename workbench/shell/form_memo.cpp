/*
 * Shows a script in a plain text editor and saves it with the line break it was loaded with. The
 * caller loads the text and sets the public fields before the window is shown, since showEvent
 * applies the selection. The buttons, Ctrl+Enter and reject() all lead to the click handlers,
 * which decide from the document's modified flag whether to ask, save or close. Changed text is
 * accepted only after saveText reports that it was written.
 */
#include "form_memo.h"

#include "app_routines.h"
#include "form_background.h"
#include "tr_bit_btn.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vireth::workbench {

namespace {

constexpr QSize kFormSize{544, 375};
constexpr int kPanelHeight = 34;

// Only mode 1 gets the rSQL filter; any other value falls back to SQL.
QString saveFilter(int mode)
{
    return mode == 1 ? QStringLiteral("rSQL скрипты (*.rsql);;Все файлы (*)")
                     : QStringLiteral("SQL скрипты (*.sql);;Все файлы (*)");
}

bool sameFile(const QString &a, const QString &b)
{
    // Relative names are resolved against the current folder, so "a.sql" equals "/work/a.sql" when
    // that folder is /work. Symbolic links are not followed.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

bool isCtrlEnter(const QKeyEvent &key)
{
    return key.modifiers().testFlag(Qt::ControlModifier)
        && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

TrBitBtn *createButton(QWidget *parent, const char *name, TBitBtnKind kind)
{
    auto *button = new TrBitBtn(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setKind(kind);
    // The handlers decide whether the window closes.
    button->setModalResult(mrNone);
    // Push buttons in a QDialog are auto-default unless told otherwise, and a plain Enter could
    // then press one of them.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TFormMemo::TFormMemo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormMemo"));
    resize(kFormSize);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Memo1);
    layout->addWidget(createButtonPanel());

    rBackground1 = CreateFormBackground(this);
}

QWidget *TFormMemo::createButtonPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(kPanelHeight);
    BBOK = createButton(panel, "BBOK", bkOK);
    BBOK->setText(QStringLiteral("Сохранить"));
    BBCancel = createButton(panel, "BBCancel", bkCancel);
    rBitBtn1 = createButton(panel, "rBitBtn1", bkHelp);
    connect(BBOK, &QPushButton::clicked, this, &TFormMemo::BBOKClick);
    connect(BBCancel, &QPushButton::clicked, this, &TFormMemo::BBCancelClick);
    connect(rBitBtn1, &QPushButton::clicked, this, &TFormMemo::rBitBtn1Click);

    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 4, 6, 4);
    row->addStretch();
    for (QPushButton *button : {BBOK, BBCancel, rBitBtn1})
        row->addWidget(button);
    return panel;
}

void TFormMemo::LoadScript(const ScriptText &script)
{
    // setPlainText leaves the document unmodified, so isModified() reports only what changes after
    // this point.
    Memo1->setPlainText(script.text);
    FLineBreak = script.lineBreak;
}

void TFormMemo::BBOKClick()
{
    // Unchanged text skips the save dialog. If saveText returns false or throws, accept() is not
    // reached and the window stays open.
    if (!isModified() || saveText())
        accept();
}

void TFormMemo::BBCancelClick()
{
    if (isModified() && askSaveChanges())
        BBOKClick();
    else
        QDialog::reject();
}

void TFormMemo::rBitBtn1Click()
{
    if (isModified() && askSaveChanges())
        BBOKClick();
}

// Esc and the window's close button arrive here through QDialog. BBCancelClick therefore calls
// QDialog::reject() by its qualified name; a plain reject() would come back here and never end.
void TFormMemo::reject()
{
    BBCancelClick();
}

void TFormMemo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QTextCursor cursor = Memo1->textCursor();
    // The first setPosition moves both ends of the selection, the second only the cursor: start 5
    // and length 3 select characters 5 to 7.
    cursor.setPosition(FSelStart);
    cursor.setPosition(FSelStart + FSelLength, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
    Memo1->setFocus();
}

bool TFormMemo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Memo1 && event->type() == QEvent::KeyPress
        && isCtrlEnter(*static_cast<QKeyEvent *>(event))) {
        BBOK->click();
        // Returning true keeps the key from the editor, which could otherwise handle it as text
        // input.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TFormMemo::isModified() const
{
    return Memo1->document()->isModified();
}

bool TFormMemo::askSaveChanges() const
{
    return ShowAppMessage(QStringLiteral("В документ были внесены изменения. Сохранить ?"))
        == QMessageBox::Yes;
}

// True when the text was written; false when the user chose not to.
bool TFormMemo::saveText()
{
    const QString fileName = AskSaveFileName(this, QStringLiteral("Выбор файла"), FFileName,
                                             saveFilter(FMode));
    if (fileName.isEmpty() || !confirmOverwrite(fileName))
        return false;
    // The write comes first: if it throws, the old name and the modified flag remain, so the edits
    // still count as unsaved.
    WriteScriptText(fileName, {Memo1->toPlainText(), FLineBreak});
    FFileName = fileName;
    Memo1->document()->setModified(false);
    return true;
}

bool TFormMemo::confirmOverwrite(const QString &fileName) const
{
    // The question comes up only for a different file that already exists; saving under the
    // current name goes ahead without it.
    return sameFile(fileName, FFileName) || !QFileInfo::exists(fileName)
        || ShowAppMessage(QStringLiteral("Файл с таким именем уже существует. Перезаписать ?"))
               == QMessageBox::Yes;
}

} // namespace vireth::workbench
