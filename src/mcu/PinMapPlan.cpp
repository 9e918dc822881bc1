#include "mcu/PinMapPlan.h"

#include "peripherals/adc/AdcCommandTable.h"
#include "peripherals/pio/PinRowTable.h"

#include <algorithm>
#include <cstring>

namespace mcu {

namespace {

using P = PinMapSet::Property;

constexpr int OutX = 4;  // "Out(X)"
constexpr int InPUp = 0; // "In(P up)", also the row of a free pin

struct PinLock
{
    const char* pin;
    int row;
};

struct PanelSet
{
    const char* control;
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

const char* const motorSettings[] = {"RadioButton1", "RadioButton2", "CheckBox1",
                                     "CheckBox2",    "PopupMenu3",   "PopupMenu2"};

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
         {{"GroupBox3", P::Caption, 0, "Rotation mode"},
          {"Label21", P::Text, 0, "Stepper Motor"},
          {"PushButton5", P::Enabled, 1},
          {"PushButton3", P::Enabled, 1}}},
        {{3, 6},
         {{"PORTB2", OutX}},
         0,
         {{"GroupBox3", P::Caption, 0, "Pulse output mode"},
          {"Label21", P::Text, 0, "PWM in AVR"},
          {"PushButton5", P::Enabled, 1},
          {"Slider3", P::Enabled, 1},
          {"TextField81", P::Enabled, 1},
          {"PushButton3", P::Enabled, 1},
          {"TextField182", P::Enabled, 1}}},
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

// The motor settings, the group box's caption and Label21 are left as the last block set them.
const PanelSet panelFreed[] = {
    {"Slider3", P::Enabled, 0},     {"TextField81", P::Enabled, 0}, {"PushButton6", P::Enabled, 1},
    {"PushButton5", P::Enabled, 0}, {"PushButton3", P::Enabled, 0}, {"TextField182", P::Enabled, 0},
};

const peripherals::pio::PinRow& pin(const char* name)
{
    return *peripherals::pio::PinRowTable::find(QLatin1String(name));
}

void add(std::vector<PinMapSet>& out, const PanelSet& s)
{
    out.push_back({s.control, s.property, s.value, s.text});
}

// The box is cleared after it is enabled (freeing) or disabled (locking): a checked box records
// its clearing only when it is freed.
void setPin(std::vector<PinMapSet>& out, const char* name, bool boxEnabled, int row)
{
    const auto& p = pin(name);
    out.push_back({p.editBox, P::Enabled, boxEnabled ? 1 : 0});
    out.push_back({p.editBox, P::Value, 0});
    out.push_back({p.directionPopup, P::Enabled, 0});
    out.push_back({p.directionPopup, P::ListIndex, row});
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
        out.push_back({pin(name).editBox, P::Enabled, 1});
    for (const char* name : busPins)
        out.push_back({pin(name).editBox, P::Enabled, role == Role::Slave ? 0 : 1});
    for (const PanelSet& s : panelFreed)
        add(out, s);

    const auto& channels = peripherals::adc::AdcCommandTable::channels();
    const char* analogBox = analogRow >= 0 && analogRow < channels.size() ? channels[analogRow].box : nullptr;
    for (const int index : passes) {
        out.push_back({nullptr, P::Mode, index});
        for (const Block& block : blocks()) {
            if (std::find(block.indexes.begin(), block.indexes.end(), index) == block.indexes.end())
                continue;
            for (const PinLock& lock : block.pins)
                setPin(out, lock.pin, false, lock.row);
            if (block.motorSettings >= 0)
                for (const char* control : motorSettings)
                    out.push_back({control, P::Enabled, block.motorSettings});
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
        out.push_back({pin(name).editBox, P::Enabled, 0});
    for (const char* name : busPins)
        out.push_back({pin(name).editBox, P::Value, 0});
    return out;
}

QString PinMapPlan::request(const QString& packetDigit, int index)
{
    // "31" in every role: the board on the line answers, never the slaves behind it.
    return QStringLiteral("31") + packetDigit + QStringLiteral("1FF0") + QString::number(index);
}

} // namespace mcu
