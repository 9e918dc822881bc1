#include "mcu/ClearScan.h"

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
#include "mcu/SelectLines.h"
#include "mcu/SlaveMask.h"
#include "mcu/SlaveSelection.h"
#include "mcu/SlaveTable.h"
#include "script/record/Recorder.h"
#include "transport/PacketLog.h"

namespace mcu {

void ClearScan::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton13_Action", &clear);
}

void ClearScan::clear(shared::AppContext& c)
{
    // It releases every select line and clears the boxes: not under a request awaiting its reply.
    if (SlaveSelection::refusedUnderRequest(c))
        return;
    // With the mbed master, clearing a ticked box is a mask write that must go out at once: refused
    // as that box's own change is, before anything is forgotten, and a play ends on its row.
    if (SlaveSelection::tickedCount(c) > 0 && SlaveSelection::refusedUnsendable(c)) {
        c.play.noteRefusal();
        return;
    }
    const auto& page = c.pages->mcu;
    if (page.clearScan->enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(
            c, {QLatin1String(McuCommands::ClearScan), QString(), QLatin1String(McuCommands::NoPushGroup)});
    for (const ui::McuPage::SlaveRow& row : page.slaves)
        row.function->setEnabled(true);
    transport::PacketLog::clearBeforeRequest(c);
    SelectLines::run(c, SelectLines::releaseAllString());

    forgetState(c);

    // Each box that was ticked runs its own handler as it is released; with the mbed master the
    // mask goes out once, after the last one.
    SlaveMask::hold(c);
    for (const ui::McuPage::SlaveRow& row : page.slaves)
        row.select->setValue(false);
    SlaveMask::release(c);
    forgetRows(c);

    page.scan->setEnabled(true);
}

void ClearScan::forgetCutScan(shared::AppContext& c)
{
    forgetState(c);
    forgetRows(c);
    c.pages->script.progress->setValue(0);
}

void ClearScan::forgetState(shared::AppContext& c)
{
    auto& m = c.m;
    for (const Slave& s : SlaveTable::slaves())
        m.*s.detected = 0;
    m.SLAVE_COUNT = 0;
    m.ACCESS_SLAVE_NUM = 0;
    m.DETECT_ACK = 0;
    m.SLAVE_SCAN_MODE = 0;
    m.SLAVE_VER_READ_MODE = 0;
    m.SLAVE_SCAN_is_done = 0;
}

void ClearScan::forgetRows(shared::AppContext& c)
{
    for (const ui::McuPage::SlaveRow& row : c.pages->mcu.slaves) {
        row.select->setEnabled(false);
        row.version->setEnabled(true);
        row.version->setText(McuTexts::unknownVersion());
        row.version->setTextColor(0x000000);
        row.function->setEnabled(true);
    }
}

} // namespace mcu
