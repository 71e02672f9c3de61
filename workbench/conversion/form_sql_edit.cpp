/*
 * Edits one script type from the settings file. LoadScriptType() reads the type into the fields,
 * and the save button writes them back through the store and accepts the dialog. Both directions
 * walk the table from textFields(), which pairs each text control with its TScriptType member; the
 * default flag, being a check box, is carried separately. Text is converted from the system code
 * page on loading and back to it on saving. The save button is enabled only while name, delimiter
 * and comment start are filled.
 */
#include "form_sql_edit.h"

#include "codepage.h"
#include "ini_file.h"
#include "script_type_form_check.h"
#include "script_type_form_folder_edit.h"
#include "script_type_form_frame.h"
#include "script_type_store.h"
#include "text_rules.h"
#include "tr_bit_btn.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vireth::workbench {

using conversion::TScriptType;

// Pairs a control with a pointer to a TScriptType member, so that one loop can copy every text
// setting in either direction. The edit is borrowed, not owned.
struct TFormSQLEdit::TextField {
    QLineEdit *edit;
    QByteArray TScriptType::*field;
};

namespace {

constexpr int kWideField = 320;
constexpr int kShortField = 110;

QLineEdit *createEdit(const char *name, int minimumWidth)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(minimumWidth);
    return edit;
}

void addRow(QFormLayout *form, const QString &caption, QWidget *field)
{
    auto *label = new QLabel(caption);
    // The buddy makes the caption's "&" letter move the focus to the field.
    label->setBuddy(field);
    form->addRow(label, field);
}

QFormLayout *createForm()
{
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Fields widen with the dialog instead of staying at their size hints, so long names and paths
    // remain readable.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
}

TrBitBtn *createButton(const char *name, TBitBtnKind kind, const QString &caption)
{
    auto *button = new TrBitBtn;
    button->setObjectName(QString::fromLatin1(name));
    button->setKind(kind);
    button->setText(caption);
    button->setMinimumWidth(96);
    return button;
}

bool isBlank(const QLineEdit *edit)
{
    // Tests the converted bytes, the same form in which the text is saved, and not the Unicode
    // text.
    return conversion::isBlankText(codepage::toSystem(edit->text()));
}

} // namespace

TFormSQLEdit::TFormSQLEdit(IniFile &settings, QWidget *owner)
    : QDialog(owner), FSettings(settings)
{
    setObjectName(QStringLiteral("FormSQLEdit"));
    setWindowTitle(QStringLiteral("Параметры SQL скрипта"));
    // Must come first: the lines below dereference rBBHelp and connect the edits, which are all
    // created here.
    createControls();
    SetUpScriptTypeDialog(*this, kHelpContext, *rBBHelp);
    for (QLineEdit *edit : {EName, EDelim, EComBegin, EDBCode})
        connect(edit, &QLineEdit::textChanged, this, &TFormSQLEdit::updateSaveEnabled);
    // The edits were empty when connected and have sent nothing yet, so the button's first state
    // is set directly.
    updateSaveEnabled();
}

