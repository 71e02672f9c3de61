/*
 * Turns an EVTUtilsError into the title, message, description and log flag of the error handler,
 * splitting the text at its first line feed.
 */
#include "evtutils_error.h"

#include "decode_escapes.h"
#include "error_classes.h"
#include "error_handler.h"
#include "exception_text.h"
#include "text_lines.h"

namespace vireth::workbench {

void BuildVTUtilsErrorMessage(const std::exception &e, TErrorHandler &handler)
{
    const QString message = ExceptionText(e);
    handler.SetTitleMessage(QStringLiteral("Ошибка выполнения скрипта:"));
    const qsizetype lineFeed = message.indexOf(QLatin1Char('\n'));
    if (lineFeed < 0) {
        handler.SetMessage(message);
        handler.SetDescription({});
    } else {
        // For "abc\ndef" lineFeed is 3, so left(4) keeps "abc" with its line feed; the description
        // starts with that line again because it takes the whole message.
        handler.SetMessage(message.left(lineFeed + 1));
        handler.SetDescription(SplitTextLines(DecodeEscapes(message)));
    }
    handler.SetSaveLog(true);
}

void RegisterVTUtilsErrorClass()
{
    RegisterErrorClass(QStringLiteral("EVTUtilsError"), &BuildVTUtilsErrorMessage);
}

} // namespace vireth::workbench
