#include "registers/AddressMapPage.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "registers/Resolving.h"

namespace registers {

AddressMapPage::AddressMapPage(const kit::Form& f)
    : rows(resolvedRows<Row, RegisterRowTable::Count>([&f](int i) {
          const RegisterRow& r = RegisterRowTable::row(i);
          return Row{control<kit::CheckBox>(f, r.mapBox), control<kit::TextField>(f, r.mapField)};
      })),
      checkAll(control<kit::PushButton>(f, "PushButton23")),
      clearChecks(control<kit::PushButton>(f, "PushButton21")),
      clearValues(control<kit::PushButton>(f, "PushButton22"))
{
}

void AddressMapPage::resolve(shared::AppContext& c)
{
    c.addressMapPage = std::make_shared<const AddressMapPage>(*c.form);
}

const AddressMapPage& AddressMapPage::of(const shared::AppContext& c)
{
    return *c.addressMapPage;
}

} // namespace registers
