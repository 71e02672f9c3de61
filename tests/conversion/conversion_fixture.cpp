/*
 * Supplies the conversion tests with the worked script type and with helpers that read and write
 * raw bytes in a temporary folder.
 */
#include "conversion_fixture.h"

#include <QDir>
#include <QFile>

namespace vireth::test {

conversion::TScriptType setTermType()
{
    conversion::TScriptType type;
    type.name = "Firebird";
    type.delimiter = ";";
    type.command = "set term";
    type.ignoreCommand = "COMMIT";
    type.commentBegin = "/*";
    type.commentEnd = "*/";
    return type;
}

QByteArray crlfLines(const QList<QByteArray> &lines)
{
    // An empty list gives an empty text, with no line end.
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + "\r\n";
    return text;
}

QString ConversionTest::path(const char *name) const
{
    return FDir.filePath(QString::fromUtf8(name));
}

void ConversionTest::writeFile(const char *name, const QByteArray &bytes) const
{
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ConversionTest::readFile(const char *name) const
{
    QFile file(path(name));
    // The marker tells a missing file apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QList<QByteArray> ConversionTest::files() const
{
    QList<QByteArray> names;
    // Sorted by name so that tests can compare the list directly; subfolders are listed too.
    for (const QString &name :
         QDir(FDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name))
        names.append(name.toUtf8());
    return names;
}

} // namespace vireth::test
