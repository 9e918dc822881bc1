#include "panel_replay/ReplayTables.h"

#include "script/record/McuCommands.h"
#include "mcu/SlaveFunctions.h"
#include "mcu/SlaveTable.h"
#include "peripherals/adc/AdcCommandTable.h"
#include "peripherals/lcd/LcdCommands.h"
#include "peripherals/pio/PioVocabulary.h"
#include "peripherals/spi_i2c/SpiCommandTable.h"
#include "panel_replay/PushReplayers.h"

#include <iterator>

namespace script::replay {

namespace {

ReplayAction press(const char* command, const char* button)
{
    return {QLatin1String(command), ReplayAction::Press, button};
}

ReplayAction choose(const char* command, const char* popup, int index)
{
    return {QLatin1String(command), ReplayAction::Choose, popup, index};
}

QList<ReplayAction> buildMcu()
{
    struct Target
    {
        const char* suffix;
        const char* popup;
        bool slave = false; // a slave's function choice sends nothing: the replayer moves on
    };
    static const Target targets[] = {
        {mcu::McuCommands::ArmBoardSuffix, "PopupMenu61"},
        {mcu::McuCommands::AvrBoardSuffix, "PopupMenu60"},
        {"_AVR_S0", "PopupMenu51", true},
        {"_AVR_S1", "PopupMenu52", true},
        {"_AVR_S2", "PopupMenu53", true},
        {"_AVR_S3", "PopupMenu54", true},
        {"_AVR_S4", "PopupMenu55", true},
        {"_AVR_S5", "PopupMenu56", true},
        {"_AVR_S6", "PopupMenu57", true},
        {"_AVR_S7", "PopupMenu58", true},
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
    const auto selectRow = [](const char* command, const char* box, bool tick) {
        ReplayAction a{QLatin1String(command), ReplayAction::Body, box, tick ? 1 : 0};
        a.controlAs = ReplayAction::Tick;
        a.body = &PushReplayers::setBoxThenContinue;
        return a;
    };
    // The popup rows every target replays; the I2C rows came later and follow all of them.
    constexpr int firstRows = 7;

    QList<ReplayAction> t;
    // A slave box may send nothing (no mbed master, or no change): the replayer moves on then.
    for (const mcu::Slave& s : mcu::SlaveTable::slaves()) {
        t.append(selectRow(s.selectOn, s.box, true));
        t.append(selectRow(s.selectOff, s.box, false));
    }
    ReplayAction clear = press(mcu::McuCommands::ClearScan, "PushButton13");
    clear.kind = ReplayAction::Body;
    clear.controlAs = ReplayAction::Press;
    clear.body = &PushReplayers::pressThenContinue;
    t.append(clear);
    t.append(press(mcu::McuCommands::ScanSlaveOld, "PushButton7"));
    for (const Target& target : targets)
        for (int row = 0; row < firstRows; ++row)
            t.append(slaveFunction(row, target));
    t.append({QStringLiteral("Slect_USB_device"), ReplayAction::ChooseFromVal1, "PopupMenu1"});
    t.append(press(mcu::McuCommands::ScanSlave, "PushButton7"));
    // The AVR pin map records its I2C rows in this group too; without these entries a recorded
    // I2C pin map would hold the play at its row instead of being set again.
    t.append(choose("I2C_AVR_M", "PopupMenu60", 7));
    t.append(choose("I2C_PWM_AVR_M", "PopupMenu60", 8));
    t.append(choose("I2C_LCD_AVR_M", "PopupMenu60", 9));
    for (const Target& target : targets)
        if (target.slave)
            for (int row = firstRows; row < mcu::SlaveFunctions::Count; ++row)
                t.append(slaveFunction(row, target));
    return t;
}

} // namespace

const QList<ReplayAction>& ReplayTables::reg()
{
    static const QList<ReplayAction> t = {press("Execute_IREG_ACCSESS", "PushButton9")};
    return t;
}

const QList<ReplayAction>& ReplayTables::pio()
{
    static const QList<ReplayAction> t = [] {
        QList<ReplayAction> out;
        for (const peripherals::pio::PioButton& b : peripherals::pio::PioVocabulary::buttons())
            out.append(press(b.command, b.button));
        return out;
    }();
    return t;
}

const QList<ReplayAction>& ReplayTables::spi()
{
    static const QList<ReplayAction> t = {
        {peripherals::spi_i2c::SpiCommandTable::execute(), ReplayAction::Press, "PushButton8"}};
    return t;
}

const QList<ReplayAction>& ReplayTables::adc()
{
    static const QList<ReplayAction> t = {
        {peripherals::adc::AdcCommandTable::stop(), ReplayAction::Press, "PushButton4"},
        {peripherals::adc::AdcCommandTable::start(), ReplayAction::Press, "PushButton6"},
    };
    return t;
}

const QList<ReplayAction>& ReplayTables::pwm()
{
    static const QList<ReplayAction> t = {
        press("CLR_Motor_setting", "PushButton3"),
        press("Execute_Mot_PWM_setting", "PushButton5"),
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
