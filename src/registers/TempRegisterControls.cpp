#include "registers/TempRegisterControls.h"

#include "registers/TempRegisterTable.h"
#include "shared/AppContext.h"
#include "ui/main_window/WindowPages.h"

namespace registers {

const ui::TempRegisterArea::Register& controlsOf(const shared::AppContext& c, const TempRegister& reg)
{
    return controlsOf(c, reg.index);
}

const ui::TempRegisterArea::Register& controlsOf(const shared::AppContext& c, int index)
{
    return c.pages->tempRegisters.regs.at(std::size_t(index));
}

} // namespace registers
