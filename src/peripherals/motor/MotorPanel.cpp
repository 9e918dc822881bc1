#include "peripherals/motor/MotorPanel.h"

#include "shared/AppContext.h"
#include "ui/main_window/WindowPages.h"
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
#include "transport/SendOperation.h"

#include <memory>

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
    c.packetArea().tx->setText(request);
    c.packetArea().send->push();
}

DriverLines driverLines(const shared::Module1& m, int motorRow)
{
    const MotorSet& set = *MotorSettings::saved(motorRow);
    return {m.*set.sleep, m.*set.enable, m.*set.direction};
}

void showCycleTime(shared::AppContext& c)
{
    c.pages->motor.cycleTime->setText(TimerReadouts::cycleTimeText(c.m.DivideVal, c.m.Speed));
}

void showPulseWidth(shared::AppContext& c)
{
    c.pages->motor.pulseTime->setText(TimerReadouts::pulseWidthText(c.m.DivideVal, c.m.Speed2));
}

void showDuty(shared::AppContext& c)
{
    const auto& page = c.pages->motor;
    page.duty->setText(TimerReadouts::dutyText(page.pulseWidth->text(), page.period->text()));
}

// Return in the OCR1A field: the whole working set from the page, stored into the chosen motor.
void takePeriod(shared::AppContext& c)
{
    MotorSettings::readPanel(c.m, MotorPanel::readPanel(c));
    MotorSettings::store(c.m, c.pages->motor.motor->listIndex());
    showCycleTime(c);
    showDuty(c);
}

// Return in the OCR1B field: the driver lines and the divider are read again, nothing is stored.
void takePulseWidth(shared::AppContext& c)
{
    const PanelReading panel = MotorPanel::readPanel(c);
    MotorSettings::readDriverLines(c.m, panel);
    c.m.Speed2 = CompareEntry::compareValue(c.pages->motor.pulseWidth->text());
    MotorSettings::readDivider(c.m, panel.dividerRow);
    showPulseWidth(c);
    showDuty(c);
}

// A compare value's or the step count's entry, of the text the user typed into it.
void takeEntry(shared::AppContext& c, const FieldCommand& f, const QString& typed)
{
    auto& field = *(c.pages->motor.*f.control);
    MotorPanel::restoreCompare(c, f, CompareEntry::correct16(typed));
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

    const auto choice = [&context](const PopupCommands& popup) {
        return [&context, &popup](kit::Control&, const kit::EventArgs&) {
            choiceChanged(context, popup);
            return false;
        };
    };
    table.add(QStringLiteral("PopupMenu3_Change"), choice(MotorCommands::microStep()));
    table.add(QStringLiteral("PopupMenu4_Change"), choice(MotorCommands::divider()));
    for (const SwitchCommands& s : MotorCommands::switches())
        table.add(QLatin1String(s.handler), [&context, &s](kit::Control&, const kit::EventArgs&) {
            switchAction(context, s);
            return false;
        });
    // OCR1B as the user's move of the OCR1A slider found it, once the typed texts were taken.
    const auto widthBeforeMove = std::make_shared<int>(0);
    table.add(QStringLiteral("Slider1_MoveBegan"),
              [&context, widthBeforeMove](kit::Control&, const kit::EventArgs&) {
                  sliderMoveBegan(context);
                  *widthBeforeMove = CompareEntry::Max - context.pages->motor.pulseWidthSlider->value();
                  return false;
              });
    shared::bindPlain(table, context, "Slider3_MoveBegan", &sliderMoveBegan);
    for (const FieldCommand& f : MotorCommands::fields()) {
        table.add(QLatin1String(f.handler), [&context, &f](kit::Control&, const kit::EventArgs& args) {
            return fieldKeyDown(context, f, args.key);
        });
        if (f.sliderHandler)
            table.add(QLatin1String(f.sliderHandler),
                      [&context, &f, widthBeforeMove](kit::Control&, const kit::EventArgs&) {
                          sliderSet(context, f, *widthBeforeMove);
                          return false;
                      });
    }
}

PanelReading MotorPanel::readPanel(shared::AppContext& c)
{
    const auto& page = c.pages->motor;
    PanelReading p;
    p.sleepTicked = page.sleep->value();
    p.enableTicked = page.enable->value();
    p.firstDirection = page.firstDirection->value();
    p.secondDirection = page.secondDirection->value();
    p.periodText = page.period->text();
    p.microStepRow = page.microStep->listIndex();
    p.dividerRow = page.divider->listIndex();
    return p;
}

