#pragma once

#include "mcu/SlaveFunctions.h"

#include <QString>

#include <array>

namespace kit {
class Control;
}
namespace shared {
struct AppContext;
}
namespace ui {
struct SpiPage;
}

namespace mcu {

// What the "Selected function" labels of the PWM / Motor and SPI / I2C tabs show for a set of
// functions, and which SPI / I2C controls it leaves usable. The SPI / I2C Execute compares the
// label's text exactly, so the texts are kept to the character (" Not selected" with its blank).
struct FunctionDisplay
{
    static constexpr int ControlCount = 9;
    // The controls from this one on are the six SPI mode radios.
    static constexpr int SpiModeControls = 3;

    QString motorText;                        // the PWM / Motor tab's "Selected function"
    QString busText;                          // the SPI / I2C tab's
    std::array<bool, ControlCount> enabled{}; // in the order of controls()

    // The SPI / I2C controls whose Enabled follows the bus class, in the order they are set: the
    // slave address, the operation, Execute, then the six mode radios.
    static std::array<kit::Control*, ControlCount> controls(const ui::SpiPage& page);

    // Motor wins over PWM, SPI over I2C; a tally with neither gives "Not selected" twice.
    static FunctionDisplay of(const SlaveFunctions::Tally& tally);
    // Of one function alone (the stand-alone pin-map popups).
    static FunctionDisplay ofFunction(int index);

    // Writes both labels, then the Enabled values of the first `controlCount` controls in the
    // order of controls(); nothing while there is no window.
    void show(shared::AppContext& context, int controlCount = ControlCount) const;
};

} // namespace mcu
