#include "mcu/SlaveSelection.h"

#include "shared/AppContext.h"
#include "ui/main_window/WindowPages.h"
#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/SerialPort.h"
#include "kit/TextField.h"
#include "mcu/FunctionDisplay.h"
#include "mcu/McuTexts.h"
#include "script/record/McuCommands.h"
#include "mcu/SelectLines.h"
#include "mcu/SlaveMask.h"
#include "mcu/SlaveTable.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"
#include "transport/PacketArea.h"
#include "transport/PacketLog.h"
#include "transport/SendOperation.h"

namespace mcu {

namespace {

kit::CheckBox& boxOf(shared::AppContext& c, int slave)
{
    return *c.pages->mcu.slaves.at(std::size_t(slave)).select;
}

void recordRow(shared::AppContext& c, const QString& command)
{
    script::record::RecordedRow row{command, QString(), QLatin1String(McuCommands::PushGroup)};
    row.ticks = false;
    script::record::Recorder::record(c, row);
}

} // namespace

void SlaveSelection::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    for (const Slave& s : SlaveTable::slaves()) {
        const int n = s.number;
        table.add(QLatin1String(s.boxAction), [&context, n](kit::Control&, const kit::EventArgs&) {
            boxChanged(context, n);
            return false;
        });
        table.add(QLatin1String(s.boxMouseEnter), [&context](kit::Control&, const kit::EventArgs&) {
            pointerEntered(context);
            return false;
        });
        table.add(QLatin1String(s.functionChange), [&context, n](kit::Control&, const kit::EventArgs&) {
            functionChanged(context, n);
            return false;
        });
    }
}

void SlaveSelection::guardBoxes(shared::AppContext& c)
{
    for (const ui::McuPage::SlaveRow& row : c.pages->mcu.slaves)
        row.select->setChangeGuard([&c] { return !refusedUnderRequest(c) && !refusedUnsendable(c); });
}

bool SlaveSelection::refusedUnderRequest(shared::AppContext& c)
{
    // The scan selects each slave itself for its probe, one request after the other, until its end.
    const bool scanning = c.m.SLAVE_SCAN_MODE == 1;
    if (!scanning && !transport::SendOperation::awaitingReply(c))
        return false;
    // A play's row behind a request or a scan of the user's is refused silently: it goes once
    // the line is free.
    if (transport::SendOperation::rowWaitsTurn(c))
        return true;
    shared::showMessage(c, scanning ? McuTexts::selectionRefusedDuringScanMessage()
                                    : McuTexts::selectionRefusedMessage());
    return true;
}

bool SlaveSelection::refusedUnsendable(shared::AppContext& c)
{
    if (!SlaveMask::carriesSelection(c))
        return false;
    if (c.lineBusy.refused(c))
        return true;
    if (c.packetArea().serial->isOpen())
        return false;
    shared::showMessage(c, McuTexts::selectionRefusedNotConnectedMessage());
    return true;
}

SlaveFunctions::Tally SlaveSelection::tally(shared::AppContext& c, int leftOut)
{
    SlaveFunctions::Tally t{};
    for (const Slave& s : SlaveTable::slaves())
        if (s.number != leftOut && boxOf(c, s.number).value())
            SlaveFunctions::count(t, c.pages->mcu.slaves.at(std::size_t(s.number)).function->listIndex());
    return t;
}

int SlaveSelection::tickedCount(shared::AppContext& c)
{
    int ticked = 0;
    for (const Slave& s : SlaveTable::slaves())
        ticked += boxOf(c, s.number).value() ? 1 : 0;
    return ticked;
}

int SlaveSelection::tickedLines(shared::AppContext& c)
{
    int lines = 0;
    for (const Slave& s : SlaveTable::slaves())
        if (boxOf(c, s.number).value())
            lines |= s.maskBit;
    return lines;
}

void SlaveSelection::driveTickedLines(shared::AppContext& c)
{
    for (const Slave& s : SlaveTable::slaves())
        if (boxOf(c, s.number).value())
            SelectLines::run(c, SelectLines::setOneLine(s.number, true));
}

void SlaveSelection::boxChanged(shared::AppContext& c, int slave)
{
    const Slave& s = SlaveTable::slave(slave);
    auto& box = boxOf(c, slave);
    const bool ticked = box.value();

    // Only the other slaves are tested: the box's own function is read after the test.
    if (ticked) {
        const auto conflict = SlaveFunctions::verdict(tally(c, slave));
        if (conflict != SlaveFunctions::Conflict::None) {
            shared::showMessage(c, SlaveFunctions::message(conflict));
            box.setValue(false, kit::Fire::Never);
            return;
        }
    }

    // A tick leaves exactly the ticked boxes' slaves selected, whatever Connect or a scan left low.
    SelectLines::run(c, ticked ? SelectLines::connectLevelLine(tickedLines(c))
                               : SelectLines::setOneLine(slave, false));
    FunctionDisplay::of(tally(c)).show(c);
    transport::PacketLog::clearBeforeRequest(c);

    if (box.enabled() && script::record::Recorder::isOn(c))
        recordRow(c, QLatin1String(ticked ? s.selectOn : s.selectOff));
    // The mask is taken before the pin map runs, whatever that may change.
    const int mask = SlaveMask::selected(c);
    c.m.SELECT_SLAVE_COUNT = tickedCount(c);
    c.pages->mcu.pinMap->push();
    SlaveMask::writeToMaster(c, mask);
}

void SlaveSelection::pointerEntered(shared::AppContext& c)
{
    for (const Slave& s : SlaveTable::slaves())
        boxOf(c, s.number).setEnabled(SlaveTable::detected(c.m, s.number));
}

void SlaveSelection::functionChanged(shared::AppContext& c, int slave)
{
    auto& popup = *c.pages->mcu.slaves.at(std::size_t(slave)).function;
    const int index = popup.listIndex();
    if (!popup.enabled() || index < 1 || index >= SlaveFunctions::Count || !script::record::Recorder::isOn(c))
        return;
    recordRow(c, SlaveFunctions::slaveCommand(index, slave));
}

} // namespace mcu
