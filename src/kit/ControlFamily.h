#pragma once

#include "kit/NumberedName.h"

#include <string>

namespace kit {

// A numbered family of like controls: member i of {"CheckBox", 15} is CheckBox(15 + i). The page
// states each of its families once; the design rows that make the members and the handlers bound
// to them both name the members through it.
struct ControlFamily
{
    const char* stem;
    int first;

    std::string name(int i) const { return stem + std::to_string(first + i); }
    // The handler of `event` on member i, e.g. "CheckBox20_Action", kept for tables of C strings.
    const char* handler(int i, const char* event) const { return keptName(name(i) + '_' + event); }
};

} // namespace kit
