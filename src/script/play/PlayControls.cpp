#include "script/play/PlayControls.h"

#include "shared/AppContext.h"
#include "kit/Form.h"
#include "kit/HandlerTable.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/ProgressBar.h"
#include "kit/PushButton.h"
#include "kit/SegmentedControl.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "script/PlayRunning.h"
#include "script/TextNumber.h"
#include "script/record/Recorder.h"
#include "script/play/PlayTexts.h"
#include "script/play/PlaySettings.h"
#include "script/play/Continuation.h"
#include "script/edit/ScriptLabels.h"
#include "script/edit/Relabel.h"
#include "script/edit/CommandInserter.h"
#include "script/edit/LineEditorRows.h"
#include "transport/SendOperation.h"
#include "transport/VersionProbe.h"
#include "shared/UserMessage.h"
#include "transport/PacketArea.h"
#include "ui/main_window/WindowPages.h"

#include <limits>

namespace script::play {

namespace {

// The clear buttons of the register pages, pushed before a play starts afresh: "CLR check" and
// "CLR value" of the rows, "CLR TREGs", and with the address map also its "CLR check" and
// "CLR value".
void clearRegisters(const shared::AppContext& c, bool addressMapToo)
{
    const auto& page = c.pages->registers;
    page.clearChecks->push();
    page.clearValues->push();
    c.pages->tempRegisters.clearAll->push();
    if (!addressMapToo)
        return;
    const ui::AddressMapPage& map = c.pages->addressMap;
    map.clearChecks->push();
    map.clearValues->push();
}

void enableRecordingAndLoad(shared::AppContext& c, bool on)
{
    const auto& area = c.pages->script;
    area.recordControl->setEnabled(on);
    area.loadScript->setEnabled(on);
    // No row is inserted or removed under a running play.
    edit::CommandInserter::enableMenu(c, on);
}

// A play setting typed without Return is taken as its Return would leave it, and the field shows
// what is taken; unlike Return, a play records nothing.
int takeCorrected(kit::TextField& field, const QString& corrected)
{
    if (corrected != field.text())
        field.setText(corrected);
    return TextNumber::truncated(corrected);
}

} // namespace

void PlayControls::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    table.add(QStringLiteral("SegmentedControl1_Action"), [&context](kit::Control&, const kit::EventArgs& a) {
        segmentClicked(context, a.index);
        return false;
    });
    table.add(QStringLiteral("SegmentedControl3_Action"), [&context](kit::Control&, const kit::EventArgs& a) {
        recordingClicked(context, a.index);
        return false;
    });
}

void PlayControls::showStatus(shared::AppContext& c, unsigned rgb, const QString& text)
{
    auto& status = *c.pages->script.status;
    status.setTextColor(rgb);
    status.setText(text);
}

void PlayControls::markStopSegment(shared::AppContext& c)
{
    c.pages->script.playControl->setSelected(Stop);
}

void PlayControls::segmentClicked(shared::AppContext& c, int index)
{
    // A play that runs goes on as it is: another start would restart it, turn it into a step or
    // clear the panels under it. Only |← and || act on it.
    if (index <= ClearAndRunOnce && PlayRunning::refused(c)) {
        markStopSegment(c);
        return;
    }
    // A play talks to the board, which a running programmer is writing. Nor may it start while a
    // request awaits its reply: its first request would be refused and that reply taken for its
    // own. Refused before anything moves: no framing, no relabelling, no cleared panel.
    if (index <= ClearAndRunOnce &&
        (c.lineBusy.refused(c) || transport::SendOperation::refusedWhileAwaiting(c))) {
        markStopSegment(c);
        return;
    }
    prepare(c);
    switch (index) {
    case PlayAll:
    case Step:
    case RunToBreak:
    case ClearAndRunOnce:
        play(c, index);
        markStopSegment(c);
        break;
    case Rewind:
        rewind(c);
        break;
    case Stop:
        stop(c);
        break;
    default:
        break;
    }
}

