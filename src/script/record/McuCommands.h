#pragma once

namespace mcu {

// The MCU tab's script command names and groups, read by its recorders and its replayers alike.
struct McuCommands
{
    // Rows that replay without sending (roles, the clear) and rows pressed again (scan, boxes).
    static constexpr const char* NoPushGroup = "MCU_panel_and_Push_0";
    static constexpr const char* PushGroup = "MCU_panel_and_Push_1";

    static constexpr const char* ScanSlave = "Scan_Slave_MCU";
    static constexpr const char* ScanSlaveOld = "Slave_scan"; // older scripts
    static constexpr const char* ClearScan = "CLR_scan_slave";

    // The tails of the stand-alone pin-map rows after the function's stem ("Motor_only_AVR_M").
    static constexpr const char* AvrBoardSuffix = "_AVR_M";
    static constexpr const char* ArmBoardSuffix = "_ARM_M";
};

} // namespace mcu
