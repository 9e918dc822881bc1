#include "peripherals/spi_i2c/SpiExecute.h"

#include "shared/AppContext.h"
#include "mcu/McuPage.h"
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

namespace peripherals::spi_i2c {

void SpiExecute::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton8_Action", &execute);
}

SpiRequest::Input SpiExecute::input(const shared::AppContext& c)
{
    const auto radio = [&c](const char* name) { return c.get<kit::RadioButton>(name).value(); };
    const auto index = [&c](const char* name) { return c.get<kit::PopupMenu>(name).listIndex(); };
    SpiRequest::Input in;
    in.function = c.get<kit::Label>("Label119").text();
    in.slaveRole = mcu::McuPage::of(c).slaveRole.value();
    in.selectedSlaves = c.m.SELECT_SLAVE_COUNT;
    in.packetDigit = transport::PacketArea::of(c).nextPacket.text();
    in.clock = index("PopupMenu6");
    in.operation = index("PopupMenu9");
    in.startRegister = index("PopupMenu10");
    in.count = index("PopupMenu11");
    in.msbFirst = radio("RadioButton16");
    in.polarityRise = radio("RadioButton18");
    in.polarityFall = radio("RadioButton19");
    in.phaseLatch = radio("RadioButton20");
    in.phaseSetup = radio("RadioButton21");
    in.thisPanel = radio("RadioButton22");
    for (int i = 0; i < SpiDataFields::Count; ++i) {
        in.labels << c.get<kit::Label>(SpiDataFields::labels()[i]).text();
        in.fields << c.get<kit::TextField>(SpiDataFields::fields()[i]).text();
    }
    in.address = c.get<kit::TextField>("TextField240").text();
    return in;
}

QStringList SpiExecute::dataFields(const shared::AppContext& c)
{
    QStringList fields;
    for (const QString& name : SpiDataFields::fields())
        if (c.get<kit::TextField>(name).enabled())
            fields << name;
    return fields;
}

QStringList SpiExecute::enteredFields(const shared::AppContext& c)
{
    QStringList fields = dataFields(c);
    if (c.get<kit::TextField>("TextField240").enabled())
        fields << QStringLiteral("TextField240");
    return fields;
}

void SpiExecute::execute(shared::AppContext& c)
{
    if (!shared::FieldEntries::confirm(c, enteredFields(c)))
        return;
    const SpiRequest::Input in = input(c);
    transport::PacketLog::clearBeforeRequest(c);
    // The trace stays in view only when a check refuses: Send empties the field first.
    transport::PacketArea::of(c).rxHex.setText(SpiRequest::addressTrace(in.address));

    const SpiRequest::Result r = SpiRequest::build(in);
    if (r.refusal != SpiRequest::Refusal::None) {
        shared::showMessage(c, SpiRequest::message(r.refusal));
        return;
    }
    // Pressed while disabled (a replay), it sends without recording.
    if (c.get<kit::PushButton>("PushButton8").enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {SpiCommandTable::execute(), QString(), SpiCommandTable::executeGroup()});
    script::record::Recorder::tickMark(c);
    transport::PacketArea::of(c).tx.setText(r.request);
    transport::PacketArea::of(c).send.push();
}

} // namespace peripherals::spi_i2c
