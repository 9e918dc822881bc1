#include "peripherals/pio/PioPage.h"

#include "kit/CheckBox.h"
#include "kit/Form.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "shared/AppContext.h"
#include "shared/ResolvedControl.h"

#include <utility>

namespace peripherals::pio {

using shared::heldFor;
using shared::resolvedControl;
using shared::resolvedRows;

PioPage::PioPage(const kit::Form& f)
    : pins(resolvedRows<PinControls, PinRowTable::Count>([&f](int i) {
          const PinRow& r = PinRowTable::row(i);
          return PinControls{resolvedControl<kit::CheckBox>(f, r.editBox),
                             resolvedControl<kit::PopupMenu>(f, r.directionPopup),
                             resolvedControl<kit::CheckBox>(f, r.interruptBox)};
      })),
      ports(resolvedRows<PortControls, PortTable::Count>([&f](int i) {
          return PortControls{resolvedControl<kit::PopupMenu>(f, PortTable::port(i).settlingPopup)};
      })),
      clearPort(resolvedControl<kit::PopupMenu>(f, "PopupMenu13")),
      execute(resolvedControl<kit::PushButton>(f, "PushButton14")),
      setInterrupt(resolvedControl<kit::PushButton>(f, "PushButton16")),
      clearChecks(resolvedControl<kit::PushButton>(f, "PushButton11")),
      clearValues(resolvedControl<kit::PushButton>(f, "PushButton15"))
{
}

const PioPage::PinControls& PioPage::pin(const PinRow& row) const
{
    return heldFor(pins, PinRowTable::rows(), row);
}

kit::PopupMenu& PioPage::settling(const PioPort& port) const
{
    return heldFor(ports, PortTable::ports(), port).settling;
}

const PioPage& PioPage::of(const shared::AppContext& c)
{
    return *c.pioPage;
}

} // namespace peripherals::pio
