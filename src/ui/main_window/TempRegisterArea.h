#pragma once

#include <array>

namespace kit {
class PopupMenu;
class PushButton;
class TextField;
class UpDownArrows;
} // namespace kit

namespace ui {

// The controls of the temporary registers TREG0-TREG3 and MREG on the "REGs" tab, with the
// transfer and operation choices beside them, as TempRegistersDesign.cpp makes them.
struct TempRegisterArea
{
    static constexpr int RegisterCount = 5;

    // One register; MREG has no width choice and no arrows (nullptr).
    struct Register
    {
        std::array<kit::TextField*, 4> bytes{}; // [31:24], [23:16], [15:8], [7:0]
        kit::TextField* decimal = nullptr;
        kit::PopupMenu* width = nullptr;
        kit::UpDownArrows* shiftArrows = nullptr; // doubles and halves
        kit::UpDownArrows* stepArrows = nullptr;  // adds and subtracts 1
    };

    std::array<Register, RegisterCount> regs; // TREG0-TREG3, then MREG
    kit::PopupMenu* destination = nullptr;    // "Distination"
    kit::PopupMenu* source = nullptr;         // "Source"
    kit::PopupMenu* operation = nullptr;      // "Select : Operation"
    kit::PushButton* clearAll = nullptr;      // "CLR TREGs"
};

} // namespace ui
