#pragma once

#include "kit/DesignRecord.h"

#include <string>
#include <vector>

// The design tables of the script area, its engine, the temporary registers and the register
// operations. Each function returns one group's records; secondHalfScriptDesign() puts them into
// creation order.
namespace ui::script_design {

// Pages of TabPanel1 that these tables lay controls on, counted from 1.
inline constexpr int PageMcu = 1;
inline constexpr int PageRegs = 3;
inline constexpr int PageRegsAddress = 4;
inline constexpr int PagePwmMotor = 8;

inline constexpr const char* OnTabPanel = "TabPanel1";
inline constexpr const char* OnWindow = "";

// Script list Listbox1 and the line editor beneath it, with the hidden Ticks editor.
std::vector<kit::DesignRecord> scriptListRecords();
// Command menu, script-file menu and "Load Script".
std::vector<kit::DesignRecord> scriptMenuRecords();
// Recording and play controls, progress, packet numbers, the triangle and "Inherit Values".
std::vector<kit::DesignRecord> scriptPlayRecords();
// Hidden replay and engine buttons, label table, step timer, shell field and the address page's heading.
std::vector<kit::DesignRecord> scriptEngineRecords();
// TREG0-TREG3 and MREG.
std::vector<kit::DesignRecord> tempRegisterRecords();
// Transfer popups, operation menu, internal register heading and count, shortcuts, TextField14.
std::vector<kit::DesignRecord> registerOperationRecords();

// The items of the big command lists, item 0 first; scripts store their indexes.
const std::vector<std::string>& commandMenuItems();   // PopupMenu65
const std::vector<std::string>& operationMenuItems(); // PopupMenu76

// Item list as design text: items joined by line breaks, with a final one when `trailingBreak`.
std::string joinItems(const std::vector<std::string>& items, bool trailingBreak);

} // namespace ui::script_design
