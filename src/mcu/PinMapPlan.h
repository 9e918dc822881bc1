#pragma once

#include <QString>

#include <array>
#include <vector>

namespace mcu {

// One step of the pin map: a property of one control set to one value. The steps are made through
// the controls' ordinary setters, so a step that changes a box's value or a popup's row runs that
// control's own handler before the next step.
struct PinMapSet
{
    enum Property
    {
        Enabled,
        Value,     // a check box; value 0 or 1
        ListIndex, // a popup's row
        Caption,   // a group box's caption: text
        Text,      // a label's text: text
        Mode,      // Module1.AVR_Pin_Map_mode; no control
    };

    const char* control; // nullptr for Mode
    Property property;
    int value = 0;
    const char* text = nullptr;
    // The control's place in PinMapPlan::controls(), where PinMap finds it on the window's pages;
    // -1 for Mode.
    int slot = -1;

    // The same step: the slot follows from the control.
    bool operator==(const PinMapSet& other) const;
};

// What the hidden "PinMap" action does, as data: it frees the pins any function can claim, then
// in each pass locks the pins and sets the PWM / Motor controls of that pass's function and locks
// the port C pin of the analog channel. Nothing here touches a widget.
class PinMapPlan
{
public:
    // The role radios as the action reads them: the masters first, then the stand-alone board.
    enum class Role
    {
        None,
        Master,
        StandAlone,
        Slave
    };
    static constexpr int SlavePasses = 8;

    // The function popups at the time of a push, and the index the last push left.
    struct Popups
    {
        int standAlone = 0; // PopupMenu60
        int arm = 0;        // PopupMenu61
        std::array<int, SlavePasses> slaves{};
        int lastMode = 0; // Module1.AVR_Pin_Map_mode
    };

    // The function index of each pass: one pass for the stand-alone board or a master; eight
    // otherwise, one per slave in the slave role (every slave, selected or not), or the last
    // index eight times with no role chosen.
    static std::vector<int> passes(Role role, const Popups& popups);

    // Every set of one push, in order: the freeing once, then per pass its index into the mode,
    // its function blocks and the analog channel lock (PopupMenu7's row).
    static std::vector<PinMapSet> plan(Role role, const std::vector<int>& passes, int analogRow);

    // The I2C choice of the stand-alone board takes its bus pins away from the port I/O tab:
    // both edit boxes disabled, then unchecked (disabled first, so their handlers record nothing).
    static std::vector<PinMapSet> busPinsTaken();

    // Every control a set can name, at the place its slot gives: each pin's edit box and direction
    // popup in PinRowTable's order, each analog channel's box in channel order (nullptr for one
    // that locks none), then the PWM / Motor and Analog controls.
    static const std::vector<const char*>& controls();

    // The pin-function request: a read of two bytes, the identify register and the function index.
    static QString request(const QString& packetDigit, int index);
};

} // namespace mcu
