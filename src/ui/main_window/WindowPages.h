#pragma once

#include "transport/PacketArea.h"
#include "ui/main_window/AdcPage.h"
#include "ui/main_window/AddressMapPage.h"
#include "ui/main_window/FirmwarePage.h"
#include "ui/main_window/LcdPage.h"
#include "ui/main_window/McuPage.h"
#include "ui/main_window/MotorPage.h"
#include "ui/main_window/PioPage.h"
#include "ui/main_window/RegisterPage.h"
#include "ui/main_window/ScriptArea.h"
#include "ui/main_window/SpiPage.h"
#include "ui/main_window/TempRegisterArea.h"

namespace kit {
class GroupBox;
class TabPanel;
} // namespace kit

namespace ui {

// Every page of the window with the controls the design made on it; the window owns them, and each
// part of the program is handed the pages it works on.
struct WindowPages
{
    transport::PacketArea packet;
    kit::TabPanel* tabs = nullptr;          // "MCU" .. "Firm.": holds every page
    kit::GroupBox* manualControl = nullptr; // "  Manual control" around "Send" and "CLR log"
    McuPage mcu;
    PioPage pio;
    SpiPage spi;
    AdcPage adc;
    MotorPage motor;
    LcdPage lcd;
    RegisterPage registers;
    AddressMapPage addressMap;
    TempRegisterArea tempRegisters;
    FirmwarePage firmware;
    ScriptArea script;
};

} // namespace ui
