#pragma once

#include "script/edit/CommandMenuItem.h"

#include <span>

namespace script::edit {

// Every row of the command menu that does something, by menu row. Rows that are not in the table
// (the title, the dash lines but one, anything past the end) insert nothing.
class CommandMenuTable
{
public:
    static constexpr int TitleRow = 0;

    static std::span<const CommandMenuItem> items();
    // nullptr for a row that carries no command.
    static const CommandMenuItem* find(int menuRow);
};

} // namespace script::edit