bool MotorPanel::motorMode(shared::AppContext& c)
{
    return c.m.AVR_Pin_Map_mode == MotorOnly || c.pages->mcu.standAloneFunction->listIndex() == MotorOnly;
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
    const auto& page = c.pages->motor;
    in.mode = page.continuous->value() ? 2 : page.stepMode->value() ? 3 : 0;
    in.stepValue = CompareEntry::stepValue(page.stepCount->text());

    MotorSettings::store(m, page.motor->listIndex());
    in.slaveRole = c.pages->mcu.slaveRole->value();
    in.packetDigit = c.packetArea().nextPacket->text();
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
    const auto& page = c.pages->motor;
    MotorChecks::Situation s;
    s.motorRow = page.motor->listIndex();
    s.microStepRow = page.microStep->listIndex();
    s.dividerRow = page.divider->listIndex();
    s.pinMapMode = c.m.AVR_Pin_Map_mode;
    s.slaveRole = in.slaveRole;
    s.selectedSlaves = c.m.SELECT_SLAVE_COUNT;
    return s;
}

std::vector<kit::TextField*> MotorPanel::compareFields(const shared::AppContext& c)
{
    const auto& page = c.pages->motor;
    return {page.period, page.pulseWidth};
}

std::vector<kit::TextField*> MotorPanel::enteredFields(const shared::AppContext& c)
{
    std::vector<kit::TextField*> fields = compareFields(c);
    fields.push_back(c.pages->motor.stepCount);
    return fields;
}

