#pragma once

#include "kit/DesignRecord.h"

#include <vector>

namespace ui {

// The second half is built from two groups of tables: the page panels (LCD, SPI / I2C, port
// interrupts, analog and motor extras, MCU extras, converted codes, firmware page), then the script
// area with its engine, the temporary registers and the register operations.
std::vector<kit::DesignRecord> secondHalfPanelsDesign();
std::vector<kit::DesignRecord> secondHalfScriptDesign();

} // namespace ui
