/*
 * Reads and writes script files in the system code page and shows one in a modal window. In memory
 * the lines are joined by "\n" alone, while ScriptText carries the file's own line break along for
 * the next write. ViewFile ties the steps together: it loads the text, finds the command header in
 * that same text and hands both to the form before running it. Failures leave as exceptions.
 */
#include "view_file.h"

#include "codepage.h"
#include "exception.h"
#include "form_memo.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace vireth::workbench {

namespace {

// Both placeholders are filled in one arg() call, so a "%2" inside the file name is not replaced
// by the reason.
[[noreturn]] void raiseFileError(const QString &text, const QString &fileName,
                                 const QString &reason)
{
    throw EWin32Error(codepage::toSystem(text.arg(fileName, reason)));
}

} // namespace

ScriptText ReadScriptText(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        raiseFileError(QStringLiteral("Не удаётся открыть файл \"%1\". %2"), fileName,
                       file.errorString());
    const QByteArray bytes = file.readAll();
    // An empty result may just mean an empty file, so the error state decides.
    if (file.error() != QFileDevice::NoError)
        raiseFileError(QStringLiteral("Ошибка чтения файла \"%1\". %2"), fileName,
                       file.errorString());
    QString text = codepage::fromSystem(bytes);
    // Must run before the replacements below remove the evidence. One "\r\n" is enough:
    // "a\r\nb\nc" is later written as "a\r\nb\r\nc".
    const QString lineBreak = text.contains(u"\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\n");
    // Pairs go first; otherwise each "\r\n" would turn into two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return {text, lineBreak};
}

void WriteScriptText(const QString &fileName, const ScriptText &script)
{
    QSaveFile file(fileName);
    // A file that may be written in a folder that may not keeps working.
    file.setDirectWriteFallback(true);
    QString text = script.text;
    text.replace(u'\n', script.lineBreak);
    if (!file.open(QIODevice::WriteOnly) || file.write(codepage::toSystem(text)) < 0
        || !file.commit())
        raiseFileError(QStringLiteral("Не удаётся записать файл \"%1\". %2"), fileName,
                       file.errorString());
}

std::optional<TextRange> FindCommandHeader(const QString &text, int commandNumber)
{
    // The closing bracket is part of the search, so 1 does not match "[Command12]".
    const QString header = QStringLiteral("[Command%1]").arg(commandNumber);
    const qsizetype start = text.indexOf(header, 0, Qt::CaseInsensitive);
    if (start < 0)
        return std::nullopt;
    return TextRange{int(start), int(header.size())};
}

QString ViewFile(QWidget *owner, const QString &fileName, int commandNumber, int mode)
{
    if (!QFileInfo(fileName).isFile())
        throw Exception(codepage::toSystem(
            QStringLiteral("Файл ") + fileName + QStringLiteral(" не найден.")));
    const auto form = std::make_unique<TFormMemo>(owner);
    form->setWindowTitle(fileName);
    const ScriptText script = ReadScriptText(fileName);
    form->LoadScript(script);
    form->FFileName = fileName;
    form->FMode = mode;
    if (commandNumber != 0) {
        // The offsets count in the "\n"-only text that the form was given, not in the file's
        // bytes.
        if (const auto header = FindCommandHeader(script.text, commandNumber)) {
            form->FSelStart = header->start;
            form->FSelLength = header->length;
        }
    }
    return form->exec() == QDialog::Accepted ? form->FFileName : fileName;
}

} // namespace vireth::workbench