void MotorPanel::execute(shared::AppContext& c)
{
    if (transport::SendOperation::refusedPress(c))
        return;
    if (!shared::FieldEntries::confirm(c, enteredFields(c)))
        return;
    // Stored before the checks: a refused Execute has saved the page all the same.
    const MotorPacket::Input in = takePanel(c);
    const MotorChecks::Situation s = situation(c, in);
    if (const MotorChecks::Refusal refusal = MotorChecks::execute(s); refusal != MotorChecks::None) {
        message(c, refusal);
        return;
    }
    // The mark stays where it was: the next row counts its ticks from the action before Execute.
    if (c.pages->motor.execute->enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(
            c, {MotorCommands::executeCommand(), QString(), MotorCommands::sendGroup()});
    send(c, MotorPacket::build(in));
}

void MotorPanel::forcedStop(shared::AppContext& c)
{
    if (transport::SendOperation::refusedPress(c))
        return;
    // Recorded before the slave check, without moving the mark: a refused stop stays in the script.
    if (c.pages->motor.forcedStop->enabled() && script::record::Recorder::isOn(c))
        script::record::Recorder::record(
            c, {MotorCommands::stopCommand(), QString(), MotorCommands::sendGroup()});
    const bool slaveRole = c.pages->mcu.slaveRole->value();
    if (MotorChecks::slavesMissing(slaveRole, c.m.SELECT_SLAVE_COUNT)) {
        message(c, MotorChecks::NoSlave);
        return;
    }
    script::record::Recorder::tickMark(c);
    send(c, MotorPacket::stop(slaveRole, c.packetArea().nextPacket->text()));
}

void MotorPanel::motorChosen(shared::AppContext& c)
{
    auto& m = c.m;
    const auto& page = c.pages->motor;
    const int row = page.motor->listIndex();
    recordChoice(c, MotorCommands::motorChoice(), row);
    const bool motorY = row == 2;
    auto& first = *page.firstDirection;
    auto& second = *page.secondDirection;
    first.setCaption(motorY ? QStringLiteral("Down") : QStringLiteral("Left"));
    second.setCaption(motorY ? QStringLiteral("Up") : QStringLiteral("Right"));
    MotorSettings::load(m, row);

    // Each control that changes runs its own handler here, nested, and may record its own row.
    auto showLine = [](kit::CheckBox& box, int level) {
        if (level == 0 || level == 1)
            box.setValue(level == 0);
    };
    showLine(*page.sleep, m.Sleep);
    showLine(*page.enable, m.Enable);
    if (m.Direction == 0) {
        first.setValue(true);
        second.setValue(false);
    } else if (m.Direction == 1) {
        first.setValue(false);
        second.setValue(true);
    }
    page.period->setText(QString::number(m.Speed));
    page.periodSlider->setValue(CompareEntry::Max - m.Speed);
    if (const int stepRow = MotorCommands::microStep().rowOf(m.MicroStep); stepRow > 0)
        page.microStep->setListIndex(stepRow);
    page.divider->setListIndex(MotorCommands::divider().rowOf(m.DivideVal));
    showCycleTime(c);
}

void MotorPanel::choiceChanged(shared::AppContext& c, const PopupCommands& popup)
{
    const int row = (c.pages->motor.*popup.control)->listIndex();
    recordChoice(c, popup, row);
    if (const PopupChoice* choice = popup.choice(row); choice && choice->value != PopupCommands::Keep)
        c.m.*popup.setting = choice->value;
    showCycleTime(c);
    if (popup.rewritesPulseWidth)
        showPulseWidth(c);
}

void MotorPanel::switchAction(shared::AppContext& c, const SwitchCommands& s)
{
    const auto& page = c.pages->motor;
    const kit::Control& control = s.box ? static_cast<const kit::Control&>(*(page.*s.box)) : *(page.*s.radio);
    // A change made by program to a disabled control stays out of the script.
    if (control.enabled() && script::record::Recorder::isOn(c)) {
        const bool value = s.box ? (page.*s.box)->value() : (page.*s.radio)->value();
        const char* command = value ? s.on : s.off;
        if (*command)
            recordSetting(c, QLatin1String(command));
    }
    script::record::Recorder::tickMark(c);
}

void MotorPanel::restoreCompare(shared::AppContext& c, const FieldCommand& f, const QString& text,
                                kit::Fire fire)
{
    const auto& page = c.pages->motor;
    auto& field = *(page.*f.control);
    if (field.text() != text)
        field.setText(text);
    if (kit::Slider* slider = f.slider ? page.*f.slider : nullptr)
        slider->setValue(CompareEntry::sliderValue(field.text()), fire);
}

bool MotorPanel::fieldKeyDown(shared::AppContext& c, const FieldCommand& f, const QString& key)
{
    if (!registers::HexByteEntry::endsEntry(key))
        return false;
    const auto& page = c.pages->motor;
    auto& field = *(page.*f.control);
    // The other compare value's typing goes in with this entry, OCR1A's first, as a press takes
    // both: OCR1B is held under the OCR1A entered with it, and OCR1A's row comes first. OCR1A's
    // entry moves its slider, which rewrites OCR1B: OCR1B's typing is taken as the user left it.
    const QString typed = field.text();
    if (f.which == FieldCommand::PulseWidth && page.period->unconfirmed() &&
        !shared::FieldEntries::confirm(c, {page.period})) {
        // Refused as a press is: this entry waits, its text typed still.
        field.retype(typed);
        return false;
    }
    auto& width = *page.pulseWidth;
    const bool widthTyped = f.which == FieldCommand::Period && width.unconfirmed();
    const QString widthText = width.text();
    takeEntry(c, f, typed);
    if (widthTyped) {
        if (!width.unconfirmed())
            width.retype(widthText);
        shared::FieldEntries::confirm(c, {&width});
    }
    return false;
}

void MotorPanel::sliderMoved(shared::AppContext& c)
{
    auto& m = c.m;
    const auto& page = c.pages->motor;
    auto& period = *page.periodSlider;
    auto& pulse = *page.pulseWidthSlider;
    // A change of the pulse-width slider runs this again, nested; it finds the slider in place.
    if (motorMode(c))
        pulse.setValue(TimerReadouts::halfPeriodSlider(period.value()));
    else if (pulse.value() < period.value())
        pulse.setValue(period.value());
    m.Speed = CompareEntry::Max - period.value();
    m.Speed2 = CompareEntry::Max - pulse.value();
    page.period->setText(QString::number(m.Speed));
    page.pulseWidth->setText(QString::number(m.Speed2));
    showCycleTime(c);
    showDuty(c);
    showPulseWidth(c);
    script::record::Recorder::tickMark(c);
}

void MotorPanel::sliderMoveBegan(shared::AppContext& c)
{
    // The move rewrites both fields from the values held: what was typed goes in first, as its
    // Return would take it, and the move goes on from there. The compare fields refuse no text.
    shared::FieldEntries::confirm(c, compareFields(c));
}

void MotorPanel::sliderSet(shared::AppContext& c, const FieldCommand& f, int widthBefore)
{
    const auto& page = c.pages->motor;
    recordSetting(c, QLatin1String(f.command), (page.*f.control)->text());
    script::record::Recorder::tickMark(c);
    // OCR1A dragged below where it was let go may have pulled OCR1B down with it on the way;
    // replayed alone, OCR1A pulls OCR1B from where it stood only as far as OCR1A was let go.
    if (f.which == FieldCommand::Period && !motorMode(c) && c.m.Speed2 != qMin(widthBefore, c.m.Speed)) {
        const FieldCommand& width = MotorCommands::field(FieldCommand::PulseWidth);
        recordSetting(c, QLatin1String(width.command), (page.*width.control)->text());
        script::record::Recorder::tickMark(c);
    }
}

void MotorPanel::openMechanicalSettings(shared::AppContext& c)
{
    Window2::open(c);
    script::record::Recorder::tickMark(c);
}

} // namespace peripherals::motor
