#include "ui/main_window/DesignTables.h"

#include "kit/CheckBox.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"

#include <utility>

namespace ui::design {

namespace {

using kit::DesignRecord;
using kit::Kind;
constexpr int P = PageRegsAdr;
constexpr int RowCount = 32;

// Map row n: the board address that register row n uses while the row's box is checked (its
// design text is the row's own number, which "CLR value" writes back), and the box captioned with
// the row's own label.
DesignRecord addressField(AddressMapPage& page, int n)
{
    const int column = n / 8;
    const int line = n % 8;
    // clang-format off
    return {AddressMapPage::addressFields.name(n), Kind::TextField, OnPage, P,
            RegisterColumnLeft[column] + RegisterFieldOffset, registerLineTop(line), 37, 20,
            hexByte(n), "", "KeyDown", 2 * n, kit::into(page.rows[std::size_t(n)].address)};
    // clang-format on
}

DesignRecord rowBox(AddressMapPage& page, int n)
{
    const int column = n / 8;
    const int line = n % 8;
    // clang-format off
    return {AddressMapPage::rowBoxes.name(n), Kind::CheckBox, OnPage, P,
            RegisterColumnLeft[column], registerLineTop(line), 55, 20,
            "0x" + hexByte(n), "", "Action", 2 * n + 1, kit::into(page.rows[std::size_t(n)].box)};
    // clang-format on
}

// The same two boxes as on page "REGs" stand one pixel off their line, so that switching between
// the pages moves nothing.
struct TopException
{
    int row;
    int top;
};
constexpr TopException BoxesOffTheLine[] = {{0x09, 198}, {0x11, 196}};

} // namespace

// Page "REGs adr.": the register address map, one row for each internal register row, laid over the
// same grid as page "REGs", and its three bulk buttons (focus order right to left).
std::vector<DesignRecord> regsAdrPageDesign(WindowPages& pages)
{
    AddressMapPage& page = pages.addressMap;
    std::vector<DesignRecord> out;
    for (int n = 0; n < RowCount; ++n) {
        out.push_back(addressField(page, n));
        DesignRecord box = rowBox(page, n);
        for (const TopException& e : BoxesOffTheLine)
            if (e.row == n)
                box.top = e.top;
        out.push_back(std::move(box));
    }

    const std::vector<DesignRecord> buttons = {
        {"PushButton22", Kind::PushButton, OnPage, P, 286, 381, 102, 22, "CLR value", "", "Action", 64,
         kit::into(page.clearValues)},
        {"PushButton21", Kind::PushButton, OnPage, P, 135, 381, 102, 22, "CLR check", "", "Action", 65,
         kit::into(page.clearChecks)},
        {"PushButton23", Kind::PushButton, OnPage, P, 26, 381, 102, 22, "Check all", "", "Action", 66,
         kit::into(page.checkAll)},
    };
    out.insert(out.end(), buttons.begin(), buttons.end());
    return out;
}

// The page's heading.
Records regsAdrHeading(WindowPages&)
{
    return {
        {"Label111", Kind::Label, OnPage, PageRegsAdr, 28, 149, 646, 20,
         "Setting of CIREG address ( Checked address will be used as the CIREG address in REGs tab pannel. )",
         "", "", 67},
    };
}

} // namespace ui::design
