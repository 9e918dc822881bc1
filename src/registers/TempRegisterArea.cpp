#include "registers/TempRegisterArea.h"

#include "shared/AppContext.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "kit/UpDownArrows.h"
#include "shared/ResolvedControl.h"

namespace registers {

using shared::resolvedControl;
using shared::resolvedOptionalControl;

TempRegisterArea::TempRegisterArea(const kit::Form& f)
    : regs(shared::resolvedRows<Register, TempRegisterTable::Count>([&f](int i) {
          const TempRegister& r = TempRegisterTable::reg(i);
          std::array<kit::TextField*, 4> bytes{};
          for (std::size_t b = 0; b < bytes.size(); ++b)
              bytes[b] = &resolvedControl<kit::TextField>(f, r.byteFields[b]);
          return Register{bytes, resolvedControl<kit::TextField>(f, r.decimalField),
                          resolvedOptionalControl<kit::PopupMenu>(f, r.widthChoice),
                          resolvedOptionalControl<kit::UpDownArrows>(f, r.shiftArrows),
                          resolvedOptionalControl<kit::UpDownArrows>(f, r.stepArrows)};
      })),
      destination(resolvedControl<kit::PopupMenu>(f, "PopupMenu73")),
      source(resolvedControl<kit::PopupMenu>(f, "PopupMenu74")),
      operation(resolvedControl<kit::PopupMenu>(f, "PopupMenu76")),
      clearAll(resolvedControl<kit::PushButton>(f, "PushButton71"))
{
}

const TempRegisterArea& TempRegisterArea::of(const shared::AppContext& c)
{
    return *c.tempRegisterArea;
}

} // namespace registers
