#include "registers/TempRegisterArea.h"

#include "shared/AppContext.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "kit/UpDownArrows.h"
#include "registers/Resolving.h"

namespace registers {

namespace {

template <class T> T* optionalControl(const kit::Form& f, const char* name)
{
    return name ? &control<T>(f, name) : nullptr;
}

} // namespace

TempRegisterArea::TempRegisterArea(const kit::Form& f)
    : regs(resolvedRows<Register, TempRegisterTable::Count>([&f](int i) {
          const TempRegister& r = TempRegisterTable::reg(i);
          std::array<kit::TextField*, 4> bytes{};
          for (std::size_t b = 0; b < bytes.size(); ++b)
              bytes[b] = &control<kit::TextField>(f, r.byteFields[b]);
          return Register{bytes, control<kit::TextField>(f, r.decimalField),
                          optionalControl<kit::PopupMenu>(f, r.widthChoice),
                          optionalControl<kit::UpDownArrows>(f, r.shiftArrows),
                          optionalControl<kit::UpDownArrows>(f, r.stepArrows)};
      })),
      destination(control<kit::PopupMenu>(f, "PopupMenu73")),
      source(control<kit::PopupMenu>(f, "PopupMenu74")), operation(control<kit::PopupMenu>(f, "PopupMenu76")),
      clearAll(control<kit::PushButton>(f, "PushButton71"))
{
}

void TempRegisterArea::resolve(shared::AppContext& c)
{
    c.tempRegisterArea = std::make_shared<const TempRegisterArea>(*c.form);
}

const TempRegisterArea& TempRegisterArea::of(const shared::AppContext& c)
{
    return *c.tempRegisterArea;
}

} // namespace registers
