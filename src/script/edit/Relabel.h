#pragma once

#include <QString>

#include <optional>

namespace shared {
struct AppContext;
}
namespace kit {
class Listbox;
}

namespace script::edit {

// The number a label cell starts with, as a decimal text is read (TextNumber::value): 0 when the
// text does not begin with a number.
double leadingNumber(const QString& text);

// Whether a script row carries a label: its "Label No." is not empty and its command is not
// "Execute_Binary_script", whose cell holds a Binary List No. instead.
bool carriesLabel(const QString& command, const QString& labelNo);

// The label-table row that a label value names (its whole part), or nothing when the table has no
// such row: nothing is ever written outside the table.
std::optional<int> labelTableRow(double value, int tableRows);

// Brings column 2 of the label table up to date: for every row of the script list that carries a
// label, the row's index goes into the table row of its label; a later row wins over an earlier
// one with the same label. Returns the number of script rows passed.
int relabelRows(const kit::Listbox& scriptList, kit::Listbox& labelTable);

// "ReLabel script" on the window's lists, as the menu and the play control make it: the pending
// mark is cleared. The selected line stays the row the list shows.
void relabel(shared::AppContext& c);

} // namespace script::edit
