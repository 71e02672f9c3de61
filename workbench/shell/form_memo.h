#pragma once

#include "view_file.h"

#include <QDialog>

class QPlainTextEdit;
class QWidget;

namespace vireth::workbench {

class TrBackground;
class TrBitBtn;

// The plain text window of ViewFile: shows a script file and saves it under
// the same or another name. Closing never drops edits without asking: the
// cancel button, Esc and the window's close button ask whether to save them,
// and a save that does not happen (dialog cancelled, overwrite refused, write
// failed) keeps the window open with the edits.
class TFormMemo : public QDialog {
    Q_OBJECT
public:
    explicit TFormMemo(QWidget *owner = nullptr);

    // The text shown, and the line break it is saved with.
    void LoadScript(const ScriptText &script);

    // Save button: closes with OK when the text is unchanged or was saved.
    void BBOKClick();
    // Cancel button: asks about changed text; Yes saves as the save button.
    void BBCancelClick();
    // Help button: the window has no help of its own, so it asks about
    // changed text like the cancel button but stays open unless it saves.
    void rBitBtn1Click();

    QString FFileName;   // the file shown; after a save, the name saved under
    int FMode = 0;       // 1: rSQL file, 0: SQL file (the save dialog's filter)
    int FSelStart = 0;   // selected when the window opens (0-based)
    int FSelLength = 0;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createButtonPanel();
    bool isModified() const;
    bool askSaveChanges() const;
    bool saveText();
    bool confirmOverwrite(const QString &fileName) const;

    TrBackground *rBackground1;
    QPlainTextEdit *Memo1;
    TrBitBtn *BBOK;
    TrBitBtn *BBCancel;
    TrBitBtn *rBitBtn1;
    QString FLineBreak = QStringLiteral("\n");
};

} // namespace vireth::workbench
