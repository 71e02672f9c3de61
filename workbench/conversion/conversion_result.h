#pragma once

#include <QString>

namespace vireth::conversion {

// How a conversion ended. Every outcome but csDone leaves the target as it was.
enum class TConversionStatus {
    csDone,
    csTargetKept,            // the target existed and the user did not agree to replace it
    csPasswordNotConfirmed,  // SQL to rSQL: password and confirmation differ
    csSourceMissing,
    csWrongPassword,         // rSQL to SQL: the password of a scrambled script is wrong
};

struct TConversionResult {
    TConversionStatus status = TConversionStatus::csDone;
    // The number of commands written (SQL to rSQL) or read (rSQL to SQL).
    int commandCount = 0;
};

} // namespace vireth::conversion
