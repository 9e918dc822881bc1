#include "peripherals/pio/InterruptRule.h"

namespace peripherals::pio {

bool InterruptRule::allows(bool edited, int settlingIndex, int directionIndex)
{
    // Settling row 0 is the prompt, none chosen; direction rows 0 and 1 are the two inputs.
    return edited && settlingIndex != 0 && (directionIndex == 0 || directionIndex == 1);
}

} // namespace peripherals::pio
