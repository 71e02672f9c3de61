/*
 * Builds the main window and routes its commands to dialogs, the help window or closing. The order
 * in the constructor matters: images are loaded in the initializer list, the error handler is set
 * up before the controls, and the menus come before the tool bars because TBTools uses the popup
 * menu made along with the tools menu. The configured tools are then added to both menus. A menu
 * item and a tool button for the same dialog share one TSingleInstanceDialog member or factory, so
 * both act on the same thing.
 */
#include "main_form.h"

#include "app_routines.h"
#include "program_pictures.h"
#include "application.h"
#include "error_handler.h"
#include "help_window.h"
#include "ini_file.h"
#include "codepage.h"
#include "resource_modules.h"
#include "form_background.h"
#include "tr_separator.h"
#include "view_file.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

namespace vireth::workbench {

namespace {

constexpr int kBandHeight = 50;
constexpr QSize kClientSize(512, 71);

// The position in the list is the image number that addToolButton is given, so the images must be
// appended in index order.
QList<QIcon> loadImageList()
{
    QList<QIcon> images;
    for (int index = 0; index < kToolBarImageCount; ++index) {
        QImage image;
        LoadResourceImage(image, kProgramModule, ToolBarImageName(index), rkBitmap);
        images.append(QIcon(QPixmap::fromImage(image)));
    }
    return images;
}

QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

void addMenuSeparator(QMenu *menu, const QString &name)
{
    menu->addSeparator()->setObjectName(name);
}

// The menu and its entry in the bar are separate objects and get separate names, such as "NTools"
// and "NToolsItem".
QMenu *addMenu(QMenuBar *bar, const QString &name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name + QStringLiteral("Item"));
    return menu;
}

// A hint "short|long": the short one is the tooltip, the long one the status text.
void setHint(QAction *action, const QString &hint)
{
    // section(…, 0, 0) is the part before the first bar, section(…, 1) all that follows it. A hint
    // without a bar becomes the tooltip and leaves the status text empty.
    action->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
    action->setStatusTip(hint.section(QLatin1Char('|'), 1));
}

// The band behind the tool bars: the cool bar picture over the button
// shadow colour, which shows where the picture does not reach.
void paintCoolBarBackground(QWidget *coolBar)
{
    QImage picture;
    LoadResourceImage(picture, kProgramModule, QStringLiteral("COOLBAR"), rkBitmap);
    QPalette palette = coolBar->palette();
    palette.setBrush(QPalette::Window,
                     QBrush(palette.color(QPalette::Dark), QPixmap::fromImage(picture)));
    coolBar->setPalette(palette);
    // A plain child widget does not fill itself with its own Window brush by default; without this
    // call the picture would not be painted.
    coolBar->setAutoFillBackground(true);
}

} // namespace

// The dialog members are built from FDialogs, not from the parameter, which has been moved from by
// then. FDialogs must therefore be declared ahead of them in the class.
TMainForm::TMainForm(TMainDialogs dialogs, QWidget *parent)
    : QMainWindow(parent), FDialogs(std::move(dialogs)), FFormExecSQL(FDialogs.execSQL),
      FFormBatch(FDialogs.batch), FFormConvert1(FDialogs.convert1),
      FFormConvert2(FDialogs.convert2), FImageList1(loadImageList())
{
    setObjectName(QStringLiteral("MainForm"));
    setProperty("HelpContext", kHelpContext);
    createErrorHandler();
    createMenu();
    createToolBars();
    createStatusBar();
    buildToolsMenus();
    setWindowTitle(ApplicationTitle());
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [] { ShowHelpContext(kHelpContext); });
    // kClientSize is the area below the menu bar, while resize() on a QMainWindow includes the
    // bar. With a bar of 22 pixels the window becomes 512 x 93.
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    rBackground1 = CreateFormBackground(this, clBtnShadow);
}

