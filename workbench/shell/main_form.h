#pragma once

#include "main_dialogs.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace vireth::workbench {

class TErrorHandler;
class TrBackground;

// The main window: a band of two tool bars over the button-shadow colour,
// the menu and a status bar whose panel shows the long hint of what the
// pointer is over. Every piece of work happens in a dialog it opens: the
// four task dialogs modeless and single-instance, the settings dialogs and
// the about box modal. It makes ErrorHandler1 the application's error
// handler and fills the tools menus from the sections of Tools.ini.
// REQUIRES: the settings files are open (app_routines.h).
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 100100;

    explicit TMainForm(TMainDialogs dialogs, QWidget *parent = nullptr);

    TErrorHandler *ErrorHandler1() const { return FErrorHandler1; }
    // Shows a script file in the text viewer; the dialogs call it through
    // the main window. See view_file.h.
    QString ViewFile(const QString &fileName, int commandNumber, int mode);
    // Adds a tool's item "NItem<number>" to `submenu` in front of its last
    // two items and its copy "NItem<number>_Popup" to PMTools.
    QAction *AddToolMenuItem(QMenu *submenu, const QString &toolName, int number);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createErrorHandler();
    void createMenu();
    QMenu *createDataBaseMenu();
    QMenu *createServiceMenu();
    QMenu *createToolsMenu();
    QMenu *createHelpMenu();
    void createToolBars();
    QToolBar *createToolBar(const QString &name, QSize buttonSize);
    QAction *addToolButton(QToolBar *bar, const QString &name, int image, const QString &hint);
    void addDivider(QToolBar *bar);
    void createStatusBar();
    void buildToolsMenus();

    void showModeless(TSingleInstanceDialog &dialog);
    void showModal(const DialogFactory &factory);

    TMainDialogs FDialogs;
    TSingleInstanceDialog FFormExecSQL;
    TSingleInstanceDialog FFormBatch;
    TSingleInstanceDialog FFormConvert1;
    TSingleInstanceDialog FFormConvert2;
    QList<QIcon> FImageList1;
    TErrorHandler *FErrorHandler1 = nullptr;
    TrBackground *rBackground1 = nullptr;
    QMenu *FNTools = nullptr;
    QAction *FNToolDelim = nullptr;
    QMenu *FPMTools = nullptr;
    QLabel *FStatusPanel = nullptr;
};

} // namespace vireth::workbench
