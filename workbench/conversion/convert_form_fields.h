#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vireth::workbench {

// The field rules of the conversion dialogs.

// Empty after removing the characters of codes 0 to 32 at both ends.
bool IsBlankField(const QString &text);

// The name with its extension (from the last "." of its last part) replaced
// by `extension`, which begins with "."; a name without one gets it appended.
QString ChangeFileExt(const QString &fileName, const QString &extension);

// A field's text as the files hold it: the system code page.
QByteArray SystemText(const QString &text);

// The lines of a memo's text: none for an empty text, and a line break at
// the very end starts no further line.
QList<QByteArray> MemoLines(const QString &text);

} // namespace vireth::workbench
