#include "app/ResolvedControls.h"

#include "mcu/McuPage.h"
#include "peripherals/lcd/LcdPage.h"
#include "peripherals/adc/AdcPage.h"
#include "peripherals/pio/PioPage.h"
#include "peripherals/spi_i2c/SpiPage.h"
#include "shared/AppContext.h"
#include "registers/AddressMapPage.h"
#include "registers/RegisterPage.h"
#include "registers/TempRegisterArea.h"
#include "script/ScriptArea.h"
#include "script/play/RouteButtons.h"
#include "transport/PacketArea.h"

namespace app {

void resolveControls(shared::AppContext& c)
{
    transport::PacketArea::resolve(c);
    registers::RegisterPage::resolve(c);
    registers::AddressMapPage::resolve(c);
    registers::TempRegisterArea::resolve(c);
    script::ScriptArea::resolve(c);
    script::play::RouteButtons::resolve(c);
    mcu::McuPage::resolve(c);
    peripherals::pio::PioPage::resolve(c);
    peripherals::spi_i2c::SpiPage::resolve(c);
    peripherals::lcd::LcdPage::resolve(c);
    peripherals::adc::AdcPage::resolve(c);
}

void releaseControls(shared::AppContext& c)
{
    c.packetArea.reset();
    c.registerPage.reset();
    c.addressMapPage.reset();
    c.tempRegisterArea.reset();
    c.scriptArea.reset();
    c.routeButtons.reset();
    c.mcuPage.reset();
    c.pioPage.reset();
    c.spiPage.reset();
    c.lcdPage.reset();
    c.adcPage.reset();
}

} // namespace app
