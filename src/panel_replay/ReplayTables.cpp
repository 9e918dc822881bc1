#include "panel_replay/ReplayTables.h"

#include "kit/CheckBox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "script/record/McuCommands.h"
#include "mcu/SlaveFunctions.h"
#include "mcu/SlaveTable.h"
#include "peripherals/adc/AdcCommandTable.h"
#include "peripherals/lcd/LcdCommands.h"
#include "peripherals/pio/PioVocabulary.h"
#include "peripherals/spi_i2c/SpiCommandTable.h"
#include "panel_replay/PushReplayers.h"
#include "ui/main_window/WindowPages.h"

#include <iterator>

namespace script::replay {

namespace {

using ui::WindowPages;

ReplayAction press(const char* command, ReplayAction::ControlOf button)
{
    return {QLatin1String(command), ReplayAction::Press, std::move(button)};
}

ReplayAction choose(const char* command, ReplayAction::ControlOf popup, int index)
{
    return {QLatin1String(command), ReplayAction::Choose, std::move(popup), index};
}

QList<ReplayAction> buildMcu()
{
    struct Target
    {
        const char* suffix;
        ReplayAction::ControlOf popup;
        bool slave = false; // a slave's function choice sends nothing: the replayer moves on
    };
    const auto slavePopup = [](std::size_t n) -> ReplayAction::ControlOf {
        return [n](const WindowPages& p) { return p.mcu.slaves[n].function; };
    };
    const Target targets[] = {
        {mcu::McuCommands::ArmBoardSuffix, memberOf(&WindowPages::mcu, &ui::McuPage::armFunction)},
        {mcu::McuCommands::AvrBoardSuffix, memberOf(&WindowPages::mcu, &ui::McuPage::standAloneFunction)},
        {"_AVR_S0", slavePopup(0), true},
        {"_AVR_S1", slavePopup(1), true},
        {"_AVR_S2", slavePopup(2), true},
        {"_AVR_S3", slavePopup(3), true},
        {"_AVR_S4", slavePopup(4), true},
        {"_AVR_S5", slavePopup(5), true},
        {"_AVR_S6", slavePopup(6), true},
        {"_AVR_S7", slavePopup(7), true},
    };
    const auto slaveFunction = [](int row, const Target& target) {
        ReplayAction a = choose("", target.popup, row);
        a.command =
            QLatin1String(mcu::SlaveFunctions::functions()[size_t(row)].stem) + QLatin1String(target.suffix);
        if (target.slave) {
            a.kind = ReplayAction::Body;
            a.controlAs = ReplayAction::Choose;
            a.body = &PushReplayers::chooseThenContinue;
        }
        return a;
    };
    const auto selectRow = [](const char* command, std::size_t n, bool tick) {
        ReplayAction a{QLatin1String(command), ReplayAction::Body,
                       [n](const WindowPages& p) { return p.mcu.slaves[n].select; }, tick ? 1 : 0};
        a.controlAs = ReplayAction::Tick;
        a.body = &PushReplayers::setBoxThenContinue;
        return a;
    };
    // The popup rows every target replays; the I2C rows came later and follow all of them.
    constexpr int firstRows = 7;

    QList<ReplayAction> t;
    // A slave box may send nothing (no mbed master, or no change): the replayer moves on then.
    for (const mcu::Slave& s : mcu::SlaveTable::slaves()) {
        t.append(selectRow(s.selectOn, std::size_t(s.number), true));
        t.append(selectRow(s.selectOff, std::size_t(s.number), false));
    }
    const auto scan = memberOf(&WindowPages::mcu, &ui::McuPage::scan);
    const auto standAlone = memberOf(&WindowPages::mcu, &ui::McuPage::standAloneFunction);
    ReplayAction clear =
        press(mcu::McuCommands::ClearScan, memberOf(&WindowPages::mcu, &ui::McuPage::clearScan));
    clear.kind = ReplayAction::Body;
    clear.controlAs = ReplayAction::Press;
    clear.body = &PushReplayers::pressThenContinue;
    t.append(clear);
    t.append(press(mcu::McuCommands::ScanSlaveOld, scan));
    for (const Target& target : targets)
        for (int row = 0; row < firstRows; ++row)
            t.append(slaveFunction(row, target));
    ReplayAction connect{QStringLiteral("Slect_USB_device"), ReplayAction::Body,
                         memberOf(&WindowPages::packet, &transport::PacketArea::ports)};
    connect.controlAs = ReplayAction::Choose;
    connect.body = &PushReplayers::connectFromVal1;
    t.append(connect);
    t.append(press(mcu::McuCommands::ScanSlave, scan));
    // The AVR pin map records its I2C rows in this group too; without these entries a recorded
    // I2C pin map would hold the play at its row instead of being set again.
    t.append(choose("I2C_AVR_M", standAlone, 7));
    t.append(choose("I2C_PWM_AVR_M", standAlone, 8));
    t.append(choose("I2C_LCD_AVR_M", standAlone, 9));
    for (const Target& target : targets)
        if (target.slave)
            for (int row = firstRows; row < mcu::SlaveFunctions::Count; ++row)
                t.append(slaveFunction(row, target));
    return t;
}

} // namespace

const QList<ReplayAction>& ReplayTables::reg()
{
    static const QList<ReplayAction> t = {
        press("Execute_IREG_ACCSESS", memberOf(&WindowPages::registers, &ui::RegisterPage::execute))};
    return t;
}

const QList<ReplayAction>& ReplayTables::pio()
{
    static const QList<ReplayAction> t = [] {
        QList<ReplayAction> out;
        for (const peripherals::pio::PioButton& b : peripherals::pio::PioVocabulary::buttons())
            out.append(press(b.command, memberOf(&WindowPages::pio, b.button)));
        return out;
    }();
    return t;
}

const QList<ReplayAction>& ReplayTables::spi()
{
    static const QList<ReplayAction> t = {{peripherals::spi_i2c::SpiCommandTable::execute(),
                                           ReplayAction::Press,
                                           memberOf(&WindowPages::spi, &ui::SpiPage::execute)}};
    return t;
}

const QList<ReplayAction>& ReplayTables::adc()
{
    static const QList<ReplayAction> t = {
        {peripherals::adc::AdcCommandTable::stop(), ReplayAction::Press,
         memberOf(&WindowPages::adc, &ui::AdcPage::stop)},
        {peripherals::adc::AdcCommandTable::start(), ReplayAction::Press,
         memberOf(&WindowPages::adc, &ui::AdcPage::start)},
    };
    return t;
}

const QList<ReplayAction>& ReplayTables::pwm()
{
    static const QList<ReplayAction> t = {
        press("CLR_Motor_setting", memberOf(&WindowPages::motor, &ui::MotorPage::forcedStop)),
        press("Execute_Mot_PWM_setting", memberOf(&WindowPages::motor, &ui::MotorPage::execute)),
    };
    return t;
}

const QList<ReplayAction>& ReplayTables::lcd()
{
    // The LCD tab's own command table, which its recorders read too.
    static const QList<ReplayAction> t = peripherals::lcd::LcdCommands::pushReplays();
    return t;
}

const QList<ReplayAction>& ReplayTables::mcu()
{
    static const QList<ReplayAction> t = buildMcu();
    return t;
}

} // namespace script::replay
