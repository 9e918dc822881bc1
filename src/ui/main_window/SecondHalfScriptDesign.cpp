#include "ui/main_window/SecondHalfParts.h"

namespace ui {

std::vector<kit::DesignRecord> secondHalfScriptDesign() { return {}; }

} // namespace ui
