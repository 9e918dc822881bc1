#include "peripherals/motor/MotorPanel.h"

#include "shared/AppContext.h"
#include "mcu/McuPage.h"
#include "shared/FieldEntries.h"
#include "shared/HandlerBinding.h"
#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "peripherals/motor/CompareEntry.h"
#include "peripherals/motor/MotorChecks.h"
#include "peripherals/motor/MotorCommands.h"
#include "peripherals/motor/TimerReadouts.h"
#include "peripherals/motor/Window2.h"
#include "registers/HexByteEntry.h"
#include "script/record/Recorder.h"
#include "shared/UserMessage.h"
#include "transport/PacketLog.h"
#include "transport/PacketArea.h"

namespace peripherals::motor {

namespace {

constexpr int MotorOnly = 2;

void recordSetting(shared::AppContext& c, const QString& command, const QString& val1 = QString())
{
    if (script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {command, val1, MotorCommands::settingGroup()});
}

// A popup's own row, recorded on the recording flag alone; the mark moves on every run.
void recordChoice(shared::AppContext& c, const PopupCommands& popup, int row)
{
    if (const PopupChoice* choice = popup.choice(row))
        recordSetting(c, QLatin1String(choice->command));
    script::record::Recorder::tickMark(c);
}

void message(shared::AppContext& c, MotorChecks::Refusal refusal)
{
    shared::showMessage(c, MotorChecks::message(refusal));
}

void send(shared::AppContext& c, const QString& request)
{
    transport::PacketArea::of(c).tx.setText(request);
    transport::PacketArea::of(c).send.push();
}

DriverLines driverLines(const shared::Module1& m, int motorRow)
{
    const MotorSet& set = *MotorSettings::saved(motorRow);
    return {m.*set.sleep, m.*set.enable, m.*set.direction};
}

bool switchValue(const kit::Control& control)
{
    if (const auto* box = dynamic_cast<const kit::CheckBox*>(&control))
        return box->value();
    if (const auto* radio = dynamic_cast<const kit::RadioButton*>(&control))
        return radio->value();
    return false;
}

void showCycleTime(shared::AppContext& c)
{
    c.get<kit::Label>("Label24").setText(TimerReadouts::cycleTimeText(c.m.DivideVal, c.m.Speed));
}

void showPulseWidth(shared::AppContext& c)
{
    c.get<kit::Label>("Label78").setText(TimerReadouts::pulseWidthText(c.m.DivideVal, c.m.Speed2));
}

void showDuty(shared::AppContext& c)
{
    c.get<kit::TextField>("TextField182")
        .setText(TimerReadouts::dutyText(c.get<kit::TextField>("TextField81").text(),
                                         c.get<kit::TextField>("TextField4").text()));
}

// Return in the OCR1A field: the whole working set from the page, stored into the chosen motor.
void takePeriod(shared::AppContext& c)
{
    MotorSettings::readPanel(c.m, MotorPanel::readPanel(c));
    MotorSettings::store(c.m, c.get<kit::PopupMenu>("PopupMenu2").listIndex());
    showCycleTime(c);
    showDuty(c);
}

// Return in the OCR1B field: the driver lines and the divider are read again, nothing is stored.
void takePulseWidth(shared::AppContext& c)
{
    const PanelReading panel = MotorPanel::readPanel(c);
    MotorSettings::readDriverLines(c.m, panel);
    c.m.Speed2 = CompareEntry::compareValue(c.get<kit::TextField>("TextField81").text());
    MotorSettings::readDivider(c.m, panel.dividerRow);
    showPulseWidth(c);
    showDuty(c);
}

} // namespace

void MotorPanel::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton5_Action", &execute);
    shared::bindPlain(table, context, "PushButton3_Action", &forcedStop);
    shared::bindPlain(table, context, "PopupMenu2_Change", &motorChosen);
    shared::bindPlain(table, context, "Slider1_ValueChanged", &sliderMoved);
    shared::bindPlain(table, context, "Slider3_ValueChanged", &sliderMoved);
    shared::bindPlain(table, context, "PushButton46_Action", &openMechanicalSettings);
    // Never enabled and read by nothing; the duty read-out is read-only.
    shared::bindPlain(table, context, "PopupMenu63_Change", [](shared::AppContext&) {});
    table.add(QStringLiteral("TextField182_KeyDown"),
              [](kit::Control&, const kit::EventArgs&) { return false; });

    for (const PopupCommands* popup : {&MotorCommands::microStep(), &MotorCommands::divider()})
        table.add(QLatin1String(popup->popup) + QLatin1String("_Change"),
                  [&context, popup](kit::Control&, const kit::EventArgs&) {
                      choiceChanged(context, *popup);
                      return false;
                  });
    for (const SwitchCommands& s : MotorCommands::switches())
        table.add(QLatin1String(s.control) + QLatin1String("_Action"),
                  [&context, &s](kit::Control&, const kit::EventArgs&) {
                      switchAction(context, s);
                      return false;
                  });
    for (const FieldCommand& f : MotorCommands::fields())
        table.add(QLatin1String(f.field) + QLatin1String("_KeyDown"),
                  [&context, &f](kit::Control&, const kit::EventArgs& args) {
                      return fieldKeyDown(context, f, args.key);
                  });
}

