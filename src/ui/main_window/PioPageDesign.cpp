#include "ui/main_window/DesignTables.h"

#include "kit/CheckBox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"

#include <array>

namespace ui::design {

namespace {

using kit::DesignRecord;
using kit::Kind;
constexpr int P = PagePio;

// Ports B, C and D stand side by side; each column lists bit 7 at the top down to bit 0. Within a
// family the control numbers count up from port B bit 7, one a pin.
constexpr int PortCount = 3;
constexpr int BitCount = 8;

// The rows are not evenly spaced, and each family has its own list of Tops (index 0 = bit 7).
constexpr int EditBoxLeft[PortCount] = {29, 256, 485};
constexpr int EditBoxTop[BitCount] = {192, 219, 244, 270, 296, 323, 349, 375};
constexpr int DirectionLeft[PortCount] = {88, 315, 543};
constexpr int DirectionTop[BitCount] = {191, 217, 243, 268, 294, 320, 346, 372};
constexpr int PortBInterruptTop[BitCount] = {192, 219, 244, 269, 296, 321, 348, 374};

// The row index is what the panel reads and records as the pin's direction and level.
constexpr const char* DirectionItems = "In(P up)\nIn\nOut(L)\nOut(H)\nOut(X)";

// Pin edit-enable box: marks the pin as one "Execute" changes.
DesignRecord editBox(PioPage& page, int port, int fromTop)
{
    const int pin = BitCount * port + fromTop;
    // clang-format off
    return {PioPage::editBoxes.name(pin), Kind::CheckBox, OnPage, P,
            EditBoxLeft[port], EditBoxTop[fromTop], 50, 20,
            "Bit" + std::to_string(7 - fromTop), "", "Action", -1, kit::into(page.pins[std::size_t(pin)].edit)};
    // clang-format on
}

DesignRecord directionPopup(PioPage& page, int port, int fromTop)
{
    const int pin = BitCount * port + fromTop;
    // clang-format off
    return {PioPage::directionPopups.name(pin), Kind::PopupMenu, OnPage, P,
            DirectionLeft[port], DirectionTop[fromTop], 77, 20, DirectionItems, "", "Change", -1,
            kit::into(page.pins[std::size_t(pin)].direction)};
    // clang-format on
}

// Interrupt box k of the pins in order: port B's and PC7's built with the pin
// grid, the other fifteen later.
DesignRecord interruptBox(PioPage& page, int k, int left, int top, int width, int tabIndex)
{
    // clang-format off
    return {PioPage::interruptBoxes.name(k), Kind::CheckBox, OnPage, P,
            left, top, width, 20, "Int.", "Enabled=false", "Action", tabIndex,
            kit::into(page.pins[std::size_t(k)].interrupt)};
    // clang-format on
}

// Pins whose edit-enable box starts disabled: PB7, PB6, PC7, PC6, PD1, PD0.
constexpr int EditBoxesDisabledAtStart[] = {0, 1, 8, 9, 22, 23};

struct TopException
{
    int pin;
    int top;
};
// PC5's direction popup is one pixel above the rule of ports B and D.
constexpr TopException DirectionsOffTheLine[] = {{10, 242}};

void appendRange(std::vector<DesignRecord>& out, const std::vector<DesignRecord>& from, int first, int count)
{
    out.insert(out.end(), from.begin() + first, from.begin() + first + count);
}

} // namespace

// Page "PIO": the pin grid of ports B, C and D (edit-enable boxes, direction popups,
// the first nine interrupt-enable boxes), the port captions, the column separators, "Execute" and
// the clear-port controls, in creation order. The other fifteen interrupt boxes, the settling-time
// choices and "Set Int." are built later and follow below.
std::vector<DesignRecord> pioPageDesign(WindowPages& pages)
{
    PioPage& page = pages.pio;
    std::vector<DesignRecord> editBoxes;
    std::vector<DesignRecord> directions;
    for (int port = 0; port < PortCount; ++port) {
        for (int fromTop = 0; fromTop < BitCount; ++fromTop) {
            editBoxes.push_back(editBox(page, port, fromTop));
            directions.push_back(directionPopup(page, port, fromTop));
        }
    }
    for (const int pin : EditBoxesDisabledAtStart)
        editBoxes[std::size_t(pin)].props = "Enabled=false";
    for (const TopException& e : DirectionsOffTheLine)
        directions[std::size_t(e.pin)].top = e.top;

    std::vector<DesignRecord> interrupts;
    for (int fromTop = 0; fromTop < BitCount; ++fromTop)
        interrupts.push_back(interruptBox(page, fromTop, 178, PortBInterruptTop[fromTop], 50, -1));
    // Port C's bit 7; the rest of port C's column and all of port D's are built later.
    interrupts.push_back(interruptBox(page, BitCount, 407, 192, 50, -1));

    std::vector<DesignRecord> out;
    appendRange(out, editBoxes, 0, BitCount);
    out.push_back({"PushButton14", Kind::PushButton, OnPage, P, 575, 458, 102, 22, "Execute",
                   "Enabled=false Bold=true", "Action", -1, kit::into(page.execute)});
    // Row 0 is the prompt on which the clear buttons refuse to act.
    out.push_back({"PopupMenu13", Kind::PopupMenu, OnPage, P, 38, 416, 127, 20,
                   "CLR port\nPORTB\nPORTC\nPORTD\nAll port", "Enabled=true", "Change", -1,
                   kit::into(page.clearPort)});
    out.push_back({"PushButton11", Kind::PushButton, OnPage, P, 185, 414, 102, 22, "CLR check", "", "Action",
                   -1, kit::into(page.clearChecks)});
    appendRange(out, directions, 0, BitCount);
    appendRange(out, editBoxes, BitCount, 2 * BitCount);
    out.push_back(
        {"Label60", Kind::Label, OnPage, P, 29, 153, 47, 20, "PORTB", "TextAlign=0 TextColor=0x0080FF", ""});
    out.push_back(
        {"Label61", Kind::Label, OnPage, P, 256, 153, 47, 20, "PORTC", "TextAlign=0 TextColor=0xFF0080", ""});
    out.push_back(
        {"Label62", Kind::Label, OnPage, P, 485, 153, 47, 20, "PORTD", "TextAlign=0 TextColor=0xFF8040", ""});
    out.push_back({"PushButton15", Kind::PushButton, OnPage, P, 307, 414, 102, 22, "CLR value", "", "Action",
                   -1, kit::into(page.clearValues)});
    appendRange(out, directions, BitCount, 2 * BitCount);
    out.push_back({"Separator1", Kind::Separator, OnPage, P, 235, 167, 1, 230, "", "", ""});
    out.push_back({"Separator3", Kind::Separator, OnPage, P, 463, 167, 1, 230, "", "", ""});
    out.insert(out.end(), interrupts.begin(), interrupts.end());

    // On this page the focus order is the creation order of the controls that take the focus.
    int tabIndex = 0;
    for (DesignRecord& r : out)
        if (r.kind != Kind::Label && r.kind != Kind::Separator)
            r.tabIndex = tabIndex++;
    return out;
}

using kit::DesignRecord;
using kit::Kind;

namespace {

// Interrupt enable boxes of PC6-PC0 and PD7-PD0: pins 9 + k, with TabIndex 172 + k, in the port's
// interrupt column; their rows and widths were placed by hand and follow no rule. They start
// disabled: a pin's edit box enables its interrupt box.
constexpr int FirstLaterBox = 9;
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

Records pioInterruptBoxes(WindowPages& pages)
{
    Records out;
    for (std::size_t k = 0; k < boxPlaces.size(); ++k) {
        const BoxPlace& p = boxPlaces[k];
        out.push_back(interruptBox(pages.pio, FirstLaterBox + int(k), p.left, p.top, p.width,
                                   FirstBoxTabIndex + int(k)));
    }
    return out;
}

Records pioSetInterrupt(WindowPages& pages)
{
    return {
        {"PushButton16", Kind::PushButton, OnPage, PagePio, 447, 458, 102, 22, "Set Int.", "", "Action", 199,
         kit::into(pages.pio.setInterrupt)},
    };
}

Records pioSettlingPopups(WindowPages& pages)
{
    const std::string items = itemText(pioSettlingItems(), true);
    Records out;
    for (std::size_t port = 0; port < settlingPopups.size(); ++port) {
        const SettlingPopup& p = settlingPopups[port];
        out.push_back({p.name, Kind::PopupMenu, OnPage, PagePio, p.left, 152, 131, 22, items, "Enabled=false",
                       "Change", p.tabIndex, kit::into(pages.pio.settling[port])});
    }
    return out;
}

} // namespace ui::design
