#pragma once

#include "shared/Module1.h"
#include "registers/TempRegisterMath.h"

#include <QString>

#include <array>
#include <optional>

namespace registers {

// One temporary register of the "REGs" tab (TREG0-TREG3) or MREG. A register has no storage of
// its own: its value is the text of its byte fields and its decimal field, its width the selected
// index of its width popup (0 none, 1 8 bits, 2 16 bits, 3 32 bits).
struct TempRegister
{
    int index;                          // 0-3 TREG0-TREG3, 4 MREG
    const char* stem;                   // "TREG0" .. "MREG": every command of the register begins so
    QString shared::Module1::*previous; // the last accepted decimal text; nullptr for MREG
    const char* decimalGroup;           // the group of the decimal-entry rows

    // MREG is always 32 bits: no width choice, no arrows.
    bool hasWidth() const;
    // The register's command with this ending, e.g. command("_decimal_data_set").
    QString command(const char* ending) const;
    // The byte-entry command of byte 0 ([31:24]) .. 3 ([7:0]), e.g. "TREG0_bit_31to24_data_set".
    QString byteCommand(int byte) const;
    // The width command of index 0-3 ("TREG0_width", "TREG0_width_is_8bit" ..); none outside 0-3.
    std::optional<QString> widthCommand(int index) const;
};

// A choice of the destination popup ("Distination") that is recorded: its command and its Val1, the
// index itself, which replays set back.
struct DestinationChoice
{
    int index;
    const char* command;
    const char* val1;
};

// A compare mode of RegisterPage::compareMode (indexes 1-6): the code kept in Module1.COMP_MODE and the
// command recorded.
struct CompareMode
{
    int index;
    const char* code;
    const char* command;
};

// One half of a register's arrow controls: the step it applies and the command ending it records
// ("TREG0" + "_Shift_left_data").
struct ArrowAction
{
    TempRegisterMath::Step op;
    const char* ending;
};

// The temporary registers and the two register choices beside them, as every reader and writer of
// their rows and controls knows them: the handlers that record, the replays that play the rows back,
// the interpreter that saves and restores the registers.
class TempRegisterTable
{
public:
    static constexpr int Count = 5;
    static constexpr int Mreg = 4;
    static constexpr int Tregs = 4;

    // TREG0-TREG3, then MREG.
    static const std::array<TempRegister, Count>& registers();
    static const TempRegister& reg(int index) { return registers().at(std::size_t(index)); }

    // The four arrow halves every TREG has: the shift pair's Up and Down, then the step pair's.
    static const std::array<ArrowAction, 4>& arrowActions();

    // The group of the byte, width, arrow and "Check all" rows; TREG decimal rows too.
    static QString panelGroup();
    // "Clear_TREG": all four TREGs and MREG cleared at once; recorded in panelGroup().
    static QString clearCommand();
    // The group of the destination, compare-mode and MREG decimal rows.
    static QString secondGroup();

    // The destination choices recorded, in index order: "Distination" (0), TREG0-TREG3 (1-4),
    // IREG (6). Index 5, the dash item, has no command.
    static const std::array<DestinationChoice, 6>& destinations();
    static const DestinationChoice* destination(int index);
    // The compare modes 1-6; index 0, the title row, keeps the mode and records nothing.
    static const std::array<CompareMode, 6>& compareModes();
    static const CompareMode* compareMode(int index);
    // The command replays take for the title row of the compare popup; never recorded here.
    static QString compareTitleCommand();
};

} // namespace registers
