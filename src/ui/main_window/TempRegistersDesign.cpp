#include "ui/main_window/DesignTables.h"

#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "kit/UpDownArrows.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace ui::design {

using kit::Kind;

namespace {

// Internal register row n (0x00-0x1F) keeps its value in a field on the REGs page's 8-line columns.
kit::DesignRecord internalRegisterValueField(RegisterPage& page, const char* name, int row)
{
    constexpr int columnLeft[4] = {82, 184, 286, 386};
    return {name,
            Kind::TextField,
            OnPage,
            PageRegs,
            columnLeft[row / 8],
            174 + 23 * (row % 8),
            37,
            20,
            "00",
            "Enabled=false Alignment=3",
            "KeyDown",
            2 * row + 1,
            kit::into(page.rows[std::size_t(row)].value)};
}

} // namespace

// Recorded by index and replayed by index: the order is script data. Additions into a register
// first add the other three to it, then add the other pairs; subtractions run through the twelve
// ordered pairs of distinct registers.
const std::vector<std::string>& operationMenuItems()
{
    // An em dash, a hyphen-minus, then twelve em dashes.
    static const std::string separator =
        "\u2014-\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014";
    static const std::vector<std::string> items = {
        "Select : Operation", // 0
        "TREG0 = TREG0 + TREG1",
        "TREG0 = TREG0 + TREG2",
        "TREG0 = TREG0 + TREG3",
        "TREG0 = TREG1 + TREG2",
        "TREG0 = TREG1 + TREG3",
        "TREG0 = TREG2 + TREG3",
        separator,
        "TREG1 = TREG1 + TREG0",
        "TREG1 = TREG1 + TREG2",
        "TREG1 = TREG1 + TREG3", // 10
        "TREG1 = TREG0 + TREG2",
        "TREG1 = TREG0 + TREG3",
        "TREG1 = TREG2 + TREG3",
        separator,
        "TREG2 = TREG2 + TREG0",
        "TREG2 = TREG2 + TREG1",
        "TREG2 = TREG2 + TREG3",
        "TREG2 = TREG0 + TREG1",
        "TREG2 = TREG0 + TREG3",
        "TREG2 = TREG1 + TREG3", // 20
        separator,
        "TREG3 = TREG3 + TREG0",
        "TREG3 = TREG3 + TREG1",
        "TREG3 = TREG3 + TREG2",
        "TREG3 = TREG0 + TREG1",
        "TREG3 = TREG0 + TREG2",
        "TREG3 = TREG1 + TREG2",
        separator,
        "TREG0 = TREG0 - TREG1",
        "TREG0 = TREG0 - TREG2", // 30
        "TREG0 = TREG0 - TREG3",
        "TREG0 = TREG1 - TREG0",
        "TREG0 = TREG1 - TREG2",
        "TREG0 = TREG1 - TREG3",
        "TREG0 = TREG2 - TREG0",
        "TREG0 = TREG2 - TREG1",
        "TREG0 = TREG2 - TREG3",
        "TREG0 = TREG3 - TREG0",
        "TREG0 = TREG3 - TREG1",
        "TREG0 = TREG3 - TREG2", // 40
        separator,
        "TREG1 = TREG0 - TREG1",
        "TREG1 = TREG0 - TREG2",
        "TREG1 = TREG0 - TREG3",
        "TREG1 = TREG1 - TREG0",
        "TREG1 = TREG1 - TREG2",
        "TREG1 = TREG1 - TREG3",
        "TREG1 = TREG2 - TREG0",
        "TREG1 = TREG2 - TREG1",
        "TREG1 = TREG2 - TREG3", // 50
        "TREG1 = TREG3 - TREG0",
        "TREG1 = TREG3 - TREG1",
        "TREG1 = TREG3 - TREG2",
        separator,
        "TREG2 = TREG0 - TREG1",
        "TREG2 = TREG0 - TREG2",
        "TREG2 = TREG0 - TREG3",
        "TREG2 = TREG1 - TREG0",
        "TREG2 = TREG1 - TREG2",
        "TREG2 = TREG1 - TREG3", // 60
        "TREG2 = TREG2 - TREG0",
        "TREG2 = TREG2 - TREG1",
        "TREG2 = TREG2 - TREG3",
        "TREG2 = TREG3 - TREG0",
        "TREG2 = TREG3 - TREG1",
        "TREG2 = TREG3 - TREG2",
        separator,
        "TREG3 = TREG0 - TREG1",
        "TREG3 = TREG0 - TREG2",
        "TREG3 = TREG0 - TREG3", // 70
        "TREG3 = TREG1 - TREG0",
        "TREG3 = TREG1 - TREG2",
        "TREG3 = TREG1 - TREG3",
        "TREG3 = TREG2 - TREG0",
        "TREG3 = TREG2 - TREG1",
        "TREG3 = TREG2 - TREG3",
        "TREG3 = TREG3 - TREG0",
        "TREG3 = TREG3 - TREG1",
        "TREG3 = TREG3 - TREG2",
        separator, // 80
        "TREG0 = TREG0 and MREG",
        "TREG0 = TREG0 or MREG",
        "TREG0 = TREG0 xor MREG",
        "TREG1 = TREG1 and MREG",
        "TREG1 = TREG1 or MREG",
        "TREG1 = TREG1 xor MREG",
        "TREG2 = TREG2 and MREG",
        "TREG2 = TREG2 or MREG",
        "TREG2 = TREG2 xor MREG",
        "TREG3 = TREG3 and MREG", // 90
        "TREG3 = TREG3 or MREG",
        "TREG3 = TREG3 xor MREG",
        separator,
        "TREG0 = 0",
        "TREG1 = 0",
        "TREG2 = 0",
        "TREG3 = 0",
        "MREG = 0",
    };
    return items;
}

