#pragma once

#include "help_topics.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;

namespace vireth::workbench {

// The help window: contents and index on the left, the page on the right.
class THelpWindow : public QWidget {
public:
    explicit THelpWindow(QWidget *parent = nullptr);

    void showContext(int context);
    void showContents();
    void showIndex();

private:
    QWidget *makeContentsTab();
    QWidget *makeIndexTab();
    void fillIndex(const QString &filter);
    void openTopic(const THelpTopic &topic);
    void openItem(QListWidgetItem *item);

    QList<THelpTopic> FTopics;
    QTabWidget *FTabs = nullptr;
    QListWidget *FContents = nullptr;
    QLineEdit *FIndexFilter = nullptr;
    QListWidget *FIndex = nullptr;
    QTextBrowser *FPage = nullptr;
};

// The program's one help window, made on first use.
THelpWindow *HelpWindow();
// Help engine commands: a context's page, the contents, the index.
void ShowHelpContext(int context);
void ShowHelpContents();
void ShowHelpIndex();
// Frees the help window if it is open.
void CloseHelpWindow();

} // namespace vireth::workbench
