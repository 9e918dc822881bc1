#include "mcu/FunctionDisplay.h"

#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "shared/AppContext.h"
#include "ui/main_window/WindowPages.h"

namespace mcu {

namespace {

using F = SlaveFunctions;

struct BusRow
{
    F::BusClass busClass;
    const char* text;
    std::array<bool, FunctionDisplay::ControlCount> enabled;
};

// Address field, operation choice, Execute, then the six SPI mode radios.
constexpr BusRow busRows[] = {
    {F::BusClass::Spi, "「SPI」 function", {false, false, true, true, true, true, true, true, true}},
    {F::BusClass::I2c, "「I2C」 function", {true, true, true, false, false, false, false, false, false}},
    {F::BusClass::None, " Not selected", {false, false, false, false, false, false, false, false, false}},
};

struct MotorRow
{
    F::MotorClass motorClass;
    const char* text;
};

constexpr MotorRow motorRows[] = {
    {F::MotorClass::Motor, "Motor"},
    {F::MotorClass::Pwm, "PWM"},
    {F::MotorClass::None, "Not selected"},
};

bool holds(const F::Tally& tally, F::MotorClass c)
{
    for (const F::Function& f : F::functions())
        if (f.motorClass == c && tally[size_t(f.index)] != 0)
            return true;
    return c == F::MotorClass::None;
}

bool holds(const F::Tally& tally, F::BusClass c)
{
    for (const F::Function& f : F::functions())
        if (f.busClass == c && tally[size_t(f.index)] != 0)
            return true;
    return c == F::BusClass::None;
}

} // namespace

std::array<kit::Control*, FunctionDisplay::ControlCount> FunctionDisplay::controls(const ui::SpiPage& p)
{
    return {p.slaveAddress, p.operation,    p.execute,    p.msbFirst,  p.lsbFirst,
            p.polarityRise, p.polarityFall, p.phaseLatch, p.phaseSetup};
}

FunctionDisplay FunctionDisplay::of(const SlaveFunctions::Tally& tally)
{
    FunctionDisplay d;
    // The rows are in order of precedence, the last one holding always.
    for (const MotorRow& row : motorRows)
        if (holds(tally, row.motorClass)) {
            d.motorText = QString::fromUtf8(row.text);
            break;
        }
    for (const BusRow& row : busRows)
        if (holds(tally, row.busClass)) {
            d.busText = QString::fromUtf8(row.text);
            d.enabled = row.enabled;
            break;
        }
    return d;
}

FunctionDisplay FunctionDisplay::ofFunction(int index)
{
    SlaveFunctions::Tally tally{};
    SlaveFunctions::count(tally, index);
    return of(tally);
}

void FunctionDisplay::show(shared::AppContext& c, int controlCount) const
{
    if (!c.pages)
        return;
    // The motor tab's label first, then the SPI / I2C tab's label and controls.
    c.pages->motor.selectedFunction->setText(motorText);
    const ui::SpiPage& spi = c.pages->spi;
    spi.busFunction->setText(busText);
    const auto targets = controls(spi);
    for (std::size_t i = 0; i < std::size_t(qBound(0, controlCount, ControlCount)); ++i)
        targets[i]->setEnabled(enabled[i]);
}

} // namespace mcu
