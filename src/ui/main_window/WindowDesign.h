#pragma once

#include "kit/DesignRecord.h"

#include <QStringList>

#include <vector>

namespace ui {

// The window's controls in creation order, which decides their stacking and their tab order. The
// build runs in three stretches, each designed with its own kind defaults.
struct DesignStretch
{
    kit::Defaults defaults;
    std::vector<kit::DesignRecord> records;
};
const std::vector<DesignStretch>& windowDesign();

// The packet area, the tab panel and the controls the pages start with, built with read-out
// defaults.
const std::vector<kit::DesignRecord>& packetAreaAndPagesDesign();
// The panels laid on the pages after them (MCU extras, converted codes, port interrupts, SPI / I2C,
// analog and motor extras, LCD, Firm.), built with input defaults.
const std::vector<kit::DesignRecord>& pagePanelsDesign();
// The script area with its engine, the temporary registers and the register operations, built
// with input defaults.
const std::vector<kit::DesignRecord>& scriptAreaDesign();
// The last two in one, as the window builds them.
const std::vector<kit::DesignRecord>& panelsAndScriptAreaDesign();

// Every handler name the window's design binds, in design order.
QStringList designBoundHandlers();

} // namespace ui
