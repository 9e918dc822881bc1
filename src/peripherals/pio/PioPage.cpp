#include "peripherals/pio/PioPage.h"

#include "kit/CheckBox.h"
#include "kit/Form.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "shared/AppContext.h"
#include "shared/ResolvedControl.h"

#include <utility>

namespace peripherals::pio {

namespace {

using shared::resolvedControl;

template <std::size_t... N>
std::array<PioPage::PinControls, PinRowTable::Count> pinRows(const kit::Form& f, std::index_sequence<N...>)
{
    return {
        PioPage::PinControls{resolvedControl<kit::CheckBox>(f, PinRowTable::row(int(N)).editBox),
                             resolvedControl<kit::PopupMenu>(f, PinRowTable::row(int(N)).directionPopup),
                             resolvedControl<kit::CheckBox>(f, PinRowTable::row(int(N)).interruptBox)}...};
}

template <std::size_t... N>
std::array<PioPage::PortControls, PortTable::Count> portColumns(const kit::Form& f, std::index_sequence<N...>)
{
    return {
        PioPage::PortControls{resolvedControl<kit::PopupMenu>(f, PortTable::port(int(N)).settlingPopup)}...};
}

} // namespace

PioPage::PioPage(const kit::Form& f)
    : pins(pinRows(f, std::make_index_sequence<PinRowTable::Count>())),
      ports(portColumns(f, std::make_index_sequence<PortTable::Count>())),
      clearPort(resolvedControl<kit::PopupMenu>(f, "PopupMenu13")),
      execute(resolvedControl<kit::PushButton>(f, "PushButton14")),
      setInterrupt(resolvedControl<kit::PushButton>(f, "PushButton16")),
      clearChecks(resolvedControl<kit::PushButton>(f, "PushButton11")),
      clearValues(resolvedControl<kit::PushButton>(f, "PushButton15"))
{
}

// Every row and port handed about is the tables' own, so its place in the table is its index.
const PioPage::PinControls& PioPage::pin(const PinRow& row) const
{
    return pins.at(std::size_t(&row - PinRowTable::rows().data()));
}

kit::PopupMenu& PioPage::settling(const PioPort& port) const
{
    return ports.at(std::size_t(&port - PortTable::ports().data())).settling;
}

void PioPage::resolve(shared::AppContext& c)
{
    c.pioPage = std::make_shared<const PioPage>(*c.form);
}

const PioPage& PioPage::of(const shared::AppContext& c)
{
    return *c.pioPage;
}

} // namespace peripherals::pio
