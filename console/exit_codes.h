#pragma once

namespace vireth::console {

// Exit codes of the console.
enum ExitCode : int {
    // The script completed, the usage was shown, or the alias was missing,
    // out of range or not to be listed.
    ecOk = 0,
    ecCheckFailed = 1,
    ecFileNotFound = 2,
    ecInitFailed = 3,
    ecCommandNotBuilt = 4,
    // The user declined to retry a failed command, or no alias is configured.
    ecDeclined = 5,
    ecVersionNotStamped = 6,
};

} // namespace vireth::console
