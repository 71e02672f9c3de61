/*
 * Holds stateless text helpers: a blank test, an extension change, and the conversion of field
 * text to system code page bytes.
 */
#include "convert_form_fields.h"

#include "codepage.h"

namespace vireth::workbench {

bool IsBlankField(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 32)
            return false;
    return true;
}

QString ChangeFileExt(const QString &fileName, const QString &extension)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype slash = fileName.lastIndexOf(u'/');
    // In "/a.b/c" the dot precedes the slash, so the extension is appended.
    return (dot > slash ? fileName.left(dot) : fileName) + extension;
}

QByteArray SystemText(const QString &text)
{
    return codepage::toSystem(text);
}

QList<QByteArray> MemoLines(const QString &text)
{
    QList<QByteArray> lines;
    if (text.isEmpty())
        return lines;
    QStringList parts = text.split(u'\n');
    // "a\nb\n" splits into "a", "b" and an empty part, which is dropped.
    if (parts.last().isEmpty())
        parts.removeLast();
    for (const QString &part : parts)
        lines.append(SystemText(part));
    return lines;
}

} // namespace vireth::workbench
