#pragma once

#include <array>
#include <memory>
#include <vector>

namespace kit {
class CheckBox;
class Form;
class Label;
class PopupMenu;
class PushButton;
class RadioButton;
class Slider;
class TextField;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace peripherals::adc {

struct AdcChannel;
struct AdcRadio;

// The controls of the "Analog" tab: its choices, its entry fields and buttons, the radios with the
// field each one governs, and the pin box each channel locks. Resolved once when the window has
// been built; the tab's handlers use these.
struct AdcPage
{
    struct RadioControls
    {
        kit::RadioButton& radio;
        kit::TextField& field; // enabled or disabled while the radio is selected
    };

    kit::PopupMenu& channel;                  // PopupMenu7
    kit::PopupMenu& destination;              // PopupMenu8
    kit::PopupMenu& divider;                  // PopupMenu5
    kit::TextField& burst;                    // TextField6
    kit::TextField& voltage;                  // TextField8
    kit::TextField& cycle;                    // TextField7
    kit::Slider& cycleSlider;                 // Slider2
    kit::Label& rate;                         // Label33
    kit::PushButton& start;                   // PushButton6
    kit::PushButton& stop;                    // PushButton4
    kit::RadioButton& oneTime;                // RadioButton9
    std::vector<RadioControls> radios;        // in AdcCommandTable::radios()' order
    std::vector<kit::CheckBox*> channelBoxes; // in AdcCommandTable::channels()' order; nullptr: none
    std::array<kit::TextField*, 3> entered;   // in AdcSettings::entries()' order

    // A design name missing from the form fails here, with its name.
    explicit AdcPage(const kit::Form& form);

    // The controls of a row of the tables themselves.
    const RadioControls& radio(const AdcRadio& row) const;
    kit::CheckBox* channelBox(const AdcChannel& row) const;

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const AdcPage& of(const shared::AppContext& context);
};

} // namespace peripherals::adc
