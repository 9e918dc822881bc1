#pragma once

#include <functional>

namespace shared {

struct AppContext;

// What the parts below ask of the tabs above them, whose pages they do not include: the transport
// whether the MCU tab's RasPi master role is chosen; the script list's double-click that the LCD
// tab's character list take a row's entry as the one "Set char." writes; the recorder that the line
// editor show the row it recorded. The program wires them in once the window is built; left unset,
// no role is chosen, no entry taken and no row shown.
struct AskedControls
{
    std::function<bool(const AppContext&)> raspiMaster;
    // False when the list has no such row. While recording, an entry that changes is recorded as a
    // click on it.
    std::function<bool(AppContext&, int row)> characterEntry;
    // The recorder's new script row shown in the line editor, which then writes into it.
    std::function<void(AppContext&, int row)> recordedRow;

    bool isRaspiMaster(const AppContext& c) const { return raspiMaster && raspiMaster(c); }
    bool takeCharacterEntry(AppContext& c, int row) const { return characterEntry && characterEntry(c, row); }
    void showRecordedRow(AppContext& c, int row) const
    {
        if (recordedRow)
            recordedRow(c, row);
    }
};

} // namespace shared