std::vector<kit::DesignRecord> registerOperationRecords(WindowPages& pages)
{
    // Both transfer popups share their indexes; index 5 is a separator line, yet as a destination
    // it still enables the source popup. "Distination" is the design's own spelling.
    const std::string transferRegisters = "\nTREG0\nTREG1\nTREG2\nTREG3\n-----------\nIREG";
    return {
        {"PopupMenu73", Kind::PopupMenu, OnPage, PageRegs, 441, 458, 100, 22,
         "Distination" + transferRegisters, "", "Change", 131, kit::into(pages.tempRegisters.destination)},
        {"Label114", Kind::Label, OnPage, PageRegs, 547, 458, 22, 20, "<=", "TextAlign=1", "", 132},
        // Waits for a destination.
        {"PopupMenu74", Kind::PopupMenu, OnPage, PageRegs, 579, 458, 100, 22,
         "Source" + transferRegisters, "Enabled=false", "Change", 143, kit::into(pages.tempRegisters.source)},
        {"PopupMenu76", Kind::PopupMenu, OnPage, PageRegs, 441, 424, 238, 22,
         joinItems(operationMenuItems(), false), "", "Change", 183, kit::into(pages.tempRegisters.operation)},
        {"PushButton45", Kind::PushButton, OnPage, PageRegs, 26, 381, 102, 22, "Check all",
         "AutoDeactivate=false", "Action", 163, kit::into(pages.registers.checkAll)},
        {"Label109", Kind::Label, OnPage, PageRegs, 31, 149, 229, 20, "CIREG (UInt) : Cashed IREG in PC",
         "", "", 121},
        {"Label49", Kind::Label, OnPage, PageRegs, 275, 149, 113, 20, "Selected CIREGs :", "TextAlign=2",
         "", 119},
        // The number of ticked internal register rows.
        {"Label50", Kind::Label, OnPage, PageRegs, 392, 149, 25, 20, "0", "TextAlign=1", "", 120, kit::into(pages.registers.selectedCount)},
        // Peripheral shortcuts, enabled only through "Enable button".
        {"PushButton83", Kind::PushButton, OnPage, PageRegs, 135, 424, 70, 22, "SPI/I2C",
         "Enabled=false Bold=true AutoDeactivate=false", "Action", 209, kit::into(pages.registers.spiShortcut)},
        {"PushButton82", Kind::PushButton, OnPage, PageRegs, 211, 424, 70, 22, "ADC",
         "Enabled=false Bold=true AutoDeactivate=false", "Action", 208, kit::into(pages.registers.adcShortcut)},
        {"PushButton26", Kind::PushButton, OnPage, PageRegs, 286, 424, 70, 22, "PWM",
         "Enabled=false Bold=true AutoDeactivate=false", "Action", 210, kit::into(pages.registers.pwmShortcut)},
        {"CheckBox138", Kind::CheckBox, OnPage, PageRegs, 26, 425, 103, 20, "Enable button", "", "Action",
         211, kit::into(pages.registers.shortcutSwitch)},
        // Internal register row 0x05's value field; its 31 siblings are built with the REGs page.
        internalRegisterValueField(pages.registers, "TextField14", 0x05),
    };
}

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

