#include "registers/RegisterAccess.h"

#include "shared/AppContext.h"
#include "shared/FieldEntries.h"
#include "shared/HandlerBinding.h"
#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "ui/main_window/WindowPages.h"
#include "registers/RegisterCompare.h"
#include "registers/RegisterRequest.h"
#include "registers/RegisterRowTable.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"
#include "transport/PacketLog.h"
#include "transport/PacketArea.h"
#include "transport/SendOperation.h"

#include <iterator>
#include <vector>

namespace registers {

namespace {

const QString RegGroup1 = QStringLiteral("REG_panel_and_Push_1");
const QString RegGroup0 = QStringLiteral("REG_panel_and_Push_0");
const QString RegGroup2 = QStringLiteral("REG_panel_and_Push_2");

} // namespace

void RegisterAccess::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton9_Action", &execute);
    shared::bindPlain(table, context, "PopupMenu12_Change", &operationChanged);
    shared::bindPlain(table, context, "PushButton10_Action", &clearChecks);
    shared::bindPlain(table, context, "PushButton12_Action", &clearValues);
}

std::vector<RegisterAccess::SelectedRow> RegisterAccess::selectedRows(const shared::AppContext& c)
{
    const auto& page = c.pages->registers;
    std::vector<SelectedRow> selected;
    for (const RegisterRow& row : RegisterRowTable::rows())
        if (page.rows[std::size_t(row.index)].select->value())
            selected.push_back({&row, page.rows[std::size_t(row.index)].select});
    return selected;
}

std::vector<kit::TextField*> RegisterAccess::enteredFields(const shared::AppContext& c,
                                                           const std::vector<SelectedRow>& selected)
{
    const auto& page = c.pages->registers;
    const ui::AddressMapPage& map = c.pages->addressMap;
    const int operation = page.operation->listIndex();
    // A write sends the rows' values; a read that compares reads them when its reply comes.
    const bool valuesUsed =
        operation == RegisterRequest::Write ||
        (operation == RegisterRequest::Read && !RegisterCompare::copies(page.compareMode->listIndex()));
    std::vector<kit::TextField*> fields;
    for (const SelectedRow& s : selected) {
        // The address goes out as the row's caption, which the map's own entry writes.
        if (map.rows[std::size_t(s.row->index)].box->value())
            fields.push_back(&*map.rows[std::size_t(s.row->index)].address);
        if (valuesUsed)
            fields.push_back(page.rows[std::size_t(s.row->index)].value);
    }
    return fields;
}

void RegisterAccess::execute(shared::AppContext& c)
{
    if (transport::SendOperation::refusedPress(c))
        return;
    auto& m = c.m;
    const auto& page = c.pages->registers;
    // The rows are walked once: a play executes for every row of a script, and the selection is
    // not something the fields' entries change.
    const std::vector<SelectedRow> selected = selectedRows(c);
    if (!shared::FieldEntries::confirm(c, enteredFields(c, selected)))
        return;
    transport::PacketLog::clearBeforeRequest(c);

    RegisterRequest::Input in;
    in.operation = page.operation->listIndex();
    in.slaveRole = c.pages->mcu.slaveRole->value();
    in.selectedSlaves = m.SELECT_SLAVE_COUNT;
    in.packetDigit = c.packetArea().nextPacket->text();
    // Only a selected row's caption and value are ever looked at; the caption is read after the
    // entries, which may have just written it.
    for (const SelectedRow& s : selected)
        in.rows.append({true, s.box->caption(), page.rows[std::size_t(s.row->index)].value->text()});

    const RegisterRequest::Result r = RegisterRequest::build(in);
    if (r.refusal != RegisterRequest::Refusal::None) {
        shared::showMessage(c, RegisterRequest::message(r.refusal, in.selectedSlaves));
        if (r.refusal != RegisterRequest::Refusal::NoOperation)
            page.execute->setEnabled(true);
        return;
    }

    if (script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {QStringLiteral("Execute_IREG_ACCSESS"), QString(), RegGroup1});
    // Only a read moves the tick mark on; a write leaves it where it was.
    if (in.operation == RegisterRequest::Read)
        script::record::Recorder::tickMark(c);
    // Only a request that goes out marks its reply as the register tab's: left set by a refusal,
    // the next read of any other kind (a scan probe) would be judged as a register read.
    m.IREG_READ_flag = 1;
    c.packetArea().tx->setText(r.request);
    transport::SendOperation::sendRegisterRequest(c);
}

void RegisterAccess::operationChanged(shared::AppContext& c)
{
    const auto& page = c.pages->registers;
    const int index = page.operation->listIndex();
    if (index < 0 || index >= int(OperationCommands.size())) {
        script::record::Recorder::tickMark(c);
        return;
    }
    // Only a read compares what comes back.
    auto& compare = page.compareMode;
    compare->setEnabled(index == RegisterRequest::Read);
    compare->setListIndex(0);
    if (script::record::Recorder::isOn(c))
        script::record::Recorder::record(
            c, {QLatin1String(OperationCommands[std::size_t(index)]), QString(), RegGroup2});
    script::record::Recorder::tickMark(c);
}

void RegisterAccess::clearChecks(shared::AppContext& c)
{
    const auto& page = c.pages->registers;
    if (page.clearChecks->enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {QLatin1String(ClearChecksCommand), QString(), RegGroup2});
    script::record::Recorder::tickMark(c);
    // Each box that was on runs its own handler, which records its row and keeps the count.
    for (const ui::RegisterPage::Row& row : page.rows)
        row.select->setValue(false);
    c.m.IREG_CHECK_COUNT = 0;
}

void RegisterAccess::clearValues(shared::AppContext& c)
{
    const auto& page = c.pages->registers;
    if (page.clearValues->enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {QLatin1String(ClearValuesCommand), QString(), RegGroup0});
    page.execute->setEnabled(true);
    script::record::Recorder::tickMark(c);
    for (const ui::RegisterPage::Row& row : page.rows)
        row.value->setText(QStringLiteral("00"));
}

} // namespace registers
