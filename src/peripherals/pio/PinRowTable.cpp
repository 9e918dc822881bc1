#include "peripherals/pio/PinRowTable.h"

#include "kit/NumberedName.h"

#include <string>

namespace peripherals::pio {

const std::array<PinRow, PinRowTable::Count>& PinRowTable::rows()
{
    // Row i is bit 7 - i % 8 of port i / 8; its three controls are numbered on from the first
    // row's, with no exception.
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
                                 kit::numberedName("CheckBox", 47 + i),
                                 kit::numberedName("PopupMenu", 14 + i),
                                 kit::numberedName("CheckBox", 108 + i)};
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
