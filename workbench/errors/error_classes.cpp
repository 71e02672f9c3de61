/*
 * Holds the program's one list of class names and builders, filled with the built-in records at
 * first use and searched from the front.
 */
#include "error_classes.h"

#include "error_builders.h"

namespace vireth::workbench {

namespace {

QList<TrEH> &registry()
{
    static QList<TrEH> records = BuiltInErrorClasses();
    return records;
}

} // namespace

void RegisterErrorClass(const QString &className, TrEHProc proc)
{
    registry().append({className, std::move(proc)});
}

// The pointer leads into the list, whose records may move on an append, so do not keep it across a
// call of RegisterErrorClass.
const TrEHProc *FindErrorClass(const QString &className)
{
    for (const TrEH &record : registry()) {
        if (record.className.compare(className, Qt::CaseInsensitive) == 0)
            return &record.proc;
    }
    return nullptr;
}

const QList<TrEH> &RegisteredErrorClasses()
{
    return registry();
}

} // namespace vireth::workbench
