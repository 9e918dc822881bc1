#pragma once

#include <QString>

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace script::edit {

struct CommandMenuItem;

// The command menu beside the script list (ScriptArea::commandMenu): inserts a script-language command, a
// block command with its label pair or a binary-script row after the current script row, or
// removes the current command.
class CommandInserter
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // PopupMenu65_Change
    static void choose(shared::AppContext& c);

    // The menu is offered only while no play runs, as "Load Script" is: the play controls switch
    // both together wherever a play starts or ends.
    static void enableMenu(shared::AppContext& c, bool on);

private:
    // Why the chosen command cannot be carried out now; empty when it can.
    static QString refusal(const shared::AppContext& c, const CommandMenuItem& item);
    // Carries out the item on the row made ready for it; false when it had nothing to act on.
    static bool run(shared::AppContext& c, const CommandMenuItem& item);
    // A script-language row at the current row.
    static void writeCommand(shared::AppContext& c, const char* command, const char* code,
                             const QString& labelNo);
    static void writeBlock(shared::AppContext& c, const CommandMenuItem& item);
    static void writeBinaryRow(shared::AppContext& c, const CommandMenuItem& item);
    static QString ticksText(const shared::AppContext& c);
    static void tell(shared::AppContext& c, const QString& text);
};

} // namespace script::edit
