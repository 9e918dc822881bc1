#pragma once

#include "kit/DesignRecord.h"
#include "ui/main_window/WindowPages.h"

#include <QStringList>

#include <vector>

namespace ui {

// The window's controls in creation order, which decides their stacking and their tab order. The
// build runs in three stretches, each designed with its own kind defaults. Each row fills the
// member of `pages` that holds the control it makes.
struct DesignStretch
{
    kit::Defaults defaults;
    std::vector<kit::DesignRecord> records;
};
std::vector<DesignStretch> windowDesign(WindowPages& pages);
// The same rows read as data, filling pages no window holds.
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
