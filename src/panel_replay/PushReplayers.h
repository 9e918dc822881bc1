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

// The hidden Push replay buttons: each reads the current row's command name and operates the
// panel control that name stands for, whose own handler sends the request again. The reply (or
// the pressed action's own continuation step) moves the play on, never the replayer.
class PushReplayers
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // The replayers' fixed tables in the order they are bound.
    static std::vector<const QList<ReplayAction>*> tables();

    // Whether the current row named an action of the table (and it was performed).
    static bool replay(shared::AppContext& context, const QList<ReplayAction>& table);

    // The Body actions below may send nothing and have no continuation step of their own ("CLR
    // Scan", a slave box of a RasPi master): Continuation::unlessAwaiting follows them.
    // A Body action: press the action's button, then Continuation::unlessAwaiting.
    static ReplayOutcome pressThenContinue(shared::AppContext& context, const ReplayAction& action,
                                           const ReplayControl& control, const QString& val1);
    // A Body action: tick the action's box (index 1) or clear it (0), its change guard asked as for
    // a click, then Continuation::unlessAwaiting unless the box refused the change.
    static ReplayOutcome setBoxThenContinue(shared::AppContext& context, const ReplayAction& action,
                                            const ReplayControl& control, const QString& val1);
    // A Body action: choose item `index` of the action's popup, then Continuation::unlessAwaiting.
    static ReplayOutcome chooseThenContinue(shared::AppContext& context, const ReplayAction& action,
                                            const ReplayControl& control, const QString& val1);
    // A Body action for a Connect row: the port list read afresh, then the port popup set to Val1.
    // Connect runs unless that port is open already. The run's first Connect holds the play at its
    // row until the version probe it armed is answered; any other opened (or already open) port
    // lets the play go on. A port that did not open, a place the port list does not have (said
    // why) or a Connect refused sent nothing: the play ends on the row.
    static ReplayOutcome connectFromVal1(shared::AppContext& context, const ReplayAction& action,
                                         const ReplayControl& control, const QString& val1);
};

} // namespace script::replay
