#include "ui/main_window/SecondHalfPanelsTables.h"

#include <array>

namespace ui::panels {

using kit::Kind;

namespace {

// Slave n's function popup is PopupMenu(51 + n), on the row of slave n's check box. They start
// disabled: a master role enables them. Slave 7's popup was made before slave 6's, and the focus
// order follows the making order, not the rows.
constexpr int FirstFunctionPopup = 51;
constexpr std::array<int, 8> slaveBuildOrder{0, 1, 2, 3, 4, 5, 7, 6};
constexpr int FirstFunctionTabIndex = 3;

} // namespace

// The index is what the slave scan sends to the slave and what the MCU replays restore.
const std::vector<const char*>& slaveFunctionItems()
{
    static const std::vector<const char*> items{
        "Select Function", "SPI only",  "Motor only", "PWM only",  "LCD only",
        "SPI + LCD",       "PWM + LCD", "I2C only",   "I2C + PWM", "I2C + LCD",
    };
    return items;
}

Records mcuSlaveFunctions()
{
    Records out{
        {"GroupBox9", Kind::GroupBox, "TabPanel1", McuPage, 472, 149, 205, 250, "Slave MCU PinMap", "", "",
         22},
    };
    const std::string items = itemText(slaveFunctionItems(), false);
    for (std::size_t position = 0; position < slaveBuildOrder.size(); ++position) {
        const int n = slaveBuildOrder[position];
        out.push_back({"PopupMenu" + std::to_string(FirstFunctionPopup + n), Kind::PopupMenu, "GroupBox9",
                       McuPage, 490, 183 + 25 * n, 173, 20, items, "Enabled=false", "Change",
                       FirstFunctionTabIndex + int(position)});
    }
    return out;
}

Records mcuPinMapButton()
{
    // Pushed by program only, whenever the slave selection or a stand-alone pin choice changes.
    return {
        {"PushButton42", Kind::PushButton, "TabPanel1", McuPage, 369, 433, 89, 22, "PinMap", "Visible=false",
         "Action", 23},
    };
}

Records mcuTargetFrame()
{
    // Drawn around the MCU-role radio buttons, which were laid on the page before it and stay there.
    return {
        {"GroupBox7", Kind::GroupBox, "TabPanel1", McuPage, 24, 150, 226, 147, "Tranzaction target MCU", "",
         "", 15},
    };
}

Records mcuTabScriptSwitch()
{
    return {
        {"CheckBox133", Kind::CheckBox, "TabPanel1", McuPage, 42, 409, 170, 20, "Write TabPanel script",
         "State=1 Value=true", "", 25},
    };
}

Records mcuMakerLabel()
{
    return {
        {"Label81", Kind::Label, "TabPanel1", McuPage, 42, 449, 107, 34, "Orvenco ",
         "TextAlign=1 TextColor=0x3080F4 Transparent=true TextSize=20 Italic=true", "", 26},
    };
}

Records mcuBarCodeReader()
{
    return {
        {"TextField239", Kind::TextField, "TabPanel1", McuPage, 479, 433, 194, 22, "",
         "AutomaticallyCheckSpelling=true", "KeyDown", 30},
        {"CheckBox137", Kind::CheckBox, "TabPanel1", McuPage, 479, 409, 198, 20,
         "Enable BCR (Bar code reader)", "", "Action", 31},
        {"Label16", Kind::Label, "TabPanel1", McuPage, 496, 461, 176, 20, "BCR Mode : Select script",
         "Transparent=true", "", 32},
    };
}

} // namespace ui::panels
