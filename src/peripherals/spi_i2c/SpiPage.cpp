#include "peripherals/spi_i2c/SpiPage.h"

#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "shared/AppContext.h"

#include <utility>

namespace peripherals::spi_i2c {

namespace {

template <class T> T& control(const kit::Form& form, const char* name)
{
    return form.get<T>(QLatin1String(name));
}

template <std::size_t... N>
std::array<SpiPage::DataByte, SpiDataFields::Count> dataBytes(const kit::Form& f, std::index_sequence<N...>)
{
    return {SpiPage::DataByte{f.get<kit::Label>(SpiDataFields::labels()[int(N)]),
                              f.get<kit::TextField>(SpiDataFields::fields()[int(N)])}...};
}

} // namespace

SpiPage::SpiPage(const kit::Form& f)
    : clock(control<kit::PopupMenu>(f, "PopupMenu6")), operation(control<kit::PopupMenu>(f, "PopupMenu9")),
      startRegister(control<kit::PopupMenu>(f, "PopupMenu10")),
      count(control<kit::PopupMenu>(f, "PopupMenu11")),
      msbFirst(control<kit::RadioButton>(f, "RadioButton16")),
      polarityRise(control<kit::RadioButton>(f, "RadioButton18")),
      polarityFall(control<kit::RadioButton>(f, "RadioButton19")),
      phaseLatch(control<kit::RadioButton>(f, "RadioButton20")),
      phaseSetup(control<kit::RadioButton>(f, "RadioButton21")),
      thisPanel(control<kit::RadioButton>(f, "RadioButton22")),
      busFunction(control<kit::Label>(f, "Label119")),
      data(dataBytes(f, std::make_index_sequence<SpiDataFields::Count>())),
      slaveAddress(control<kit::TextField>(f, "TextField240")),
      execute(control<kit::PushButton>(f, "PushButton8"))
{
}

void SpiPage::resolve(shared::AppContext& c)
{
    c.spiPage = std::make_shared<const SpiPage>(*c.form);
}

const SpiPage& SpiPage::of(const shared::AppContext& c)
{
    return *c.spiPage;
}

} // namespace peripherals::spi_i2c
