#include "ui/main_window/FirstHalfTables.h"

#include <iterator>

namespace ui::first_half {

namespace {

using kit::DesignRecord;
using kit::Kind;
constexpr int P = PageMcu;

// The pin-function codes are the item indexes. The ARM board's popup offers only the first seven:
// it has no I2C functions.
constexpr const char* PinFunctions[] = {"Select Function", "SPI only",  "Motor only", "PWM only",
                                        "LCD only",        "SPI + LCD", "PWM + LCD",  "I2C only",
                                        "I2C + PWM",       "I2C + LCD"};
constexpr int ArmPinFunctionCount = 7;

std::string pinFunctionItems(int count)
{
    std::string items;
    for (int i = 0; i < count; ++i)
        items += (i ? "\n" : "") + std::string(PinFunctions[i]);
    return items;
}

// Slave k's row in "Select Slave No.": its select box and the firmware version the scan read.
// The labels step 25 pixels; the boxes sit one pixel lower, except row 0's.
constexpr int SlaveCount = 8;
constexpr int slaveLabelTop(int k)
{
    return 184 + 25 * k;
}
constexpr int slaveBoxTop(int k)
{
    return k == 0 ? slaveLabelTop(0) : slaveLabelTop(k) + 1;
}

DesignRecord slaveBox(int k)
{
    // clang-format off
    return {"CheckBox" + std::to_string(7 + k), Kind::CheckBox, "GroupBox10", P,
            287, slaveBoxTop(k), 91, 20,
            "Slave No." + std::to_string(k), "Enabled=false", "Action MouseEnter", k};
    // clang-format on
}

DesignRecord slaveVersionLabel(int k)
{
    // clang-format off
    return {"Label" + std::to_string(51 + k), Kind::Label, "GroupBox10", P,
            381, slaveLabelTop(k), 39, 20, "X.X", "TextAlign=2", ""};
    // clang-format on
}

} // namespace

// Page "MCU", first half: the MCU role buttons (children of the page; the second half's
// "Tranzaction target MCU" frame only surrounds them), the slave selection with its version labels,
// the scan buttons and the stand-alone pin map. Tab orders count within each parent.
std::vector<DesignRecord> mcuPageDesign()
{
    std::vector<DesignRecord> out = {
        {"RadioButton10", Kind::RadioButton, OnPage, P, 42, 234, 177, 20, "Master MCU ( RasPi )", "",
         "Action", 0},
        {"RadioButton11", Kind::RadioButton, OnPage, P, 42, 184, 177, 20, "StandAlone MCU ( AVR )", "",
         "Action", 1},
        {"RadioButton12", Kind::RadioButton, OnPage, P, 42, 209, 177, 20, "Master MCU ( MBED )", "", "Action",
         2},
        {"GroupBox10", Kind::GroupBox, OnPage, P, 267, 150, 189, 249, "Select Slave No.", "", "", 11},
    };
    for (int k = 0; k < SlaveCount; ++k)
        out.push_back(slaveBox(k));
    for (int k = 0; k < SlaveCount; ++k)
        out.push_back(slaveVersionLabel(k));
    const std::vector<DesignRecord> rest = {
        {"RadioButton15", Kind::RadioButton, OnPage, P, 42, 259, 177, 20, "Slave MCU ( AVR )", "", "Action",
         13},
        {"PushButton7", Kind::PushButton, OnPage, P, 368, 408, 90, 22, "Scan Slave", "Enabled=false",
         "Action", 14},
        {"PushButton13", Kind::PushButton, OnPage, P, 267, 408, 90, 22, "CLR Scan", "Enabled=false", "Action",
         17},
        {"GroupBox8", Kind::GroupBox, OnPage, P, 24, 302, 226, 97, "StandAlone MCU PinMap", "", "", 18},
        {"PopupMenu60", Kind::PopupMenu, "GroupBox8", P, 43, 360, 190, 20,
         pinFunctionItems(std::size(PinFunctions)), "", "Change", 0},
        // No handler ever shows the ARM board's popup; script replays still set it.
        {"PopupMenu61", Kind::PopupMenu, "GroupBox8", P, 43, 335, 190, 20,
         pinFunctionItems(ArmPinFunctionCount), "Visible=false", "Change", 1},
    };
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

} // namespace ui::first_half
