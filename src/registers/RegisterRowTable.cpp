#include "registers/RegisterRowTable.h"

#include "ui/main_window/AddressMapPage.h"
#include "ui/main_window/RegisterPage.h"

namespace registers {

QString RegisterRow::hex() const
{
    return QStringLiteral("%1").arg(index, 2, 16, QLatin1Char('0')).toUpper();
}

const std::array<RegisterRow, RegisterRowTable::Count>& RegisterRowTable::rows()
{
    // Row i's four controls are members of the two pages' families, and so are their handlers;
    // only its selection flag is named.
    using M = shared::Module1;
    static constexpr std::array<int M::*, Count> selectedFlags = {
        &M::IREG_selected_00, &M::IREG_selected_01, &M::IREG_selected_02, &M::IREG_selected_03,
        &M::IREG_selected_04, &M::IREG_selected_05, &M::IREG_selected_06, &M::IREG_selected_07,
        &M::IREG_selected_08, &M::IREG_selected_09, &M::IREG_selected_0A, &M::IREG_selected_0B,
        &M::IREG_selected_0C, &M::IREG_selected_0D, &M::IREG_selected_0E, &M::IREG_selected_0F,
        &M::IREG_selected_10, &M::IREG_selected_11, &M::IREG_selected_12, &M::IREG_selected_13,
        &M::IREG_selected_14, &M::IREG_selected_15, &M::IREG_selected_16, &M::IREG_selected_17,
        &M::IREG_selected_18, &M::IREG_selected_19, &M::IREG_selected_1A, &M::IREG_selected_1B,
        &M::IREG_selected_1C, &M::IREG_selected_1D, &M::IREG_selected_1E, &M::IREG_selected_1F};
    static const std::array<RegisterRow, Count> table = [] {
        std::array<RegisterRow, Count> t{};
        for (int i = 0; i < Count; ++i)
            t[std::size_t(i)] = {i,
                                 selectedFlags[std::size_t(i)],
                                 ui::RegisterPage::valueFields.handler(i, "KeyDown"),
                                 ui::RegisterPage::selectBoxes.handler(i, "Action"),
                                 ui::AddressMapPage::addressFields.handler(i, "KeyDown"),
                                 ui::AddressMapPage::rowBoxes.handler(i, "Action")};
        return t;
    }();
    return table;
}

} // namespace registers
