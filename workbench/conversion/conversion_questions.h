#pragma once

#include <QByteArray>
#include <QString>

namespace vireth::conversion {

// What a conversion asks of the one who started it. A dialog answers with
// message boxes and its fields, VTConvert with its options and the terminal.
class TConversionQuestions {
public:
    virtual ~TConversionQuestions() = default;

    // The target `fileName` exists: may it be replaced?
    virtual bool confirmReplace(const QString &fileName) = 0;
    // The password of a scrambled rSQL script, asked only when the script is
    // scrambled (8-bit, system code page).
    virtual QByteArray scriptPassword() = 0;
};

} // namespace vireth::conversion
