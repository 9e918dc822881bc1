#include "registers/TempRegisterTable.h"

#include <iterator>

namespace registers {

QString TempRegister::command(const char* ending) const
{
    return QLatin1String(stem) + QLatin1String(ending);
}

QString TempRegister::byteCommand(int byte) const
{
    static const char* const endings[4] = {"_bit_31to24_data_set", "_bit_23to16_data_set",
                                           "_bit_15to8_data_set", "_bit_7to0_data_set"};
    return command(endings[byte]);
}

bool TempRegister::hasWidth() const
{
    return index != TempRegisterTable::Mreg;
}

std::optional<QString> TempRegister::widthCommand(int index) const
{
    // Val1 of a width row is the index, so the item order is script data.
    static const char* const endings[4] = {"_width", "_width_is_8bit", "_width_is_16bit", "_width_is_32bit"};
    if (index < 0 || index >= int(std::size(endings)))
        return std::nullopt;
    return command(endings[index]);
}

const std::array<TempRegister, TempRegisterTable::Count>& TempRegisterTable::registers()
{
    using M = shared::Module1;
    static const std::array<TempRegister, Count> table = {{
        {0, "TREG0", &M::Prebious_val_str_Treg0, "REG_panel_and_Push_0"},
        {1, "TREG1", &M::Prebious_val_str_Treg1, "REG_panel_and_Push_0"},
        {2, "TREG2", &M::Prebious_val_str_Treg2, "REG_panel_and_Push_0"},
        {3, "TREG3", &M::Prebious_val_str_Treg3, "REG_panel_and_Push_0"},
        {4, "MREG", nullptr, "REG_panel_and_Push_2"},
    }};
    return table;
}

const std::array<ArrowAction, 4>& TempRegisterTable::arrowActions()
{
    using Step = TempRegisterMath::Step;
    static const std::array<ArrowAction, 4> table = {{
        {Step::Double, "_Shift_left_data"},
        {Step::Halve, "_Shift_right_data"},
        {Step::Increment, "_Increment_data"},
        {Step::Decrement, "_Decrement_data"},
    }};
    return table;
}

QString TempRegisterTable::clearCommand()
{
    return QStringLiteral("Clear_TREG");
}

QString TempRegisterTable::panelGroup()
{
    return QStringLiteral("REG_panel_and_Push_0");
}

QString TempRegisterTable::secondGroup()
{
    return QStringLiteral("REG_panel_and_Push_2");
}

const std::array<DestinationChoice, 6>& TempRegisterTable::destinations()
{
    static const std::array<DestinationChoice, 6> table = {{
        {0, "Select_destination_TREGx", "0"},
        {1, "Destination_reg_is_TREG0", "1"},
        {2, "Destination_reg_is_TREG1", "2"},
        {3, "Destination_reg_is_TREG2", "3"},
        {4, "Destination_reg_is_TREG3", "4"},
        {6, "Destination_reg_is_IREG", "6"},
    }};
    return table;
}

const DestinationChoice* TempRegisterTable::destination(int index)
{
    for (const DestinationChoice& d : destinations())
        if (d.index == index)
            return &d;
    return nullptr;
}

const std::array<CompareMode, 6>& TempRegisterTable::compareModes()
{
    static const std::array<CompareMode, 6> table = {{
        {1, "XX", "Comp_mode_is_XX_(Do'nt_care)"},
        {2, "EQ", "Comp_mode_is_IREG_=_CIREG"},
        {3, "GT", "Comp_mode_is_IREG_>_CIREG"},
        {4, "LT", "Comp_mode_is_IREG_<_CIREG"},
        {5, "GTorEQ", "Comp_mode_is_IREG_>=_CIREG"},
        {6, "LTorEQ", "Comp_mode_is_IREG_<=_CIREG"},
    }};
    return table;
}

const CompareMode* TempRegisterTable::compareMode(int index)
{
    for (const CompareMode& m : compareModes())
        if (m.index == index)
            return &m;
    return nullptr;
}

QString TempRegisterTable::compareTitleCommand()
{
    return QStringLiteral("Select_COMP_MODE");
}

} // namespace registers
