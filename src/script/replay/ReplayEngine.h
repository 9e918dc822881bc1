#pragma once

#include "script/replay/ReplayAction.h"

#include <QList>

namespace shared {
struct AppContext;
}

namespace script::replay {

// One table-driven engine under every replayer: find the row's action in a panel's table and
// perform it on the panel's control the action points at, whose own handlers then run as on a user
// action.
class ReplayEngine
{
public:
    // The first action of the table that matches the command cell; nullptr when none does.
    static const ReplayAction* find(const QList<ReplayAction>& table, const QString& command);

    // Performs the action for row `row` of the script list (its Val1 is read when the kind needs
    // it). A refused or unrecognised value changes nothing.
    static ReplayOutcome perform(shared::AppContext& context, const ReplayAction& action, int row);
};

} // namespace script::replay
