#pragma once

namespace peripherals::pio {

// When a pin's "Int." box may be used: the pin is being edited, its port has a settling time and
// the pin is an input. Worked out only when the pin's edit box changes, so a later direction or
// settling change leaves the box as it was until the edit box changes again.
class InterruptRule
{
public:
    static bool allows(bool edited, int settlingIndex, int directionIndex);
};

} // namespace peripherals::pio
