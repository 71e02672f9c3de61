/*
 * Collects the input of an rSQL to SQL conversion and runs it. Selecting a script type loads FType
 * and puts its delimiter into ETerm, where the user may change it for this run; naming the source
 * rewrites the target name. updateActionButton() follows these changes and opens the way to
 * BitBtn1Click(), which converts and then shows the result. The widgets must exist before the list
 * is filled, and the list is filled before the handlers are connected.
 */
#include "form_background.h"
#include "form_convert2.h"

#include "app_routines.h"
#include "codepage.h"
#include "convert_form_controls.h"
#include "convert_form_fields.h"
#include "convert_form_file_edit.h"
#include "convert_form_questions.h"
#include "convert_form_script_types.h"
#include "rsql_to_sql.h"
#include "script_type_store.h"
#include "tr_bit_btn.h"
#include "tr_speed_button.h"
#include "view_file.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace vireth::workbench {

using namespace conversion;

TFormConvert2::TFormConvert2(QWidget *owner) : TFormAction(owner)
{
    setObjectName(QStringLiteral("FormConvert2"));
    PrepareConvertForm(*this, QStringLiteral("Преобразование в SQL"), kHelpContext);
    createFilesGroup();
    AddBelowGroupBox1(*this, createParametersGroup());
    // No widget here has a stretch, so this space takes the extra height and keeps the progress
    // bar down by the buttons.
    AddSpaceBelowGroupBox1(*this);
    PBConvert = CreateProgressBar("PBConvert");
    AddBelowGroupBox1(*this, PBConvert);
    resize(520, 300);

    FillScriptTypes(*CBScript, TScriptTypeStore(SQLToolsIniFile()));
    // Connected after filling, so that CBScriptChange() runs once, by the call below, and not for
    // a first item selected in passing.
    connectHandlers();
    CBScriptChange();
    rBackground1 = CreateFormBackground(this);
}

void TFormConvert2::createFilesGroup()
{
    GroupBox1()->setTitle(QStringLiteral(" Выбор файла "));
    FEIni2 = CreateFileEdit("FEIni2", QStringLiteral("ini"), RsqlFileFilter());
    SBSQLView = CreateEditButton("SBSQLView", FEIni2->edit());
    CBScript = new QComboBox;
    CBScript->setObjectName(QStringLiteral("CBScript"));
    SBEdit = CreateEditButton("SBEdit", CBScript);
    FESQLFile = CreateFileEdit("FESQLFile", QStringLiteral("sql"), SqlFileFilter());

    auto *grid = new QGridLayout(GroupBox1());
    grid->addWidget(CreateFieldLabel(QStringLiteral("&Файл rSQL:"), FEIni2), 0, 0);
    grid->addWidget(FEIni2, 0, 1);
    grid->addWidget(SBSQLView, 0, 2);
    grid->addWidget(CreateFieldLabel(QStringLiteral("Тип ск&рипта:"), CBScript), 1, 0);
    grid->addWidget(CBScript, 1, 1);
    grid->addWidget(SBEdit, 1, 2);
    grid->addWidget(CreateFieldLabel(QStringLiteral("Ф&айл SQL:"), FESQLFile), 2, 0);
    grid->addWidget(FESQLFile, 2, 1);
    grid->setColumnStretch(1, 1);
}

QWidget *TFormConvert2::createParametersGroup()
{
    // This text stays only while no type is selected; the first selection replaces it with the
    // type's delimiter.
    ETerm = new QLineEdit(QStringLiteral("^"));
    ETerm->setObjectName(QStringLiteral("ETerm"));
    EPassKey = new QLineEdit;
    EPassKey->setObjectName(QStringLiteral("EPassKey"));
    EPassKey->setEchoMode(QLineEdit::Password);

    auto *group = new QGroupBox(QStringLiteral(" Параметры "));
    group->setObjectName(QStringLiteral("GroupBox2"));
    auto *row = new QHBoxLayout(group);
    row->addWidget(CreateFieldLabel(QStringLiteral("Раз&делитель команд :"), ETerm));
    row->addWidget(ETerm, 1);
    row->addSpacing(16);
    row->addWidget(CreateFieldLabel(QStringLiteral("&Пароль:"), EPassKey));
    row->addWidget(EPassKey, 2);
    return group;
}

