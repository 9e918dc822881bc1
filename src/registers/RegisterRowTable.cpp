#include "registers/RegisterRowTable.h"

namespace registers {

QString RegisterRow::hex() const
{
    return QStringLiteral("%1").arg(index, 2, 16, QLatin1Char('0')).toUpper();
}

const std::array<RegisterRow, RegisterRowTable::Count>& RegisterRowTable::rows()
{
    using M = app::Module1;
    static const std::array<RegisterRow, Count> table = {{
        {0x00, "TextField9", "CheckBox15", &M::IREG_selected_00, "CheckBox73", "TextField44"},
        {0x01, "TextField10", "CheckBox16", &M::IREG_selected_01, "CheckBox74", "TextField45"},
        {0x02, "TextField11", "CheckBox17", &M::IREG_selected_02, "CheckBox75", "TextField46"},
        {0x03, "TextField12", "CheckBox18", &M::IREG_selected_03, "CheckBox76", "TextField47"},
        {0x04, "TextField13", "CheckBox19", &M::IREG_selected_04, "CheckBox77", "TextField48"},
        {0x05, "TextField14", "CheckBox20", &M::IREG_selected_05, "CheckBox78", "TextField49"},
        {0x06, "TextField15", "CheckBox21", &M::IREG_selected_06, "CheckBox79", "TextField50"},
        {0x07, "TextField16", "CheckBox22", &M::IREG_selected_07, "CheckBox80", "TextField51"},
        {0x08, "TextField17", "CheckBox23", &M::IREG_selected_08, "CheckBox81", "TextField52"},
        {0x09, "TextField18", "CheckBox24", &M::IREG_selected_09, "CheckBox82", "TextField53"},
        {0x0A, "TextField19", "CheckBox25", &M::IREG_selected_0A, "CheckBox83", "TextField54"},
        {0x0B, "TextField20", "CheckBox26", &M::IREG_selected_0B, "CheckBox84", "TextField55"},
        {0x0C, "TextField21", "CheckBox27", &M::IREG_selected_0C, "CheckBox85", "TextField56"},
        {0x0D, "TextField22", "CheckBox28", &M::IREG_selected_0D, "CheckBox86", "TextField57"},
        {0x0E, "TextField23", "CheckBox29", &M::IREG_selected_0E, "CheckBox87", "TextField58"},
        {0x0F, "TextField24", "CheckBox30", &M::IREG_selected_0F, "CheckBox88", "TextField59"},
        {0x10, "TextField25", "CheckBox31", &M::IREG_selected_10, "CheckBox89", "TextField60"},
        {0x11, "TextField26", "CheckBox32", &M::IREG_selected_11, "CheckBox90", "TextField61"},
        {0x12, "TextField27", "CheckBox33", &M::IREG_selected_12, "CheckBox91", "TextField62"},
        {0x13, "TextField28", "CheckBox34", &M::IREG_selected_13, "CheckBox92", "TextField63"},
        {0x14, "TextField29", "CheckBox35", &M::IREG_selected_14, "CheckBox93", "TextField64"},
        {0x15, "TextField30", "CheckBox36", &M::IREG_selected_15, "CheckBox94", "TextField65"},
        {0x16, "TextField31", "CheckBox37", &M::IREG_selected_16, "CheckBox95", "TextField66"},
        {0x17, "TextField32", "CheckBox38", &M::IREG_selected_17, "CheckBox96", "TextField67"},
        {0x18, "TextField33", "CheckBox39", &M::IREG_selected_18, "CheckBox97", "TextField68"},
        {0x19, "TextField34", "CheckBox40", &M::IREG_selected_19, "CheckBox98", "TextField69"},
        {0x1A, "TextField35", "CheckBox41", &M::IREG_selected_1A, "CheckBox99", "TextField70"},
        {0x1B, "TextField36", "CheckBox42", &M::IREG_selected_1B, "CheckBox100", "TextField71"},
        {0x1C, "TextField37", "CheckBox43", &M::IREG_selected_1C, "CheckBox101", "TextField72"},
        {0x1D, "TextField38", "CheckBox44", &M::IREG_selected_1D, "CheckBox102", "TextField73"},
        {0x1E, "TextField39", "CheckBox45", &M::IREG_selected_1E, "CheckBox103", "TextField74"},
        {0x1F, "TextField40", "CheckBox46", &M::IREG_selected_1F, "CheckBox104", "TextField75"},
    }};
    return table;
}

} // namespace registers
