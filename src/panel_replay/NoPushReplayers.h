#pragma once

#include "script/replay/ReplayAction.h"

#include <QList>

#include <vector>

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace script::replay {

// A No Push replayer's table: its actions in the order they are tried, and what a row that none
// of them matches does.
struct NoPushTable
{
    enum class Miss
    {
        Continue,     // the row is passed over: the play goes on at the next row
        Unrecognised, // the play ends with the unrecognised-script message naming the row
        Notice,       // `notice` is shown, then the play goes on at the next row
    };
    const QList<ReplayAction>& (*actions)();
    Miss miss;
    const char* notice = nullptr;
};

// The hidden No Push replay buttons: each sets its panel from the current row without sending a
// request of its own, then moves the play on by exactly one row. The continue-only buttons
// (Binary, Burst) only move it on.
class NoPushReplayers
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // The replayers' fixed tables in the order they are bound.
    static std::vector<const QList<ReplayAction>*> tables();

    // The frame every No Push replayer shares: the first matching action of the table acts (a miss follows
    // the table's policy); then
    // - a refused value ends the play, then shows the entry's message; an unrecognised one the
    //   unrecognised-script message; nothing is written and the play does not move on;
    // - an action that sent a request, or waits its turn to (Continuation::rowHoldsPlay), leaves
    //   the executor's gate shut: the reply, or the line free again, moves the play on;
    // - otherwise the continuation step.
    static void replay(shared::AppContext& context, const NoPushTable& table);
};

} // namespace script::replay
