#pragma once

#include "kit/DesignRecord.h"

#include <vector>

namespace ui {

// The first half of the main window's controls, in design order.
const std::vector<kit::DesignRecord>& firstHalfDesign();

} // namespace ui
