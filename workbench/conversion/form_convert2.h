#pragma once

#include "form_action.h"
#include "script_type.h"

class QComboBox;
class QLineEdit;
class QProgressBar;

namespace vireth::workbench {

class TrBackground;

class TFileNameEdit;
class TrSpeedButton;

// The "Преобразование в SQL" dialog: turns an rSQL script back into a plain
// SQL script of the chosen script type, each command followed by the
// terminator typed in the dialog, then shows the SQL file in the viewer. The
// types come from SQLTools.ini, read once when the dialog is made; the
// default type is selected and its terminator fills ETerm. A type's settings
// are taken when it is selected, not after editing it. BitBtn1 is enabled
// while both file names are given and a type is selected.
class TFormConvert2 : public TFormAction {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 100500;

    // REQUIRES: the settings files are open.
    explicit TFormConvert2(QWidget *owner = nullptr);

    // The handlers.
    void CBScriptChange();
    void SBEditClick();
    void FEIni2Change();
    void SBSQLViewClick();
    void BitBtn1Click();

private:
    void createFilesGroup();
    QWidget *createParametersGroup();
    void connectHandlers();
    void updateActionButton();

    TFileNameEdit *FEIni2;
    TrSpeedButton *SBSQLView;
    QComboBox *CBScript;
    TrSpeedButton *SBEdit;
    TFileNameEdit *FESQLFile;
    QLineEdit *ETerm;
    QLineEdit *EPassKey;
    QProgressBar *PBConvert;
    TrBackground *rBackground1;
    conversion::TScriptType FType;   // the selected type's settings
};

// The factory of the main window's dialog list.
QDialog *CreateFormConvert2(QWidget *owner);

} // namespace vireth::workbench
