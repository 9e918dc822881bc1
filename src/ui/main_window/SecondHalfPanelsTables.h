#pragma once

#include "kit/DesignRecord.h"

#include <string>
#include <vector>

// The page panels of the second half come in slices: the window builds them interleaved with the
// script area's controls, so each page's table is cut where the build switches to another page.
// Every slice lists its controls in build order; a group box always comes before its members.
namespace ui::panels {

using Records = std::vector<kit::DesignRecord>;

// Pages of TabPanel1, counted from 1.
inline constexpr int McuPage = 1;
inline constexpr int BinaryPage = 2;
inline constexpr int PioPage = 5;
inline constexpr int SpiI2cPage = 6;
inline constexpr int AnalogPage = 7;
inline constexpr int PwmMotorPage = 8;
inline constexpr int LcdPage = 9;
inline constexpr int FirmwarePage = 11;

// LCD display grid: 4 rows x 20 columns of cells, cell k = 20 * row + column (0-79), named
// TextField(82 + k); then the column and row number labels.
inline constexpr int LcdRows = 4;
inline constexpr int LcdColumns = 20;
inline constexpr int LcdFirstCellNumber = 82;
Records lcdGridCells(int firstCell, int lastCell);
Records lcdGridLabels();

// LCD settings, cursor pad and character list.
Records lcdHomeAndType();          // PushButton34, PopupMenu49
Records lcdPadAndCharList();       // Listbox4, PushButton35-39, PushButton41
Records lcdCursorSetting();        // PopupMenu59
Records lcdReadoutsAndSetCursor(); // TextField180 .. PushButton44

// SPI / I2C page.
Records spiTransferGroup();   // GroupBox24, RadioButton22, RadioButton23
Records spiTransferLegends(); // labels of GroupBox24, the slave address field, address labels
Records spiModeAndCount();    // clock polarity/phase, data order, Execute, popups, data bytes 1-7
Records spiClockGroup();      // GroupBox26, PopupMenu6
Records spiFirstDataByte();   // TextField189
Records spiFunctionGroup();   // GroupBox27, Label119

// Port interrupts on the PIO page.
Records pioInterruptBoxes(); // CheckBox117-131 (PC6-PC0, PD7-PD0)
Records pioSetInterrupt();   // PushButton16
Records pioSettlingPopups(); // PopupMenu66-68
// The 28 settling-time items shared by the three popups, item 0 first.
const std::vector<const char*>& pioSettlingItems();

// Analog and PWM / Motor extras.
Records pwmFunctionGroup();   // GroupBox23, Label21
Records pwmDutyUnit();        // Label80
Records pwmDutyAndDistance(); // Label100 .. PushButton47
Records analogDivider();      // PopupMenu5, Label33
Records pwmStartStopMode();   // PopupMenu63
Records pwmSetDuty();         // PushButton84

// MCU page extras.
Records mcuSlaveFunctions();  // GroupBox9, PopupMenu51-58
Records mcuPinMapButton();    // PushButton42
Records mcuTargetFrame();     // GroupBox7
Records mcuTabScriptSwitch(); // CheckBox133
Records mcuMakerLabel();      // Label81
Records mcuBarCodeReader();   // TextField239, CheckBox137, Label16
// The ten function items of a slave, index 0 first.
const std::vector<const char*>& slaveFunctionItems();

// Firm. page and the converted-code list of the Binary page.
Records firmwarePage();

// Joins items into popup design text, one per line, with a final line break where the design has one.
std::string itemText(const std::vector<const char*>& items, bool finalLineBreak);

} // namespace ui::panels