void TFormSQLEdit::createControls()
{
    EName = createEdit("EName", kWideField);
    EIgnore = createEdit("EIgnore", kWideField);
    EUserName = createEdit("EUserName", kShortField);
    EDBCode = createEdit("EDBCode", kShortField);
    DEDefault = new TFolderEdit;
    DEDefault->setObjectName(QStringLiteral("DEDefault"));

    auto *fields = createForm();
    addRow(fields, QStringLiteral("Н&аименование:"), EName);
    addRow(fields, QStringLiteral("&Игнорируемые команды:"), EIgnore);
    auto *userLine = new QHBoxLayout;
    userLine->addWidget(EUserName, 1);
    userLine->addSpacing(12);
    userLine->addWidget(new QLabel(QStringLiteral("Код БД:")));
    userLine->addWidget(EDBCode, 1);
    // Built by hand because addRow() would make its field the buddy; this row holds a layout with
    // two edits, and the mnemonic belongs to EUserName.
    auto *userLabel = new QLabel(QStringLiteral("&Пользователь:"));
    userLabel->setBuddy(EUserName);
    fields->addRow(userLabel, userLine);
    addRow(fields, QStringLiteral("П&уть к файлам:"), DEDefault);

    auto *groups = new QHBoxLayout;
    groups->addWidget(createDelimiterGroup(), 1);
    groups->addWidget(createCommentGroup(), 1);

    CBUseDefault = new QCheckBox(QStringLiteral("Использовать данный вид скрипта по &умолчанию"));
    CBUseDefault->setObjectName(QStringLiteral("CBUseDefault"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(4);
    layout->addLayout(groups);
    layout->addWidget(CBUseDefault);
    layout->addSpacing(6);
    // createButtons() also sets rBBOK, which updateSaveEnabled() uses as soon as the constructor
    // calls it.
    layout->addLayout(createButtons());
}

QWidget *TFormSQLEdit::createDelimiterGroup()
{
    EDelim = createEdit("EDelim", 60);
    ECommand = createEdit("ECommand", kShortField);
    auto *group = new QGroupBox(QStringLiteral(" Разделитель "));
    auto *form = createForm();
    addRow(form, QStringLiteral("Осно&вной:"), EDelim);
    addRow(form, QStringLiteral("&Команда установки:"), ECommand);
    group->setLayout(form);
    return group;
}

QWidget *TFormSQLEdit::createCommentGroup()
{
    EComBegin = createEdit("EComBegin", 60);
    EComEnd = createEdit("EComEnd", 60);
    auto *group = new QGroupBox(QStringLiteral(" Комментарии "));
    auto *form = createForm();
    addRow(form, QStringLiteral("Команда &начала:"), EComBegin);
    addRow(form, QStringLiteral("Ко&манда конца:"), EComEnd);
    group->setLayout(form);
    return group;
}

QLayout *TFormSQLEdit::createButtons()
{
    rBBOK = createButton("rBBOK", bkOK, QStringLiteral("Сохранить"));
    // The handler closes the dialog once the type is written.
    rBBOK->setModalResult(mrNone);
    rBBCancel = createButton("rBBCancel", bkCancel, QStringLiteral("&Отмена"));
    rBBHelp = createButton("rBBHelp", bkHelp, QStringLiteral("&Справка"));
    connect(rBBOK, &QPushButton::clicked, this, &TFormSQLEdit::rBBOKClick);

    auto *buttons = new QHBoxLayout;
    // The stretch comes first and takes the spare width, which pushes the buttons to the right
    // edge.
    buttons->addStretch();
    buttons->addWidget(rBBOK);
    buttons->addWidget(rBBCancel);
    buttons->addWidget(rBBHelp);
    return buttons;
}

// The one list of text settings: a new text member of TScriptType needs an entry here to be both
// loaded and saved. DEDefault fits in because a TFolderEdit is a QLineEdit too. The controls must
// exist before the call, as their pointers are copied into the list.
QList<TFormSQLEdit::TextField> TFormSQLEdit::textFields() const
{
    return {{EName, &TScriptType::name},
            {EDelim, &TScriptType::delimiter},
            {ECommand, &TScriptType::command},
            {EIgnore, &TScriptType::ignoreCommand},
            {EUserName, &TScriptType::userName},
            {DEDefault, &TScriptType::defaultPath},
            {EComBegin, &TScriptType::commentBegin},
            {EComEnd, &TScriptType::commentEnd},
            {EDBCode, &TScriptType::dbCode}};
}

void TFormSQLEdit::LoadScriptType(const QByteArray &name)
{
    const TScriptType type = conversion::TScriptTypeStore(FSettings).load(name);
    // Each text that changes emits textChanged, so the save button follows the loaded values
    // without a further call.
    for (const TextField &f : textFields())
        f.edit->setText(codepage::fromSystem(type.*f.field));
    CBUseDefault->setChecked(type.useDefault);
}

QByteArray TFormSQLEdit::ScriptTypeName() const
{
    // Gives the name as it stands in the field, which may differ from the one loaded.
    return codepage::toSystem(EName->text());
}

void TFormSQLEdit::rBBOKClick()
{
    // Starts from default values rather than the loaded type, so a member that neither the table
    // nor the check box covers would be saved with its default.
    TScriptType type;
    for (const TextField &f : textFields())
        type.*f.field = codepage::toSystem(f.edit->text());
    type.useDefault = CBUseDefault->isChecked();
    // Comes before save(), so that an exception thrown here leaves the settings untouched. An
    // exception from either call also skips accept(), and the dialog is not closed as saved.
    CheckScriptTypeWritable(type, FSettings.fileName());
    // The store receives only the name typed now; the name that was loaded is not passed along.
    conversion::TScriptTypeStore(FSettings).save(type);
    accept();
}

void TFormSQLEdit::updateSaveEnabled()
{
    // A command, a comment end, a user, a folder or a database code may be left blank.
    rBBOK->setEnabled(!isBlank(EName) && !isBlank(EDelim) && !isBlank(EComBegin));
}

// Centring waits until the dialog is shown, when the layout has settled its size; in the
// constructor the position would be worked out from a provisional one.
void TFormSQLEdit::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnScreen(*this);
}

} // namespace vireth::workbench
