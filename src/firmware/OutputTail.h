#pragma once

#include <functional>

namespace firmware {

// How the output box stays bounded however much a command prints: it keeps about its last
// KeptChars characters. Its start goes StepChars or more at a time, so that a piece of output seldom
// costs a trim.
class OutputTail
{
public:
    static constexpr int KeptChars = 2 * 1024 * 1024;
    static constexpr int StepChars = KeptChars / 4;

    // The characters to drop from the start of a box of `length` characters; 0 while it holds at
    // most `kept` + `step`. Then all but the last `kept` go, and the cut moves on to the start of
    // the next line (`lineStartFrom` gives the first at or after a position) unless that is more
    // than `step` further or in the box's last line, so the tail starts with a whole line.
    static int dropCount(int length, const std::function<int(int)>& lineStartFrom, int kept = KeptChars,
                         int step = StepChars);
};

} // namespace firmware
