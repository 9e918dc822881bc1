#pragma once

#include <optional>

namespace kit {
class HandlerTable;
class Listbox;
struct EventArgs;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace script::edit {

// Which script row the line editor works on. Outside a play it is the row the script list shows
// current: the row click, a key that moves the list's current row, the row arrows, the label-table
// jump and the double-click jump make a row the selected one (Module1.Selected_Line) and load the
// line editor from it; dragging rows marks the labels for rebuilding and takes the selected line
// along with its row.
class LineEditorRows
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);
    // A key that moves the script list's current row outside a play loads that row as a click does.
    static void followKeys(shared::AppContext& context);

    // Module1.Selected_Line when it names a row of the script list. An empty list names none, and
    // then no editor reads or writes a cell.
    static std::optional<int> selectedRow(const shared::AppContext& c);

    // Makes `row` (an existing row) the selected one and shows its cells in the line editor.
    static void load(shared::AppContext& c, int row);
    // Makes `row` (an existing row) the list's current row, selected with the rows selected before,
    // as a recorded row is, and loads it: after the program put a row in or took one out.
    static void select(shared::AppContext& c, int row);
    // The list's current row becomes the selected one and is loaded, as at the end of a play, whose
    // last row shown is the row the user sees; a list without a current row leaves both.
    static void takeCurrentRow(shared::AppContext& c);

    // Listbox1_CellClick; returns false so that the list selects the row as well.
    static bool cellClick(shared::AppContext& c, const kit::EventArgs& args);
    // Listbox1_DoubleClick, after the row click of the same double-click.
    static void doubleClick(shared::AppContext& c);
    // Listbox1_DragReorderRows; returns false so that the list moves the rows itself, true (the
    // rows kept) while a play runs.
    static bool dragReorder(shared::AppContext& c, const kit::EventArgs& args);
    // UpDownArrows1_Up (delta -1) and UpDownArrows1_Down (+1).
    static void rowArrow(shared::AppContext& c, int delta);
    // Listbox5_CellClick; returns false.
    static bool labelJump(shared::AppContext& c, const kit::EventArgs& args);

    // Selects a label table row and makes it the table's top row, when the table has that row.
    static void showLabel(shared::AppContext& c, int label);

private:
    static void showAtTop(kit::Listbox& list, int row);
    static void selectAtTop(kit::Listbox& list, int row);
    // The row arrows: the new row becomes the only selected one.
    static void moveTo(shared::AppContext& c, int row);
    // The jumps: the row left is deselected, the others the user selected stay.
    static void jumpTo(shared::AppContext& c, int row);
};

} // namespace script::edit
