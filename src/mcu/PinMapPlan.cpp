#include "mcu/PinMapPlan.h"

#include "kit/CheckBox.h"
#include "kit/GroupBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "peripherals/adc/AdcCommandTable.h"
#include "peripherals/pio/PinRowTable.h"
#include "ui/main_window/WindowPages.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace mcu {

namespace {

using ControlOf = PinMapSet::ControlOf;
using P = PinMapSet::Property;
using W = ui::WindowPages;
using M = ui::MotorPage;
using peripherals::pio::PinRowTable;

template <auto Page, auto Member> kit::Control* on(const W& p)
{
    return (p.*Page).*Member;
}

template <auto Member, std::size_t Pin> kit::Control* pinControl(const W& p)
{
    return p.pio.pins[Pin].*Member;
}

// One accessor a pin for a control of the pin rows, in PinRowTable's order.
template <auto Member, std::size_t... Pin> constexpr auto eachPin(std::index_sequence<Pin...>)
{
    return std::array<ControlOf, sizeof...(Pin)>{&pinControl<Member, Pin>...};
}

using Pins = std::make_index_sequence<PinRowTable::Count>;
constexpr auto editBoxes = eachPin<&ui::PioPage::Pin::edit>(Pins());
constexpr auto directions = eachPin<&ui::PioPage::Pin::direction>(Pins());

// The edit box a channel locks; nullptr for none.
ControlOf channelBox(const peripherals::adc::AdcChannel& ch)
{
    return ch.pin < 0 ? nullptr : editBoxes[std::size_t(ch.pin)];
}

constexpr int OutX = 4;  // "Out(X)"
constexpr int InPUp = 0; // "In(P up)", also the row of a free pin

struct PinLock
{
    const char* pin;
    int row;
};

// The PWM / Motor and Analog controls the sets name.
constexpr ControlOf FirstDirection = &on<&W::motor, &M::firstDirection>;
constexpr ControlOf SecondDirection = &on<&W::motor, &M::secondDirection>;
constexpr ControlOf Sleep = &on<&W::motor, &M::sleep>;
constexpr ControlOf Enable = &on<&W::motor, &M::enable>;
constexpr ControlOf MicroStep = &on<&W::motor, &M::microStep>;
constexpr ControlOf MotorChoice = &on<&W::motor, &M::motor>;
constexpr ControlOf ModeBox = &on<&W::motor, &M::pulseOutput>; // captioned with the mode
constexpr ControlOf SelectedFunction = &on<&W::motor, &M::selectedFunction>;
constexpr ControlOf MotorExecute = &on<&W::motor, &M::execute>;
constexpr ControlOf ForcedStop = &on<&W::motor, &M::forcedStop>;
constexpr ControlOf AnalogExecute = &on<&W::adc, &ui::AdcPage::start>;
constexpr ControlOf PulseWidthSlider = &on<&W::motor, &M::pulseWidthSlider>;
constexpr ControlOf PulseWidth = &on<&W::motor, &M::pulseWidth>;
constexpr ControlOf Duty = &on<&W::motor, &M::duty>;

struct PanelSet
{
    ControlOf control;
    P property;
    int value;
    const char* text = nullptr;
};

struct Block
{
    std::vector<int> indexes; // the functions that use the block
    std::vector<PinLock> pins;
    int motorSettings; // the six motor settings' Enabled after the pins; -1 leaves them
    std::vector<PanelSet> then;
};

// The pins of ports B and D that some function can claim, in the order they are freed. PB7, PB6,
// PD1 and PD0 belong to no function and stay as the user set them.
const char* const freedPins[] = {"PORTB5", "PORTB4", "PORTB3", "PORTB2", "PORTB1", "PORTB0",
                                 "PORTD7", "PORTD6", "PORTD5", "PORTD4", "PORTD3", "PORTD2"};
// The port C pins that an analog channel or the I2C bus can claim.
const char* const portCPins[] = {"PORTC5", "PORTC4", "PORTC3", "PORTC2", "PORTC1", "PORTC0"};
// SDA and SCL: the bus to the slaves, and the stand-alone board's I2C.
const char* const busPins[] = {"PORTC5", "PORTC4"};

const ControlOf motorSettings[] = {FirstDirection, SecondDirection, Sleep, Enable, MicroStep, MotorChoice};

// In the order they are applied within a pass. The I2C functions claim no block: their pins are
// the bus pins, taken by the stand-alone choice itself.
const std::vector<Block>& blocks()
{
    static const std::vector<Block> table = {
        {{1, 5}, {{"PORTB5", OutX}, {"PORTB4", InPUp}, {"PORTB3", OutX}, {"PORTB2", OutX}}, -1, {}},
        {{2},
         {{"PORTB5", OutX},
          {"PORTB4", OutX},
          {"PORTB3", OutX},
          {"PORTB2", OutX},
          {"PORTB1", OutX},
          {"PORTB0", OutX},
          {"PORTD7", OutX},
          {"PORTD6", OutX},
          {"PORTD5", OutX},
          {"PORTD4", OutX},
          {"PORTD3", OutX},
          {"PORTD2", OutX}},
         1,
         {{ModeBox, P::Caption, 0, "Rotation mode"},
          {SelectedFunction, P::Text, 0, "Stepper Motor"},
          {MotorExecute, P::Enabled, 1},
          {ForcedStop, P::Enabled, 1}}},
        {{3, 6},
         {{"PORTB2", OutX}},
         0,
         {{ModeBox, P::Caption, 0, "Pulse output mode"},
          {SelectedFunction, P::Text, 0, "PWM in AVR"},
          {MotorExecute, P::Enabled, 1},
          {PulseWidthSlider, P::Enabled, 1},
          {PulseWidth, P::Enabled, 1},
          {ForcedStop, P::Enabled, 1},
          {Duty, P::Enabled, 1}}},
        {{4, 5, 6},
         {{"PORTD7", OutX},
          {"PORTD6", OutX},
          {"PORTD5", OutX},
          {"PORTD4", OutX},
          {"PORTB1", OutX},
          {"PORTB0", OutX}},
         -1,
         {}},
    };
    return table;
}

// The motor settings, the group box's caption and the selected function are left as the last block
// set them.
const PanelSet panelFreed[] = {
    {PulseWidthSlider, P::Enabled, 0}, {PulseWidth, P::Enabled, 0}, {AnalogExecute, P::Enabled, 1},
    {MotorExecute, P::Enabled, 0},     {ForcedStop, P::Enabled, 0}, {Duty, P::Enabled, 0},
};

const peripherals::pio::PinRow& pin(const char* name)
{
    return *peripherals::pio::PinRowTable::find(QLatin1String(name));
}

void add(std::vector<PinMapSet>& out, ControlOf control, int value)
{
    out.push_back({control, P::Enabled, value});
}

void add(std::vector<PinMapSet>& out, const PanelSet& s)
{
    out.push_back({s.control, s.property, s.value, s.text});
}

void setEditBox(std::vector<PinMapSet>& out, const peripherals::pio::PinRow& p, P property, int value)
{
    out.push_back({editBoxes[p.index], property, value});
}

// The box is cleared after it is enabled (freeing) or disabled (locking): a checked box records
// its clearing only when it is freed.
void setPin(std::vector<PinMapSet>& out, const char* name, bool boxEnabled, int row)
{
    const auto& p = pin(name);
    const ControlOf direction = directions[p.index];
    setEditBox(out, p, P::Enabled, boxEnabled ? 1 : 0);
    setEditBox(out, p, P::Value, 0);
    out.push_back({direction, P::Enabled, 0});
    out.push_back({direction, P::ListIndex, row});
}

} // namespace

