#include "script_type_form_check.h"

#include "conversion_messages.h"
#include "exception.h"
#include "ini_file.h"

namespace vireth::workbench {

void CheckScriptTypeWritable(const conversion::TScriptType &type, const QString &fileName)
{
    // An empty file object that is never flushed applies the settings file's own
    // rules for names and values.
    IniFile trial{QStringLiteral("/dev/null")};
    try {
        conversion::writeScriptType(trial, type);
    } catch (const EConvertError &) {
        throw EWin32Error(conversion::messageText(conversion::cannotWriteMessage(fileName)));
    }
}

} // namespace vireth::workbench
