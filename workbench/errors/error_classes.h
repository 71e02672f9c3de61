#pragma once

#include <QList>
#include <QString>
#include <exception>
#include <functional>

namespace vireth::workbench {

class TErrorHandler;

// A message builder: fills the handler's TitleMessage, Message, Description
// and SaveLog for the exception. It is called with those already emptied.
using TrEHProc = std::function<void(const std::exception &e, TErrorHandler &handler)>;

// One record of the class registry.
struct TrEH {
    QString className;
    TrEHProc proc;
};

// Appends a record to the application-wide class registry. Nothing is ever
// removed or replaced: a name registered twice keeps its first builder. The
// registry starts with the built-in builders (BuiltInErrorClasses), so records
// added later come after them. Call it on the user-interface thread, at
// start-up.
void RegisterErrorClass(const QString &className, TrEHProc proc);

// The builder of the first record whose class name equals `className`,
// letter case ignored; ancestors are not considered. Null when none matches.
const TrEHProc *FindErrorClass(const QString &className);

// The registry's records in order.
const QList<TrEH> &RegisteredErrorClasses();

} // namespace vireth::workbench
