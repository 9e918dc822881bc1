#include "ui/main_window/DesignTables.h"

#include "kit/CheckBox.h"
#include "kit/GroupBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"

#include <array>
#include <iterator>

namespace ui::design {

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

DesignRecord slaveBox(McuPage& page, int k)
{
    // clang-format off
    return {McuPage::slaveBoxes.name(k), Kind::CheckBox, kit::in(page.slaveSelection), P,
            287, slaveBoxTop(k), 91, 20,
            "Slave No." + std::to_string(k), "Enabled=false", "Action MouseEnter", k,
            kit::into(page.slaves[std::size_t(k)].select)};
    // clang-format on
}

DesignRecord slaveVersionLabel(McuPage& page, int k)
{
    // clang-format off
    return {McuPage::versionLabels.name(k), Kind::Label, kit::in(page.slaveSelection), P,
            381, slaveLabelTop(k), 39, 20, "X.X", "TextAlign=2", "", -1,
            kit::into(page.slaves[std::size_t(k)].version)};
    // clang-format on
}

} // namespace

// Page "MCU": the MCU role buttons (children of the page; the "Tranzaction target MCU" frame,
// built later, only surrounds them), the slave selection with its version labels,
// the scan buttons and the stand-alone pin map. Tab orders count within each parent.
std::vector<DesignRecord> mcuPageDesign(WindowPages& pages)
{
    McuPage& page = pages.mcu;
    std::vector<DesignRecord> out = {
        {"RadioButton10", Kind::RadioButton, OnPage, P, 42, 234, 177, 20, "Master MCU ( RasPi )", "",
         "Action", 0, kit::into(page.raspiMaster)},
        {"RadioButton11", Kind::RadioButton, OnPage, P, 42, 184, 177, 20, "StandAlone MCU ( AVR )", "",
         "Action", 1, kit::into(page.standAlone)},
        {"RadioButton12", Kind::RadioButton, OnPage, P, 42, 209, 177, 20, "Master MCU ( MBED )", "", "Action",
         2, kit::into(page.mbedMaster)},
        {"GroupBox10", Kind::GroupBox, OnPage, P, 267, 150, 189, 249, "Select Slave No.", "", "", 11,
         kit::into(page.slaveSelection)},
    };
    for (int k = 0; k < SlaveCount; ++k)
        out.push_back(slaveBox(page, k));
    for (int k = 0; k < SlaveCount; ++k)
        out.push_back(slaveVersionLabel(page, k));
    const std::vector<DesignRecord> rest = {
        {"RadioButton15", Kind::RadioButton, OnPage, P, 42, 259, 177, 20, "Slave MCU ( AVR )", "", "Action",
         13, kit::into(page.slaveRole)},
        {"PushButton7", Kind::PushButton, OnPage, P, 368, 408, 90, 22, "Scan Slave", "Enabled=false",
         "Action", 14, kit::into(page.scan)},
        {"PushButton13", Kind::PushButton, OnPage, P, 267, 408, 90, 22, "CLR Scan", "Enabled=false", "Action",
         17, kit::into(page.clearScan)},
        {"GroupBox8", Kind::GroupBox, OnPage, P, 24, 302, 226, 97, "StandAlone MCU PinMap", "", "", 18,
         kit::into(page.standAlonePinMap)},
        {"PopupMenu60", Kind::PopupMenu, kit::in(page.standAlonePinMap), P, 43, 360, 190, 20,
         pinFunctionItems(std::size(PinFunctions)), "", "Change", 0, kit::into(page.standAloneFunction)},
        // No handler ever shows the ARM board's popup; script replays still set it.
        {"PopupMenu61", Kind::PopupMenu, kit::in(page.standAlonePinMap), P, 43, 335, 190, 20,
         pinFunctionItems(ArmPinFunctionCount), "Visible=false", "Change", 1, kit::into(page.armFunction)},
    };
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

using kit::Kind;

namespace {

// Slave n's function popup is on the row of slave n's check box. They start disabled: a master
// role enables them. Slave 7's popup was made before slave 6's, and the focus order follows the
// making order, not the rows.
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

Records mcuSlaveFunctions(WindowPages& pages)
{
    Records out{
        {"GroupBox9", Kind::GroupBox, OnPage, PageMcu, 472, 149, 205, 250, "Slave MCU PinMap", "", "", 22,
         kit::into(pages.mcu.slavePinMap)},
    };
    const std::string items = itemText(slaveFunctionItems(), false);
    for (std::size_t position = 0; position < slaveBuildOrder.size(); ++position) {
        const int n = slaveBuildOrder[position];
        out.push_back({McuPage::functionPopups.name(n), Kind::PopupMenu, kit::in(pages.mcu.slavePinMap),
                       PageMcu, 490, 183 + 25 * n, 173, 20, items, "Enabled=false", "Change",
                       FirstFunctionTabIndex + int(position),
                       kit::into(pages.mcu.slaves[std::size_t(n)].function)});
    }
    return out;
}

Records mcuPinMapButton(WindowPages& pages)
{
    // Pushed by program only, whenever the slave selection or a stand-alone pin choice changes.
    return {
        {"PushButton42", Kind::PushButton, OnPage, PageMcu, 369, 433, 89, 22, "PinMap", "Visible=false",
         "Action", 23, kit::into(pages.mcu.pinMap)},
    };
}

Records mcuTargetFrame(WindowPages&)
{
    // Drawn around the MCU-role radio buttons, which were laid on the page before it and stay there.
    return {
        {"GroupBox7", Kind::GroupBox, OnPage, PageMcu, 24, 150, 226, 147, "Tranzaction target MCU", "", "",
         15},
    };
}

Records mcuTabScriptSwitch(WindowPages& pages)
{
    return {
        {"CheckBox133", Kind::CheckBox, OnPage, PageMcu, 42, 409, 170, 20, "Write TabPanel script",
         "State=1 Value=true", "", 25, kit::into(pages.mcu.writeTabScript)},
    };
}

Records mcuMakerLabel(WindowPages&)
{
    return {
        {"Label81", Kind::Label, OnPage, PageMcu, 42, 449, 107, 34, "Orvenco ",
         "TextAlign=1 TextColor=0x3080F4 Transparent=true TextSize=20 Italic=true", "", 26},
    };
}

Records mcuBarCodeReader(WindowPages& pages)
{
    return {
        {"TextField239", Kind::TextField, OnPage, PageMcu, 479, 433, 194, 22, "",
         "AutomaticallyCheckSpelling=true", "KeyDown", 30, kit::into(pages.mcu.barCode)},
        {"CheckBox137", Kind::CheckBox, OnPage, PageMcu, 479, 409, 198, 20, "Enable BCR (Bar code reader)",
         "", "Action", 31, kit::into(pages.mcu.barCodeReader)},
        {"Label16", Kind::Label, OnPage, PageMcu, 496, 461, 176, 20, "BCR Mode : Select script",
         "Transparent=true", "", 32},
    };
}

} // namespace ui::design
