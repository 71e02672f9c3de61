#pragma once

#include <QByteArray>
#include <QList>

namespace vireth::console {

// The console's command line, without the program name: parameter 1 is the
// command, parameter 2 the script file name, then switches in any order. A
// switch is a parameter that starts with "-" or "/" followed by its name.
// Names match without regard to the case of the Latin letters.
class CommandLine {
public:
    explicit CommandLine(QList<QByteArray> parameters) : FParameters(std::move(parameters)) {}

    // Parameter `number`, counted from 1; empty past the last one.
    QByteArray parameter(int number) const;
    bool hasSwitch(QByteArrayView name) const;
    // The parameter after the first one whose text after its first character
    // is `name`; empty when there is none or nothing follows it.
    QByteArray switchValue(QByteArrayView name) const;

private:
    QList<QByteArray> FParameters;
};

// Equal texts when the Latin letters a to z are taken without case.
bool equalsIgnoringLatinCase(QByteArrayView left, QByteArrayView right);

} // namespace vireth::console
