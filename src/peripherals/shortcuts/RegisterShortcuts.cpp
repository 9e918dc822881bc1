#include "peripherals/shortcuts/RegisterShortcuts.h"

#include "shared/AppContext.h"
#include "shared/FieldEntries.h"
#include "shared/HandlerBinding.h"
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "peripherals/SlaveCheck.h"
#include "peripherals/adc/AdcCommandTable.h"
#include "peripherals/adc/AdcExecute.h"
#include "ui/main_window/WindowPages.h"
#include "peripherals/adc/AdcRequest.h"
#include "peripherals/adc/AdcSettings.h"
#include "peripherals/motor/MotorChecks.h"
#include "peripherals/motor/MotorCommands.h"
#include "peripherals/motor/MotorPacket.h"
#include "peripherals/motor/MotorPanel.h"
#include "peripherals/spi_i2c/SpiCommandTable.h"
#include "peripherals/spi_i2c/SpiExecute.h"
#include "peripherals/spi_i2c/SpiRequest.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"
#include "transport/PacketLog.h"
#include "transport/PacketArea.h"
#include "transport/SendOperation.h"

namespace registers {

namespace {

// The SPI interrupt on top of the tab's SPE and MSTR: the shortcut's transfer ends in an interrupt.
constexpr int ShortcutSpiControlBase = 0xD0;
// "PWM only" and "PWM + LCD": the pin maps under which the PWM shortcut moves the tick mark.
constexpr int PwmOnly = 3;
constexpr int PwmAndLcd = 6;

// Recorded only for a press of the enabled shortcut, under its tab's Execute command and group.
void recordPress(shared::AppContext& c, kit::PushButton* ui::RegisterPage::*button, const QString& command,
                 const QString& group)
{
    if ((c.pages->registers.*button)->enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {command, QString(), group});
}

void send(shared::AppContext& c, const QString& request)
{
    c.packetArea().tx->setText(request);
    c.packetArea().send->push();
}

} // namespace

void RegisterShortcuts::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "CheckBox138_Action", &enableSwitch);
    shared::bindPlain(table, context, "PushButton82_Action", &adc);
    shared::bindPlain(table, context, "PushButton83_Action", &spi);
    shared::bindPlain(table, context, "PushButton26_Action", &pwm);
    shared::bindPlain(table, context, "PushButton84_Action", &setPulse);
}

void RegisterShortcuts::enableSwitch(shared::AppContext& c)
{
    const auto& page = c.pages->registers;
    const bool on = page.shortcutSwitch->value();
    for (kit::PushButton* button : {page.spiShortcut, page.adcShortcut, page.pwmShortcut})
        button->setEnabled(on);
}

void RegisterShortcuts::adc(shared::AppContext& c)
{
    using peripherals::adc::AdcRequest;
    if (transport::SendOperation::refusedPress(c))
        return;
    if (!shared::FieldEntries::confirm(c, peripherals::adc::AdcSettings::enteredFields(c)))
        return;
    transport::PacketLog::clearBeforeRequest(c);
    const AdcRequest::Input in = peripherals::adc::AdcExecute::input(c);
    const AdcRequest::Result r = AdcRequest::shortcutStart(in);
    // Written before the checks, so a refused press still shows the rate of the settings.
    c.pages->adc.rate->setText(r.label);
    // Only the long request carries the burst count.
    if (r.burstCorrected && !in.oneTime)
        shared::showMessage(c, AdcRequest::burstMessage());
    if (r.refusal != AdcRequest::Refusal::None) {
        shared::showMessage(c, AdcRequest::message(r.refusal, r.rate.value_or(0)));
        return;
    }
    recordPress(c, &ui::RegisterPage::adcShortcut, peripherals::adc::AdcCommandTable::start(),
                peripherals::adc::AdcCommandTable::pushGroup());
    script::record::Recorder::tickMark(c);
    send(c, r.request);
}

void RegisterShortcuts::spi(shared::AppContext& c)
{
    using peripherals::spi_i2c::SpiRequest;
    if (transport::SendOperation::refusedPress(c))
        return;
    if (!shared::FieldEntries::confirm(c, peripherals::spi_i2c::SpiExecute::dataFields(c)))
        return;
    transport::PacketLog::clearBeforeRequest(c);
    SpiRequest::Input in = peripherals::spi_i2c::SpiExecute::input(c);
    // SPI whatever function the tab shows: the shortcut has no I2C path.
    in.function = SpiRequest::spiFunction();
    in.controlBase = ShortcutSpiControlBase;
    const SpiRequest::Result r = SpiRequest::build(in);
    if (r.refusal == SpiRequest::Refusal::NoClock) {
        // The shortcut names the clock as its own caption does.
        shared::showMessage(c, peripherals::SlaveCheck::notChosenMessage(QStringLiteral("SPI CLK rate")));
        return;
    }
    if (r.refusal != SpiRequest::Refusal::None) {
        shared::showMessage(c, SpiRequest::message(r.refusal));
        return;
    }
    recordPress(c, &ui::RegisterPage::spiShortcut, peripherals::spi_i2c::SpiCommandTable::execute(),
                peripherals::spi_i2c::SpiCommandTable::executeGroup());
    script::record::Recorder::tickMark(c);
    send(c, r.request);
}

void RegisterShortcuts::pwm(shared::AppContext& c)
{
    using peripherals::motor::MotorChecks;
    using peripherals::motor::MotorPanel;
    if (transport::SendOperation::refusedPress(c))
        return;
    if (!shared::FieldEntries::confirm(c, MotorPanel::enteredFields(c)))
        return;
    // Stored before the checks, as Execute does: a refused press has saved the page all the same.
    const peripherals::motor::MotorPacket::Input in = MotorPanel::takePanel(c);
    const MotorChecks::Situation s = MotorPanel::situation(c, in);
    // The slave check too: the recorded row replays through Execute, which refuses without one.
    if (const MotorChecks::Refusal refusal = MotorChecks::execute(s); refusal != MotorChecks::None) {
        shared::showMessage(c, MotorChecks::message(refusal));
        return;
    }
    recordPress(c, &ui::RegisterPage::pwmShortcut, peripherals::motor::MotorCommands::executeCommand(),
                peripherals::motor::MotorCommands::sendGroup());
    const QString request = peripherals::motor::MotorPacket::build(in);
    if (c.m.AVR_Pin_Map_mode == PwmOnly || c.m.AVR_Pin_Map_mode == PwmAndLcd)
        script::record::Recorder::tickMark(c);
    send(c, request);
}

void RegisterShortcuts::setPulse(shared::AppContext& c)
{
    using peripherals::motor::FieldCommand;
    using peripherals::motor::MotorCommands;
    if (!shared::FieldEntries::confirmUnrecorded(c, peripherals::motor::MotorPanel::compareFields(c)))
        return;
    // OCR1A first: a replay sets the period before the width it bounds, so that OCR1B is not held
    // under whatever period stands when the play starts.
    for (FieldCommand::Which which : {FieldCommand::Period, FieldCommand::PulseWidth}) {
        const FieldCommand& f = MotorCommands::field(which);
        if (script::record::Recorder::isOn(c))
            script::record::Recorder::record(c,
                                             {QLatin1String(f.command), (c.pages->motor.*f.control)->text(),
                                              MotorCommands::settingGroup()});
        script::record::Recorder::tickMark(c);
    }
}

} // namespace registers