bool PinMapSet::operator==(const PinMapSet& other) const
{
    const auto same = [](const char* a, const char* b) {
        return a == b || (a && b && std::strcmp(a, b) == 0);
    };
    return control == other.control && property == other.property && value == other.value &&
           same(text, other.text);
}

std::vector<int> PinMapPlan::passes(Role role, const Popups& popups)
{
    switch (role) {
    case Role::Master:
        return {popups.arm};
    case Role::StandAlone:
        return {popups.standAlone};
    case Role::Slave:
        return {popups.slaves.begin(), popups.slaves.end()};
    case Role::None:
        break;
    }
    return std::vector<int>(SlavePasses, popups.lastMode);
}

std::vector<PinMapSet> PinMapPlan::plan(Role role, const std::vector<int>& passes, int analogRow)
{
    std::vector<PinMapSet> out;
    for (const char* name : freedPins)
        setPin(out, name, true, InPUp);
    for (const char* name : portCPins)
        setEditBox(out, pin(name), P::Enabled, 1);
    for (const char* name : busPins)
        setEditBox(out, pin(name), P::Enabled, role == Role::Slave ? 0 : 1);
    for (const PanelSet& s : panelFreed)
        add(out, s);

    const auto& channels = peripherals::adc::AdcCommandTable::channels();
    const ControlOf analogBox =
        analogRow >= 0 && analogRow < channels.size() ? channelBox(channels[analogRow]) : nullptr;
    for (const int index : passes) {
        out.push_back({nullptr, P::Mode, index});
        for (const Block& block : blocks()) {
            if (std::find(block.indexes.begin(), block.indexes.end(), index) == block.indexes.end())
                continue;
            for (const PinLock& lock : block.pins)
                setPin(out, lock.pin, false, lock.row);
            if (block.motorSettings >= 0)
                for (const ControlOf control : motorSettings)
                    add(out, control, block.motorSettings);
            for (const PanelSet& s : block.then)
                add(out, s);
        }
        if (analogBox)
            out.push_back({analogBox, P::Enabled, 0});
    }
    return out;
}

std::vector<PinMapSet> PinMapPlan::busPinsTaken()
{
    std::vector<PinMapSet> out;
    for (const char* name : busPins)
        setEditBox(out, pin(name), P::Enabled, 0);
    for (const char* name : busPins)
        setEditBox(out, pin(name), P::Value, 0);
    return out;
}

QString PinMapPlan::request(const QString& packetDigit, int index)
{
    // "31" in every role: the board on the line answers, never the slaves behind it.
    return QStringLiteral("31") + packetDigit + QStringLiteral("1FF0") + QString::number(index);
}

} // namespace mcu
