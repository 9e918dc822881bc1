#pragma once

#include <array>

namespace kit {
class Label;
class TextField;
} // namespace kit

namespace peripherals::motor {

// The controls of the mechanical settings window that its field handlers read and set, as
// Window2's design makes them.
struct MechanicalWindow
{
    static constexpr int FieldCount = 9;
    static constexpr int MotorCount = 3;

    // Each motor's step angle and gear ratio, then each motor's travel per pitch.
    std::array<kit::TextField*, FieldCount> fields{};
    std::array<kit::Label*, MotorCount> finalAngles{}; // "XXX", each motor's final step angle
};

} // namespace peripherals::motor
