#pragma once

#include <QString>

#include <optional>

namespace kit {
class Listbox;
}

namespace script::edit {

// What the command menu does to the script list and the label table, row by row.
class CommandInserterRows
{
public:
    // The label table holds labels 0 to 16383 once the window is open.
    static constexpr int LastLabel = 16383;

    // Cells 0 to 10 of a row the menu writes. "Bit Width" belongs to the row that follows a
    // next-value command, never to the command itself, so cell 11 keeps what the row holds.
    struct Cells
    {
        QString command;
        QString code;
        QString ticks;
        QString labelName;
        QString labelNo;
        QString group;
    };
    static void write(kit::Listbox& list, int row, const Cells& cells);

    // Makes an empty row right after row `after` and returns its index, where a recorded row would
    // go (Recorder::insertionRow): an `after` at or past the last row appends, or in a framed script
    // goes before its End_of_script; one before the first row inserts at the top. No cell lands
    // outside the list.
    static int insertAfter(kit::Listbox& list, int after);

    // Whether the pair `opening`, `opening` + 1 still has both rows in a label table of `tableRows`.
    static bool pairFits(int opening, int tableRows);
    // The other label of a pair: the opening label is even, its closing label the next odd one.
    static int partnerLabel(int label);

    // Removes script row `row`, together with the other row of its block when the label table,
    // brought up to date first, names a row that still carries the partner label. Any other row
    // (one without a label, a binary-script row, a block row whose partner has gone) goes alone.
    // Returns where the row that followed `row` now stands; nothing, and nothing removed, when `row`
    // is the last row or not a row of the list.
    static std::optional<int> removeCommand(kit::Listbox& list, kit::Listbox& labelTable, int row);

    // The row that carries the partner label of row `row`'s label, as the label table gives it.
    static std::optional<int> partnerRow(const kit::Listbox& list, const kit::Listbox& labelTable, int row);

private:
    static std::optional<int> labelOf(const kit::Listbox& list, int row, int tableRows);
};

} // namespace script::edit
