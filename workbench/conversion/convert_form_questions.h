#pragma once

#include "conversion_questions.h"
#include "conversion_result.h"

#include <utility>

namespace vireth::workbench {

// The conversion dialogs' answers: the replace question goes to the user
// through ShowAppMessage, the password is the one typed in the dialog.
class TConvertFormQuestions final : public conversion::TConversionQuestions {
public:
    explicit TConvertFormQuestions(QByteArray password) : FPassword(std::move(password)) {}

    bool confirmReplace(const QString &fileName) override;
    QByteArray scriptPassword() override { return FPassword; }

private:
    QByteArray FPassword;
};

// Tells the user why a conversion stopped: nothing for a kept target, an
// error box for a password refused, EVTUtilsError "Файл <source> не
// существует." for a missing source. Returns whether the conversion was done.
bool ReportConversionStatus(const conversion::TConversionResult &result,
                            const QString &sourceName);

} // namespace vireth::workbench
