#include "script/play/StepTimer.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "kit/HandlerTable.h"
#include "kit/Listbox.h"
#include "kit/PushButton.h"
#include "kit/Timer.h"
#include "ui/main_window/WindowPages.h"
#include "script/TextNumber.h"
#include "script/play/Continuation.h"
#include "script/record/Recorder.h"
#include "script/play/BinaryScriptPlay.h"

#include <climits>
#include <limits>

namespace script::play {

namespace {

constexpr int StepMode = 1;
// The pass counter a stop leaves behind.
constexpr int StoppedPass = std::numeric_limits<int>::max();

bool rowInList(const shared::AppContext& c)
{
    const int row = c.m.EXECUTING_LIST_LINE;
    return row >= 0 && row < c.pages->script.scriptList->listCount();
}

QString ticksOfRow(const shared::AppContext& c)
{
    return c.pages->script.scriptList->cell(c.m.EXECUTING_LIST_LINE, record::Ticks);
}

void doNothing(shared::AppContext&) {}

} // namespace

void StepTimer::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton25_Action", &arm);
    shared::bindPlain(table, context, "Timer2_Action", &fire);
    shared::bindPlain(table, context, "PushButton32_Action", &doNothing); // "Test"
    shared::bindPlain(table, context, "PushButton78_Action",
                      &replay::BinaryScriptPlay::binaryPush); // "Burst Push"
}

int StepTimer::periodOf(double ticks)
{
    const double ms = ticks / 60.0 * 1000.0;
    if (!(ms >= 1.0)) // below 1, and NaN
        return 1;
    return ms >= double(INT_MAX) ? INT_MAX : int(ms);
}

void StepTimer::arm(shared::AppContext& c)
{
    auto& timer = *c.pages->script.stepTimer;
    if (!rowInList(c) || c.m.Execute_loop_counter == StoppedPass) {
        timer.stop();
        return;
    }
    timer.setPeriod(periodOf(TextNumber::value(ticksOfRow(c))));
    timer.setMode(1);
    timer.start();
}

void StepTimer::fire(shared::AppContext& c)
{
    if (!rowInList(c))
        return;
    c.m.Temp_TICK_Time = TextNumber::value(ticksOfRow(c));
    c.m.Auto_Play_Mode = StepMode;
    c.m.EXECUTION_ENABLE = 1;
    c.m.Kicked_form_SegmentedControl = 1;
    Continuation::pushExecutor(c);
}

} // namespace script::play