PanelReading MotorPanel::readPanel(shared::AppContext& c)
{
    PanelReading p;
    p.sleepTicked = c.get<kit::CheckBox>("CheckBox1").value();
    p.enableTicked = c.get<kit::CheckBox>("CheckBox2").value();
    p.firstDirection = c.get<kit::RadioButton>("RadioButton1").value();
    p.secondDirection = c.get<kit::RadioButton>("RadioButton2").value();
    p.periodText = c.get<kit::TextField>("TextField4").text();
    p.microStepRow = c.get<kit::PopupMenu>("PopupMenu3").listIndex();
    p.dividerRow = c.get<kit::PopupMenu>("PopupMenu4").listIndex();
    return p;
}

bool MotorPanel::motorMode(shared::AppContext& c)
{
    return c.m.AVR_Pin_Map_mode == MotorOnly ||
           mcu::McuPage::of(c).standAloneFunction.listIndex() == MotorOnly;
}

MotorPacket::Input MotorPanel::takePanel(shared::AppContext& c)
{
    auto& m = c.m;
    transport::PacketLog::clearBeforeRequest(c);
    const PanelReading panel = readPanel(c);
    MotorSettings::readPanel(m, panel);

    MotorPacket::Input in;
    // The micro-step bits come from the popup's row, the heading giving 0, never from a saved set.
    const PopupChoice* step = MotorCommands::microStep().choice(panel.microStepRow);
    in.microStepCode = step && step->value != PopupCommands::Keep ? step->value : 0;
    in.clockSelect = MotorCommands::divider().choice(panel.dividerRow) ? panel.dividerRow : 0;
    in.mode = c.get<kit::RadioButton>("RadioButton3").value()   ? 2
              : c.get<kit::RadioButton>("RadioButton4").value() ? 3
                                                                : 0;
    in.stepValue = CompareEntry::stepValue(c.get<kit::TextField>("TextField5").text());

    MotorSettings::store(m, c.get<kit::PopupMenu>("PopupMenu2").listIndex());
    in.slaveRole = mcu::McuPage::of(c).slaveRole.value();
    in.packetDigit = transport::PacketArea::of(c).nextPacket.text();
    in.speed = m.Speed;
    in.speed2 = m.Speed2;
    in.x = driverLines(m, 1);
    in.y = driverLines(m, 2);
    in.z = driverLines(m, 3);
    showCycleTime(c);
    return in;
}

MotorChecks::Situation MotorPanel::situation(const shared::AppContext& c, const MotorPacket::Input& in)
{
    MotorChecks::Situation s;
    s.motorRow = c.get<kit::PopupMenu>("PopupMenu2").listIndex();
    s.microStepRow = c.get<kit::PopupMenu>("PopupMenu3").listIndex();
    s.dividerRow = c.get<kit::PopupMenu>("PopupMenu4").listIndex();
    s.pinMapMode = c.m.AVR_Pin_Map_mode;
    s.slaveRole = in.slaveRole;
    s.selectedSlaves = c.m.SELECT_SLAVE_COUNT;
    return s;
}

QStringList MotorPanel::compareFields()
{
    return {QLatin1String(MotorCommands::field(FieldCommand::PulseWidth).field),
            QLatin1String(MotorCommands::field(FieldCommand::Period).field)};
}

QStringList MotorPanel::enteredFields()
{
    return compareFields() << QLatin1String(MotorCommands::field(FieldCommand::StepCount).field);
}

void MotorPanel::execute(shared::AppContext& c)
{
    if (!shared::FieldEntries::confirm(c, enteredFields()))
        return;
    // Stored before the checks: a refused Execute has saved the page all the same.
    const MotorPacket::Input in = takePanel(c);
    const MotorChecks::Situation s = situation(c, in);
    if (const MotorChecks::Refusal refusal = MotorChecks::execute(s); refusal != MotorChecks::None) {
        message(c, refusal);
        return;
    }
    // The mark stays where it was: the next row counts its ticks from the action before Execute.
    if (c.get<kit::PushButton>("PushButton5").enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {MotorCommands::executeCommand(), QString(), MotorCommands::sendGroup()});
    send(c, MotorPacket::build(in));
}

