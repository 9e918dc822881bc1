#include "peripherals/adc/AdcExecute.h"

#include "shared/AppContext.h"
#include "shared/FieldEntries.h"
#include "shared/HandlerBinding.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "peripherals/adc/AdcCommandTable.h"
#include "ui/main_window/WindowPages.h"
#include "peripherals/adc/AdcSettings.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"
#include "transport/PacketLog.h"
#include "transport/PacketArea.h"
#include "transport/SendOperation.h"

namespace peripherals::adc {

namespace {

} // namespace

void AdcExecute::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton6_Action", &start);
    shared::bindPlain(table, context, "PushButton4_Action", &stop);
}

AdcRequest::Input AdcExecute::input(const shared::AppContext& c)
{
    const auto& page = c.pages->adc;
    AdcRequest::Input in;
    in.slaveRole = c.pages->mcu.slaveRole->value();
    in.selectedSlaves = c.m.SELECT_SLAVE_COUNT;
    in.packetDigit = c.packetArea().nextPacket->text();
    in.mux = c.m.AD_MUX;
    in.reference = c.m.Vref_mode;
    in.mode = c.m.Sampling_mode;
    in.cycle = c.m.Sampling_cycle;
    in.divider = c.m.CTC0_DivideVal;
    in.destination = c.m.SEL_INTERNAL_REG;
    in.burst = page.burst->text();
    in.oneTime = page.oneTime->value();
    in.channelIndex = page.channel->listIndex();
    in.destinationIndex = page.destination->listIndex();
    in.dividerIndex = page.divider->listIndex();
    return in;
}

void AdcExecute::start(shared::AppContext& c)
{
    if (transport::SendOperation::refusedPress(c))
        return;
    if (!shared::FieldEntries::confirm(c, AdcSettings::enteredFields(c)))
        return;
    transport::PacketLog::clearBeforeRequest(c);
    const AdcRequest::Result r = AdcRequest::start(input(c));
    // Shown in every mode, and before any refusal: the count is cut whether or not it is sent.
    if (r.burstCorrected)
        shared::showMessage(c, AdcRequest::burstMessage());
    // The label follows the press even when a check then refuses it.
    const auto& page = c.pages->adc;
    page.rate->setText(r.label);
    send(c, r, *page.start, AdcCommandTable::start());
}

void AdcExecute::stop(shared::AppContext& c)
{
    if (transport::SendOperation::refusedPress(c))
        return;
    if (!shared::FieldEntries::confirm(c, AdcSettings::enteredFields(c)))
        return;
    transport::PacketLog::clearBeforeRequest(c);
    send(c, AdcRequest::stop(input(c)), *c.pages->adc.stop, AdcCommandTable::stop());
}

void AdcExecute::send(shared::AppContext& c, const AdcRequest::Result& r, const kit::PushButton& button,
                      const QString& command)
{
    if (r.refusal != AdcRequest::Refusal::None) {
        shared::showMessage(c, AdcRequest::message(r.refusal, r.rate.value_or(0)));
        return;
    }
    // Pressed while disabled (a replay), it sends without recording.
    if (button.enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {command, QString(), AdcCommandTable::pushGroup()});
    script::record::Recorder::tickMark(c);
    c.packetArea().tx->setText(r.request);
    c.packetArea().send->push();
}

} // namespace peripherals::adc
