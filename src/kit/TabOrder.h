#pragma once

#include <vector>

namespace kit {

// Where a control stands in the keyboard focus order of its window.
struct TabPlace
{
    int container = -1; // the place in the same list of the control it lies in, an earlier one;
                        // -1 for the window
    int page = 0;       // for a control on a tab panel its page; 0 elsewhere
    int tabIndex = -1;  // its design's order among the controls of its container (and page);
                        // -1, none given, comes before every number
};

// The order the Tab key walks the controls of `places` in, as their places: each container's
// controls by their order number, a tab panel's page by page, ties in the order they stand in
// `places`; a container's own controls follow it before whatever comes after it.
std::vector<int> tabOrder(const std::vector<TabPlace>& places);

} // namespace kit
