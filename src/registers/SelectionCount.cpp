#include "registers/SelectionCount.h"

namespace registers {

void SelectionCount::step(bool ticked, int& rowFlag, int& count)
{
    if (ticked) {
        if (rowFlag != 1) {
            ++count;
            rowFlag = 1;
        }
        return;
    }
    // Only a row that was counted comes off, and never below zero: "CLR check" zeroes the count
    // after clearing the boxes, and a restored count may already be lower.
    const bool wasCounted = rowFlag == 1;
    rowFlag = 0;
    if (wasCounted && count > 0)
        --count;
}

} // namespace registers
