#include "mcu/McuPage.h"

#include "kit/CheckBox.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "shared/AppContext.h"

#include <utility>

namespace mcu {

namespace {

template <class T> T& control(const kit::Form& form, const char* name)
{
    return form.get<T>(QLatin1String(name));
}

McuPage::SlaveRow slaveRow(const kit::Form& f, const Slave& s)
{
    return {control<kit::CheckBox>(f, s.box), control<kit::PopupMenu>(f, s.functionPopup),
            control<kit::Label>(f, s.versionLabel)};
}

template <std::size_t... N>
std::array<McuPage::SlaveRow, SlaveTable::Count> slaveRows(const kit::Form& f, std::index_sequence<N...>)
{
    return {slaveRow(f, SlaveTable::slave(int(N)))...};
}

} // namespace

McuPage::McuPage(const kit::Form& f)
    : raspiMaster(control<kit::RadioButton>(f, "RadioButton10")),
      standAlone(control<kit::RadioButton>(f, "RadioButton11")),
      mbedMaster(control<kit::RadioButton>(f, "RadioButton12")),
      slaveRole(control<kit::RadioButton>(f, "RadioButton15")),
      slaves(slaveRows(f, std::make_index_sequence<SlaveTable::Count>())),
      scan(control<kit::PushButton>(f, "PushButton7")),
      clearScan(control<kit::PushButton>(f, "PushButton13")),
      standAloneFunction(control<kit::PopupMenu>(f, "PopupMenu60")),
      armFunction(control<kit::PopupMenu>(f, "PopupMenu61")),
      pinMap(control<kit::PushButton>(f, "PushButton42")),
      writeTabScript(control<kit::CheckBox>(f, "CheckBox133")),
      barCodeReader(control<kit::CheckBox>(f, "CheckBox137")),
      barCode(control<kit::TextField>(f, "TextField239"))
{
}

void McuPage::resolve(shared::AppContext& c)
{
    c.mcuPage = std::make_shared<const McuPage>(*c.form);
}

const McuPage& McuPage::of(const shared::AppContext& c)
{
    return *c.mcuPage;
}

} // namespace mcu
