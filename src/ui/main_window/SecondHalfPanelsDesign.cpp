#include "ui/main_window/SecondHalfParts.h"

#include "ui/main_window/SecondHalfPanelsTables.h"

#include <iterator>

namespace ui {

namespace panels {

std::string itemText(const std::vector<const char*>& items, bool finalLineBreak)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += items[i];
    }
    if (finalLineBreak)
        text += '\n';
    return text;
}

namespace {

// The page panels in the order the window was designed to build them: its build ran in chunks of
// about thirty controls and switched between pages inside a chunk, so the slices below follow those
// chunks (one comment each) rather than the pages.
using Slice = Records (*)();
constexpr Slice buildOrder[] = {
    // Interrupt boxes, then the first LCD cells.
    pioInterruptBoxes,
    [] { return lcdGridCells(0, 14); },
    // LCD cells, with the Go home button and type popup made in the middle of row 0.
    [] { return lcdGridCells(15, 19); },
    lcdHomeAndType,
    [] { return lcdGridCells(20, 42); },
    // More LCD cells.
    [] { return lcdGridCells(43, 72); },
    // Last LCD cells, the cursor pad, the MCU slave functions, the SPI transfer box.
    [] { return lcdGridCells(73, 79); },
    lcdPadAndCharList,
    pwmFunctionGroup,
    mcuSlaveFunctions,
    lcdCursorSetting,
    mcuPinMapButton,
    spiTransferGroup,
    // SPI legends and address labels, LCD read-outs, LCD number labels.
    spiTransferLegends,
    lcdReadoutsAndSetCursor,
    lcdGridLabels,
    pwmDutyUnit,
    // PWM duty and distance, analog divider, SPI modes and data bytes, Set Int.
    pwmDutyAndDistance,
    analogDivider,
    spiModeAndCount,
    pioSetInterrupt,
    // Start/stop mode, SPI clock, settling times.
    pwmStartStopMode,
    spiClockGroup,
    pioSettlingPopups,
    // First SPI data byte, the MCU role frame.
    spiFirstDataByte,
    mcuTargetFrame,
    // Tab-change recording switch, maker label, Firm. page and converted codes.
    mcuTabScriptSwitch,
    mcuMakerLabel,
    firmwarePage,
    // PWM Set !, the SPI function box, the bar-code reader.
    pwmSetDuty,
    spiFunctionGroup,
    mcuBarCodeReader,
};

} // namespace

} // namespace panels

std::vector<kit::DesignRecord> secondHalfPanelsDesign()
{
    std::vector<kit::DesignRecord> all;
    for (const panels::Slice make : panels::buildOrder) {
        panels::Records slice = make();
        all.insert(all.end(), std::make_move_iterator(slice.begin()), std::make_move_iterator(slice.end()));
    }
    return all;
}

} // namespace ui
