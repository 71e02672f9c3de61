#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vireth::workbench {

class TrLabel;

// The error dialog: the style's icon (Image1), the title (LError), the
// message (LMessage), the buttons BitBtnOk, BitBtnAll ("&Подробнее >>") and
// ExtButton (hidden until the handler shows it), and the description memo
// MError, hidden until BitBtnAll opens it. Client area 368 x 239 with the
// description, cut off where the memo begins without it. Help contexts are
// the widgets' "HelpContext" property, the help file the dialog's "HelpFile".
class TrFormErrorMes : public QDialog {
    Q_OBJECT

public:
    explicit TrFormErrorMes(QWidget *parent = nullptr);

    void SetIcon(const QPixmap &icon);
    void SetTexts(const QString &title, const QString &message, const QStringList &description);
    QPushButton *ExtButton() const { return FExtButton; }

    bool DescriptionShown() const;
    // BitBtnAll's click: opens or closes the description.
    void ToggleDescription();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateControls();
    void ShowDescription(bool shown);

    QLabel *FImage = nullptr;
    QLabel *FTitle = nullptr;
    TrLabel *FMessage = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FAll = nullptr;
    QPushButton *FExtButton = nullptr;
    QPlainTextEdit *FDescription = nullptr;
};

// Shows the dialog modally and returns its result. A test sets a runner that
// receives the configured dialog instead; an empty runner restores exec().
using TErrorDialogRunner = std::function<int(TrFormErrorMes &dialog)>;
void SetErrorDialogRunner(TErrorDialogRunner runner);
int RunErrorDialog(TrFormErrorMes &dialog);

} // namespace vireth::workbench
