/*
 * Runs the program's shared help window. The free functions go through HelpWindow(), which makes
 * the window when there is none; its constructor reads the topics once and fills both lists from
 * them. List items carry the index of their topic in FTopics, so clicks in either list and calls
 * by context all end in openTopic, which loads the page into the browser.
 */
#include "help_window.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vireth::workbench {

namespace {

constexpr int kTopicIndexRole = Qt::UserRole;

// The QPointer turns null by itself when the window is deleted, so after a close the next
// HelpWindow() call makes a new one.
QPointer<THelpWindow> &openHelpWindow()
{
    static QPointer<THelpWindow> window;
    return window;
}

// show() alone would leave an already open window behind others; raise() and activateWindow() ask
// for it to come forward.
void present(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// FTopics is filled in the initializer list because both tabs are built from it in the body.
THelpWindow::THelpWindow(QWidget *parent) : QWidget(parent, Qt::Window), FTopics(ReadHelpTopics())
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Справка"));
    FTabs = new QTabWidget;
    FTabs->addTab(makeContentsTab(), QStringLiteral("Содержание"));
    FTabs->addTab(makeIndexTab(), QStringLiteral("Указатель"));
    FPage = new QTextBrowser;
    FPage->setObjectName(QStringLiteral("HelpPage"));
    auto *splitter = new QSplitter;
    splitter->addWidget(FTabs);
    splitter->addWidget(FPage);
    // Only the page, index 1, has a stretch factor, so it takes the extra width when the window
    // grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 480});
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
    resize(720, 460);
}

QWidget *THelpWindow::makeContentsTab()
{
    FContents = new QListWidget;
    FContents->setObjectName(QStringLiteral("HelpContents"));
    for (qsizetype i = 0; i < FTopics.size(); ++i) {
        auto *item = new QListWidgetItem(FTopics[i].title, FContents);
        item->setData(kTopicIndexRole, int(i));
    }
    // Activation covers the keyboard, itemClicked a single mouse click.
    connect(FContents, &QListWidget::itemActivated, this, &THelpWindow::openItem);
    connect(FContents, &QListWidget::itemClicked, this, &THelpWindow::openItem);
    return FContents;
}

QWidget *THelpWindow::makeIndexTab()
{
    auto *tab = new QWidget;
    FIndexFilter = new QLineEdit;
    FIndexFilter->setObjectName(QStringLiteral("HelpIndexFilter"));
    FIndexFilter->setPlaceholderText(QStringLiteral("Ключевое слово"));
    FIndex = new QListWidget;
    FIndex->setObjectName(QStringLiteral("HelpIndex"));
    // Sorting moves items away from the order they are added in, so a row number says nothing
    // about the topic; the index stored in the item does.
    FIndex->setSortingEnabled(true);
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FIndexFilter);
    layout->addWidget(FIndex);
    connect(FIndexFilter, &QLineEdit::textChanged, this, &THelpWindow::fillIndex);
    connect(FIndex, &QListWidget::itemActivated, this, &THelpWindow::openItem);
    connect(FIndex, &QListWidget::itemClicked, this, &THelpWindow::openItem);
    // No textChanged signal has come yet, so the first fill is made by hand, once FIndex exists.
    fillIndex({});
    return tab;
}

void THelpWindow::fillIndex(const QString &filter)
{
    FIndex->clear();
    for (qsizetype i = 0; i < FTopics.size(); ++i) {
        for (const QString &keyword : FTopics[i].keywords) {
            // An empty filter matches every keyword, and "sql" matches "SQL script". A keyword
            // found on two pages gives two items, each with its own topic index.
            if (!keyword.startsWith(filter, Qt::CaseInsensitive))
                continue;
            auto *item = new QListWidgetItem(keyword, FIndex);
            item->setData(kTopicIndexRole, int(i));
        }
    }
}

void THelpWindow::openTopic(const THelpTopic &topic)
{
    FPage->setSource(QUrl(topic.url));
}

void THelpWindow::openItem(QListWidgetItem *item)
{
    openTopic(FTopics.at(item->data(kTopicIndexRole).toInt()));
}

void THelpWindow::showContext(int context)
{
    // TopicForContext needs a non-empty list; with no pages the window still opens, only without
    // loading one.
    if (!FTopics.isEmpty())
        openTopic(TopicForContext(FTopics, context));
    present(this);
}

void THelpWindow::showContents()
{
    FTabs->setCurrentIndex(0);
    showContext(kMainWindowHelpContext);
}

void THelpWindow::showIndex()
{
    FTabs->setCurrentIndex(1);
    // Clearing a non-empty filter emits textChanged, which refills the index with all keywords.
    FIndexFilter->clear();
    present(this);
    FIndexFilter->setFocus();
}

THelpWindow *HelpWindow()
{
    QPointer<THelpWindow> &window = openHelpWindow();
    if (!window) {
        window = new THelpWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // The program ends when its main window closes, not this one.
        window->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return window;
}

void CloseHelpWindow()
{
    // Deleting through a null pointer does nothing, so this may be called with no window open.
    delete openHelpWindow();
}

void ShowHelpContext(int context)
{
    HelpWindow()->showContext(context);
}

void ShowHelpContents()
{
    HelpWindow()->showContents();
}

void ShowHelpIndex()
{
    HelpWindow()->showIndex();
}

} // namespace vireth::workbench
