/*
 * Passes row count, reads and writes straight through to the referenced list box, which must
 * outlive this object and handles out-of-range cells itself.
 */
#include "script/interpreter/InterpreterListboxTable.h"

#include "kit/Listbox.h"

namespace script::interpreter {

int InterpreterListboxTable::rowCount() const { return list_.listCount(); }

QString InterpreterListboxTable::cell(int row, int column) const { return list_.cell(row, column); }

void InterpreterListboxTable::setCell(int row, int column, const QString& text) { list_.setCell(row, column, text); }

} // namespace script::interpreter
