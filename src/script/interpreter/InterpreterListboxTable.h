#pragma once

#include "script/interpreter/InterpreterTable.h"

namespace kit {
class Listbox;
}

namespace script::interpreter {

// A window list box seen as an interpreter table: every read and write goes to the list box at
// once, so rows that handlers insert meanwhile are seen.
class InterpreterListboxTable : public InterpreterTable
{
public:
    explicit InterpreterListboxTable(kit::Listbox& list) : list_(list) {}

    int rowCount() const override;
    QString cell(int row, int column) const override;
    void setCell(int row, int column, const QString& text) override;

private:
    kit::Listbox& list_;
};

} // namespace script::interpreter
