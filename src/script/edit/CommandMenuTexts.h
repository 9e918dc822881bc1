#pragma once

#include <QString>

namespace script::edit {

// Messages of the command menu.
class CommandMenuTexts
{
public:
    // No row of a non-empty script list is selected.
    static QString selectOneRowMessage();
    // A play is running: the list must stay as the executor sees it.
    static QString playRunningMessage();
    // "Add Binary script" without a row of the Binary List to name.
    static QString noBinaryRowMessage();
    // A block command whose label pair would not fit the label table.
    static QString labelsExhaustedMessage(int lastLabel);
};

} // namespace script::edit
