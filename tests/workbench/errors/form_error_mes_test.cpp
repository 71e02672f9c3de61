/*
 * Passes exceptions to an error handler and inspects the dialog it builds. The fixture's show()
 * installs a runner that displays the dialog, hands it to the test's inspect function and returns
 * Accepted at once, so no modal loop waits for a user. The tests find widgets by object name and
 * check the decoded texts, the folding of the description and the rules that show or hide the
 * extra button. Handler settings have to be made before show(), because the dialog is built and
 * inspected inside HandleException.
 */
#include "any_error.h"
#include "error_handler.h"
#include "form_error_mes.h"
#include "tr_label.h"
#include "widget_test.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

using namespace vireth::workbench;

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Saves the dialog's picture when VIRETH_SCREENSHOTS names a folder.
void saveScreenshot(QWidget &dialog, const char *name)
{
    const QString folder = qEnvironmentVariable("VIRETH_SCREENSHOTS");
    // An unset variable gives an empty folder name, so an ordinary run writes no pictures. The
    // result of save() is not checked: a picture that cannot be written does not fail the test.
    if (!folder.isEmpty())
        dialog.grab().save(QDir(folder).filePath(QString::fromLatin1(name)));
}

class ErrorDialog : public WidgetTest {
protected:
    // The runner is set through a free function and outlives the fixture, while the lambda
    // installed by show() refers to that call's locals. An empty runner replaces it before the
    // next test.
    void TearDown() override { SetErrorDialogRunner({}); }

    // Shows the handler's dialog for `e` and runs `inspect` on it, shown.
    void show(const std::exception &e, const std::function<void(TrFormErrorMes &)> &inspect)
    {
        // Proves that the runner was called. Without it, a handler that opened no dialog would
        // skip all the checks in `inspect` and the test would still pass.
        bool ran = false;
        SetErrorDialogRunner([&](TrFormErrorMes &dialog) {
            dialog.show();
            inspect(dialog);
            ran = true;
            return int(QDialog::Accepted);
        });
        FHandler.HandleException(e);
        EXPECT_TRUE(ran);
    }

    // ASSERT_NE can only be used in functions returning void, so a missing widget is recorded by
    // name with EXPECT_NE and the null pointer is still returned.
    template <typename T>
    static T *part(TrFormErrorMes &dialog, const char *name)
    {
        T *widget = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    TErrorHandler FHandler;
};

TEST_F(ErrorDialog, ShowsTheTextsAndOpensTheDescription)
{
    // The doubled backslashes put the two characters `\r` and `\n` into the texts, not control
    // characters. The dialog is expected to show a real line break in both places.
    const EAnyError error(u("Ошибка выполнения скрипта:"),
                          u("Таблица R_Version не найдена в базе данных\\rпроверьте псевдоним"),
                          u("Ошибка сервера 208: Invalid object name 'R_Version'.\\n"
                            "Команда 3 из 12"));
    show(error, [](TrFormErrorMes &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u("Vireth Utilities"));
        EXPECT_EQ(part<QLabel>(dialog, "LError")->text(), u("Ошибка выполнения скрипта:"));
        EXPECT_EQ(part<TrLabel>(dialog, "LMessage")->caption(),
                  u("Таблица R_Version не найдена в базе данных\nпроверьте псевдоним"));
        EXPECT_FALSE(part<QLabel>(dialog, "Image1")->pixmap().isNull());
        QPushButton *all = part<QPushButton>(dialog, "BitBtnAll");
        QPlainTextEdit *memo = part<QPlainTextEdit>(dialog, "MError");
        EXPECT_TRUE(part<QPushButton>(dialog, "BitBtnOk")->isDefault());
        EXPECT_FALSE(part<QPushButton>(dialog, "ExtButton")->isVisible());
        EXPECT_TRUE(all->isEnabled());
        EXPECT_FALSE(memo->isVisible());
        // Folded, the dialog ends exactly where the hidden memo would begin. The same equality is
        // checked again after the second click.
        EXPECT_EQ(dialog.height(), memo->y());
        saveScreenshot(dialog, "error_dialog_short.png");

        // The button is a toggle: one click unfolds the dialog to its full size and changes the
        // caption and help context, the next click restores both.
        all->click();
        EXPECT_TRUE(memo->isVisible());
        EXPECT_EQ(dialog.size(), QSize(368, 239));
        EXPECT_EQ(all->text(), u("&Кратко <<"));
        EXPECT_EQ(all->property("HelpContext").toInt(), 10303);
        EXPECT_EQ(memo->toPlainText(),
                  u("Ошибка сервера 208: Invalid object name 'R_Version'.\nКоманда 3 из 12"));
        saveScreenshot(dialog, "error_dialog_description.png");

        all->click();
        EXPECT_FALSE(memo->isVisible());
        EXPECT_EQ(dialog.height(), memo->y());
        EXPECT_EQ(all->text(), u("&Подробнее >>"));
        EXPECT_EQ(all->property("HelpContext").toInt(), 10302);
    });
}

