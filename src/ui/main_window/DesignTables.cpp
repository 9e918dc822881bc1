#include "ui/main_window/DesignTables.h"

namespace ui::design {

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
