#pragma once

#include <QString>

namespace script::interpreter {

// A list of text cells addressed by row and column, both from 0: the script list and the label
// table as the interpreter reads and writes them. A cell never written reads as the empty text.
class InterpreterTable
{
public:
    virtual ~InterpreterTable() = default;
    virtual int rowCount() const = 0;
    virtual QString cell(int row, int column) const = 0;
    virtual void setCell(int row, int column, const QString& text) = 0;
};

} // namespace script::interpreter
