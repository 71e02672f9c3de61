/*
 * Turns exceptions into the texts of the error handler, with one builder per kind of error and a
 * default for the rest. BuiltInErrorClasses pairs class names with the builders for the registry,
 * and the error handler calls them from there. BuildDefaultMessage serves classes without a record
 * and is also what buildAnyError falls back on.
 */
#include "error_builders.h"

#include "any_error.h"
#include "decode_escapes.h"
#include "error_handler.h"
#include "exception_text.h"
#include "text_lines.h"

#include <cerrno>

namespace vireth::workbench {

namespace {

// Builders read the system's last error first, before anything can change it.
void buildWin32Error(const std::exception &e, TErrorHandler &handler)
{
    const int code = errno;
    handler.SetTitleMessage(QStringLiteral("Системная ошибка:"));
    handler.SetMessage(ExceptionText(e));
    handler.SetDescription(SplitTextLines(DecodeEscapes(QStringLiteral("Ошибка %1: %2"))
                                              .arg(QString::number(code), qt_error_string(code))));
    handler.SetSaveLog(!handler.Description().isEmpty());
}

void buildAnyError(const std::exception &e, TErrorHandler &handler)
{
    // The registry matches by class name and not by type, so an exception could arrive under this
    // name without being an EAnyError.
    const auto *any = dynamic_cast<const EAnyError *>(&e);
    if (!any) {
        BuildDefaultMessage(ExceptionClassName(e), ExceptionText(e), handler);
        return;
    }
    handler.SetTitleMessage(DecodeEscapes(any->title()));
    handler.SetMessage(DecodeEscapes(any->text()));
    handler.SetDescription(SplitTextLines(DecodeEscapes(any->description())));
    // An EAnyError whose description gives no lines is not logged.
    handler.SetSaveLog(!handler.Description().isEmpty());
}

void buildConvertError(const std::exception &e, TErrorHandler &handler)
{
    // Both EConvertError and ERangeError are registered with this builder; only the title tells
    // them apart. It sets neither a description nor the log flag, so both stay as BuildMessage
    // cleared them.
    handler.SetTitleMessage(dynamic_cast<const ERangeError *>(&e)
                                ? QStringLiteral("Ошибка выхода за границы диапазона:")
                                : QStringLiteral("Ошибка преобразования данных:"));
    // Only the pattern is decoded. The exception's text goes in afterwards, so a backslash in it,
    // as in a file path, is not taken for an escape.
    handler.SetMessage(DecodeEscapes(QStringLiteral(
                           "%1\\r\\rЕсли Вы уверены в правильности введенных данных,"
                           "\\rобратитесь в службу поддержки."))
                           .arg(ExceptionText(e)));
}

} // namespace

QList<TrEH> BuiltInErrorClasses()
{
    return {
        {QStringLiteral("EAnyError"), buildAnyError},
        {QStringLiteral("EWin32Error"), buildWin32Error},
        {QStringLiteral("EConvertError"), buildConvertError},
        {QStringLiteral("ERangeError"), buildConvertError},
    };
}

void BuildDefaultMessage(const QString &className, const QString &message,
                         TErrorHandler &handler)
{
    handler.SetTitleMessage(QStringLiteral("Ошибка в программе:"));
    handler.SetMessage(DecodeEscapes(QStringLiteral(
                           "%1\\r\\rЕсли это сообщение будет появляться еще,"
                           "\\rобратитесь в службу поддержки."))
                           .arg(message));
    // Passing both texts to one arg() call fills the places in a single pass; with two chained
    // calls, a "%2" inside the class name would be replaced as well.
    handler.SetDescription(
        SplitTextLines(QStringLiteral("Ошибка %1: %2").arg(className, message)));
    handler.SetSaveLog(true);
}

} // namespace vireth::workbench
