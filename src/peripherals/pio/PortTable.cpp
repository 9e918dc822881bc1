#include "peripherals/pio/PortTable.h"

namespace peripherals::pio {

const std::array<PioPort, PortTable::Count>& PortTable::ports()
{
    // "Settring" is how saved scripts spell it; a corrected stem would orphan them.
    static const std::array<PioPort, Count> table = {{
        {0, 'B', "PopupMenu66_Change", "Settring_time_PB", true, 0x2D, 0x22, 0x23, 0x28, 0x66},
        {1, 'C', "PopupMenu67_Change", "Settring_time_PC", false, 0x2E, 0x24, 0x25, 0x29, 0x67},
        {2, 'D', "PopupMenu68_Change", "Settring_time_PD", false, 0x2F, 0x26, 0x27, 0x2A, 0x68},
    }};
    return table;
}

} // namespace peripherals::pio
