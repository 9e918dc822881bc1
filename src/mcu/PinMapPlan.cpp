#include "mcu/PinMapPlan.h"

#include "peripherals/adc/AdcCommandTable.h"
#include "peripherals/pio/PinRowTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace mcu {

namespace {

// The edit box a channel locks, by name; nullptr for none.
const char* channelBox(const peripherals::adc::AdcChannel& ch)
{
    return ch.pin < 0 ? nullptr : peripherals::pio::PinRowTable::row(ch.pin).editBox;
}

using P = PinMapSet::Property;

constexpr int OutX = 4;  // "Out(X)"
constexpr int InPUp = 0; // "In(P up)", also the row of a free pin

struct PinLock
{
    const char* pin;
    int row;
};

// The PWM / Motor and Analog controls the sets name, in the order of panelControls.
enum Panel
{
    FirstDirection,
    SecondDirection,
    Sleep,
    Enable,
    MicroStep,
    MotorChoice,
    ModeBox,
    SelectedFunction,
    MotorExecute,
    ForcedStop,
    AnalogExecute,
    PulseWidthSlider,
    PulseWidth,
    Duty,
    PanelCount
};

const char* const panelControls[PanelCount] = {
    "RadioButton1", // "Left"
    "RadioButton2", // "Right"
    "CheckBox1",    // "Sleep"
    "CheckBox2",    // "Enable"
    "PopupMenu3",   // "Micro Step"
    "PopupMenu2",   // "Select Motor No."
    "GroupBox3",    // "Pulse output control", captioned with the mode
    "Label21",      // in "Selected function"
    "PushButton5",  // "Execute"
    "PushButton3",  // "Forced stop"
    "PushButton6",  // the Analog tab's "Execute"
    "Slider3",      // OCR1B's
    "TextField81",  // before "[OCR1B value]"
    "TextField182", // after "Pulse duty"
};

struct PanelSet
{
    Panel control;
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

const Panel motorSettings[] = {FirstDirection, SecondDirection, Sleep, Enable, MicroStep, MotorChoice};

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

// The places of controls(): two per pin, one per analog channel, then the panel's.
int editBoxSlot(const peripherals::pio::PinRow& p)
{
    return 2 * int(&p - peripherals::pio::PinRowTable::rows().data());
}

int channelSlot(int row)
{
    return 2 * peripherals::pio::PinRowTable::Count + row;
}

int panelSlot(Panel control)
{
    return channelSlot(int(peripherals::adc::AdcCommandTable::channels().size())) + control;
}

void add(std::vector<PinMapSet>& out, Panel control, int value)
{
    out.push_back({panelControls[control], P::Enabled, value, nullptr, panelSlot(control)});
}

void add(std::vector<PinMapSet>& out, const PanelSet& s)
{
    out.push_back({panelControls[s.control], s.property, s.value, s.text, panelSlot(s.control)});
}

void setEditBox(std::vector<PinMapSet>& out, const peripherals::pio::PinRow& p, P property, int value)
{
    out.push_back({p.editBox, property, value, nullptr, editBoxSlot(p)});
}

// The box is cleared after it is enabled (freeing) or disabled (locking): a checked box records
// its clearing only when it is freed.
void setPin(std::vector<PinMapSet>& out, const char* name, bool boxEnabled, int row)
{
    const auto& p = pin(name);
    const int direction = editBoxSlot(p) + 1;
    setEditBox(out, p, P::Enabled, boxEnabled ? 1 : 0);
    setEditBox(out, p, P::Value, 0);
    out.push_back({p.directionPopup, P::Enabled, 0, nullptr, direction});
    out.push_back({p.directionPopup, P::ListIndex, row, nullptr, direction});
}

} // namespace

bool PinMapSet::operator==(const PinMapSet& other) const
{
    const auto same = [](const char* a, const char* b) {
        return a == b || (a && b && std::strcmp(a, b) == 0);
    };
    return same(control, other.control) && property == other.property && value == other.value &&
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
    const char* analogBox =
        analogRow >= 0 && analogRow < channels.size() ? channelBox(channels[analogRow]) : nullptr;
    for (const int index : passes) {
        out.push_back({nullptr, P::Mode, index});
        for (const Block& block : blocks()) {
            if (std::find(block.indexes.begin(), block.indexes.end(), index) == block.indexes.end())
                continue;
            for (const PinLock& lock : block.pins)
                setPin(out, lock.pin, false, lock.row);
            if (block.motorSettings >= 0)
                for (const Panel control : motorSettings)
                    add(out, control, block.motorSettings);
            for (const PanelSet& s : block.then)
                add(out, s);
        }
        if (analogBox)
            out.push_back({analogBox, P::Enabled, 0, nullptr, channelSlot(analogRow)});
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

const std::vector<const char*>& PinMapPlan::controls()
{
    static const std::vector<const char*> names = [] {
        std::vector<const char*> out;
        for (const peripherals::pio::PinRow& p : peripherals::pio::PinRowTable::rows()) {
            out.push_back(p.editBox);
            out.push_back(p.directionPopup);
        }
        for (const peripherals::adc::AdcChannel& ch : peripherals::adc::AdcCommandTable::channels())
            out.push_back(channelBox(ch));
        out.insert(out.end(), std::begin(panelControls), std::end(panelControls));
        return out;
    }();
    return names;
}

QString PinMapPlan::request(const QString& packetDigit, int index)
{
    // "31" in every role: the board on the line answers, never the slaves behind it.
    return QStringLiteral("31") + packetDigit + QStringLiteral("1FF0") + QString::number(index);
}

} // namespace mcu
