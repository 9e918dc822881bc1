#include "peripherals/spi_i2c/SpiPage.h"

#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "shared/AppContext.h"
#include "shared/ResolvedControl.h"

#include <utility>

namespace peripherals::spi_i2c {

namespace {

using shared::resolvedControl;

std::vector<SpiPage::SettingControl> settingRows(const kit::Form& f)
{
    std::vector<SpiPage::SettingControl> rows;
    for (const SpiSettings::Setting& s : SpiSettings::settings())
        rows.push_back(
            s.kind == SpiCommand::Popup
                ? SpiPage::SettingControl{&resolvedControl<kit::PopupMenu>(f, s.control), nullptr}
                : SpiPage::SettingControl{nullptr, &resolvedControl<kit::RadioButton>(f, s.control)});
    return rows;
}

} // namespace

SpiPage::SpiPage(const kit::Form& f)
    : clock(resolvedControl<kit::PopupMenu>(f, "PopupMenu6")),
      operation(resolvedControl<kit::PopupMenu>(f, "PopupMenu9")),
      startRegister(resolvedControl<kit::PopupMenu>(f, "PopupMenu10")),
      count(resolvedControl<kit::PopupMenu>(f, "PopupMenu11")),
      msbFirst(resolvedControl<kit::RadioButton>(f, "RadioButton16")),
      lsbFirst(resolvedControl<kit::RadioButton>(f, "RadioButton17")),
      polarityRise(resolvedControl<kit::RadioButton>(f, "RadioButton18")),
      polarityFall(resolvedControl<kit::RadioButton>(f, "RadioButton19")),
      phaseLatch(resolvedControl<kit::RadioButton>(f, "RadioButton20")),
      phaseSetup(resolvedControl<kit::RadioButton>(f, "RadioButton21")),
      thisPanel(resolvedControl<kit::RadioButton>(f, "RadioButton22")),
      busFunction(resolvedControl<kit::Label>(f, "Label119")),
      data(shared::resolvedRows<DataByte, SpiDataFields::Count>([&f](int i) {
          return DataByte{f.get<kit::Label>(SpiDataFields::labels()[i]),
                          f.get<kit::TextField>(SpiDataFields::fields()[i])};
      })),
      slaveAddress(resolvedControl<kit::TextField>(f, "TextField240")),
      execute(resolvedControl<kit::PushButton>(f, "PushButton8")), settings(settingRows(f))
{
}

const SpiPage::SettingControl& SpiPage::setting(const SpiSettings::Setting& row) const
{
    return shared::heldFor(settings, SpiSettings::settings(), row);
}

std::array<kit::Control*, mcu::FunctionDisplay::ControlCount> SpiPage::functionControls() const
{
    return {&slaveAddress, &operation,    &execute,    &msbFirst,  &lsbFirst,
            &polarityRise, &polarityFall, &phaseLatch, &phaseSetup};
}

void SpiPage::showFunctions(const mcu::FunctionDisplay& display, int count) const
{
    busFunction.setText(display.busText);
    const auto controls = functionControls();
    for (std::size_t i = 0; i < std::size_t(count); ++i)
        controls[i]->setEnabled(display.enabled[i]);
}

const SpiPage& SpiPage::of(const shared::AppContext& c)
{
    return *c.spiPage;
}

} // namespace peripherals::spi_i2c
