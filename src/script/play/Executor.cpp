#include "script/play/Executor.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/ProgressBar.h"
#include "kit/PushButton.h"
#include "kit/SegmentedControl.h"
#include "kit/TabPanel.h"
#include "platform/TickClock.h"
#include "script/TextNumber.h"
#include "script/edit/CommandInserter.h"
#include "script/edit/LineEditorRows.h"
#include "script/play/Continuation.h"
#include "script/play/DispatchTable.h"
#include "script/play/PlayControls.h"
#include "script/play/PlayTexts.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"
#include "ui/main_window/WindowPages.h"

namespace script::play {

namespace {

constexpr int StepMode = 1;
constexpr int BreakMode = 2;
constexpr int AllMode = 3;
constexpr int IdleMode = 5;

// The end of a step or of a run to break: the play resumes from the saved row next time.
void endAtRow(shared::AppContext& c, const QString& text)
{
    auto& m = c.m;
    m.SET_PON = 0;
    m.EXECUTION_ENABLE = 0;
    if (m.EXECUTING_LIST_LINE_STACK_enable == 0)
        m.EXECUTING_LIST_LINE_STACK = m.EXECUTING_LIST_LINE;
    m.EXECUTING_LIST_LINE_STACK_enable = 1;
    PlayControls::showStatus(c, 0x0000FF, text);
    m.Auto_Play_Mode = IdleMode;
}

// The row before the current one was marked Break "ON". Row 0 has no row before it.
bool breakBefore(const shared::AppContext& c, int row)
{
    const auto& list = *c.pages->script.scriptList;
    const int before = row - 1;
    if (before < 0 || before >= list.listCount())
        return false;
    return list.cell(before, record::Break).compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
}

} // namespace

int Executor::progress(int pass, int passes, int rows, int row)
{
    const qint64 den = qint64(rows) * qint64(passes);
    if (den <= 0)
        return 0;
    const double p = double(qint64(pass - 1) * qint64(rows) + qint64(row)) / double(den) * 100.0;
    return TextNumber::truncated(qBound(0.0, p, 100.0));
}

void Executor::run(shared::AppContext& c)
{
    auto& m = c.m;
    c.play.cancelResume();
    c.play.takeRequestToCome();
    c.play.on(shared::PlayMachine::Event::Run);

    const auto& area = c.pages->script;
    area.executor->setEnabled(false);
    const int rows = area.scriptList->listCount();
    auto& bar = area.progress;
    if (rows == 0) {
        bar->setValue(0);
        PlayControls::showStatus(c, 0x000000, PlayTexts::waiting());
    } else {
        bar->setValue(progress(m.Execute_loop_counter, m.Terminal_count, rows, m.EXECUTING_LIST_LINE));
    }

    // The slice is measured on the program's tick clock, so that a test's clock decides it and a
    // busy machine cannot cut a slice short between a test's click and its check.
    const qint64 sliceStart = c.services.clock->ticks();
    int count = 0;
    Dispatched last;
    while (m.Kicked_form_SegmentedControl == 1 || m.EXECUTION_ENABLE == 1) {
        if (m.Kicked_form_SegmentedControl == 0 && count > 0 &&
            (count >= SliceRows || c.services.clock->ticks() - sliceStart >= SliceTicks)) {
            // The next iteration is exactly what the resumed run does first: the loop's state
            // lives in Module1, and Kicked_form_SegmentedControl is already 0.
            c.play.on(shared::PlayMachine::Event::Yield);
            resumeLater(c);
            return;
        }
        ++count;
        last = Dispatched{};
        iterate(c, last);
    }

    const bool requestToCome = c.play.takeRequestToCome();
    // Only the row's own request is waited for: one an earlier play or the user left on the line
    // sends no reply this row could take.
    if (m.SET_PON != 1) {
        c.play.on(shared::PlayMachine::Event::Ended);
        // The row the play showed last is the one the user goes on from.
        edit::LineEditorRows::takeCurrentRow(c);
    } else if (last.push && (last.holds || requestToCome))
        c.play.on(shared::PlayMachine::Event::Sent);
    else
        // The row neither sent a request nor handed the play on (its action refused, or did
        // nothing for the row's command): nothing would ever move the play again.
        PlayControls::endOnFailure(c, PlayTexts::refused());
}

void Executor::resumeLater(shared::AppContext& c)
{
    c.play.scheduleResume([&c] { resume(c); });
}

void Executor::takeTurn(shared::AppContext& c)
{
    auto& m = c.m;
    if (m.SET_PON != 1 || !c.play.takeWaitsTurn())
        return;
    // The row sent nothing and changed nothing: it is played again, as the first row of a run is,
    // so that a step or a run to break plays it rather than ending before it.
    m.Kicked_form_SegmentedControl = 1;
    m.EXECUTION_ENABLE = 1;
    c.play.on(shared::PlayMachine::Event::Yield);
    resumeLater(c);
}

void Executor::resume(shared::AppContext& c)
{
    if (!c.form)
        return;
    // Whatever ended or moved the play meanwhile (stop, rewind, a run of its own) has left its
    // phase already; only a play still waiting for this turn goes on.
    if (c.m.SET_PON == 1 && c.m.EXECUTION_ENABLE == 1)
        Continuation::pushExecutor(c);
}

void Executor::iterate(shared::AppContext& c, Dispatched& dispatched)
{
    auto& m = c.m;
    const auto& area = c.pages->script;
    auto& list = area.scriptList;

    endChecks(c);

    if (area.failStop->value() && TextNumber::value(area.failCount->text()) > 0) {
        // Fail Stop: the play ends here, before the next row; the Binary tab comes up.
        m.EXECUTION_ENABLE = 0;
        c.pages->tabs->setValue(1);
        PlayControls::endOnFailure(c, PlayTexts::failStop());
    }

    const int rows = list->listCount();
    const int row = m.EXECUTING_LIST_LINE;
    const int shown = row < rows ? row : rows - 1;
    if (list->listIndex() != qMax(shown, -1))
        list->setListIndex(qMax(shown, -1));
    PlayControls::markStopSegment(c);
    m.Kicked_form_SegmentedControl = 0;
    area.progress->setValue(progress(m.Execute_loop_counter, m.Terminal_count, rows, row));

    if (m.EXECUTION_ENABLE == 1 && row < rows)
        dispatch(c, dispatched);
}

namespace {

// The script may be loaded and edited again once the play is over.
void enableLoadAndCommands(shared::AppContext& c)
{
    c.pages->script.loadScript->setEnabled(true);
    edit::CommandInserter::enableMenu(c, true);
}

} // namespace

void Executor::endChecks(shared::AppContext& c)
{
    auto& m = c.m;
    const int rows = c.pages->script.scriptList->listCount();
    const int row = m.EXECUTING_LIST_LINE;
    const int mode = m.Auto_Play_Mode;
    const bool kicked = m.Kicked_form_SegmentedControl == 1;

    if (mode == IdleMode) {
        m.EXECUTION_ENABLE = 0;
        enableLoadAndCommands(c);
    } else if (mode == StepMode && row >= rows) {
        m.SET_PON = 0;
        m.EXECUTION_ENABLE = 0;
    } else if (mode == StepMode && !kicked) {
        endAtRow(c, PlayTexts::doneToStep());
    } else if (mode == BreakMode && !kicked && breakBefore(c, row)) {
        endAtRow(c, PlayTexts::doneToBreak());
    } else if (mode == BreakMode && row >= rows) {
        m.SET_PON = 0;
        m.EXECUTION_ENABLE = 0;
        if (m.EXECUTING_LIST_LINE_STACK_enable == 0)
            m.EXECUTING_LIST_LINE_STACK = 0;
        m.EXECUTING_LIST_LINE_STACK_enable = 1;
        PlayControls::showStatus(c, 0x0000FF, PlayTexts::doneAll());
        m.Auto_Play_Mode = IdleMode;
        enableLoadAndCommands(c);
    } else if (mode == AllMode && row >= rows && m.Execute_loop_counter < m.Terminal_count) {
        m.Execute_loop_counter += 1;
        // Taken afresh: the field may have been typed into during the pass.
        m.EXECUTING_LIST_LINE = PlayControls::takeStartRow(c);
        c.pages->script.executor->setEnabled(true);
    } else if (mode == AllMode && row >= rows) {
        m.SET_PON = 0;
        m.EXECUTION_ENABLE = 0;
        PlayControls::showStatus(c, 0x0080FF, PlayTexts::doneAll());
        m.Auto_Play_Mode = IdleMode;
        enableLoadAndCommands(c);
    }
}

void Executor::dispatch(shared::AppContext& c, Dispatched& dispatched)
{
    auto& m = c.m;
    const auto& list = *c.pages->script.scriptList;
    const int row = m.EXECUTING_LIST_LINE;
    // A negative current row names no row of the list.
    const bool inList = row >= 0;
    const QString group = inList ? list.cell(row, record::ComGrNo) : QString();

    m.EXECUTION_ENABLE = 0;
    // Whatever the row does, it waits for a request the user sent during the play to be over:
    // until then that request's reply fills the panel the row would change, and its line is the
    // one the row would use. Highlighted, the row is played once the line is free (takeTurn).
    if (Continuation::behindUsersRequest(c)) {
        c.play.noteWaitsTurn();
        dispatched.push = true;
        dispatched.holds = true;
        return;
    }
    if (const GroupRoute* route = DispatchTable::find(group)) {
        m.EXECUTION_ENABLE = route->push ? 0 : 1;
        const bool outer = c.play.beginRow(c.line.taken);
        (c.pages->script.replay.*route->replayButton)->push();
        c.play.endRow(outer);
        dispatched.holds = Continuation::rowHoldsPlay(c);
        // A No Push row whose action sent a request waits for its reply like a Push row.
        dispatched.push = route->push || dispatched.holds;
        return;
    }
    endWithMessage(
        c, PlayTexts::unrecognised(),
        PlayTexts::unrecognisedGroupMessage(inList ? list.cell(row, record::Command) : QString(), row));
}

void Executor::endWithMessage(shared::AppContext& c, const QString& why, const QString& message)
{
    endWithMessages(c, why, {message});
}

void Executor::endWithMessages(shared::AppContext& c, const QString& why, const QStringList& messages)
{
    PlayControls::endOnFailure(c, why);
    c.m.SET_PON = 0;
    c.m.EXECUTION_ENABLE = 0;
    c.m.Auto_Play_Mode = IdleMode;
    for (const QString& message : messages)
        shared::showMessage(c, message);
}

} // namespace script::play
