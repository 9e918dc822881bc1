#pragma once

#include "ui/main_window/WindowDesign.h"

#include <string>

namespace testsupport {

// The design name of what a window row is laid on, read from the rows as data: "" for the window,
// "TabPanel1", or the name of the row that fills the group box member the row names.
inline std::string parentName(const kit::DesignRecord& row)
{
    if (row.parent.isWindow())
        return "";
    if (row.parent.isTabPanel())
        return "TabPanel1";
    for (const ui::DesignStretch& stretch : ui::windowDesign())
        for (const kit::DesignRecord& r : stretch.records)
            if (row.parent.isFilledBy(r.into))
                return r.name;
    return "a group box no row fills";
}

} // namespace testsupport
