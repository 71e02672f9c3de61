#pragma once

#include <QDialog>

class QGroupBox;

namespace vireth::workbench {

class TrBitBtn;

// The base of the action dialogs: GroupBox1 across the top, and at the
// bottom right the action button BitBtn1 ("Выполнить", accepts), BitBtn2
// (cancel) and BitBtn3 (help). Ctrl+Enter anywhere in the dialog presses
// BitBtn1 when it is enabled. F1 and BitBtn3 open the help window at the
// dialog's help context (property "HelpContext", 20300 unless a derived
// dialog sets its own). Derived dialogs fill GroupBox1 and re-caption the buttons.
class TFormAction : public QDialog {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 20300;

    explicit TFormAction(QWidget *parent = nullptr);

    QGroupBox *GroupBox1() const { return FGroupBox1; }
    TrBitBtn *BitBtn1() const { return FBitBtn1; }
    TrBitBtn *BitBtn2() const { return FBitBtn2; }
    TrBitBtn *BitBtn3() const { return FBitBtn3; }

private:
    void createControls();
    void createShortcuts();
    void pressAction();
    void showHelp();

    QGroupBox *FGroupBox1 = nullptr;
    TrBitBtn *FBitBtn1 = nullptr;
    TrBitBtn *FBitBtn2 = nullptr;
    TrBitBtn *FBitBtn3 = nullptr;
};

} // namespace vireth::workbench
