#pragma once

#include "registers/TempRegisterMath.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kit {
class HandlerTable;
class TextField;
} // namespace kit
namespace shared {
struct AppContext;
}

namespace registers {

struct TempRegister;

// The temporary registers TREG0-TREG3 and MREG on the "REGs" tab as the user edits them: byte
// fields, decimal fields, width choices, shift and step arrows; with the destination choice, the
// compare-mode choice and "Check all" beside them. One routine per family, each member bound under
// its control's event name from the temporary register table. Nothing here sends to the board.
class TempRegisters
{
public:
    static void bind(kit::HandlerTable& table, shared::AppContext& context);

    // Return or Tab in byte field 0 ([31:24]) .. 3 ([7:0]): check, record, then the decimal field
    // shows the four bytes' value, after a refusal too.
    static bool byteKeyDown(shared::AppContext& context, const TempRegister& reg, int byte,
                            const QString& key);
    // Return or Tab in the decimal field: within the width the number is spread over the bytes,
    // remembered and recorded; above it the field shows the register's value again.
    static bool decimalKeyDown(shared::AppContext& context, const TempRegister& reg, const QString& key);
    // A change of the width popup, the user's or a replay's: the register's typed fields through
    // their Return first, at the width they were typed at, then the new width applied.
    static void widthChange(shared::AppContext& context, const TempRegister& reg);
    // One click of an arrow half: the register's typed fields through their Return, the step, then
    // its row while recording, then the tick mark.
    static void arrow(shared::AppContext& context, const TempRegister& reg, TempRegisterMath::Step op,
                      const QString& command);

    static void destinationChange(shared::AppContext& context); // PopupMenu73_Change
    static void compareModeChange(shared::AppContext& context); // PopupMenu45_Change
    static void checkAll(shared::AppContext& context);          // PushButton45_Action
    static constexpr const char* CheckAllCommand = "Check_IREG_all";
    // "CLR TREGs" (PushButton71_Action): every width back to none, every register and MREG to 0,
    // the arrows locked; one "Clear_TREG" row while recording.
    static void clearAll(shared::AppContext& context);

    // Shared with the replays and register operations, which change a register by program.

    // The register's width index: its popup's selected index; MREG is always 3 (32 bits).
    static int width(const shared::AppContext& context, const TempRegister& reg);
    // The value the register holds as every reader takes it: TempRegisterMath::value of its
    // decimal text at its width.
    static quint32 value(const shared::AppContext& context, const TempRegister& reg);
    // The value of the four byte fields' texts (TempRegisterMath::byteSum).
    static quint32 byteValue(const shared::AppContext& context, const TempRegister& reg);
    // Writes the byte texts given, [31:24] first; a byte left empty is not touched.
    static void writeBytes(shared::AppContext& context, const TempRegister& reg,
                           const std::array<std::optional<QString>, 4>& bytes);
    // The width set by program where the register's texts are then written by program too: applied
    // as its popup's change applies it when the index really changes, what the user typed into the
    // register left to be written over rather than taken through its Return.
    static void setWidth(shared::AppContext& context, const TempRegister& reg, int index);
    // The register's fields the user changed without Return, for an action that reads the register
    // to take through their Return first (FieldEntries::lastTyped of its bytes and decimal).
    static std::vector<kit::TextField*> enteredFields(const shared::AppContext& context,
                                                      const TempRegister& reg);
    // The decimal text the register's Return would leave for what the user typed into it without
    // Return, worked out without taking it (no message, no row): the text as it stands where nothing
    // is typed or a typed decimal is accepted, the bytes' value where typed bytes are; where the
    // Return refuses, the register's own value, as the refusal leaves it.
    static QString decimalAfterEntry(const shared::AppContext& context, const TempRegister& reg);
    // decimal field := byteValue, as unsigned decimal text.
    static void showByteValue(shared::AppContext& context, const TempRegister& reg);
    // The byte fields within the width from the value the register holds (value), "00" above the
    // width, none written without a width. The decimal text stays as it is.
    static void refreshBytes(shared::AppContext& context, const TempRegister& reg);
    // A step applied to the register as it stands: the decimal text stepped and cut to the width,
    // the bytes inside the width written ("00" above; none outside widths 1-3), the decimal field
    // and the previous-value store set to the result. Records nothing; returns the new text.
    static QString applyStep(shared::AppContext& context, const TempRegister& reg, TempRegisterMath::Step op);

private:
    // The popup's width on the register's controls, recorded while recording.
    static void applyWidth(shared::AppContext& context, const TempRegister& reg);
};

} // namespace registers
