#include "app/ResolvedControls.h"

#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Timer.h"
#include "firmware/FirmwarePage.h"
#include "mcu/FunctionDisplay.h"
#include "mcu/McuPage.h"
#include "mcu/ResolvedMcuTables.h"
#include "peripherals/lcd/LcdPage.h"
#include "peripherals/adc/AdcPage.h"
#include "peripherals/motor/MotorPage.h"
#include "panel_replay/ResolvedReplayTables.h"
#include "peripherals/pio/PioPage.h"
#include "peripherals/spi_i2c/SpiPage.h"
#include "shared/AppContext.h"
#include "shared/WindowTabs.h"
#include "registers/AddressMapPage.h"
#include "registers/RegisterPage.h"
#include "registers/TempRegisterArea.h"
#include "script/ScriptArea.h"
#include "script/play/RouteButtons.h"
#include "transport/PacketArea.h"

namespace app {

namespace {

// The parts below a tab ask the tab's own controls through these.
void askOwners(shared::AppContext& c)
{
    auto& asked = c.asked;
    asked.raspiMaster = [](const shared::AppContext& ctx) {
        return mcu::McuPage::of(ctx).raspiMaster.value();
    };
    asked.slave = [](const shared::AppContext& ctx) { return mcu::McuPage::of(ctx).slaveRole.value(); };
    asked.portExecute = [](shared::AppContext& ctx, bool on) {
        peripherals::pio::PioPage::of(ctx).execute.setEnabled(on);
    };
    asked.registerExecute = [](shared::AppContext& ctx, bool on) {
        registers::RegisterPage::of(ctx).execute.setEnabled(on);
    };
    asked.clearScan = [](shared::AppContext& ctx, bool on) {
        mcu::McuPage::of(ctx).clearScan.setEnabled(on);
    };
    asked.stopPlayStep = [](shared::AppContext& ctx) { script::ScriptArea::of(ctx).stepTimer.stop(); };
    asked.reloadBinaryList = [](shared::AppContext& ctx) {
        const auto& area = script::ScriptArea::of(ctx);
        area.loadBinaryList.push();
        area.binaryList.setListIndex(0);
    };
    asked.requestClosed = [](shared::AppContext& ctx, const QString& request) {
        script::ScriptArea::of(ctx).addConvertedCode(request);
    };
    // The motor tab's label first, then the SPI / I2C tab's label and controls.
    asked.slaveFunctions = [](shared::AppContext& ctx, const mcu::FunctionDisplay& display, int count) {
        peripherals::motor::MotorPage::of(ctx).selectedFunction.setText(display.motorText);
        peripherals::spi_i2c::SpiPage::of(ctx).showFunctions(display, count);
    };
}

} // namespace

void resolveControls(shared::AppContext& c)
{
    transport::PacketArea::resolve(c);
    registers::RegisterPage::resolve(c);
    registers::AddressMapPage::resolve(c);
    registers::TempRegisterArea::resolve(c);
    script::ScriptArea::resolve(c);
    script::play::RouteButtons::resolve(c);
    mcu::McuPage::resolve(c);
    mcu::ResolvedMcuTables::resolve(c);
    peripherals::pio::PioPage::resolve(c);
    peripherals::spi_i2c::SpiPage::resolve(c);
    peripherals::lcd::LcdPage::resolve(c);
    peripherals::adc::AdcPage::resolve(c);
    askOwners(c);
    peripherals::motor::MotorPage::resolve(c);
    firmware::FirmwarePage::resolve(c);
    shared::WindowTabs::resolve(c);
    script::replay::ResolvedReplayTables::resolve(c);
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
    c.mcuTables.reset();
    c.pioPage.reset();
    c.spiPage.reset();
    c.lcdPage.reset();
    c.adcPage.reset();
    c.asked = {};
    c.motorPage.reset();
    c.firmwarePage.reset();
    c.windowTabs.reset();
    c.replayTables.reset();
}

} // namespace app
