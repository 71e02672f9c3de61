/*
 * Holds the Russian wording of the conversions' questions and failures, and turns a text into
 * 8-bit system code page bytes for exceptions.
 */
#include "conversion_messages.h"

#include "codepage.h"

namespace vireth::conversion {

QString replaceTargetQuestion()
{
    return QStringLiteral("Файл с таким именем уже существует. Перезаписать ?");
}

QString noCommandsMessage()
{
    return QStringLiteral("В скрипт не добавлена ни одна команда");
}

QString cannotWriteMessage(const QString &fileName)
{
    return QStringLiteral("Не могу записать в %1").arg(fileName);
}

QString statusMessage(TConversionStatus status, const QString &sourceName)
{
    switch (status) {
    case TConversionStatus::csDone:
    // A kept target gives an empty text just as success does, so an empty text alone does not
    // prove that the target was written.
    case TConversionStatus::csTargetKept:
        return {};
    case TConversionStatus::csPasswordNotConfirmed:
        return QStringLiteral("Пароль подтвержден неверно.");
    case TConversionStatus::csSourceMissing:
        return QStringLiteral("Файл %1 не существует.").arg(sourceName);
    case TConversionStatus::csWrongPassword:
        return QStringLiteral("Пароль раскодирования не верен.");
    }
    // Reached only by a value outside the enumerators, each of which returns above.
    return {};
}

QByteArray messageText(const QString &text)
{
    return codepage::toSystem(text);
}

} // namespace vireth::conversion
