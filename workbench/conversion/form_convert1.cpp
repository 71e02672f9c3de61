/*
 * Collects the input of an SQL to rSQL conversion, keeps dependent fields in step while the user
 * edits, and runs the conversion. Selecting a script type loads FType and overwrites the user and
 * database code; naming the source rewrites the target name. These changes lead to
 * updateActionButton(), which decides whether the conversion may start. header() reads the fields
 * afresh for that decision and for the conversion itself. The constructor creates the widgets
 * first, then fills the type list, and only then connects the handlers.
 */
#include "form_background.h"
#include "form_convert1.h"

#include "app_routines.h"
#include "codepage.h"
#include "conversion_messages.h"
#include "convert_form_controls.h"
#include "convert_form_fields.h"
#include "convert_form_file_edit.h"
#include "convert_form_questions.h"
#include "convert_form_script_types.h"
#include "script_type_store.h"
#include "sql_to_rsql.h"
#include "tr_bit_btn.h"
#include "tr_speed_button.h"
#include "view_file.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace vireth::workbench {

using namespace conversion;

namespace {

// The space between two label-and-field pairs on one row.
constexpr int kFieldGap = 16;

QLineEdit *createEdit(const char *name, QLineEdit::EchoMode echo = QLineEdit::Normal)
{
    // Made without a parent; the layout that the edit is added to gives it one.
    auto *edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setEchoMode(echo);
    return edit;
}

QGroupBox *createGroup(const char *name, const QString &title)
{
    auto *group = new QGroupBox(title);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

} // namespace

TFormConvert1::TFormConvert1(QWidget *owner) : TFormAction(owner)
{
    setObjectName(QStringLiteral("FormConvert1"));
    PrepareConvertForm(*this, QStringLiteral("Преобразование в rSQL"), kHelpContext);
    createFilesGroup();
    AddBelowGroupBox1(*this, createVersionsGroup());
    AddBelowGroupBox1(*this, createCryptGroup());
    AddBelowGroupBox1(*this, createCommentGroup(), 1);
    PBConvert = CreateProgressBar("PBConvert");
    AddBelowGroupBox1(*this, PBConvert);
    resize(560, 500);

    // Filled before the signals are connected: adding the first item would otherwise run
    // CBScriptChange() for a type that need not be the default.
    FillScriptTypes(*CBScript, TScriptTypeStore(SQLToolsIniFile()));
    connectHandlers();
    // The selection made while filling reached no handler, so its settings are loaded here. With
    // nothing selected this still disables SBEdit and BitBtn1.
    CBScriptChange();
    rBackground1 = CreateFormBackground(this, clBtnShadow);
    // toggled is emitted only on a change, so the initial unticked state has to be applied by a
    // direct call.
    CBCryptClick();
}

void TFormConvert1::createFilesGroup()
{
    FEScript = CreateFileEdit("FEScript", QStringLiteral("Sql"), SqlFileFilter());
    SBLookSQL = CreateEditButton("SBLookSQL", FEScript->edit());
    CBScript = new QComboBox;
    CBScript->setObjectName(QStringLiteral("CBScript"));
    SBEdit = CreateEditButton("SBEdit", CBScript);
    FEIni = CreateFileEdit("FEIni", QStringLiteral("rSQL"), RsqlFileFilter());
    FEIni->setRefuseReadOnly(true);
    EDBUser = createEdit("EDBUser");
    EDBCode = createEdit("EDBCode");

    // Labels stand in columns 0 and 2, fields in 1 and 3, speed buttons in 4. The file and type
    // fields span columns 1 to 3; the last row divides that width between user and database code,
    // with stretches of 3 to 2.
    auto *grid = new QGridLayout(GroupBox1());
    grid->addWidget(CreateFieldLabel(QStringLiteral("&Файл SQL:"), FEScript), 0, 0);
    grid->addWidget(FEScript, 0, 1, 1, 3);
    grid->addWidget(SBLookSQL, 0, 4);
    grid->addWidget(CreateFieldLabel(QStringLiteral("Тип ск&рипта:"), CBScript), 1, 0);
    grid->addWidget(CBScript, 1, 1, 1, 3);
    grid->addWidget(SBEdit, 1, 4);
    grid->addWidget(CreateFieldLabel(QStringLiteral("Ф&айл rSQL:"), FEIni), 2, 0);
    grid->addWidget(FEIni, 2, 1, 1, 3);
    grid->addWidget(CreateFieldLabel(QStringLiteral("П&ользователь:"), EDBUser), 3, 0);
    grid->addWidget(EDBUser, 3, 1);
    grid->addWidget(CreateFieldLabel(QStringLiteral("&Код БД:"), EDBCode), 3, 2);
    grid->addWidget(EDBCode, 3, 3);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);
}

