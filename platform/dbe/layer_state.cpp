#include "layer_state.h"

namespace vireth::dbe {

LayerState &layerState()
{
    // Never destroyed: open connections left at exit would otherwise be torn
    // down after Qt's own connection registry is gone.
    static LayerState *state = new LayerState;
    return *state;
}

} // namespace vireth::dbe