// TREG1's [31:24] field stands a pixel right of its column.
int byteFieldLeft(int r, int column)
{
    return byteColumnLeft[column] + (r == 1 && column == 0 ? 1 : 0);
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

constexpr LabelRow headings[] = {
    {"Label117", "TREG (UInt)", 430, 149, 87, 193, 0},
    {"Label83", "[31:24]", 511, 149, 52, 190, 0},
    {"Label116", "........", 571, 149, 50, 191, 0},
    {"Label115", "[7:0]", 638, 149, 42, 192, 0},
};
// One per register. TREG2's is a pixel wider and MREG's sits off the names' column.
constexpr LabelRow registerNames[] = {
    {"Label103", "TREG0", 434, 173, 80, 116, 0x3080F4},
    {"Label108", "TREG1", 434, 220, 80, 117, 0xFF8040},
    {"Label102", "TREG2", 434, 266, 81, 144, 0xFF00FF},
    {"Label107", "TREG3", 434, 312, 80, 138, 0x008040},
    {"Label127", "MREG (UInt)", 436, 359, 80, 189, 0x0000FF},
};
static_assert(std::size(registerNames) == std::size(registers));

void addLabel(std::vector<kit::DesignRecord>& records, const LabelRow& l)
{
    records.push_back({l.name, Kind::Label, OnPage, PageRegs, l.left, l.top, l.width, 20, l.text,
                       "TextAlign=1" + colorProp(l.color), "", l.tabIndex});
}

int byteTop(int r)
{
    return gridTop + 2 * r * lineHeight;
}

// A TREG's bytes wait for a width; MREG's are always in use.
void addByteFields(std::vector<kit::DesignRecord>& records, TempRegisterArea& area, int r)
{
    const Register& reg = registers[r];
    const std::string byteProps =
        std::string(reg.hasWidth ? "Enabled=false " : "") + "Alignment=3" + colorProp(reg.color);
    for (int c = 0; c < 4; ++c)
        records.push_back({reg.byteFields[c], Kind::TextField, OnPage, PageRegs,
                           byteFieldLeft(r, c), byteTop(r), 37, 20, "00", byteProps,
                           "KeyDown", reg.byteTabIndex[c],
                           kit::into(area.regs[std::size_t(r)].bytes[std::size_t(c)])});
}

} // namespace

// The headings and the TREGs' bytes first; then, register by register, its name, its width
// controls (MREG: its bytes) and its decimal field.
std::vector<kit::DesignRecord> tempRegisterRecords(WindowPages& pages)
{
    TempRegisterArea& area = pages.tempRegisters;
    std::vector<kit::DesignRecord> records;
    for (const LabelRow& l : headings)
        addLabel(records, l);
    for (int r = 0; r < int(std::size(registers)); ++r)
        if (registers[r].hasWidth)
            addByteFields(records, area, r);
    for (int r = 0; r < int(std::size(registers)); ++r) {
        const Register& reg = registers[r];
        TempRegisterArea::Register& held = area.regs[std::size_t(r)];
        // The second line: the popup and the arrows stand a pixel or two higher than the field.
        const int decimalTop = byteTop(r) + lineHeight;
        addLabel(records, registerNames[r]);
        if (reg.hasWidth) {
            // The width is the selected index (0 none, 1 8 bits, 2 16 bits, 3 32 bits) and is
            // recorded as such, so the item order is script data.
            records.push_back({reg.widthPopup, Kind::PopupMenu, OnPage, PageRegs, 441, decimalTop - 1, 71, 20,
                               "Width\n08[bit]\n16[bit]\n32[bit]\n", "", "Change", reg.widthTabIndex,
                               kit::into(held.width)});
            records.push_back({reg.shiftArrows, Kind::UpDownArrows, OnPage, PageRegs, 520, decimalTop - 2, 16,
                               23, "", "Enabled=false", reg.shiftEvents, reg.shiftTabIndex,
                               kit::into(held.shiftArrows)});
            records.push_back({reg.stepArrows, Kind::UpDownArrows, OnPage, PageRegs, 540, decimalTop - 2, 16,
                               23, "", "Enabled=false", "Down Up", reg.stepTabIndex,
                               kit::into(held.stepArrows)});
        } else {
            addByteFields(records, area, r);
        }
        records.push_back({reg.decimalField, Kind::TextField, OnPage, PageRegs, 559, decimalTop, 119, 20, "0",
                           "Alignment=3" + colorProp(reg.color), "KeyDown", reg.decimalTabIndex,
                           kit::into(held.decimal)});
    }
    records.push_back({"PushButton71", Kind::PushButton, OnPage, PageRegs, 441, 382, 102, 20, "CLR TREGs",
                       "", "Action", 206, kit::into(pages.tempRegisters.clearAll)});
    return records;
}

} // namespace ui::design
