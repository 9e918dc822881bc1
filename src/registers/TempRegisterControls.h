#pragma once

#include "ui/main_window/TempRegisterArea.h"

namespace shared {
struct AppContext;
}

namespace registers {

struct TempRegister;

// A temporary register's controls on the window's "REGs" tab, by its row of TempRegisterTable
// or its index there (0-3 TREG0-TREG3, 4 MREG).
const ui::TempRegisterArea::Register& controlsOf(const shared::AppContext& context, const TempRegister& reg);
const ui::TempRegisterArea::Register& controlsOf(const shared::AppContext& context, int index);

} // namespace registers
