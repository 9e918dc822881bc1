#pragma once

#include <array>

namespace testsupport {

// The SPI / I2C controls whose Enabled follows the slaves' bus, by name, in the order the
// program sets them: written out here so that tests check the program's own list.
inline constexpr std::array<const char*, 9> functionControlNames = {
    "TextField240",  "PopupMenu9",    "PushButton8",   "RadioButton16", "RadioButton17",
    "RadioButton18", "RadioButton19", "RadioButton20", "RadioButton21",
};

} // namespace testsupport
