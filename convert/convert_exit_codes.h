#pragma once

namespace vireth::convert {

// Exit codes of VTConvert.
enum ExitCode : int {
    ecOk = 0,
    ecUsage = 1,          // a wrong command line, or header fields that make no script
    ecScriptType = 2,     // the types file or the script type is missing
    ecTargetKept = 3,     // the target exists and was not to be replaced
    ecPassword = 4,       // a password not confirmed, or wrong for the script
    ecSourceMissing = 5,
    ecFailed = 6,         // a file could not be read or written, or a line not stored
};

} // namespace vireth::convert
