#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace vireth::workbench {

// A script file's text as the viewer holds it: lines joined by "\n", and the
// line break that the file uses ("\r\n" or "\n"), written back on saving.
struct ScriptText {
    QString text;
    QString lineBreak;
};

// Reads a file in the system code page. Raises EWin32Error when it cannot be
// read.
ScriptText ReadScriptText(const QString &fileName);

// Writes the text in the system code page with its line break. The file is
// replaced only once the whole text is written, so a failed save leaves the
// old file as it was. Raises EWin32Error when it cannot be written.
void WriteScriptText(const QString &fileName, const ScriptText &script);

// Where the header "[Command<n>]" of an rSQL text starts and how long it is;
// letter case is ignored, as in the INI reader. Nothing when it is absent.
struct TextRange {
    int start = 0;
    int length = 0;
};
std::optional<TextRange> FindCommandHeader(const QString &text, int commandNumber);

// Shows the file in a modal TFormMemo owned by `owner`, with the header of
// the command selected when `commandNumber` is not 0. `mode` 1 is an rSQL
// file, 0 an SQL file. Returns the name the file was saved under when the
// window closes with OK, else `fileName`. Raises vireth::Exception "Файл <name>
// не найден." when the file does not exist, EWin32Error when it cannot be
// read; the window is freed whatever happens.
QString ViewFile(QWidget *owner, const QString &fileName, int commandNumber, int mode);

} // namespace vireth::workbench
