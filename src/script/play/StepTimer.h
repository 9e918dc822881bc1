#pragma once

namespace kit {
class HandlerTable;
}
namespace shared {
struct AppContext;
}

namespace script::play {

// The step timer (ScriptArea::stepTimer): armed for the current row's recorded wait, it then plays
// that row as a single step. With it the hidden "Test" and "Burst Push" buttons of the engine.
class StepTimer
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // PushButton25_Action: the timer fires once after the current row's Ticks; off past the end
    // of the list or once the play has been stopped.
    static void arm(shared::AppContext& context);
    // Timer2_Action: the current row, if there is one, plays as one step.
    static void fire(shared::AppContext& context);

    // The wait of a row's Ticks text: ticks of 1/60 s in milliseconds, at least 1.
    static int periodOf(double ticks);
};

} // namespace script::play
