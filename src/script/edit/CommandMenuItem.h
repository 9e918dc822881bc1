#pragma once

namespace script::edit {

// What one row of the command menu (ScriptArea::commandMenu) puts into the script. The texts are the ones the
// interpreter and the line editor key on, so they are kept literally, irregular codes included.
struct CommandMenuItem
{
    enum class Action
    {
        Single, // one script-language row
        Pair,   // an opening row and its closing row, joined by a label pair
        Binary, // a row that plays a binary script of the Binary List
        Remove, // removes the selected command
    };

    int menuRow;
    Action action;
    const char* command;     // "Command" of the (opening) row
    const char* code;        // its "Val1"
    const char* closing;     // "Command" of the closing row of a Pair, else nullptr
    const char* closingCode; // its "Val1"
};

} // namespace script::edit
