#pragma once

#include "kit/DesignRecord.h"

#include <vector>

namespace ui {

// The second half of the main window's controls, in design order.
const std::vector<kit::DesignRecord>& secondHalfDesign();

} // namespace ui
