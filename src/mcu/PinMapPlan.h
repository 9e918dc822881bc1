#pragma once

#include <QString>

#include <array>
#include <vector>

namespace kit {
class Control;
}
namespace ui {
struct WindowPages;
}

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

    // The control's member on the window's pages. One accessor stands for each control, so two
    // steps set the same control when their accessors are equal.
    using ControlOf = kit::Control* (*)(const ui::WindowPages&);

    ControlOf control; // nullptr for Mode
    Property property;
    int value = 0;
    const char* text = nullptr;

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
        int standAlone = 0; // McuPage::standAloneFunction
        int arm = 0;        // McuPage::armFunction
        std::array<int, SlavePasses> slaves{};
        int lastMode = 0; // Module1.AVR_Pin_Map_mode
    };

    // The function index of each pass: one pass for the stand-alone board or a master; eight
    // otherwise, one per slave in the slave role (every slave, selected or not), or the last
    // index eight times with no role chosen.
    static std::vector<int> passes(Role role, const Popups& popups);

    // Every set of one push, in order: the freeing once, then per pass its index into the mode,
    // its function blocks and the analog channel lock (AdcPage::channel's row).
    static std::vector<PinMapSet> plan(Role role, const std::vector<int>& passes, int analogRow);

    // The I2C choice of the stand-alone board takes its bus pins away from the port I/O tab:
    // both edit boxes disabled, then unchecked (disabled first, so their handlers record nothing).
    static std::vector<PinMapSet> busPinsTaken();

    // The pin-function request: a read of two bytes, the identify register and the function index.
    static QString request(const QString& packetDigit, int index);
};

} // namespace mcu
