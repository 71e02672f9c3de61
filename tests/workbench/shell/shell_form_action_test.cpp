/*
 * Drives TFormAction with real key events and clicks. The fixture adds a line edit to the dialog's
 * group box, so that the keys arrive at an ordinary input field and not at a button, and the
 * dialog has to react from there.
 */
#include "form_action.h"
#include "help_window.h"
#include "tr_bit_btn.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace vireth::workbench;

namespace {

class FormAction : public ::testing::Test {
protected:
    void SetUp() override
    {
        FEdit = new QLineEdit(FDialog.GroupBox1());
        (new QVBoxLayout(FDialog.GroupBox1()))->addWidget(FEdit);
        FDialog.show();
        QApplication::setActiveWindow(&FDialog);
        // Keyboard focus takes effect only in an active window, so setFocus() has to wait for the
        // activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FDialog));
        FEdit->setFocus();
    }
    // The help window is separate from FDialog and would otherwise stay open for the next test.
    void TearDown() override { CloseHelpWindow(); }

    TFormAction FDialog;
    QLineEdit *FEdit = nullptr;
};

TEST_F(FormAction, CtrlEnterPressesTheActionButton)
{
    QTest::keyClick(FEdit, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(FDialog.isVisible());
    EXPECT_EQ(FDialog.result(), QDialog::Accepted);
}

TEST_F(FormAction, CtrlEnterDoesNothingWhileTheActionButtonIsDisabled)
{
    int clicks = 0;
    QObject::connect(FDialog.BitBtn1(), &QPushButton::clicked, [&clicks] { ++clicks; });
    FDialog.BitBtn1()->setEnabled(false);
    // This is the keypad's Enter; the test above uses the main Return key, so both are covered.
    QTest::keyClick(FEdit, Qt::Key_Enter, Qt::ControlModifier);
    EXPECT_TRUE(FDialog.isVisible());
    EXPECT_EQ(clicks, 0);
}

TEST_F(FormAction, HelpButtonOpensTheDialogsHelpPage)
{
    EXPECT_EQ(FDialog.BitBtn1()->text(), QStringLiteral("Выполнить"));
    FDialog.BitBtn3()->click();
    THelpWindow *help = HelpWindow();
    EXPECT_TRUE(help->isVisible());
    // Only the end of the address is compared, which leaves the location of the help pages open.
    EXPECT_TRUE(help->findChild<QTextBrowser *>(QStringLiteral("HelpPage"))
                    ->source().toString().endsWith(QStringLiteral("/20300.html")));
}

} // namespace
