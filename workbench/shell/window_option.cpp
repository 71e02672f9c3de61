/*
 * Lets the command line name one window to open over the main form. AddWindowOption has to run
 * before the parser parses, and WindowOption after it. The latter checks the name and returns a
 * list with the name first and the positional arguments behind it, which ShowNamedWindow turns
 * into a call on the dialogs or the main form.
 */
#include "window_option.h"

#include "any_error.h"
#include "app_routines.h"
#include "error_handler.h"
#include "form_error_mes.h"
#include "help_window.h"
#include "main_dialogs.h"
#include "main_form.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace vireth::workbench {

namespace {

const QString kWindowOption = QStringLiteral("window");
// Serves both the help text and the name check. A name added here also needs a branch in
// ShowNamedWindow, or it is accepted and opens nothing extra, as "main" does.
const QStringList kWindowNames = {QStringLiteral("main"),  QStringLiteral("about"),
                                  QStringLiteral("viewer"), QStringLiteral("error"),
                                  QStringLiteral("error-brief"), QStringLiteral("help"),
                                  QStringLiteral("script-types"), QStringLiteral("convert1"),
                                  QStringLiteral("convert2")};

void showSampleError(TMainForm &mainForm, bool withDescription)
{
    // The description's "\\n" is a backslash and an "n" in the string, not a line break.
    const EAnyError error(
        QStringLiteral("Ошибка выполнения скрипта:"),
        QStringLiteral("Таблица R_Version не найдена в базе данных."),
        withDescription ? QStringLiteral("Команда 3 из 12.\\nПсевдоним: DEMO\\nИсправьте "
                                         "скрипт и выполните его ещё раз.")
                        : QString());
    // Shown with its description open, as a user sees it after "Подробнее >>".
    if (withDescription)
        SetErrorDialogRunner([](TrFormErrorMes &dialog) {
            // Has to come before exec(), which returns only once the dialog is closed.
            dialog.ToggleDescription();
            return dialog.exec();
        });
    mainForm.ErrorHandler1()->HandleException(error);
}

// Gives 1 for the suffix "rsql" in any letter case, else 0: "a.b.RSQL" gives 1, "a.sql" gives 0.
int viewerMode(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(QStringLiteral("rsql"), Qt::CaseInsensitive) == 0;
}

} // namespace

void AddWindowOption(QCommandLineParser &parser)
{
    parser.addOption({kWindowOption,
                      QStringLiteral("Opens a window over the main window: %1.")
                          .arg(kWindowNames.join(QStringLiteral(", "))),
                      QStringLiteral("name")});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The file that --window viewer shows."),
                                 QStringLiteral("[file]"));
}

QStringList WindowOption(const QCommandLineParser &parser)
{
    if (!parser.isSet(kWindowOption))
        return {};
    const QString name = parser.value(kWindowOption);
    if (!kWindowNames.contains(name)) {
        qCritical("Unknown window: %s", qPrintable(name));
        ::exit(2);
    }
    // "--window viewer a.rsql" gives {"viewer", "a.rsql"}.
    return QStringList{name} + parser.positionalArguments();
}

// The list must not be empty, so call this only when WindowOption returned something. "viewer"
// without a file opens nothing. The "error" prefix covers both error names, and only the exact
// name brings the description. The convert windows open through the main form's actions, found by
// object name, so renaming those actions means changing the strings here.
void ShowNamedWindow(const QStringList &window, TMainForm &mainForm)
{
    const QString &name = window.front();
    if (name == QStringLiteral("about"))
        ShowModalDialog(ProgramDialogs().about, &mainForm);
    else if (name == QStringLiteral("viewer") && window.size() > 1)
        mainForm.ViewFile(window[1], 0, viewerMode(window[1]));
    else if (name.startsWith(QStringLiteral("error")))
        showSampleError(mainForm, name == QStringLiteral("error"));
    else if (name == QStringLiteral("help"))
        ShowHelpContents();
    else if (name == QStringLiteral("script-types"))
        ShowModalDialog(ProgramDialogs().scriptTypes, &mainForm);
    else if (name == QStringLiteral("convert1"))
        mainForm.findChild<QAction *>(QStringLiteral("NINIConvert"))->trigger();
    else if (name == QStringLiteral("convert2"))
        mainForm.findChild<QAction *>(QStringLiteral("NSQLConvert"))->trigger();
}

} // namespace vireth::workbench
