#include "ui/main_window/DesignTables.h"

#include "kit/CheckBox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"

#include <utility>

namespace ui::design {

namespace {

using kit::DesignRecord;
using kit::Kind;
constexpr int P = PageRegs;
constexpr int RowCount = 32;

// Internal register row n: its value field (the register's cached value) and its select box, whose
// caption is the board address the row accesses. The address-map handlers rewrite the caption;
// at construction it is the row's own number.
DesignRecord valueField(RegisterPage& page, int n)
{
    const int column = n / 8;
    const int line = n % 8;
    // clang-format off
    return {RegisterPage::valueFields.name(n), Kind::TextField, OnPage, P,
            RegisterColumnLeft[column] + RegisterFieldOffset, registerLineTop(line), 37, 20,
            "00", "", "KeyDown", 2 * n + 1, kit::into(page.rows[std::size_t(n)].value)};
    // clang-format on
}

DesignRecord selectBox(RegisterPage& page, int n)
{
    const int column = n / 8;
    const int line = n % 8;
    // clang-format off
    return {RegisterPage::selectBoxes.name(n), Kind::CheckBox, OnPage, P,
            RegisterColumnLeft[column], registerLineTop(line), 55, 20,
            "0x" + hexByte(n), "", "Action", 2 * n + 2, kit::into(page.rows[std::size_t(n)].select)};
    // clang-format on
}

// Select boxes of the grid that leave the row pattern.
struct TopException
{
    int row;
    int top;
};
constexpr TopException BoxesOffTheLine[] = {{0x09, 198}, {0x11, 196}};
// Row 0x05's value field belongs to the grid but is built much later, with the register operations.
constexpr int BuiltLater = 0x05;

} // namespace

// Page "REGs": the 32 internal register rows, in four columns of eight, and the
// controls below them. The compare-mode popup comes last: the construction builds it much later,
// among the port I/O controls.
std::vector<DesignRecord> regsPageDesign(WindowPages& pages)
{
    RegisterPage& page = pages.registers;
    std::vector<DesignRecord> out;
    for (int n = 0; n < RowCount; ++n) {
        if (n != BuiltLater)
            out.push_back(valueField(page, n));
        DesignRecord box = selectBox(page, n);
        for (const TopException& e : BoxesOffTheLine)
            if (e.row == n)
                box.top = e.top;
        out.push_back(std::move(box));
    }

    const std::vector<DesignRecord> below = {
        {"PushButton9", Kind::PushButton, OnPage, P, 286, 458, 102, 22, "Execute", "Bold=true", "Action", 65,
         kit::into(page.execute)},
        {"PopupMenu12", Kind::PopupMenu, OnPage, P, 26, 458, 120, 22, "Select : W/R\nWrite IREG\nRead IREG",
         "Enabled=true", "Change", 66, kit::into(page.operation)},
        {"PushButton10", Kind::PushButton, OnPage, P, 135, 381, 102, 22, "CLR check", "", "Action", 68,
         kit::into(page.clearChecks)},
        {"PushButton12", Kind::PushButton, OnPage, P, 286, 381, 102, 22, "CLR value", "", "Action", 71,
         kit::into(page.clearValues)},
        // The design text ends with a line break; only the listed modes exist.
        {"PopupMenu45", Kind::PopupMenu, OnPage, P, 151, 458, 120, 22,
         "Compare mode\nXX (Do'nt care)\nIREG = CIREG\nIREG > CIREG\nIREG < CIREG\nIREG >= CIREG\nIREG <= "
         "CIREG\n",
         "", "Change", 72, kit::into(page.compareMode)},
    };
    out.insert(out.end(), below.begin(), below.end());
    return out;
}

} // namespace ui::design