void TMainForm::createErrorHandler()
{
    FErrorHandler1 = new TErrorHandler(this);
    FErrorHandler1->setObjectName(QStringLiteral("ErrorHandler1"));
    FErrorHandler1->SetIniLocation(flDefault);
    FErrorHandler1->SetIniFile(QStringLiteral("ToolsErr.ini"));
    FErrorHandler1->SetLogLocation(flDefault);
    FErrorHandler1->SetLogFile(QStringLiteral("ToolsErr.Log"));
    // Logging starts switched off; an error class that wants it turns it on in its builder, as
    // BuildVTUtilsErrorMessage does.
    FErrorHandler1->SetSaveLog(false);
    FErrorHandler1->SetUserName(MakeUserName());
    // Without a TApplication the form still gets its handler; it is just not registered anywhere.
    if (TApplication *application = TApplication::instance())
        application->setErrorHandler(FErrorHandler1);
}

// The order of the calls is the order of the menus in the bar. Only the tools menu is kept in a
// member, because buildToolsMenus adds items to it later.
void TMainForm::createMenu()
{
    menuBar()->setObjectName(QStringLiteral("RxMainMenu1"));
    createDataBaseMenu();
    createServiceMenu();
    FNTools = createToolsMenu();
    createHelpMenu();
}

QMenu *TMainForm::createDataBaseMenu()
{
    QMenu *menu = addMenu(menuBar(), QStringLiteral("NDataBase"), QStringLiteral("&База данных"));
    // What "Выполнить SQL скрипт" should do is still open: it has no action.
    addMenuItem(menu, QStringLiteral("NExecSQL"), QStringLiteral("Вы&полнить SQL скрипт..."));
    connect(addMenuItem(menu, QStringLiteral("NExecrSQL"),
                        QStringLiteral("Вы&полнить rSQL скрипт...")),
            &QAction::triggered, this, [this] { showModeless(FFormExecSQL); });
    addMenuSeparator(menu, QStringLiteral("N6"));
    connect(addMenuItem(menu, QStringLiteral("NBatch"), QStringLiteral("&Перенос данных...")),
            &QAction::triggered, this, [this] { showModeless(FFormBatch); });
    addMenuSeparator(menu, QStringLiteral("N1"));
    // close() goes through closeEvent, so leaving by the menu also closes the help window.
    connect(addMenuItem(menu, QStringLiteral("NExit"), QStringLiteral("&Выход")),
            &QAction::triggered, this, &QWidget::close);
    return menu;
}

QMenu *TMainForm::createServiceMenu()
{
    QMenu *menu = addMenu(menuBar(), QStringLiteral("NService"), QStringLiteral("С&ервис"));
    connect(addMenuItem(menu, QStringLiteral("NINIConvert"),
                        QStringLiteral("Преобразование в &rSQL...")),
            &QAction::triggered, this, [this] { showModeless(FFormConvert1); });
    connect(addMenuItem(menu, QStringLiteral("NSQLConvert"),
                        QStringLiteral("Преобразование в &SQL...")),
            &QAction::triggered, this, [this] { showModeless(FFormConvert2); });
    addMenuSeparator(menu, QStringLiteral("N2"));
    connect(addMenuItem(menu, QStringLiteral("NScriptSetup"),
                        QStringLiteral("&Настройка видов скриптов...")),
            &QAction::triggered, this, [this] { showModal(FDialogs.scriptTypes); });
    return menu;
}

QMenu *TMainForm::createToolsMenu()
{
    QMenu *menu = addMenu(menuBar(), QStringLiteral("NTools"), QStringLiteral("&Инструменты"));
    // The separator and "NToolEdit" must remain the last two actions of this menu: AddToolMenuItem
    // finds its insertion point by counting back from the end.
    FNToolDelim = menu->addSeparator();
    FNToolDelim->setObjectName(QStringLiteral("NToolDelim"));
    connect(addMenuItem(menu, QStringLiteral("NToolEdit"), QStringLiteral("&Настройка...")),
            &QAction::triggered, this, [this] { showModal(FDialogs.tools); });
    // This second menu holds the same tools for the arrow of the TBTools button. It has to exist
    // before createToolBars runs, which attaches it.
    FPMTools = new QMenu(this);
    FPMTools->setObjectName(QStringLiteral("PMTools"));
    return menu;
}