void TFormConvert2::connectHandlers()
{
    connect(CBScript, &QComboBox::currentIndexChanged, this, &TFormConvert2::CBScriptChange);
    connect(SBEdit, &QToolButton::clicked, this, &TFormConvert2::SBEditClick);
    connect(FEIni2, &TFileNameEdit::fileNameChanged, this, &TFormConvert2::FEIni2Change);
    connect(FESQLFile, &TFileNameEdit::fileNameChanged, this, &TFormConvert2::updateActionButton);
    connect(SBSQLView, &QToolButton::clicked, this, &TFormConvert2::SBSQLViewClick);
    connect(BitBtn1(), &QPushButton::clicked, this, &TFormConvert2::BitBtn1Click);
}

void TFormConvert2::CBScriptChange()
{
    const std::optional<QByteArray> name = SelectedScriptType(*CBScript);
    // FType always matches the selection: settings freshly read from the store, or default values
    // when nothing is selected.
    FType = name ? TScriptTypeStore(SQLToolsIniFile()).load(*name) : TScriptType();
    // A delimiter typed for the previous type is overwritten here. Without a selection the text
    // stays.
    if (name)
        ETerm->setText(codepage::fromSystem(FType.delimiter));
    SBEdit->setEnabled(name.has_value());
    updateActionButton();
}

void TFormConvert2::SBEditClick()
{
    // FType and ETerm keep what the last selection loaded, because editing does not change the
    // index and so CBScriptChange() does not run. Selecting another type and coming back loads the
    // saved settings.
    if (const std::optional<QByteArray> name = SelectedScriptType(*CBScript))
        EditScriptType(this, *name);
}

void TFormConvert2::FEIni2Change()
{
    const bool named = !IsBlankField(FEIni2->fileName());
    // "/out/load.rsql" gives "/out/load.sql", replacing a target typed before; a blank source
    // leaves the target as it is.
    if (named)
        FESQLFile->setFileName(ChangeFileExt(FEIni2->fileName(), QStringLiteral(".sql")));
    // Setting the target refreshes the button only if its text changes, so a blank source or an
    // equal derived name needs this call.
    updateActionButton();
    SBSQLView->setEnabled(named);
}

void TFormConvert2::SBSQLViewClick()
{
    // A returned name that differs from the present one runs FEIni2Change(), and the target name
    // is derived again.
    FEIni2->setFileName(ViewFile(this, FEIni2->fileName(), 0, 1));
}

void TFormConvert2::BitBtn1Click()
{
    // The terminator is passed beside FType, which still holds the type's own delimiter, so a
    // changed ETerm affects this run and not the stored type.
    const TRsqlToSqlInput input{FEIni2->fileName(), FESQLFile->fileName(), FType,
                                SystemText(ETerm->text())};
    // The password reaches the conversion only through this object's scriptPassword(), not through
    // the input. A refused one ends in an error box, and the viewer stays closed.
    TConvertFormQuestions questions(SystemText(EPassKey->text()));
    const TConversionResult result = convertRsqlToSql(input, questions, ProgressInto(PBConvert));
    if (ReportConversionStatus(result, input.rsqlFileName))
        ViewFile(this, input.sqlFileName, 0, 0);
}

void TFormConvert2::updateActionButton()
{
    // Neither the terminator nor the password is required: an empty one does not keep the button
    // disabled.
    BitBtn1()->setEnabled(!IsBlankField(FEIni2->fileName()) && !IsBlankField(FESQLFile->fileName())
                          && SelectedScriptType(*CBScript).has_value());
}

QDialog *CreateFormConvert2(QWidget *owner)
{
    return new TFormConvert2(owner);
}

} // namespace vireth::workbench
