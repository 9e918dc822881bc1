#pragma once

#include "kit/DesignRecord.h"
#include "ui/main_window/WindowPages.h"

#include <string>
#include <vector>

// The window's design tables, one file per page or area of the window. Each table lists its
// controls in the window's creation order; WindowDesign.cpp states how the tables' runs follow one
// another. A table's rows fill the members of the page they make.
namespace ui::design {

using Records = std::vector<kit::DesignRecord>;

// Pages of the tab panel as the records count them, from 1.
inline constexpr int PageMcu = 1;
inline constexpr int PageBinary = 2;
inline constexpr int PageRegs = 3;
inline constexpr int PageRegsAdr = 4;
inline constexpr int PagePio = 5;
inline constexpr int PageSpiI2c = 6;
inline constexpr int PageAnalog = 7;
inline constexpr int PagePwmMotor = 8;
inline constexpr int PageLcd = 9;
inline constexpr int PageFirmware = 11;

// Parent of a control laid directly on a page, and of one laid on the window itself.
inline constexpr kit::DesignParent OnPage = kit::DesignParent::tabPanel();
inline constexpr kit::DesignParent OnWindow{};

// The register grid that "REGs" and "REGs adr." share pixel for pixel: four columns of eight
// lines, the last column only 100 pixels from the third.
inline constexpr int RegisterColumnLeft[4] = {26, 128, 230, 330};
inline constexpr int registerLineTop(int line)
{
    return 174 + 23 * line;
}
// A row's field starts one pixel right of its 55-pixel box.
inline constexpr int RegisterFieldOffset = 56;

// Register numbers and addresses are always shown as two upper-case hex digits ("0A", not "a").
inline std::string hexByte(int value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

// Joins items into popup design text, one per line, with a final line break where the design has one.
std::string itemText(const std::vector<const char*>& items, bool finalLineBreak);
// The same for items held as strings.
std::string joinItems(const std::vector<std::string>& items, bool trailingBreak);

// The packet area above the tab panel, with the tab panel, the serial port and the transaction timer.
Records packetAreaDesign(WindowPages& pages);

// MCU.
Records mcuPageDesign(WindowPages& pages);
Records mcuSlaveFunctions(WindowPages& pages);  // "Slave MCU PinMap" and its function popups
Records mcuPinMapButton(WindowPages& pages);    // the hidden "PinMap"
Records mcuTargetFrame(WindowPages& pages);     // "Tranzaction target MCU"
Records mcuTabScriptSwitch(WindowPages& pages); // "Write TabPanel script"
Records mcuMakerLabel(WindowPages& pages);      // the maker's name
Records mcuBarCodeReader(WindowPages& pages);   // the bar code reader's field, switch and mode
// The ten function items of a slave, index 0 first.
const std::vector<const char*>& slaveFunctionItems();

// Binary.
Records binaryPageDesign(WindowPages& pages);
Records binaryConvertedCodes(WindowPages& pages); // "Converted Binary Code"

// REGs and REGs adr.
Records regsPageDesign(WindowPages& pages);
Records regsAdrPageDesign(WindowPages& pages);
Records regsAdrHeading(WindowPages& pages); // "Setting of CIREG address ..."

// PIO.
Records pioPageDesign(WindowPages& pages);
Records pioInterruptBoxes(WindowPages& pages); // "Int." of PC6-PC0, PD7-PD0
Records pioSetInterrupt(WindowPages& pages);   // "Set Int."
Records pioSettlingPopups(WindowPages& pages); // the ports' settling times
// The 28 settling-time items shared by the three popups, item 0 first.
const std::vector<const char*>& pioSettlingItems();

// SPI / I2C.
Records spiTransferGroup(WindowPages& pages);   // "Transfer data" and its two sources
Records spiTransferLegends(WindowPages& pages); // labels of "Transfer data", the slave address field, address labels
Records spiModeAndCount(WindowPages& pages);    // clock polarity/phase, data order, Execute, popups, data bytes 1-7
Records spiClockGroup(WindowPages& pages);      // "Clock frequency"
Records spiFirstDataByte(WindowPages& pages);   // data byte 0
Records spiFunctionGroup(WindowPages& pages);   // "Selected function"

// Analog.
Records analogPageDesign(WindowPages& pages);
Records analogDivider(WindowPages& pages); // "DIV_NUM" and the rate

// PWM / Motor.
Records pwmMotorPageDesign(WindowPages& pages);
Records pwmFunctionGroup(WindowPages& pages);   // "Selected function"
Records pwmDutyUnit(WindowPages& pages);        // the duty's unit
Records pwmDutyAndDistance(WindowPages& pages); // "Pulse duty" .. "Set origin"
Records pwmStartStopMode(WindowPages& pages);   // the start/stop mode
Records pwmSetDuty(WindowPages& pages);         // "Set !"

// LCD: 4 rows x 20 columns of cells, cell k = 20 * row + column (0-79), LcdPage's cell family;
// then the column and row number labels, the settings, the cursor pad and the character list.
inline constexpr int LcdRows = 4;
inline constexpr int LcdColumns = 20;
Records lcdGridCells(WindowPages& pages);            // all 80 cells, cell 0 first
Records lcdGridLabels(WindowPages& pages);
Records lcdHomeAndType(WindowPages& pages);          // "Go home", "LCD type"
Records lcdPadAndCharList(WindowPages& pages);       // the character list, the cursor pad, "Load char."
Records lcdCursorSetting(WindowPages& pages);        // "Cursor setting"
Records lcdReadoutsAndSetCursor(WindowPages& pages); // "X :" .. "Set cursor"

// Firm.
Records firmwarePage(WindowPages& pages);

// The script area: the script list and the line editor beneath it with the hidden Ticks
// editor; the script-file menu, the command menu and "Load Script"; progress, recording and play
// controls, packet numbers, the triangle and "Inherit Values"; the label table, the shell field,
// the hidden engine buttons and the step timer; the hidden replay buttons.
Records scriptListRecords(WindowPages& pages);
Records scriptMenuRecords(WindowPages& pages);
Records scriptPlayRecords(WindowPages& pages);
Records scriptEngineRecords(WindowPages& pages);
Records scriptReplayButtons(WindowPages& pages);
// The items of the big command lists, item 0 first; scripts store their indexes.
const std::vector<std::string>& commandMenuItems();   // "Select : Add / Remove command"
const std::vector<std::string>& operationMenuItems(); // "Select : Operation"

// The temporary registers and operations: TREG0-TREG3, MREG and "CLR TREGs"; the transfer popups,
// the operation menu, the internal register heading and count, the shortcuts and row 0x05's value.
Records tempRegisterRecords(WindowPages& pages);
Records registerOperationRecords(WindowPages& pages);

} // namespace ui::design
