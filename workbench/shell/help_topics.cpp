/*
 * Collects the help pages from the program's resources and finds one by its context number.
 * ReadHelpTopics lists the HTML files, readTopic takes the context from the file name and the rest
 * from the text, and the result is sorted. TopicForContext relies on that order, as its fallback
 * is the first element.
 */
#include "help_topics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace vireth::workbench {

namespace {

const QString kHelpFolder = QStringLiteral(":/help");

QString firstCapture(const QString &html, const QRegularExpression &pattern)
{
    // Without a match captured(1) is empty, so a page lacking the tag gets an empty title or no
    // keywords.
    return pattern.match(html).captured(1).trimmed();
}

THelpTopic readTopic(const QString &fileName)
{
    QFile file(kHelpFolder + QLatin1Char('/') + fileName);
    file.open(QIODevice::ReadOnly);
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"));
    static const QRegularExpression keywords(
        QStringLiteral("<meta name=\"keywords\" content=\"([^\"]*)\""));
    THelpTopic topic;
    // "20300.html" gives 20300; a base name that is not a number gives 0.
    topic.context = QFileInfo(fileName).baseName().toInt();
    topic.title = firstCapture(html, title);
    topic.keywords = firstCapture(html, keywords).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    topic.url = QStringLiteral("qrc") + kHelpFolder + QLatin1Char('/') + fileName;
    return topic;
}

} // namespace

QList<THelpTopic> ReadHelpTopics()
{
    QList<THelpTopic> topics;
    const QStringList pages = QDir(kHelpFolder).entryList({QStringLiteral("*.html")});
    for (const QString &page : pages)
        topics.append(readTopic(page));
    // The main window's page opens the contents; the rest follow by context.
    std::sort(topics.begin(), topics.end(), [](const THelpTopic &a, const THelpTopic &b) {
        // false sorts before true, so (false, 100100) comes ahead of (true, 20300) although its
        // context is larger.
        return std::pair(a.context != kMainWindowHelpContext, a.context)
            < std::pair(b.context != kMainWindowHelpContext, b.context);
    });
    return topics;
}

const THelpTopic &TopicForContext(const QList<THelpTopic> &topics, int context)
{
    const auto found = std::find_if(topics.begin(), topics.end(),
                                    [context](const THelpTopic &t) { return t.context == context; });
    // The reference points into the caller's list and is valid only while that list lives
    // unchanged.
    return found != topics.end() ? *found : topics.front();
}

} // namespace vireth::workbench
