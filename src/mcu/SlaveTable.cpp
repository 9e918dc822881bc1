#include "mcu/SlaveTable.h"

namespace mcu {

const std::array<Slave, SlaveTable::Count>& SlaveTable::slaves()
{
    static const std::array<Slave, Count> table = {{
        {0, 5, "CheckBox7", "PopupMenu51", "Label51", &app::Module1::SLV_DET_0, 0x01, "Slave_0_select_on",
         "Slave_0_select_off"},
        {1, 6, "CheckBox8", "PopupMenu52", "Label52", &app::Module1::SLV_DET_1, 0x02, "Slave_1_select_on",
         "Slave_1_select_off"},
        {2, 13, "CheckBox9", "PopupMenu53", "Label53", &app::Module1::SLV_DET_2, 0x04, "Slave_2_select_on",
         "Slave_2_select_off"},
        {3, 19, "CheckBox10", "PopupMenu54", "Label54", &app::Module1::SLV_DET_3, 0x08, "Slave_3_select_on",
         "Slave_3_select_off"},
        {4, 26, "CheckBox11", "PopupMenu55", "Label55", &app::Module1::SLV_DET_4, 0x10, "Slave_4_select_on",
         "Slave_4_select_off"},
        {5, 12, "CheckBox12", "PopupMenu56", "Label56", &app::Module1::SLV_DET_5, 0x20, "Slave_5_select_on",
         "Slave_5_select_off"},
        {6, 16, "CheckBox13", "PopupMenu57", "Label57", &app::Module1::SLV_DET_6, 0x40, "Slave_6_select_on",
         "Slave_6_select_off"},
        {7, 20, "CheckBox14", "PopupMenu58", "Label58", &app::Module1::SLV_DET_7, 0x80, "Slave_7_select_on",
         "Slave_7_select_off"},
    }};
    return table;
}

const Slave& SlaveTable::slave(int number)
{
    return slaves().at(size_t(number));
}

bool SlaveTable::detected(const app::Module1& m, int number)
{
    return m.*slave(number).detected == 1;
}

} // namespace mcu
