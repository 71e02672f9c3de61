/*
 * Lists the sections of a settings file and lets the user add, change and remove them. The list is
 * filled once, in the constructor; after that the two click handlers keep its lines in step with
 * the file, through the editor dialog and the script type store. List lines are Unicode while
 * section names are bytes in the system code page, so names are converted at each crossing.
 * Activation of the window also moves the selection, which the handlers have to allow for.
 */
#include "form_sql_tools.h"

#include "app_routines.h"
#include "codepage.h"
#include "form_sql_edit.h"
#include "ini_file.h"
#include "script_type_form_frame.h"
#include "script_type_store.h"
#include "text_rules.h"
#include "tr_bit_btn.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <memory>

namespace vireth::workbench {

namespace {

const char *const kTag = "Tag";
// Tells the change button from the add button in their shared handler. rBBAdd never gets the
// property, so its tag reads as 0.
constexpr int kEditTag = 1;

QString removeQuestion()
{
    return QStringLiteral("Удалить вид скрипта ?");
}

} // namespace

TFormSQLTools::TFormSQLTools(IniFile &settings, QWidget *owner)
    : QDialog(owner), FSettings(settings)
{
    setObjectName(QStringLiteral("FormSQLTools"));
    setWindowTitle(QStringLiteral("Настройка SQL скриптов"));
    // Has to come before the set-up call below, which dereferences BBHelp; the button pointers
    // have no value until here.
    createControls();
    SetUpScriptTypeDialog(*this, kHelpContext, *BBHelp);
    for (const QByteArray &name : conversion::TScriptTypeStore(FSettings).names())
        ListTools->addItem(codepage::fromSystem(name));
}

void TFormSQLTools::createControls()
{
    ListTools = new QListWidget;
    ListTools->setObjectName(QStringLiteral("ListTools"));
    ListTools->setMinimumSize(240, 200);
    auto *caption = new QLabel(QStringLiteral("Типы скриптов:"));
    caption->setBuddy(ListTools);
    auto *list = new QVBoxLayout;
    list->addWidget(caption);
    list->addWidget(ListTools, 1);

    rBBAdd = createButton("rBBAdd", QStringLiteral("&Добавить"), "RDBN_INSERT");
    rBBRemove = createButton("rBBRemove", QStringLiteral("&Удалить"), "RDBN_DELETE");
    rBBDelete = createButton("rBBDelete", QStringLiteral("&Изменить"), "RDBN_EDIT");
    rBBDelete->setProperty(kTag, kEditTag);
    BBClose = createButton("BBClose", QStringLiteral("Закрыть"), "EXIT_BTN");
    BBClose->setModalResult(mrCancel);
    BBHelp = new TrBitBtn;
    BBHelp->setObjectName(QStringLiteral("BBHelp"));
    BBHelp->setKind(bkHelp);
    connect(rBBAdd, &QPushButton::clicked, this, [this] { rBBAddClick(rBBAdd); });
    connect(rBBDelete, &QPushButton::clicked, this, [this] { rBBAddClick(rBBDelete); });
    connect(rBBRemove, &QPushButton::clicked, this, &TFormSQLTools::rBBRemoveClick);

    auto *buttons = new QVBoxLayout;
    // Empty space as high as the caption plus the gap under it, so that the first button starts
    // level with the list and not with its caption.
    buttons->addSpacing(caption->sizeHint().height() + list->spacing());
    for (TrBitBtn *button : {rBBAdd, rBBRemove, rBBDelete})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(BBClose);
    buttons->addWidget(BBHelp);

    // The widgets above were created without a parent; installing this layout on the dialog makes
    // the dialog own them.
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(list, 1);
    layout->addSpacing(4);
    layout->addLayout(buttons);
}

TrBitBtn *TFormSQLTools::createButton(const char *name, const QString &caption,
                                      const char *glyph)
{
    auto *button = new TrBitBtn(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setGlyphResource(QString::fromLatin1(glyph));
    button->setMinimumWidth(110);
    return button;
}

void TFormSQLTools::rBBAddClick(const TrBitBtn *button)
{
    // A failure to write raises here, before any editor is opened.
    FSettings.flush();
    const auto editor = std::make_unique<TFormSQLEdit>(FSettings, this);
    // Read before exec(): when the editor closes, this dialog becomes active again and event()
    // moves the selection to the first line.
    const QListWidgetItem *selected = selectedLine();
    if (button->property(kTag).toInt() == kEditTag && selected)
        editor->LoadScriptType(codepage::toSystem(selected->text()));
    // The name may have been changed in the editor. A type loaded as "Abc" and saved as "ABC" adds
    // no line, while one saved as "Abd" adds a second line and "Abc" stays.
    if (editor->exec() == QDialog::Accepted && !listHolds(editor->ScriptTypeName()))
        ListTools->addItem(codepage::fromSystem(editor->ScriptTypeName()));
    ListTools->setFocus();
}

void TFormSQLTools::rBBRemoveClick()
{
    // Must be taken before the question. Closing the message box reactivates the dialog and
    // selects the first line, so a later look-up could remove the wrong type.
    QListWidgetItem *selected = selectedLine();
    if (ShowAppMessage(removeQuestion()) == QMessageBox::Yes && selected) {
        conversion::TScriptTypeStore(FSettings).remove(codepage::toSystem(selected->text()));
        // takeItem only detaches the line and hands it to the caller, hence the delete. The
        // section goes first, so if that raises, the line stays.
        delete ListTools->takeItem(ListTools->row(selected));
    }
    selectFirstLine();
}

QListWidgetItem *TFormSQLTools::selectedLine() const
{
    // Null when nothing is selected, because value() yields a default pointer for an index outside
    // the list.
    return ListTools->selectedItems().value(0);
}

// Lines name sections, and section names match without regard to the case
// of Latin letters.
bool TFormSQLTools::listHolds(const QByteArray &name) const
{
    const QByteArray key = conversion::upperLatin(name);
    for (int row = 0; row < ListTools->count(); ++row)
        if (conversion::upperLatin(codepage::toSystem(ListTools->item(row)->text())) == key)
            return true;
    return false;
}

void TFormSQLTools::selectFirstLine()
{
    // For an empty list, row -1 means no current line.
    ListTools->setCurrentRow(ListTools->count() > 0 ? 0 : -1);
    ListTools->setFocus();
}

bool TFormSQLTools::event(QEvent *event)
{
    // Arrives on the first showing and again on each return from the editor or a message box.
    if (event->type() == QEvent::WindowActivate)
        selectFirstLine();
    return QDialog::event(event);
}

void TFormSQLTools::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnScreen(*this);
}

QDialog *CreateFormSQLTools(QWidget *owner)
{
    return new TFormSQLTools(SQLToolsIniFile(), owner);
}

} // namespace vireth::workbench
