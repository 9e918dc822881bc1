#include "ui/main_window/SecondHalfPanelsTables.h"

#include <array>

namespace ui::panels {

using kit::DesignRecord;
using kit::Kind;

namespace {

// Interrupt enable boxes of PC6-PC0 and PD7-PD0: CheckBox(117 + k) with TabIndex 172 + k, in the
// port's interrupt column; their rows and widths were placed by hand and follow no rule. They start
// disabled: a pin's edit box enables its interrupt box.
constexpr int FirstBox = 117;
constexpr int FirstBoxTabIndex = 172;

struct BoxPlace
{
    int left, top, width;
};
constexpr std::array<BoxPlace, 15> boxPlaces{{
    {407, 217, 50}, // PC6
    {407, 243, 50}, // PC5
    {407, 269, 50}, // PC4
    {407, 295, 50}, // PC3
    {407, 321, 50}, // PC2
    {407, 348, 50}, // PC1
    {407, 375, 50}, // PC0
    {634, 192, 42}, // PD7
    {634, 219, 43}, // PD6
    {634, 244, 44}, // PD5
    {634, 270, 45}, // PD4
    {634, 295, 44}, // PD3
    {634, 322, 45}, // PD2
    {634, 349, 45}, // PD1
    {634, 374, 44}, // PD0
}};

// One popup per port, above the port's direction popups; nothing in the program enables them.
struct SettlingPopup
{
    const char* name;
    int left, tabIndex;
};
constexpr std::array<SettlingPopup, 3> settlingPopups{{
    {"PopupMenu66", 88, 200},  // port B
    {"PopupMenu67", 315, 201}, // port C
    {"PopupMenu68", 543, 202}, // port D
}};

} // namespace

// Settling-time codes are the item indexes (0 = none chosen), so the item order is wire data.
const std::vector<const char*>& pioSettlingItems()
{
    static const std::vector<const char*> items{
        "Int. Settring time",
        "0[uS]",
        "1[uS]",
        "10[uS]",
        "20[uS]",
        "40[uS]",
        "60[uS]",
        "80[uS]",
        "100[uS]",
        "200[uS]",
        "400[uS]",
        "600[uS]",
        "800[uS]",
        "1[mS]",
        "2[mS]",
        "4[mS]",
        "6[mS]",
        "8[mS]",
        "10[mS]",
        "20[mS]",
        "40[mS]",
        "60[mS]",
        "80[mS]",
        "100[mS]",
        "200[mS]",
        "400[mS]",
        "600[mS]",
        "800[mS]",
    };
    return items;
}

Records pioInterruptBoxes()
{
    Records out;
    for (std::size_t k = 0; k < boxPlaces.size(); ++k) {
        const BoxPlace& p = boxPlaces[k];
        const std::string name = "CheckBox" + std::to_string(FirstBox + int(k));
        out.push_back({name, Kind::CheckBox, "TabPanel1", PioPage, p.left, p.top, p.width, 20, "Int.",
                       "Enabled=false", "Action", FirstBoxTabIndex + int(k)});
    }
    return out;
}

Records pioSetInterrupt()
{
    return {
        {"PushButton16", Kind::PushButton, "TabPanel1", PioPage, 447, 458, 102, 22, "Set Int.", "", "Action",
         199},
    };
}

Records pioSettlingPopups()
{
    const std::string items = itemText(pioSettlingItems(), true);
    Records out;
    for (const SettlingPopup& p : settlingPopups)
        out.push_back({p.name, Kind::PopupMenu, "TabPanel1", PioPage, p.left, 152, 131, 22, items,
                       "Enabled=false", "Change", p.tabIndex});
    return out;
}

} // namespace ui::panels
