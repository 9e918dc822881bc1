#include "script/play/PlayContinuation.h"

#include "shared/AppContext.h"
#include "kit/Listbox.h"
#include "kit/PushButton.h"
#include "ui/main_window/WindowPages.h"
#include "script/play/Continuation.h"
#include "script/record/Recorder.h"
#include "transport/ReceiveEvent.h"
#include "transport/ReplyJudge.h"

namespace script::play {

namespace {

bool isPlaying(int playMode)
{
    return playMode >= 0 && playMode <= 3;
}

} // namespace

bool PlayContinuation::applies(shared::AppContext& c)
{
    // A reply to a request the user sent between the play's rows is no row's.
    return isPlaying(c.m.Auto_Play_Mode) && c.m.EXECUTION_ENABLE == 0 && c.line.played;
}

void PlayContinuation::afterTransaction(shared::AppContext& c)
{
    if (!applies(c))
        return;
    auto& m = c.m;
    m.PushButton_is_pushed = 1;
    if (unfinishedBinaryRow(c)) {
        m.EXECUTING_SCRIPT_LINE += 1;
        c.pages->script.binaryExecutor->push();
        return;
    }
    if (m.Auto_Play_Mode == 1)
        m.EXECUTION_ENABLE = 0;
    else if (m.Auto_Play_Mode == 2 && transport::ReplyJudge::sameText(currentCell(c, record::Break), "ON"))
        m.EXECUTION_ENABLE = 0;
    else
        m.EXECUTION_ENABLE = 1;
}

void PlayContinuation::afterEvent(shared::AppContext& c, transport::ReceiveEvent& event)
{
    auto& m = c.m;
    if (!c.line.played)
        return;
    if (event.scanTransaction) {
        // The scan's requests never move the play; its end step hands the play back itself.
        event.success = false;
        return;
    }
    if (unfinishedBinaryRow(c)) {
        event.success = false;
        return;
    }
    if (!event.success)
        return;
    // Past the last row, like every other finished row: the executor's end checks then end the
    // pass, so a last row that sends is not played again and again.
    if (m.EXECUTING_LIST_LINE < c.pages->script.scriptList->listCount())
        m.EXECUTING_LIST_LINE += 1;
    event.success = false;
    m.EXECUTION_ENABLE = 1;
    pushExecutor(c);
}

QString PlayContinuation::currentCell(shared::AppContext& c, int column)
{
    const auto& list = *c.pages->script.scriptList;
    const int row = c.m.EXECUTING_LIST_LINE;
    return row >= 0 && row < list.listCount() ? list.cell(row, column) : QString();
}

bool PlayContinuation::unfinishedBinaryRow(shared::AppContext& c)
{
    return transport::ReplyJudge::sameText(currentCell(c, record::Command), BinaryScriptCommand) &&
           c.m.EXECUTING_SCRIPT_LINE != c.pages->script.binaryCode->listCount();
}

void PlayContinuation::pushExecutor(shared::AppContext& c)
{
    c.m.DONE_EXUECUTE_PUSH = 1;
    Continuation::pushExecutor(c);
}

} // namespace script::play
