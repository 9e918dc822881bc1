#pragma once

namespace registers {

// The count of selected internal register rows, stepped by the select boxes. A row's flag says
// whether the row is in the count, so setting a box twice or clearing it twice never moves it.
class SelectionCount
{
public:
    static void step(bool ticked, int& rowFlag, int& count);
};

} // namespace registers
