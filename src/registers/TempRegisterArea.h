#pragma once

#include "registers/TempRegisterTable.h"

#include <array>
#include <memory>

namespace kit {
class Form;
class PopupMenu;
class PushButton;
class TextField;
class UpDownArrows;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace registers {

// The controls of the temporary registers TREG0-TREG3 and MREG on the "REGs" tab, with the
// transfer and operation choices beside them. Resolved once when the window has been built.
struct TempRegisterArea
{
    // One register's controls, named by its TempRegisterTable entry; MREG has no width choice
    // and no arrows (nullptr).
    struct Register
    {
        std::array<kit::TextField*, 4> bytes; // [31:24], [23:16], [15:8], [7:0]
        kit::TextField& decimal;
        kit::PopupMenu* width;
        kit::UpDownArrows* shiftArrows;
        kit::UpDownArrows* stepArrows;

        kit::TextField& byte(int b) const { return *bytes[std::size_t(b)]; }
    };
    std::array<Register, TempRegisterTable::Count> regs; // TREG0-TREG3, then MREG

    kit::PopupMenu& destination; // PopupMenu73 "Distination"
    kit::PopupMenu& source;      // PopupMenu74 "Source"
    kit::PopupMenu& operation;   // PopupMenu76 "Select : Operation"
    kit::PushButton& clearAll;   // PushButton71 "CLR TREGs"

    const Register& reg(const TempRegister& r) const { return regs[std::size_t(r.index)]; }
    const Register& reg(int index) const { return regs[std::size_t(index)]; }

    // A design name missing from the form fails here, with its name.
    explicit TempRegisterArea(const kit::Form& form);

    // Resolved right after the window is built (app::resolveControls), kept with the context.
    static const TempRegisterArea& of(const shared::AppContext& context);
};

} // namespace registers
