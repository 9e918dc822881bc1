/*
 * Puts the script area's records, which come from six tables, into the order in which the window
 * makes the controls. secondHalfScriptDesign() first indexes the records by name, then walks
 * creationOrder and moves each one out. Names must match one to one: a repeated record, a listed
 * name without a record or a record left over throws kit::FormError.
 */
#include "ui/main_window/SecondHalfParts.h"

#include "kit/FormError.h"
#include "ui/main_window/SecondHalfScriptTables.h"

#include <map>
#include <string>

namespace ui {

namespace {

// The order in which the window makes these controls, as the designer's construction blocks run.
// Group boxes come before their members; Timer2 sits between PushButton62 and ProgressBar2.
// clang-format off
const char* const creationOrder[] = {
    // Block 16.
    "Label111", "Label117", "Label83", "Label116", "Label115", "TextField162", "TextField163", "TextField164",
    "TextField165", "TextField166", "TextField167", "TextField168", "TextField77", "PopupMenu73", "Label114",
    "PopupMenu74", "PopupMenu76", "PushButton45", "Label109", "Label49", "Label50", "TextField183",
    "TextField184", "TextField185", "TextField186", "TextField187",
    // Block 17.
    "TextField198", "TextField169", "TextField78", "Label103", "PopupMenu69", "UpDownArrows2",
    "UpDownArrows3", "TextField199", "Label108", "PopupMenu70", "UpDownArrows4", "UpDownArrows5",
    "TextField200", "Label102", "PopupMenu71", "UpDownArrows6", "UpDownArrows7", "TextField201", "Label107",
    "PopupMenu72", "UpDownArrows8", "UpDownArrows9", "TextField202", "Label127", "TextField210",
    "TextField211",
    // Block 18.
    "TextField212", "TextField213", "TextField214", "Listbox5", "PushButton51", "PushButton52",
    "PushButton53", "PushButton54", "PushButton55", "PushButton56", "PushButton57", "PushButton61",
    "PushButton63", "PushButton64", "PushButton65", "PushButton66", "PushButton67", "PushButton71",
    // Block 19.
    "PushButton81", "PushButton58", "PushButton68", "PushButton59", "PushButton69", "PushButton60",
    "PushButton70", "PushButton78", "PushButton80", "PushButton83", "PushButton82", "PushButton26",
    "CheckBox138", "TextField14", "TextField43", "Label73", "TextField220", "PushButton25", "PushButton18",
    "PushButton24", "PushButton32", "PushButton62", "Timer2", "ProgressBar2",
    // Block 20.
    "GroupBox21", "SegmentedControl3", "CheckBox107", "SegmentedControl1", "TextField197", "TextField76",
    "Label64", "PushButton49", "Label67", "GroupBox22", "Label1", "Label44", "Label45", "Label104",
    "Label105", "Label95", "Label65", "Label66", "CheckBox106", "TextField215", "Label75", "TextField216",
    "Label76", "Listbox1", "Label74", "TextField208", "TextField209",
    // Block 21.
    "UpDownArrows11", "UpDownArrows10", "PopupMenu77", "Label72", "TextField207", "TextField206",
    "TextField205", "PopupMenu44", "UpDownArrows1", "Label112", "TextField42", "PopupMenu75", "PopupMenu65",
    "PushButton17", "DisclosureTriangle1", "CheckBox139",
};
// clang-format on

} // namespace

// An exception from here also leaves the static list in secondHalfDesign() unset, so the next call
// there builds everything again.
std::vector<kit::DesignRecord> secondHalfScriptDesign()
{
    using namespace script_design;
    std::map<std::string, kit::DesignRecord> byName;
    // The braced list calls all six functions before the first pass. Its elements are const, so
    // the records are copied into the map, not moved.
    for (const auto& table : {scriptListRecords(), scriptMenuRecords(), scriptPlayRecords(),
                              scriptEngineRecords(), tempRegisterRecords(), registerOperationRecords()}) {
        for (const kit::DesignRecord& r : table)
            if (!byName.emplace(r.name, r).second)
                throw kit::FormError("design record " + r.name + " is given twice");
    }
    std::vector<kit::DesignRecord> records;
    records.reserve(byName.size());
    // A name listed twice in creationOrder fails too: its record is erased at the first use, so
    // the second lookup finds nothing.
    for (const char* name : creationOrder) {
        const auto it = byName.find(name);
        if (it == byName.end())
            throw kit::FormError(std::string("no design record for ") + name);
        // The move must come before the erase, which destroys the map's entry and invalidates the
        // iterator.
        records.push_back(std::move(it->second));
        byName.erase(it);
    }
    // Catches a control that was added to a table but not to creationOrder. Only the first
    // leftover in string order is named, so "PushButton18" would be reported before "PushButton2".
    if (!byName.empty())
        throw kit::FormError("design record " + byName.begin()->first +
                             " has no place in the creation order");
    return records;
}

} // namespace ui