QMenu *TMainForm::createHelpMenu()
{
    QMenu *menu = addMenu(menuBar(), QStringLiteral("NHelp"), QStringLiteral("&Справка"));
    // The help commands are free functions; the form serves as the context object, so the
    // connections end with it.
    connect(addMenuItem(menu, QStringLiteral("NContents"), QStringLiteral("&Содержание")),
            &QAction::triggered, this, &ShowHelpContents);
    connect(addMenuItem(menu, QStringLiteral("N4"), QStringLiteral("&Указатель")),
            &QAction::triggered, this, &ShowHelpIndex);
    addMenuSeparator(menu, QStringLiteral("N3"));
    connect(addMenuItem(menu, QStringLiteral("NAbout"), QStringLiteral("&О программе...")),
            &QAction::triggered, this, [this] { showModal(FDialogs.about); });
    return menu;
}

void TMainForm::createToolBars()
{
    auto *coolBar = new QWidget;
    coolBar->setObjectName(QStringLiteral("CoolBar1"));
    coolBar->setFixedHeight(kBandHeight);
    paintCoolBarBackground(coolBar);
    auto *bands = new QHBoxLayout(coolBar);
    bands->setContentsMargins(2, 0, 2, 0);
    bands->setSpacing(4);

    QToolBar *bar1 = createToolBar(QStringLiteral("ToolBar1"), QSize(45, 40));
    connect(addToolButton(bar1, QStringLiteral("SBImport"), 1,
                          QStringLiteral("Перенос данных...|Перенос данных...")),
            &QAction::triggered, this, [this] { showModeless(FFormBatch); });
    addDivider(bar1);
    connect(addToolButton(bar1, QStringLiteral("SIExecSQL"), 2,
                          QStringLiteral("Выполнить скрипт...|Выполнить скрипт...")),
            &QAction::triggered, this, [this] { showModeless(FFormExecSQL); });
    addDivider(bar1);
    connect(addToolButton(bar1, QStringLiteral("SBINIConvert"), 3,
                          QStringLiteral("Преобразование в rSQL...|Преобразование в rSQL...")),
            &QAction::triggered, this, [this] { showModeless(FFormConvert1); });
    connect(addToolButton(bar1, QStringLiteral("rSpeedButton1"), 4,
                          QStringLiteral("Преобразование в SQL...|Преобразование в SQL...")),
            &QAction::triggered, this, [this] { showModeless(FFormConvert2); });
    addDivider(bar1);
    connect(addToolButton(bar1, QStringLiteral("SBSQLSetup"), 5,
                          QStringLiteral("Настройка видов скриптов...|Настройка видов скриптов...")),
            &QAction::triggered, this, [this] { showModal(FDialogs.scriptTypes); });
    addDivider(bar1);
    connect(addToolButton(bar1, QStringLiteral("SBExit"), 6, QStringLiteral("Выход|Выход")),
            &QAction::triggered, this, &QWidget::close);

    QToolBar *bar2 = createToolBar(QStringLiteral("ToolBar2"), QSize(40, 40));
    QAction *tools = addToolButton(bar2, QStringLiteral("TBTools"), 0,
                                   QStringLiteral("Настройка инструментов|Настройка инструментов"));
    tools->setMenu(FPMTools);
    // The button is split: its face triggers the action and opens the tools dialog, its arrow
    // opens FPMTools. The cast holds because a tool bar represents an ordinary action by a
    // QToolButton.
    static_cast<QToolButton *>(bar2->widgetForAction(tools))
        ->setPopupMode(QToolButton::MenuButtonPopup);
    connect(tools, &QAction::triggered, this, [this] { showModal(FDialogs.tools); });

    bands->addWidget(bar1);
    bands->addWidget(bar2);
    bands->addStretch();
    setCentralWidget(coolBar);
}

QToolBar *TMainForm::createToolBar(const QString &name, QSize buttonSize)
{
    auto *bar = new QToolBar;
    bar->setObjectName(name);
    // addToolButton reads this property back to size each button, so it has to be set before the
    // first button is added.
    bar->setProperty("buttonSize", buttonSize);
    bar->setIconSize(QSize(32, 32));
    bar->setMovable(false);
    // Flat and transparent over the band's picture.
    bar->setStyleSheet(QStringLiteral("QToolBar { background: transparent; border: none; }"));
    bar->setFloatable(false);
    return bar;
}

