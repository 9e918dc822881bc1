#include "mcu/SlaveScan.h"

#include "shared/AppContext.h"
#include "ui/main_window/WindowPages.h"
#include "shared/HandlerBinding.h"
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/ProgressBar.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "script/record/McuCommands.h"
#include "mcu/McuTexts.h"
#include "mcu/ScanStep.h"
#include "mcu/SelectLines.h"
#include "mcu/SlaveMask.h"
#include "mcu/SlaveSelection.h"
#include "mcu/SlaveTable.h"
#include "script/play/Continuation.h"
#include "script/play/Executor.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"
#include "transport/PacketLog.h"
#include "transport/PacketArea.h"
#include "transport/SendOperation.h"

namespace mcu {

namespace {

constexpr unsigned Black = 0x000000;
constexpr unsigned Blue = 0x0000FF;

} // namespace

void SlaveScan::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton7_Action", &push);
}

void SlaveScan::push(shared::AppContext& c)
{
    auto& m = c.m;
    // A step is waiting for its answer (only a replayed row can push now): sending its request
    // again, or starting over, would put a second request on the line. A played scan's end step
    // moves the play on; a played row behind a scan of the user's waits for its end.
    if (m.SLAVE_SCAN_MODE == 1 && m.DETECT_ACK == 0) {
        transport::SendOperation::rowWaitsTurn(c);
        return;
    }
    // A scan begun (or ended again) moves the select lines, which a request still awaiting its
    // reply keeps until it is over; the scan's own steps come only once the step before is.
    if (m.SLAVE_SCAN_MODE != 1 && SlaveSelection::refusedUnderRequest(c))
        return;
    // While a programmer or a command of the "Firm." page holds the line no step could go out,
    // and a scan that cannot send would never reach its end: none begins.
    if (m.SLAVE_SCAN_MODE != 1 && c.lineBusy.refused(c))
        return;

    const auto& page = c.pages->mcu;
    for (const ui::McuPage::SlaveRow& row : page.slaves)
        row.function->setEnabled(false);

    auto& button = *page.scan;
    const ScanStep::State state{m.DETECT_ACK, m.SLAVE_VER_READ_MODE, m.ACCESS_SLAVE_NUM};
    // A scan is one row: the pushes of its own outcomes record nothing.
    if (ScanStep::starts(state) && button.enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(
            c, {QLatin1String(McuCommands::ScanSlave), QString(), QLatin1String(McuCommands::PushGroup)});
    button.setEnabled(false);

    if (ScanStep::starts(state)) {
        transport::PacketLog::clearBeforeRequest(c);
        page.clearScan->setEnabled(false);
        // A finished scan that was not cleared only ends again, with the marks and the count it
        // left standing, so that the count reported agrees with the marks.
        if (state.slave < SlaveTable::Count)
            startOver(c);
    }

    const int n = state.slave;
    const int function =
        n >= 0 && n < SlaveTable::Count ? page.slaves.at(std::size_t(n)).function->listIndex() : 0;
    const ScanStep::Step step = ScanStep::next(state, function, c.packetArea().nextPacket->text());
    m.SLAVE_VER_READ_MODE = step.verReadMode;
    m.DETECT_ACK = 0;
    m.SLAVE_SCAN_MODE = 1;

    switch (step.kind) {
    case ScanStep::Kind::Write:
        // The select lines stay as the previous read step (or whatever came before) left them.
        break;
    case ScanStep::Kind::Read:
        // The line is low before the probe goes out.
        SelectLines::run(c, SelectLines::selectString(n));
        c.pages->script.progress->setValue(step.progress);
        break;
    case ScanStep::Kind::End:
        c.pages->script.progress->setValue(step.progress);
        endStep(c, !ScanStep::starts(state));
        return;
    }
    c.packetArea().tx->setText(step.request);
    c.packetArea().send->push();
}

void SlaveScan::startOver(shared::AppContext& c)
{
    for (const Slave& s : SlaveTable::slaves())
        c.m.*s.detected = 0;
    for (const ui::McuPage::SlaveRow& row : c.pages->mcu.slaves) {
        row.select->setEnabled(false);
        auto& label = *row.version;
        label.setEnabled(true);
        label.setText(McuTexts::unknownVersion());
        label.setTextColor(Black);
    }
}

void SlaveScan::endStep(shared::AppContext& c, bool afterSteps)
{
    auto& m = c.m;
    SelectLines::run(c, SelectLines::releaseAllString());
    // Past the scan the lines are the user's again: requests go to the slaves the ticked boxes show,
    // also after a scan that only ended again.
    SlaveSelection::driveTickedLines(c);
    const auto& area = c.pages->script;
    area.status->setText(McuTexts::done());
    area.progress->setValue(0);
    area.status->setTextColor(Blue);
    m.DETECT_ACK = 0;
    m.SLAVE_SCAN_MODE = 0;
    m.SLAVE_VER_READ_MODE = 0;
    c.pages->mcu.clearScan->setEnabled(true);
    shared::showMessage(c, McuTexts::scanDoneMessage(m.SLAVE_COUNT));
    m.SLAVE_SCAN_is_done = 1;

    // Only a scan that is the play's row hands the play back: one its row's push ends at once (a
    // finished scan ending again), or one whose last step the play sent. A scan the user started
    // between the play's rows moves no row.
    const bool playsRow = afterSteps ? c.line.played : c.play.pushingRow();
    // The scan's write steps left the mbed master selecting the last slave probed alone: a ticked
    // box's slave is selected again, and the mask's reply then hands a play back.
    if (afterSteps && SlaveMask::selected(c) != 0)
        SlaveMask::writeToMaster(c);
    if (!playsRow || script::play::Continuation::awaitingReply(c))
        return;
    // The one place a played scan hands the play back, however its last step ended.
    script::play::Continuation::step(c);
    if (m.SET_PON == 1)
        script::play::Executor::resumeLater(c);
}

} // namespace mcu
