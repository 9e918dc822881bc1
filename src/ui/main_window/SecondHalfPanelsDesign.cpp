#include "ui/main_window/SecondHalfParts.h"

namespace ui {

std::vector<kit::DesignRecord> secondHalfPanelsDesign() { return {}; }

} // namespace ui
