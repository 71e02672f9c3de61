#pragma once

#include "error_state.h"
#include "handle_registry.h"

namespace vireth::dbe {

// The one engine state of the process.
struct LayerState {
    bool initialised = false;
    HandleRegistry handles;
    ErrorState lastError;
    hDBISes defaultSession = nullptr;
};

LayerState &layerState();

} // namespace vireth::dbe
