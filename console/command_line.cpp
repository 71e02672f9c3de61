/*
 * Looks up positional parameters and switches by scanning the parameter list on each call,
 * comparing names byte by byte.
 */
#include "command_line.h"

namespace vireth::console {
namespace {

// Changes only A to Z, so bytes of other letters must match exactly, whatever the locale.
char lowerLatin(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool namesSwitch(QByteArrayView parameter, QByteArrayView name)
{
    // The first character is skipped unseen; an empty parameter has none to skip, hence the check
    // before sliced.
    return !parameter.isEmpty() && equalsIgnoringLatinCase(parameter.sliced(1), name);
}

} // namespace

bool equalsIgnoringLatinCase(QByteArrayView left, QByteArrayView right)
{
    if (left.size() != right.size())
        return false;
    for (qsizetype i = 0; i < left.size(); ++i)
        if (lowerLatin(left[i]) != lowerLatin(right[i]))
            return false;
    return true;
}

QByteArray CommandLine::parameter(int number) const
{
    // Parameter 1 is index 0; value gives an empty text for an index outside the list.
    return FParameters.value(number - 1);
}

bool CommandLine::hasSwitch(QByteArrayView name) const
{
    for (const QByteArray &parameter : FParameters)
        if ((parameter.startsWith('-') || parameter.startsWith('/')) && namesSwitch(parameter, name))
            return true;
    return false;
}

QByteArray CommandLine::switchValue(QByteArrayView name) const
{
    for (qsizetype i = 0; i < FParameters.size(); ++i)
        if (namesSwitch(FParameters[i], name))
            return FParameters.value(i + 1);
    return {};
}

} // namespace vireth::console
