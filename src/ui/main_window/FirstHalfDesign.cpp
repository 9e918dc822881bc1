#include "ui/main_window/FirstHalfDesign.h"

namespace ui {

const std::vector<kit::DesignRecord>& firstHalfDesign()
{
    static const std::vector<kit::DesignRecord> records;
    return records;
}

} // namespace ui
