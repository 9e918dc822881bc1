#include "ui/main_window/SecondHalfScriptTables.h"

namespace ui::script_design {

using kit::Kind;

namespace {

// Internal register row n (0x00-0x1F) keeps its value in a field on the REGs page's 8-line columns.
kit::DesignRecord internalRegisterValueField(const char* name, int row)
{
    constexpr int columnLeft[4] = {82, 184, 286, 386};
    return {name,
            Kind::TextField,
            OnTabPanel,
            PageRegs,
            columnLeft[row / 8],
            174 + 23 * (row % 8),
            37,
            20,
            "00",
            "Enabled=false Alignment=3",
            "KeyDown",
            2 * row + 1};
}

} // namespace

// Recorded by index and replayed by index: the order is script data. Additions into a register
// first add the other three to it, then add the other pairs; subtractions run through the twelve
// ordered pairs of distinct registers.
const std::vector<std::string>& operationMenuItems()
{
    // An em dash, a hyphen-minus, then twelve em dashes.
    static const std::string separator =
        "\u2014-\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014";
    static const std::vector<std::string> items = {
        "Select : Operation", // 0
        "TREG0 = TREG0 + TREG1",
        "TREG0 = TREG0 + TREG2",
        "TREG0 = TREG0 + TREG3",
        "TREG0 = TREG1 + TREG2",
        "TREG0 = TREG1 + TREG3",
        "TREG0 = TREG2 + TREG3",
        separator,
        "TREG1 = TREG1 + TREG0",
        "TREG1 = TREG1 + TREG2",
        "TREG1 = TREG1 + TREG3", // 10
        "TREG1 = TREG0 + TREG2",
        "TREG1 = TREG0 + TREG3",
        "TREG1 = TREG2 + TREG3",
        separator,
        "TREG2 = TREG2 + TREG0",
        "TREG2 = TREG2 + TREG1",
        "TREG2 = TREG2 + TREG3",
        "TREG2 = TREG0 + TREG1",
        "TREG2 = TREG0 + TREG3",
        "TREG2 = TREG1 + TREG3", // 20
        separator,
        "TREG3 = TREG3 + TREG0",
        "TREG3 = TREG3 + TREG1",
        "TREG3 = TREG3 + TREG2",
        "TREG3 = TREG0 + TREG1",
        "TREG3 = TREG0 + TREG2",
        "TREG3 = TREG1 + TREG2",
        separator,
        "TREG0 = TREG0 - TREG1",
        "TREG0 = TREG0 - TREG2", // 30
        "TREG0 = TREG0 - TREG3",
        "TREG0 = TREG1 - TREG0",
        "TREG0 = TREG1 - TREG2",
        "TREG0 = TREG1 - TREG3",
        "TREG0 = TREG2 - TREG0",
        "TREG0 = TREG2 - TREG1",
        "TREG0 = TREG2 - TREG3",
        "TREG0 = TREG3 - TREG0",
        "TREG0 = TREG3 - TREG1",
        "TREG0 = TREG3 - TREG2", // 40
        separator,
        "TREG1 = TREG0 - TREG1",
        "TREG1 = TREG0 - TREG2",
        "TREG1 = TREG0 - TREG3",
        "TREG1 = TREG1 - TREG0",
        "TREG1 = TREG1 - TREG2",
        "TREG1 = TREG1 - TREG3",
        "TREG1 = TREG2 - TREG0",
        "TREG1 = TREG2 - TREG1",
        "TREG1 = TREG2 - TREG3", // 50
        "TREG1 = TREG3 - TREG0",
        "TREG1 = TREG3 - TREG1",
        "TREG1 = TREG3 - TREG2",
        separator,
        "TREG2 = TREG0 - TREG1",
        "TREG2 = TREG0 - TREG2",
        "TREG2 = TREG0 - TREG3",
        "TREG2 = TREG1 - TREG0",
        "TREG2 = TREG1 - TREG2",
        "TREG2 = TREG1 - TREG3", // 60
        "TREG2 = TREG2 - TREG0",
        "TREG2 = TREG2 - TREG1",
        "TREG2 = TREG2 - TREG3",
        "TREG2 = TREG3 - TREG0",
        "TREG2 = TREG3 - TREG1",
        "TREG2 = TREG3 - TREG2",
        separator,
        "TREG3 = TREG0 - TREG1",
        "TREG3 = TREG0 - TREG2",
        "TREG3 = TREG0 - TREG3", // 70
        "TREG3 = TREG1 - TREG0",
        "TREG3 = TREG1 - TREG2",
        "TREG3 = TREG1 - TREG3",
        "TREG3 = TREG2 - TREG0",
        "TREG3 = TREG2 - TREG1",
        "TREG3 = TREG2 - TREG3",
        "TREG3 = TREG3 - TREG0",
        "TREG3 = TREG3 - TREG1",
        "TREG3 = TREG3 - TREG2",
        separator, // 80
        "TREG0 = TREG0 and MREG",
        "TREG0 = TREG0 or MREG",
        "TREG0 = TREG0 xor MREG",
        "TREG1 = TREG1 and MREG",
        "TREG1 = TREG1 or MREG",
        "TREG1 = TREG1 xor MREG",
        "TREG2 = TREG2 and MREG",
        "TREG2 = TREG2 or MREG",
        "TREG2 = TREG2 xor MREG",
        "TREG3 = TREG3 and MREG", // 90
        "TREG3 = TREG3 or MREG",
        "TREG3 = TREG3 xor MREG",
        separator,
        "TREG0 = 0",
        "TREG1 = 0",
        "TREG2 = 0",
        "TREG3 = 0",
        "MREG = 0",
    };
    return items;
}

std::vector<kit::DesignRecord> registerOperationRecords()
{
    // Both transfer popups share their indexes; index 5 is a separator line, yet as a destination
    // it still enables the source popup. "Distination" is the design's own spelling.
    const std::string transferRegisters = "\nTREG0\nTREG1\nTREG2\nTREG3\n-----------\nIREG";
    return {
        {"PopupMenu73", Kind::PopupMenu, OnTabPanel, PageRegs, 441, 458, 100, 22,
         "Distination" + transferRegisters, "", "Change", 131},
        {"Label114", Kind::Label, OnTabPanel, PageRegs, 547, 458, 22, 20, "<=", "TextAlign=1", "", 132},
        // Waits for a destination.
        {"PopupMenu74", Kind::PopupMenu, OnTabPanel, PageRegs, 579, 458, 100, 22,
         "Source" + transferRegisters, "Enabled=false", "Change", 143},
        {"PopupMenu76", Kind::PopupMenu, OnTabPanel, PageRegs, 441, 424, 238, 22,
         joinItems(operationMenuItems(), false), "", "Change", 183},
        {"PushButton45", Kind::PushButton, OnTabPanel, PageRegs, 26, 381, 102, 22, "Check all",
         "AutoDeactivate=false", "Action", 163},
        {"Label109", Kind::Label, OnTabPanel, PageRegs, 31, 149, 229, 20, "CIREG (UInt) : Cashed IREG in PC",
         "", "", 121},
        {"Label49", Kind::Label, OnTabPanel, PageRegs, 275, 149, 113, 20, "Selected CIREGs :", "TextAlign=2",
         "", 119},
        // The number of ticked internal register rows.
        {"Label50", Kind::Label, OnTabPanel, PageRegs, 392, 149, 25, 20, "0", "TextAlign=1", "", 120},
        // Peripheral shortcuts, enabled only through "Enable button".
        {"PushButton83", Kind::PushButton, OnTabPanel, PageRegs, 135, 424, 70, 22, "SPI/I2C",
         "Enabled=false Bold=true AutoDeactivate=false", "Action", 209},
        {"PushButton82", Kind::PushButton, OnTabPanel, PageRegs, 211, 424, 70, 22, "ADC",
         "Enabled=false Bold=true AutoDeactivate=false", "Action", 208},
        {"PushButton26", Kind::PushButton, OnTabPanel, PageRegs, 286, 424, 70, 22, "PWM",
         "Enabled=false Bold=true AutoDeactivate=false", "Action", 210},
        {"CheckBox138", Kind::CheckBox, OnTabPanel, PageRegs, 26, 425, 103, 20, "Enable button", "", "Action",
         211},
        // Internal register row 0x05's value field; its 31 siblings are built with the first half.
        internalRegisterValueField("TextField14", 0x05),
    };
}

} // namespace ui::script_design
