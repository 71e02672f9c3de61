#pragma once

#include "tr_background.h"

#include <optional>

namespace vireth::workbench {

// Gives a work window its placement component `rBackground1`: saving on its
// own, no background redraw, under the workbench's "\Background" key. Call
// after the form has its object name, which names its value. `colour`, when
// given, is the window's colour (set before the key, which reads the settings).
TrBackground *CreateFormBackground(QWidget *form, std::optional<qint32> colour = {});

} // namespace vireth::workbench
