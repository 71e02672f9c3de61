#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vireth::workbench {

inline constexpr int kMainWindowHelpContext = 100100;

// One help page: ":/help/<context>.html", titled by its <title> and indexed
// by the ";"-separated words of its keywords meta tag.
struct THelpTopic {
    int context = 0;
    QString title;
    QStringList keywords;
    QString url;
};

// The help pages: the main window's first, then in the order of their contexts.
QList<THelpTopic> ReadHelpTopics();

// The page of the context, or the first page (the main window's) when the
// context has none. REQUIRES: topics not empty.
const THelpTopic &TopicForContext(const QList<THelpTopic> &topics, int context);

} // namespace vireth::workbench
