/*
 * Finds a class name and a message to show for any std::exception by testing its dynamic type,
 * falling back to what the C++ runtime offers.
 */
#include "exception_text.h"

#include "any_error.h"
#include "codepage.h"
#include "exception.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace vireth::workbench {

namespace {

QString demangledTypeName(const std::type_info &type)
{
    int status = 0;
    // __cxa_demangle allocates the name with malloc, hence std::free as the deleter. When it
    // fails, status is not 0 and the raw type name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return QString::fromUtf8(status == 0 ? name.get() : type.name());
}

} // namespace

QString ExceptionClassName(const std::exception &e)
{
    if (const auto *own = dynamic_cast<const Exception *>(&e))
        return QString::fromLatin1(own->className());
    // std::exception is polymorphic, so typeid gives the type of the actual object behind the
    // reference.
    return demangledTypeName(typeid(e));
}

QString ExceptionText(const std::exception &e)
{
    // Tested first, so that an EAnyError keeps its Unicode text whatever the later tests would
    // match.
    if (const auto *any = dynamic_cast<const EAnyError *>(&e))
        return any->text();
    if (const auto *own = dynamic_cast<const Exception *>(&e))
        return codepage::fromSystem(own->message());
    return QString::fromLocal8Bit(e.what());
}

} // namespace vireth::workbench
