/*
 * Keeps one table that ties each settings command name to a kind of control, a popup row and a way
 * to reach the control from the window's pages. The table is built on the first call of
 * settings(), and commandFor and find both pass it to the shared PanelCommand searches, one going
 * from control to name and the other from name to entry. Execute is not a setting: its name and
 * group stand apart from the table.
 */
#include "peripherals/spi_i2c/SpiCommandTable.h"

#include "kit/PopupMenu.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "script/replay/ReplayAction.h"
#include "ui/main_window/WindowPages.h"

namespace peripherals::spi_i2c {

namespace {

// Entries hold accessors instead of control pointers, so the table can be built once without a
// window and applied to whichever pages the caller passes. Radios and fields carry row 0, which is
// also commandFor's default index.
QList<SpiCommand> build()
{
    using K = SpiCommand;
    using script::replay::memberOf;
    using ui::SpiPage;
    // Generic because the members point to different control types; it fixes the page so that
    // entries name only the member.
    const auto on = [](auto member) { return memberOf(&ui::WindowPages::spi, member); };
    QList<SpiCommand> t = {
        {"MSB_first_on", K::Radio, 0, on(&SpiPage::msbFirst)},
        {"LSB_first_on", K::Radio, 0, on(&SpiPage::lsbFirst)},
        // The rising leading edge is the polarity the names call high.
        {"Clock_Polarity_H", K::Radio, 0, on(&SpiPage::polarityRise)},
        {"Clock_Polarity_L", K::Radio, 0, on(&SpiPage::polarityFall)},
        {"Clock_Phase_LS", K::Radio, 0, on(&SpiPage::phaseLatch)},
        {"Clock_Phase_SL", K::Radio, 0, on(&SpiPage::phaseSetup)},
    };
    // Each popup's bare name stands for its heading; saved scripts carry these names as spelled.
    static const char* const rates[] = {"Select_SPI_rate",      "Select_SPI_rate_8M",  "Select_SPI_rate_4M",
                                        "Select_SPI_rate_2M",   "Select_SPI_rate_1M",  "Select_SPI_rate_500K",
                                        "Select_SPI_rate_250K", "Select_SPI_rate_125K"};
    // The array position is the popup row, so the names must keep the popup's order:
    // "Select_SPI_rate_1M" is row 4.
    for (int i = 0; i < 8; ++i)
        t.append({rates[i], K::Popup, i, on(&SpiPage::clock)});
    static const char* const registers[] = {
        "Select_SPI_reg",  "Select_SPI_reg0", "Select_SPI_reg1", "Select_SPI_reg2", "Select_SPI_reg3",
        "Select_SPI_reg4", "Select_SPI_reg5", "Select_SPI_reg6", "Select_SPI_reg7", "Select_SPI_reg8"};
    // The heading takes row 0, so the row is one above the digit in the name: "Select_SPI_reg0" is
    // row 1.
    for (int i = 0; i < 10; ++i)
        t.append({registers[i], K::Popup, i, on(&SpiPage::startRegister)});
    static const char* const bytes[] = {
        "SPI_IREG_00_data_set", "SPI_IREG_01_data_set", "SPI_IREG_02_data_set", "SPI_IREG_03_data_set",
        "SPI_IREG_04_data_set", "SPI_IREG_05_data_set", "SPI_IREG_06_data_set", "SPI_IREG_07_data_set"};
    // The fields sit inside array elements, which a plain member pointer cannot reach. The index
    // is captured by value because the accessor outlives the loop.
    for (int i = 0; i < 8; ++i)
        t.append({bytes[i], K::Field, 0,
                  [i](const ui::WindowPages& p) { return p.spi.data[std::size_t(i)].value; }});
    static const char* const counts[] = {"Transfer_count",      "Transfer_count_is_1", "Transfer_count_is_2",
                                         "Transfer_count_is_3", "Transfer_count_is_4", "Transfer_count_is_5",
                                         "Transfer_count_is_6", "Transfer_count_is_7", "Transfer_count_is_8"};
    // Here the row equals the count: "Transfer_count_is_8" is row 8, and row 0 is the heading.
    for (int i = 0; i < 9; ++i)
        t.append({counts[i], K::Popup, i, on(&SpiPage::count)});
    t.append({"Select_SPI_Operation", K::Popup, 0, on(&SpiPage::operation)});
    t.append({"SPI_Write_Operation", K::Popup, 1, on(&SpiPage::operation)});
    t.append({"SPI_Read_Operation", K::Popup, 2, on(&SpiPage::operation)});
    // "trasfer" is part of the recorded name in this entry and the next; changing it would leave
    // saved scripts unmatched.
    t.append({"Select_SPI_trasfer_from_IREG", K::Radio, 0, on(&SpiPage::registerPanel)});
    t.append({"Set_IREG_then_SPI_trasfer", K::Radio, 0, on(&SpiPage::thisPanel)});
    t.append({"Set_I2C_slave_address", K::Field, 0, on(&SpiPage::slaveAddress)});
    return t;
}

} // namespace

const QList<SpiCommand>& SpiCommandTable::settings()
{
    static const QList<SpiCommand> t = build();
    return t;
}

// The index matters for popups, where many entries share one control: the clock popup at row 4
// gives "Select_SPI_rate_1M".
QString SpiCommandTable::commandFor(const ui::WindowPages& pages, const kit::Control* control, int index)
{
    return script::record::PanelCommand::commandFor(settings(), pages, control, index);
}

const SpiCommand* SpiCommandTable::find(const QString& command)
{
    return script::record::PanelCommand::find(settings(), command);
}

QString SpiCommandTable::group()
{
    return QStringLiteral("SPI_panel_and_Push_0");
}

QString SpiCommandTable::executeGroup()
{
    return QStringLiteral("SPI_panel_and_Push_1");
}

// The register tab's SPI shortcut records this name too, so changing it affects both recorders.
QString SpiCommandTable::execute()
{
    return QStringLiteral("SPI_set_execute");
}

} // namespace peripherals::spi_i2c
