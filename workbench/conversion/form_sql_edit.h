#pragma once

#include <QByteArray>
#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace vireth {
class IniFile;
}

namespace vireth::workbench {

class TFolderEdit;
class TrBitBtn;

// "Параметры SQL скрипта": the editor of one script type of a settings file
// (SQLTools.ini). Save (rBBOK) is enabled exactly when the name, the
// terminator and the comment-begin fields are all non-blank; it writes the
// type into the section named by the name field and closes with OK. A write
// that the file refuses raises EWin32Error "Не могу записать в <path>" and
// leaves the dialog open with what was typed.
class TFormSQLEdit : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 100600;

    // REQUIRES: `settings` outlives the dialog.
    explicit TFormSQLEdit(IniFile &settings, QWidget *owner = nullptr);

    // Puts `name` into EName and the section's keys into the fields; the box
    // is ticked exactly when UseDefault reads 1.
    void LoadScriptType(const QByteArray &name);
    // The name field in the system code page: the section that Save writes.
    QByteArray ScriptTypeName() const;

    // Save: with the box ticked first clears the mark of every type, then
    // writes the type's own keys.
    void rBBOKClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct TextField;

    void createControls();
    QWidget *createDelimiterGroup();
    QWidget *createCommentGroup();
    QLayout *createButtons();
    QList<TextField> textFields() const;
    void updateSaveEnabled();

    IniFile &FSettings;
    QLineEdit *EName;
    QLineEdit *EIgnore;
    QLineEdit *EUserName;
    TFolderEdit *DEDefault;
    QLineEdit *EDBCode;
    QLineEdit *EDelim;
    QLineEdit *ECommand;
    QLineEdit *EComBegin;
    QLineEdit *EComEnd;
    QCheckBox *CBUseDefault;
    TrBitBtn *rBBOK;
    TrBitBtn *rBBCancel;
    TrBitBtn *rBBHelp;
};

} // namespace vireth::workbench
