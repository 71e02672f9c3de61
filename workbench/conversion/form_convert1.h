#pragma once

#include "form_action.h"
#include "script_type.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;

namespace vireth::conversion {
struct TRsqlHeader;
}

namespace vireth::workbench {

class TrBackground;

class TFileNameEdit;
class TrSpeedButton;

// The "Преобразование в rSQL" dialog: turns a plain SQL script of the chosen
// script type into an rSQL script with the header typed in the dialog, then
// shows the new script in the viewer. The types come from SQLTools.ini, read
// once when the dialog is made; the default type is selected. BitBtn1 is
// enabled while both file names are given, a new version comes with an old
// one, an old version with a database code, and a type is selected.
class TFormConvert1 : public TFormAction {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 100300;

    // REQUIRES: the settings files are open.
    explicit TFormConvert1(QWidget *owner = nullptr);

    // The handlers.
    void CBScriptChange();
    void SBEditClick();
    void FEScriptChange();
    void CBCryptClick();
    void SBLookSQLClick();
    void BitBtn1Click();

private:
    void createFilesGroup();
    QWidget *createVersionsGroup();
    QWidget *createCryptGroup();
    QWidget *createConnectGroup();
    QWidget *createCommentGroup();
    void connectHandlers();
    void updateActionButton();
    conversion::TRsqlHeader header() const;

    TFileNameEdit *FEScript;
    TrSpeedButton *SBLookSQL;
    QComboBox *CBScript;
    TrSpeedButton *SBEdit;
    TFileNameEdit *FEIni;
    QLineEdit *Edit1;
    QLineEdit *Edit3;
    QCheckBox *CBCrypt;
    QWidget *GBPass;
    QLineEdit *EPassKey;
    QLineEdit *EPassKey1;
    QLineEdit *EDBUser;
    QLineEdit *EDBCode;
    QPlainTextEdit *Memo1;
    QProgressBar *PBConvert;
    TrBackground *rBackground1;
    conversion::TScriptType FType;   // the selected type's settings
};

// The factory of the main window's dialog list.
QDialog *CreateFormConvert1(QWidget *owner);

} // namespace vireth::workbench
