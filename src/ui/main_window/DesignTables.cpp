#include "ui/main_window/DesignTables.h"

#include "kit/FormError.h"

#include <algorithm>

namespace ui::design {

kit::DesignRecord& recordNamed(std::vector<kit::DesignRecord>& records, const std::string& name)
{
    auto it = std::find_if(records.begin(), records.end(),
                           [&](const kit::DesignRecord& r) { return r.name == name; });
    if (it == records.end())
        throw kit::FormError("the design has no control " + name + " to make an exception of");
    return *it;
}

std::string itemText(const std::vector<const char*>& items, bool finalLineBreak)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += items[i];
    }
    if (finalLineBreak)
        text += '\n';
    return text;
}

std::string joinItems(const std::vector<std::string>& items, bool trailingBreak)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += items[i];
    }
    if (trailingBreak)
        text += '\n';
    return text;
}

} // namespace ui::design
