#pragma once

#include <QString>

namespace kit {
class HandlerTable;
}
namespace app {
struct AppContext;
}

namespace script::edit {

struct CommandMenuItem;

// The command menu beside the script list (PopupMenu65): inserts a script-language command, a
// block command with its label pair or a binary-script row after the current script row, or
// removes the current command.
class CommandInserter
{
public:
    static void bind(kit::HandlerTable& table, app::AppContext& context);

    // PopupMenu65_Change
    static void choose(app::AppContext& c);

    // The menu is offered only while no play runs, as "Load Script" is: the play controls switch
    // both together wherever a play starts or ends.
    static void enableMenu(app::AppContext& c, bool on);

private:
    // Why the chosen command cannot be carried out now; empty when it can.
    static QString refusal(const app::AppContext& c, const CommandMenuItem& item);
    // Carries out the item on the row made ready for it; false when it had nothing to act on.
    static bool run(app::AppContext& c, const CommandMenuItem& item);
    // A script-language row at the current row.
    static void writeCommand(app::AppContext& c, const char* command, const char* code,
                             const QString& labelNo);
    static void writeBlock(app::AppContext& c, const CommandMenuItem& item);
    static void writeBinaryRow(app::AppContext& c, const CommandMenuItem& item);
    static QString ticksText(const app::AppContext& c);
    static void tell(app::AppContext& c, const QString& text);
};

} // namespace script::edit