QWidget *TFormConvert1::createVersionsGroup()
{
    Edit1 = createEdit("Edit1");
    Edit3 = createEdit("Edit3");
    QGroupBox *group = createGroup("GroupBox2", QStringLiteral(" Версии "));
    auto *row = new QHBoxLayout(group);
    row->addWidget(CreateFieldLabel(QStringLiteral("С&тарая:"), Edit1));
    row->addWidget(Edit1, 1);
    row->addSpacing(kFieldGap);
    row->addWidget(CreateFieldLabel(QStringLiteral("&Новая:"), Edit3));
    row->addWidget(Edit3, 1);
    return group;
}

QWidget *TFormConvert1::createCryptGroup()
{
    CBCrypt = new QCheckBox(QStringLiteral("&Использовать кодирование"));
    CBCrypt->setObjectName(QStringLiteral("CBCrypt"));
    EPassKey = createEdit("EPassKey", QLineEdit::Password);
    EPassKey1 = createEdit("EPassKey1", QLineEdit::Password);
    // GBPass frames nothing: it only enables and disables the fields at once.
    GBPass = new QWidget;
    GBPass->setObjectName(QStringLiteral("GBPass"));
    auto *fields = new QHBoxLayout(GBPass);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->addWidget(CreateFieldLabel(QStringLiteral("&Пароль:"), EPassKey));
    fields->addWidget(EPassKey, 1);
    fields->addSpacing(kFieldGap);
    fields->addWidget(CreateFieldLabel(QStringLiteral("По&дтверждение:"), EPassKey1));
    fields->addWidget(EPassKey1, 1);

    QGroupBox *group = createGroup("GroupBox3", QString());
    auto *column = new QVBoxLayout(group);
    column->addWidget(CBCrypt);
    column->addWidget(GBPass);
    return group;
}

QWidget *TFormConvert1::createCommentGroup()
{
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Without wrapping, each row on screen is one line of the text, the unit that MemoLines()
    // later splits the comment into.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next field instead of entering a tab character.
    Memo1->setTabChangesFocus(true);
    auto *group = new QWidget;
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(CreateFieldLabel(QStringLiteral("&Комментарии:"), Memo1));
    column->addWidget(Memo1, 1);
    return group;
}

void TFormConvert1::connectHandlers()
{
    connect(CBScript, &QComboBox::currentIndexChanged, this, &TFormConvert1::CBScriptChange);
    connect(SBEdit, &QToolButton::clicked, this, &TFormConvert1::SBEditClick);
    connect(FEScript, &TFileNameEdit::fileNameChanged, this, &TFormConvert1::FEScriptChange);
    connect(SBLookSQL, &QToolButton::clicked, this, &TFormConvert1::SBLookSQLClick);
    connect(CBCrypt, &QCheckBox::toggled, this, &TFormConvert1::CBCryptClick);
    connect(BitBtn1(), &QPushButton::clicked, this, &TFormConvert1::BitBtn1Click);
    connect(FEIni, &TFileNameEdit::fileNameChanged, this, &TFormConvert1::updateActionButton);
    // The version and database code fields take part in the header check, so each edit of them
    // must refresh the button. The source name and the script type refresh it through their own
    // handlers.
    for (QLineEdit *edit : {Edit1, Edit3, EDBCode})
        connect(edit, &QLineEdit::textChanged, this, &TFormConvert1::updateActionButton);
}

