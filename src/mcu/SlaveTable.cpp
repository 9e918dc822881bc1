#include "mcu/SlaveTable.h"

#include "kit/NumberedName.h"
#include "ui/main_window/McuPage.h"

#include <string>

namespace mcu {

const std::array<Slave, SlaveTable::Count>& SlaveTable::slaves()
{
    // Slave n's controls and mask bit follow its number; its select line and its scan result do not.
    static constexpr std::array<int, Count> selectLinePins = {5, 6, 13, 19, 26, 12, 16, 20};
    using M = shared::Module1;
    static constexpr std::array<int M::*, Count> detectedFlags = {&M::SLV_DET_0, &M::SLV_DET_1, &M::SLV_DET_2,
                                                                  &M::SLV_DET_3, &M::SLV_DET_4, &M::SLV_DET_5,
                                                                  &M::SLV_DET_6, &M::SLV_DET_7};
    static const std::array<Slave, Count> table = [] {
        std::array<Slave, Count> t{};
        for (int n = 0; n < Count; ++n) {
            const std::string stem = "Slave_" + std::to_string(n);
            t[std::size_t(n)] = {n,
                                 selectLinePins[std::size_t(n)],
                                 ui::McuPage::slaveBoxes.handler(n, "Action"),
                                 ui::McuPage::slaveBoxes.handler(n, "MouseEnter"),
                                 ui::McuPage::functionPopups.handler(n, "Change"),
                                 detectedFlags[std::size_t(n)],
                                 1 << n,
                                 kit::keptName(stem + "_select_on"),
                                 kit::keptName(stem + "_select_off")};
        }
        return t;
    }();
    return table;
}

const Slave& SlaveTable::slave(int number)
{
    return slaves().at(size_t(number));
}

bool SlaveTable::detected(const shared::Module1& m, int number)
{
    return m.*slave(number).detected == 1;
}

} // namespace mcu
