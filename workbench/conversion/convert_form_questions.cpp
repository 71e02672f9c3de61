/*
 * Turns the questions and outcomes of a conversion into message boxes, an exception and a
 * yes-or-no result for the dialogs.
 */
#include "convert_form_questions.h"

#include "app_routines.h"
#include "conversion_messages.h"
#include "evtutils_error.h"

namespace vireth::workbench {

using conversion::TConversionStatus;

bool TConvertFormQuestions::confirmReplace(const QString &)
{
    // Any answer other than Yes counts as a refusal.
    return ShowAppMessage(conversion::replaceTargetQuestion()) == QMessageBox::Yes;
}

bool ReportConversionStatus(const conversion::TConversionResult &result,
                            const QString &sourceName)
{
    const QString message = conversion::statusMessage(result.status, sourceName);
    // Statuses that break out of the switch share the false result; a missing source throws, so
    // the caller's later steps are skipped.
    switch (result.status) {
    case TConversionStatus::csDone:
        return true;
    case TConversionStatus::csTargetKept:
        break;
    case TConversionStatus::csPasswordNotConfirmed:
    case TConversionStatus::csWrongPassword:
        ShowAppMessage(message, QMessageBox::Critical, QMessageBox::Ok);
        break;
    case TConversionStatus::csSourceMissing:
        throw EVTUtilsError(conversion::messageText(message));
    }
    return false;
}

} // namespace vireth::workbench
