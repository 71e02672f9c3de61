#pragma once

#include <QtGlobal>
#include <functional>

namespace vireth::conversion {

// Progress of a conversion: `position` steps of `maximum` done. A conversion
// reports (0, maximum) when it starts, each step as it is done, and (0,
// maximum) again at its end, as a progress bar that returns to 0 shows it.
using TProgressCallback = std::function<void(qsizetype position, qsizetype maximum)>;

// Calls `progress` when it is set.
inline void reportProgress(const TProgressCallback &progress, qsizetype position,
                           qsizetype maximum)
{
    if (progress)
        progress(position, maximum);
}

} // namespace vireth::conversion