TEST_F(ErrorDialog, WithoutDescriptionTheDetailsButtonIsDisabled)
{
    show(EAnyError(u("Внимание"), u("Нечего показывать"), QString()), [](TrFormErrorMes &dialog) {
        EXPECT_FALSE(part<QPushButton>(dialog, "BitBtnAll")->isEnabled());
        EXPECT_TRUE(part<QPlainTextEdit>(dialog, "MError")->toPlainText().isEmpty());
        saveScreenshot(dialog, "error_dialog_no_description.png");
    });
}

// One row of settings for the extra button. `expected` is both its visibility and whether a click
// gets counted; `name` only labels failures.
struct ExtButtonCase {
    const char *name;
    TrEHExtBtn when;
    bool clickHandler;
    const char *description;
    bool expected;
};

TEST_F(ErrorDialog, ExtraButtonShowsAsConfigured)
{
    // The visibility mode, the click handler and the description decide together. For example, `
    // \t ` written as an escape is blank once decoded: ebDescNotEmpty hides the button, while
    // ebAsSaveLog shows it.
    const ExtButtonCase cases[] = {
        {"no_click_handler_hides", ebAlways, false, "подробно", false},
        {"none", ebNone, true, "подробно", false},
        {"always", ebAlways, true, "", true},
        {"as_save_log_logged", ebAsSaveLog, true, "подробно", true},
        {"as_save_log_not_logged", ebAsSaveLog, true, "", false},
        {"desc_not_empty", ebDescNotEmpty, true, "подробно", true},
        // A blank description still counts as one for logging.
        {"desc_blank", ebDescNotEmpty, true, " \\t ", false},
        {"blank_desc_logged", ebAsSaveLog, true, " \\t ", true},
    };
    for (const ExtButtonCase &c : cases) {
        int clicks = 0;
        // One handler serves all the rows, so each row sets everything it depends on. An empty
        // TrNotifyEvent stands for having no click handler.
        FHandler.SetExtBtnCaption(u("&Отчёт"));
        FHandler.SetExtBtnVisible(c.when);
        FHandler.SetOnExtButtonClick(c.clickHandler ? TrNotifyEvent([&clicks](TErrorHandler &) { ++clicks; })
                                                    : TrNotifyEvent());
        show(EAnyError(u("Т"), u("С"), u(c.description)), [&](TrFormErrorMes &dialog) {
            QPushButton *ext = part<QPushButton>(dialog, "ExtButton");
            EXPECT_EQ(ext->isVisible(), c.expected) << c.name;
            EXPECT_EQ(ext->text(), u("&Отчёт"));
            // QPushButton::click() also works on a hidden button, so without this test the rows
            // expecting no button would still count a click.
            if (ext->isVisible())
                ext->click();
        });
        EXPECT_EQ(clicks, c.expected ? 1 : 0) << c.name;
    }
}

TEST_F(ErrorDialog, SetVisibleHandlerHasTheLastWord)
{
    FHandler.SetExtBtnVisible(ebAlways);
    FHandler.SetOnExtButtonClick([](TErrorHandler &) {});
    // The callback receives the visibility already worked out, true here because of ebAlways and a
    // click handler, and can change it through the reference.
    FHandler.SetOnExtButtonSetVisible([](TErrorHandler &, bool &visible) {
        EXPECT_TRUE(visible);
        visible = false;
    });
    show(EAnyError(u("Т"), u("С"), QString()), [](TrFormErrorMes &dialog) {
        EXPECT_FALSE(part<QPushButton>(dialog, "ExtButton")->isVisible());
    });
}

} // namespace
