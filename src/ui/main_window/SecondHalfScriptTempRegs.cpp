#include "ui/main_window/SecondHalfScriptTables.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace ui::script_design {

using kit::Kind;

namespace {

// The block sits on the internal register rows' 23-pixel line grid: register r takes lines 2r
// (name and byte fields) and 2r + 1 (width popup, arrows and decimal field).
constexpr int gridTop = 174;
constexpr int lineHeight = 23;
constexpr int byteColumnLeft[4] = {518, 559, 600, 641};

struct Register
{
    const char* byteFields[4]; // [31:24], [23:16], [15:8], [7:0]; the numbers do not follow the columns
    int byteTabIndex[4];
    unsigned color; // 0 = black, left to the default
    bool hasWidth;  // MREG is always 32 bits: no width popup, no arrows, bytes enabled
    const char* widthPopup;
    int widthTabIndex;
    const char* shiftArrows; // doubles and halves
    const char* stepArrows;  // adds and subtracts 1
    int shiftTabIndex, stepTabIndex;
    const char* shiftEvents; // the order its Up and Down are bound in
    const char* decimalField;
    int decimalTabIndex;
};

// TREG0 to TREG3, then MREG.
// clang-format off
constexpr Register registers[] = {
    {{"TextField162", "TextField163", "TextField164", "TextField165"}, {90, 91, 92, 93}, 0x3080F4, true,
     "PopupMenu69", 108, "UpDownArrows2", "UpDownArrows3", 173, 174, "Down Up", "TextField199", 109},
    {{"TextField166", "TextField167", "TextField168", "TextField77"}, {94, 95, 96, 97}, 0xFF8040, true,
     "PopupMenu70", 122, "UpDownArrows4", "UpDownArrows5", 175, 176, "Up Down", "TextField200", 110},
    {{"TextField183", "TextField184", "TextField185", "TextField186"}, {148, 149, 150, 151}, 0xFF00FF, true,
     "PopupMenu71", 145, "UpDownArrows6", "UpDownArrows7", 177, 178, "Down Up", "TextField201", 147},
    {{"TextField187", "TextField198", "TextField169", "TextField78"}, {139, 140, 141, 142}, 0x008040, true,
     "PopupMenu72", 137, "UpDownArrows8", "UpDownArrows9", 179, 180, "Down Up", "TextField202", 134},
    {{"TextField210", "TextField211", "TextField212", "TextField213"}, {185, 194, 195, 196}, 0, false,
     nullptr, 0, nullptr, nullptr, 0, 0, nullptr, "TextField214", 205},
};
// clang-format on

// Exceptions to the byte-field rule.
struct LeftException
{
    const char* name;
    int left;
};
constexpr LeftException byteFieldLeftExceptions[] = {{"TextField166", 519}};

int byteFieldLeft(const char* name, int column)
{
    for (const LeftException& e : byteFieldLeftExceptions)
        if (std::string(e.name) == name)
            return e.left;
    return byteColumnLeft[column];
}

std::string colorProp(unsigned color)
{
    if (color == 0)
        return {};
    char text[24];
    std::snprintf(text, sizeof text, " TextColor=0x%06X", color);
    return text;
}

struct LabelRow
{
    const char* name;
    const char* text;
    int left, top, width, tabIndex;
    unsigned color;
};

// Headings, then the register names. Label102 is a pixel wider and Label127 sits off the names' column.
constexpr LabelRow labels[] = {
    {"Label117", "TREG (UInt)", 430, 149, 87, 193, 0},
    {"Label83", "[31:24]", 511, 149, 52, 190, 0},
    {"Label116", "........", 571, 149, 50, 191, 0},
    {"Label115", "[7:0]", 638, 149, 42, 192, 0},
    {"Label103", "TREG0", 434, 173, 80, 116, 0x3080F4},
    {"Label108", "TREG1", 434, 220, 80, 117, 0xFF8040},
    {"Label102", "TREG2", 434, 266, 81, 144, 0xFF00FF},
    {"Label107", "TREG3", 434, 312, 80, 138, 0x008040},
    {"Label127", "MREG (UInt)", 436, 359, 80, 189, 0x0000FF},
};

} // namespace

std::vector<kit::DesignRecord> tempRegisterRecords()
{
    std::vector<kit::DesignRecord> records;
    for (int r = 0; r < int(std::size(registers)); ++r) {
        const Register& reg = registers[r];
        const int byteTop = gridTop + 2 * r * lineHeight;
        // The second line: the popup and the arrows stand a pixel or two higher than the field.
        const int decimalTop = byteTop + lineHeight;
        const std::string color = colorProp(reg.color);
        // A TREG's bytes wait for a width; MREG's are always in use.
        const std::string byteProps =
            std::string(reg.hasWidth ? "Enabled=false " : "") + "Alignment=3" + color;
        for (int c = 0; c < 4; ++c)
            records.push_back({reg.byteFields[c], Kind::TextField, OnTabPanel, PageRegs,
                               byteFieldLeft(reg.byteFields[c], c), byteTop, 37, 20, "00", byteProps,
                               "KeyDown", reg.byteTabIndex[c]});
        records.push_back({reg.decimalField, Kind::TextField, OnTabPanel, PageRegs, 559, decimalTop, 119, 20,
                           "0", "Alignment=3" + color, "KeyDown", reg.decimalTabIndex});
        if (!reg.hasWidth)
            continue;
        // The width is the selected index (0 none, 1 8 bits, 2 16 bits, 3 32 bits) and is recorded
        // as such, so the item order is script data.
        records.push_back({reg.widthPopup, Kind::PopupMenu, OnTabPanel, PageRegs, 441, decimalTop - 1, 71, 20,
                           "Width\n08[bit]\n16[bit]\n32[bit]\n", "", "Change", reg.widthTabIndex});
        records.push_back({reg.shiftArrows, Kind::UpDownArrows, OnTabPanel, PageRegs, 520, decimalTop - 2, 16,
                           23, "", "Enabled=false", reg.shiftEvents, reg.shiftTabIndex});
        records.push_back({reg.stepArrows, Kind::UpDownArrows, OnTabPanel, PageRegs, 540, decimalTop - 2, 16,
                           23, "", "Enabled=false", "Down Up", reg.stepTabIndex});
    }
    for (const LabelRow& l : labels)
        records.push_back({l.name, Kind::Label, OnTabPanel, PageRegs, l.left, l.top, l.width, 20, l.text,
                           "TextAlign=1" + colorProp(l.color), "", l.tabIndex});
    records.push_back({"PushButton71", Kind::PushButton, OnTabPanel, PageRegs, 441, 382, 102, 20, "CLR TREGs",
                       "", "Action", 206});
    return records;
}

} // namespace ui::script_design
