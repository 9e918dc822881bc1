#include "mcu/SlaveFunctions.h"

namespace mcu {

namespace {

using F = SlaveFunctions;
using M = F::MotorSide;
using B = F::BusSide;
using MC = F::MotorClass;
using BC = F::BusClass;

} // namespace

const std::array<SlaveFunctions::Function, SlaveFunctions::Count>& SlaveFunctions::functions()
{
    static const std::array<Function, Count> table = {{
        {0, "Select Function", "Select_Function", M::None, B::None, MC::None, BC::None},
        {1, "SPI only", "SPI_only", M::Partner, B::Spi, MC::None, BC::Spi},
        {2, "Motor only", "Motor_only", M::Motor, B::None, MC::Motor, BC::None},
        {3, "PWM only", "PWM_only", M::Partner, B::None, MC::Pwm, BC::None},
        {4, "LCD only", "LCD_only", M::Partner, B::None, MC::None, BC::None},
        {5, "SPI + LCD", "SPI_LCD", M::None, B::Spi, MC::None, BC::Spi},
        {6, "PWM + LCD", "PWM_LCD", M::Partner, B::None, MC::Pwm, BC::None},
        {7, "I2C only", "I2C", M::None, B::I2c, MC::None, BC::I2c},
        {8, "I2C + PWM", "I2C_PWM", M::Partner, B::I2c, MC::Pwm, BC::I2c},
        {9, "I2C + LCD", "I2C_LCD", M::None, B::I2c, MC::None, BC::I2c},
    }};
    return table;
}

const SlaveFunctions::Function* SlaveFunctions::function(int index)
{
    if (index < 0 || index >= Count)
        return nullptr;
    return &functions()[size_t(index)];
}

QString SlaveFunctions::slaveCommand(int index, int slave)
{
    return QLatin1String(functions().at(size_t(index)).stem) + QStringLiteral("_AVR_S%1").arg(slave);
}

void SlaveFunctions::count(Tally& tally, int index)
{
    if (function(index))
        ++tally[size_t(index)];
}

SlaveFunctions::Conflict SlaveFunctions::verdict(const Tally& tally)
{
    bool motor = false, partner = false, spi = false, i2c = false;
    for (const Function& f : functions()) {
        if (tally[size_t(f.index)] == 0)
            continue;
        motor |= f.motorSide == M::Motor;
        partner |= f.motorSide == M::Partner;
        spi |= f.busSide == B::Spi;
        i2c |= f.busSide == B::I2c;
    }
    if (motor && partner)
        return Conflict::MotorClash;
    if (spi && i2c)
        return Conflict::BusClash;
    return Conflict::None;
}

QString SlaveFunctions::message(Conflict conflict)
{
    // The motor message names "SPI only" twice and leaves out the LCD partners; users know it so.
    switch (conflict) {
    case Conflict::MotorClash:
        return QStringLiteral(
            "「Motor only」を選択した Slave MCU と、「SPI only」 , 「SPI only」 , 「PWM only」 , 「I2C + "
            "PWM」を選択した Slave MCU "
            "に対して同時にデータを転送すると、誤動作を引き起こす可能性があるため、別々にデータの転送を実施"
            "して下さい。この操作は自動的にキャンセルされます。");
    case Conflict::BusClash:
        return QStringLiteral(
            "「SPI only」／「SPI + LCD」を選択した Slave MCU と、「I2C only」 , 「I2C + PWM」 , 「I2C + "
            "LCD」を選択した Slave MCU "
            "に対しては同時にデータを転送出来ないため、別々にデータの転送を実施して下さい。この操作は自動的に"
            "キャンセルされます。");
    case Conflict::None:
        break;
    }
    return QString();
}

} // namespace mcu