QAction *TMainForm::addToolButton(QToolBar *bar, const QString &name, int image,
                                  const QString &hint)
{
    // value() gives an empty icon for a number outside the list, so a wrong index costs the
    // picture but does not stop the program.
    QAction *action = bar->addAction(FImageList1.value(image), QString());
    action->setObjectName(name + QStringLiteral("Action"));
    setHint(action, hint);
    // The tool bar makes the button as soon as the action is added, so it can be named and sized
    // here. The button takes the plain name, the action the one with "Action": "SBExit" and
    // "SBExitAction".
    QWidget *button = bar->widgetForAction(action);
    button->setObjectName(name);
    button->setFixedSize(bar->property("buttonSize").toSize());
    return action;
}

void TMainForm::addDivider(QToolBar *bar)
{
    auto *divider = new TrSeparator;
    divider->setSeparatorStyle(rspDivider);
    bar->addWidget(divider);
}

void TMainForm::createStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    // A label with stretch 1 takes the width of the bar; event() writes the long hints into it.
    FStatusPanel = new QLabel;
    FStatusPanel->setObjectName(QStringLiteral("StatusPanel0"));
    FStatusPanel->setMinimumWidth(100);
    statusBar()->addWidget(FStatusPanel, 1);
}

// Each section name of the tools file becomes one menu item, numbered from 0. The names are bytes
// in the system code page and are decoded before display. With no tools the separator is hidden,
// so the menu does not begin with a bare line.
void TMainForm::buildToolsMenus()
{
    const QList<QByteArray> tools = ToolsIniFile().readSectionNames();
    FNToolDelim->setVisible(!tools.isEmpty());
    for (qsizetype i = 0; i < tools.size(); ++i)
        AddToolMenuItem(FNTools, codepage::fromSystem(tools[i]), int(i));
}

// Adds one tool to the given menu and a twin to the popup menu, under distinct names such as
// "NItem0" and "NItem0_Popup".
QAction *TMainForm::AddToolMenuItem(QMenu *submenu, const QString &toolName, int number)
{
    const QString name = QStringLiteral("NItem%1").arg(number);
    const QList<QAction *> items = submenu->actions();
    auto *item = new QAction(toolName, this);
    item->setObjectName(name);
    // With only the separator and "NToolEdit" present, size 2 gives index 0, the separator; after
    // one tool, size 3 gives index 1, the separator again. Tools thus stay above it in the order
    // added. A menu with fewer than two actions gives a null position, and the item is appended.
    submenu->insertAction(items.value(items.size() - 2), item);
    addMenuItem(FPMTools, name + QStringLiteral("_Popup"), toolName);
    return item;
}

QString TMainForm::ViewFile(const QString &fileName, int commandNumber, int mode)
{
    // The qualification is needed: a plain ViewFile would find this member function instead of the
    // free one.
    return workbench::ViewFile(this, fileName, commandNumber, mode);
}

bool TMainForm::event(QEvent *event)
{
    // The long hint goes to the status panel, not into a passing message.
    if (event->type() == QEvent::StatusTip) {
        // An empty tip clears the panel. Returning true ends the handling here; the base class
        // would show the tip as a temporary status bar message.
        FStatusPanel->setText(static_cast<QStatusTipEvent *>(event)->tip());
        FStatusPanel->repaint();
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // The help window has no parent and does not keep the program running, so it would not close
    // along with this form by itself.
    CloseHelpWindow();
    QMainWindow::closeEvent(event);
}

// The caller's member is taken by reference, so repeated commands reach the same object and not a
// copy. The form goes along as the owner.
void TMainForm::showModeless(TSingleInstanceDialog &dialog)
{
    dialog.show(this);
}

// The factory is passed on as it is, an unset one included, so no caller tests it first.
void TMainForm::showModal(const DialogFactory &factory)
{
    ShowModalDialog(factory, this);
}

} // namespace vireth::workbench