void MotorPanel::forcedStop(shared::AppContext& c)
{
    // Recorded before the slave check, without moving the mark: a refused stop stays in the script.
    if (c.get<kit::PushButton>("PushButton3").enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(c, {MotorCommands::stopCommand(), QString(), MotorCommands::sendGroup()});
    const bool slaveRole = mcu::McuPage::of(c).slaveRole.value();
    if (MotorChecks::slavesMissing(slaveRole, c.m.SELECT_SLAVE_COUNT)) {
        message(c, MotorChecks::NoSlave);
        return;
    }
    script::record::Recorder::tickMark(c);
    send(c, MotorPacket::stop(slaveRole, transport::PacketArea::of(c).nextPacket.text()));
}

void MotorPanel::motorChosen(shared::AppContext& c)
{
    auto& m = c.m;
    const int row = c.get<kit::PopupMenu>("PopupMenu2").listIndex();
    recordChoice(c, MotorCommands::motorChoice(), row);
    const bool motorY = row == 2;
    c.get<kit::RadioButton>("RadioButton1")
        .setCaption(motorY ? QStringLiteral("Down") : QStringLiteral("Left"));
    c.get<kit::RadioButton>("RadioButton2")
        .setCaption(motorY ? QStringLiteral("Up") : QStringLiteral("Right"));
    MotorSettings::load(m, row);

    // Each control that changes runs its own handler here, nested, and may record its own row.
    auto showLine = [&c](const char* box, int level) {
        if (level == 0 || level == 1)
            c.get<kit::CheckBox>(box).setValue(level == 0);
    };
    showLine("CheckBox1", m.Sleep);
    showLine("CheckBox2", m.Enable);
    auto& first = c.get<kit::RadioButton>("RadioButton1");
    auto& second = c.get<kit::RadioButton>("RadioButton2");
    if (m.Direction == 0) {
        first.setValue(true);
        second.setValue(false);
    } else if (m.Direction == 1) {
        first.setValue(false);
        second.setValue(true);
    }
    c.get<kit::TextField>("TextField4").setText(QString::number(m.Speed));
    c.get<kit::Slider>("Slider1").setValue(CompareEntry::Max - m.Speed);
    const PopupCommands& microStep = MotorCommands::microStep();
    if (const int stepRow = microStep.rowOf(m.MicroStep); stepRow > 0)
        c.get<kit::PopupMenu>(microStep.popup).setListIndex(stepRow);
    const PopupCommands& divider = MotorCommands::divider();
    c.get<kit::PopupMenu>(divider.popup).setListIndex(divider.rowOf(m.DivideVal));
    showCycleTime(c);
}

void MotorPanel::choiceChanged(shared::AppContext& c, const PopupCommands& popup)
{
    const int row = c.get<kit::PopupMenu>(popup.popup).listIndex();
    recordChoice(c, popup, row);
    if (const PopupChoice* choice = popup.choice(row); choice && choice->value != PopupCommands::Keep)
        c.m.*popup.setting = choice->value;
    showCycleTime(c);
    if (popup.rewritesPulseWidth)
        showPulseWidth(c);
}

void MotorPanel::switchAction(shared::AppContext& c, const SwitchCommands& s)
{
    const kit::Control& control = c.form->control(QLatin1String(s.control));
    // A change made by program to a disabled control stays out of the script.
    if (control.enabled() && script::record::Recorder::isOn(c)) {
        const char* command = switchValue(control) ? s.on : s.off;
        if (*command)
            recordSetting(c, QLatin1String(command));
    }
    script::record::Recorder::tickMark(c);
}

void MotorPanel::restoreCompare(shared::AppContext& c, const FieldCommand& f, const QString& text,
                                kit::Fire fire)
{
    auto& field = c.get<kit::TextField>(f.field);
    if (field.text() != text)
        field.setText(text);
    if (f.slider)
        c.get<kit::Slider>(f.slider).setValue(CompareEntry::sliderValue(field.text()), fire);
}

bool MotorPanel::fieldKeyDown(shared::AppContext& c, const FieldCommand& f, const QString& key)
{
    if (!registers::HexByteEntry::endsEntry(key))
        return false;
    auto& field = c.get<kit::TextField>(f.field);
    restoreCompare(c, f, CompareEntry::correct16(field.text()));
    switch (f.which) {
    case FieldCommand::Period:
        takePeriod(c);
        break;
    case FieldCommand::PulseWidth:
        takePulseWidth(c);
        break;
    case FieldCommand::StepCount:
        break;
    }
    recordSetting(c, QLatin1String(f.command), field.text());
    script::record::Recorder::tickMark(c);
    return false;
}

void MotorPanel::sliderMoved(shared::AppContext& c)
{
    auto& m = c.m;
    auto& period = c.get<kit::Slider>("Slider1");
    auto& pulse = c.get<kit::Slider>("Slider3");
    // A change of the pulse-width slider runs this again, nested; it finds the slider in place.
    if (motorMode(c))
        pulse.setValue(TimerReadouts::halfPeriodSlider(period.value()));
    else if (pulse.value() < period.value())
        pulse.setValue(period.value());
    m.Speed = CompareEntry::Max - period.value();
    m.Speed2 = CompareEntry::Max - pulse.value();
    c.get<kit::TextField>("TextField4").setText(QString::number(m.Speed));
    c.get<kit::TextField>("TextField81").setText(QString::number(m.Speed2));
    showCycleTime(c);
    showDuty(c);
    showPulseWidth(c);
    script::record::Recorder::tickMark(c);
}

void MotorPanel::openMechanicalSettings(shared::AppContext& c)
{
    Window2::open(c);
    script::record::Recorder::tickMark(c);
}

} // namespace peripherals::motor