void TFormConvert1::CBScriptChange()
{
    const std::optional<QByteArray> name = SelectedScriptType(*CBScript);
    // Without a selection FType goes back to default values, so no settings of an earlier type
    // stay behind.
    FType = name ? TScriptTypeStore(SQLToolsIniFile()).load(*name) : TScriptType();
    // The folder only sets where browsing starts while a file field is blank; user and database
    // code replace whatever was typed. Without a selection all four are left as they are.
    if (name) {
        const QString folder = codepage::fromSystem(FType.defaultPath);
        FEScript->setInitialDir(folder);
        FEIni->setInitialDir(folder);
        EDBUser->setText(codepage::fromSystem(FType.userName));
        EDBCode->setText(codepage::fromSystem(FType.dbCode));
    }
    SBEdit->setEnabled(name.has_value());
    updateActionButton();
}

void TFormConvert1::SBEditClick()
{
    const std::optional<QByteArray> name = SelectedScriptType(*CBScript);
    if (!name)
        return;
    EditScriptType(this, *name);
    // The selected index has not changed, so no signal comes; the direct call takes over what was
    // saved. It also runs after a cancelled edit, and then too the stored user and database code
    // replace typed ones.
    CBScriptChange();
}

void TFormConvert1::FEScriptChange()
{
    // Needed even though FEIni refreshes the button as well: FEIni stays silent when the source is
    // blank or the derived name equals the present one.
    updateActionButton();
    const bool named = !IsBlankField(FEScript->fileName());
    // Typing "/sql/load.sql" yields "/sql/load.rsql" and overwrites a target name entered before.
    // A blank source leaves the target alone.
    if (named)
        FEIni->setFileName(ChangeFileExt(FEScript->fileName(), QStringLiteral(".rsql")));
    SBLookSQL->setEnabled(named);
}

void TFormConvert1::CBCryptClick()
{
    const bool ticked = CBCrypt->isChecked();
    GBPass->setEnabled(ticked);
    for (QLineEdit *edit : {EPassKey, EPassKey1}) {
        QPalette colours = edit->palette();
        // The edits take the dialog's button colour while unticked, so they look as inactive as
        // GBPass makes them. Starting from each edit's own palette keeps its other colours.
        colours.setColor(QPalette::Base, palette().color(ticked ? QPalette::Base : QPalette::Button));
        edit->setPalette(colours);
    }
}

void TFormConvert1::SBLookSQLClick()
{
    // The name that the viewer returns goes back into the field; if it differs, FEScriptChange()
    // runs and the target name follows.
    FEScript->setFileName(ViewFile(this, FEScript->fileName(), 0, 0));
}

void TFormConvert1::BitBtn1Click()
{
    // The fields are read once here, and the later steps use this copy. The second password goes
    // along for comparison; a mismatch is not tested in the dialog but comes back as a status.
    const TSqlToRsqlInput input{FEScript->fileName(), FEIni->fileName(), FType, header(),
                                SystemText(EPassKey1->text())};
    TConvertFormQuestions questions(input.header.password);
    const TConversionResult result = convertSqlToRsql(input, questions, ProgressInto(PBConvert));
    if (!ReportConversionStatus(result, input.sqlFileName))
        return;
    // A script without commands still counts as done: the user is told, and the result is shown
    // all the same.
    if (result.commandCount == 0)
        ShowAppMessage(noCommandsMessage(), QMessageBox::Information, QMessageBox::Ok);
    ViewFile(this, input.rsqlFileName, 0, 1);
}

void TFormConvert1::updateActionButton()
{
    // Checks the same header() that the conversion receives, so the button's state and the input
    // rest on identical field values.
    BitBtn1()->setEnabled(!IsBlankField(FEScript->fileName()) && !IsBlankField(FEIni->fileName())
                          && headerFieldsComplete(header())
                          && SelectedScriptType(*CBScript).has_value());
}

TRsqlHeader TFormConvert1::header() const
{
    TRsqlHeader header;
    header.scrambled = CBCrypt->isChecked();
    // Read whether or not CBCrypt is ticked; scrambled alone carries the state of the box.
    header.password = SystemText(EPassKey->text());
    header.code = SystemText(EDBCode->text());
    header.oldVersion = SystemText(Edit1->text());
    header.newVersion = SystemText(Edit3->text());
    header.user = SystemText(EDBUser->text());
    header.comment = MemoLines(Memo1->toPlainText());
    return header;
}

QDialog *CreateFormConvert1(QWidget *owner)
{
    return new TFormConvert1(owner);
}

} // namespace vireth::workbench
