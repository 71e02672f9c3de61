#pragma once

#include "error_classes.h"

#include <QList>
#include <QString>

namespace vireth::workbench {

// The builders the registry starts with: "EAnyError", "EWin32Error",
// "EConvertError" and "ERangeError", in this order.
QList<TrEH> BuiltInErrorClasses();

// The texts for a class no record matches: title "Ошибка в программе:", the
// message with a request to call support, the description "Ошибка <class>:
// <message>", logged.
void BuildDefaultMessage(const QString &className, const QString &message,
                         TErrorHandler &handler);

} // namespace vireth::workbench