void PlayControls::prepare(shared::AppContext& c)
{
    c.m.Execute_loop_counter = 1;
    // Relabelled before the framing test: rows recorded or moved inside the pair since the last
    // play have made the closing label's row stale, and the test would wrap a second pair around a
    // script that is framed. Relabelled again when a pair was added, so the new labels hold too.
    for (int pass = 0; pass < 2; ++pass) {
        if (c.m.NEED_RELABEL == 1) {
            script::edit::relabel(c);
            markStopSegment(c);
        }
        if (pass == 0 && c.pages->script.scriptList->listCount() > 0 && !edit::ScriptLabels::isFramed(c))
            edit::ScriptLabels::addFraming(c);
    }
}

int PlayControls::loopCount(shared::AppContext& c)
{
    auto& field = *c.pages->script.loopCount;
    return takeCorrected(field, PlaySettings::correctedLoopCount(field.text()));
}

int PlayControls::takeStartRow(shared::AppContext& c)
{
    // A row past the end, or below 0, would end the play at once.
    auto& field = *c.pages->script.startRow;
    const int rows = c.pages->script.scriptList->listCount();
    return takeCorrected(field, PlaySettings::checkStartRow(field.text(), rows).text);
}

void PlayControls::play(shared::AppContext& c, int index)
{
    auto& m = c.m;
    const auto& list = *c.pages->script.scriptList;
    const int rows = list.listCount();
    if (rows == 0 || list.cell(rows - 1, record::Command) != QLatin1String(edit::ScriptLabels::EndCommand)) {
        shared::showMessage(c, PlayTexts::notFramedMessage());
        return;
    }
    switch (index) {
    case PlayAll:
        m.Terminal_count = loopCount(c);
        m.EXECUTING_LIST_LINE = takeStartRow(c);
        start(c, 3);
        break;
    case Step:
        m.Terminal_count = 1;
        // Refused while the current row is past the end: a step has already run the last row.
        if (m.EXECUTING_LIST_LINE < rows) {
            m.EXECUTING_LIST_LINE = m.EXECUTING_LIST_LINE_STACK;
            m.EXECUTING_LIST_LINE_STACK_enable = 0;
            start(c, 1);
        }
        break;
    case RunToBreak:
        m.Terminal_count = 1;
        m.EXECUTING_LIST_LINE = m.EXECUTING_LIST_LINE_STACK;
        m.EXECUTING_LIST_LINE_STACK_enable = 0;
        start(c, 2);
        break;
    case ClearAndRunOnce:
        clearRegisters(c, true);
        m.Execute_loop_counter = 1;
        if (c.pages->script.scriptList->listCount() > 0) {
            loopCount(c);
            m.Terminal_count = 1;
            m.EXECUTING_LIST_LINE = takeStartRow(c);
            start(c, 3);
        }
        break;
    default:
        break;
    }
}

void PlayControls::start(shared::AppContext& c, int mode)
{
    auto& m = c.m;
    m.SET_PON = 1;
    m.Auto_Play_Mode = mode;
    m.EXECUTION_ENABLE = 1;
    m.Kicked_form_SegmentedControl = 1;
    m.Execute_loop_counter = 1;
    showStatus(c, 0xFF0000, PlayTexts::executing());
    enableRecordingAndLoad(c, false);
    if (c.form)
        c.form->holdDisplayWhile([&c] { return c.m.SET_PON == 1; });
    Continuation::pushExecutor(c);
}

void PlayControls::rewind(shared::AppContext& c)
{
    auto& m = c.m;
    m.SET_PON = 0;
    c.play.cancelResume();
    c.play.on(shared::PlayMachine::Event::Ended);
    clearRegisters(c, false);
    // Step and run to break start from the saved row: it names a row of the list, as a play's
    // start does.
    const int start = takeStartRow(c);
    m.Auto_Play_Mode = 4;
    m.EXECUTING_LIST_LINE_STACK_enable = 0;
    m.EXECUTING_LIST_LINE_STACK = start;
    m.EXECUTING_LIST_LINE = start;
    m.EXECUTION_ENABLE = 0;
    const auto& area = c.pages->script;
    area.progress->setValue(0);
    m.Selected_Line = start;
    auto& list = *area.scriptList;
    if (list.listCount() > 0) {
        list.setListIndex(start);
        edit::LineEditorRows::takeCurrentRow(c);
    }
    enableRecordingAndLoad(c, true);
    area.failCount->setText(QStringLiteral("0"));
    area.failCount->setTextColor(0x000000);
    area.failCountCaption->setTextColor(0x000000);
    markStopSegment(c);
    area.executor->setEnabled(false);
    showStatus(c, 0x000000, PlayTexts::waiting());
}

