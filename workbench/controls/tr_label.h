#pragma once

#include "tr_custom_label.h"

namespace vireth::workbench {

// The label the workbench's forms place: TrCustomLabel with its defaults.
class TrLabel : public TrCustomLabel {
    Q_OBJECT
public:
    using TrCustomLabel::TrCustomLabel;
};

} // namespace vireth::workbench
