#pragma once

#include <string>

namespace kit {

// A control or command name built from a family's pattern, kept as long as the program runs, so
// lookup tables generated from the pattern can hold it as a plain C string, as tables written out
// by hand do.
const char* keptName(const std::string& name);

// One member of a numbered control family: its stem and its number, as in "Label" and 5.
inline const char* numberedName(const char* stem, int number)
{
    return keptName(stem + std::to_string(number));
}

} // namespace kit
