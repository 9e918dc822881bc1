#include "peripherals/spi_i2c/SpiExecute.h"

#include "shared/AppContext.h"
#include "ui/main_window/WindowPages.h"
#include "shared/FieldEntries.h"
#include "shared/HandlerBinding.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "peripherals/spi_i2c/SpiCommandTable.h"
#include "peripherals/spi_i2c/SpiDataFields.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"
#include "transport/PacketLog.h"
#include "transport/PacketArea.h"
#include "transport/SendOperation.h"

namespace peripherals::spi_i2c {

void SpiExecute::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton8_Action", &execute);
}

SpiRequest::Input SpiExecute::input(const shared::AppContext& c)
{
    const auto& page = c.pages->spi;
    SpiRequest::Input in;
    in.function = page.busFunction->text();
    in.slaveRole = c.pages->mcu.slaveRole->value();
    in.selectedSlaves = c.m.SELECT_SLAVE_COUNT;
    in.packetDigit = c.packetArea().nextPacket->text();
    in.clock = page.clock->listIndex();
    in.operation = page.operation->listIndex();
    in.startRegister = page.startRegister->listIndex();
    in.count = page.count->listIndex();
    in.msbFirst = page.msbFirst->value();
    in.polarityRise = page.polarityRise->value();
    in.polarityFall = page.polarityFall->value();
    in.phaseLatch = page.phaseLatch->value();
    in.phaseSetup = page.phaseSetup->value();
    in.thisPanel = page.thisPanel->value();
    for (int i = 0; i < SpiDataFields::Count; ++i) {
        in.labels << page.data[std::size_t(i)].address->text();
        in.fields << page.data[std::size_t(i)].value->text();
    }
    in.address = page.slaveAddress->text();
    return in;
}

std::vector<kit::TextField*> SpiExecute::dataFields(const shared::AppContext& c)
{
    std::vector<kit::TextField*> fields;
    for (const ui::SpiPage::DataByte& byte : c.pages->spi.data)
        if (byte.value->enabled())
            fields.push_back(byte.value);
    return fields;
}

std::vector<kit::TextField*> SpiExecute::enteredFields(const shared::AppContext& c)
{
    std::vector<kit::TextField*> fields = dataFields(c);
    auto* address = c.pages->spi.slaveAddress;
    if (address->enabled())
        fields.push_back(address);
    return fields;
}

void SpiExecute::execute(shared::AppContext& c)
{
    if (transport::SendOperation::refusedPress(c))
        return;
    if (!shared::FieldEntries::confirm(c, enteredFields(c)))
        return;
    const SpiRequest::Input in = input(c);
    transport::PacketLog::clearBeforeRequest(c);
    // The trace stays in view only when a check refuses: Send empties the field first.
    c.packetArea().rxHex->setText(SpiRequest::addressTrace(in.address));

    const SpiRequest::Result r = SpiRequest::build(in);
    if (r.refusal != SpiRequest::Refusal::None) {
        shared::showMessage(c, SpiRequest::message(r.refusal));
        return;
    }
    // Pressed while disabled (a replay), it sends without recording.
    if (c.pages->spi.execute->enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(
            c, {SpiCommandTable::execute(), QString(), SpiCommandTable::executeGroup()});
    script::record::Recorder::tickMark(c);
    c.packetArea().tx->setText(r.request);
    c.packetArea().send->push();
}

} // namespace peripherals::spi_i2c
