#include "peripherals/pio/PinRowTable.h"

#include "kit/NumberedName.h"
#include "ui/main_window/PioPage.h"

#include <string>

namespace peripherals::pio {

const std::array<PinRow, PinRowTable::Count>& PinRowTable::rows()
{
    // Row i is bit 7 - i % 8 of port i / 8; its three controls are members of the page's
    // families, with no exception.
    static const std::array<PinRow, Count> table = [] {
        std::array<PinRow, Count> t{};
        for (int i = 0; i < Count; ++i) {
            const int port = i / 8;
            const int bit = 7 - i % 8;
            const std::string stem = std::string("PORT") + PortTable::port(port).letter;
            t[std::size_t(i)] = {std::size_t(i),
                                 kit::numberedName(stem.c_str(), bit),
                                 port,
                                 bit,
                                 ui::PioPage::editBoxes.handler(i, "Action"),
                                 ui::PioPage::directionPopups.handler(i, "Change"),
                                 ui::PioPage::interruptBoxes.handler(i, "Action")};
        }
        return t;
    }();
    return table;
}

const PinRow* PinRowTable::find(QLatin1String name)
{
    for (const PinRow& pin : rows())
        if (name == QLatin1String(pin.name))
            return &pin;
    return nullptr;
}

} // namespace peripherals::pio