void PlayControls::stop(shared::AppContext& c)
{
    end(c, PlayTexts::stopped());
}

bool PlayControls::endOnFailure(shared::AppContext& c, const QString& why)
{
    if (c.m.SET_PON != 1)
        return false;
    const int row = c.m.EXECUTING_LIST_LINE;
    // The row that failed stays in sight, as the executor showed it while it played.
    auto& list = *c.pages->script.scriptList;
    const bool inList = row >= 0 && row < list.listCount();
    if (inList && list.listIndex() != row)
        list.setListIndex(row);
    const QString exeNo = inList ? list.cell(row, record::ExeNo) : QString();
    end(c, PlayTexts::endedAt(why, PlayTexts::shownRowNumber(exeNo, row)));
    return true;
}

void PlayControls::endOnRefusedSend(shared::AppContext& c)
{
    // Pressed by the user between the play's rows: the refused request was no row's.
    if (c.play.phase(c.m) == shared::PlayMachine::Phase::Dispatching && !c.play.pushingRow())
        return;
    c.play.noteRefusal();
    // Refused because the play's own request still waits: the refused request was the user's, and
    // the play's reply moves it on as ever.
    if (c.play.phase(c.m) == shared::PlayMachine::Phase::AwaitingReply && Continuation::awaitingReply(c))
        return;
    endOnFailure(c, PlayTexts::refused());
}

void PlayControls::endOnGivenUp(shared::AppContext& c)
{
    if (c.play.phase(c.m) == shared::PlayMachine::Phase::AwaitingReply)
        endOnFailure(c, PlayTexts::givenUp());
}

void PlayControls::end(shared::AppContext& c, const QString& status)
{
    auto& m = c.m;
    // A request the user sent during the play is not the play's: it goes on as it would have
    // without the play, with its resends, its time-out message and its reply.
    const bool usersRequest = Continuation::behindUsersRequest(c);
    m.SET_PON = 0;
    c.play.cancelResume();
    c.play.on(shared::PlayMachine::Event::Ended);
    if (!usersRequest) {
        // The play's open transaction's time-out must not run: no resend, no message after a stop.
        c.packetArea().transactionTimer->stop();
        c.packetArea().send->setEnabled(true);
        c.pages->registers.execute->setEnabled(true);
    }
    m.Execute_loop_counter = std::numeric_limits<int>::max();
    showStatus(c, PlayTexts::StoppedColor, status);
    enableRecordingAndLoad(c, true);
    m.Auto_Play_Mode = 5;
    m.EXECUTION_ENABLE = 0;
    c.pages->script.executor->setEnabled(false);
    transport::VersionProbe::playEnded(c);
    edit::LineEditorRows::takeCurrentRow(c);
}

void PlayControls::recordingClicked(shared::AppContext& c, int index)
{
    auto& m = c.m;
    const auto& area = c.pages->script;
    // A slider whose key was let go just before the click has its move end first, so that its row
    // falls on the side of the switch where the move was made: out of a recording the click
    // starts, into one it ends.
    for (kit::Slider* slider :
         {c.pages->motor.periodSlider, c.pages->motor.pulseWidthSlider, c.pages->adc.cycleSlider})
        slider->settle();
    if (index == 0) {
        m.t_start = int(record::Recorder::now(c));
        m.RECORD_AUTO_PLAY = 1;
        area.playControl->setEnabled(false);
        area.loadScript->setEnabled(false);
        record::Recorder::tickMark(c);
    } else if (index == 1) {
        area.loadScript->setEnabled(true);
        if (m.RECORD_AUTO_PLAY == 1)
            shared::showMessage(
                c, PlayTexts::recordingEndedMessage(double(record::Recorder::now(c) - m.t_start) / 60.0));
        m.RECORD_AUTO_PLAY = 0;
        m.NEED_RELABEL = 1;
        area.playControl->setEnabled(true);
    }
}

} // namespace script::play
