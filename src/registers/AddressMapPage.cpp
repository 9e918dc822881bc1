#include "registers/AddressMapPage.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "shared/ResolvedControl.h"

namespace registers {

using shared::resolvedControl;

AddressMapPage::AddressMapPage(const kit::Form& f)
    : rows(shared::resolvedRows<Row, RegisterRowTable::Count>([&f](int i) {
          const RegisterRow& r = RegisterRowTable::row(i);
          return Row{resolvedControl<kit::CheckBox>(f, r.mapBox),
                     resolvedControl<kit::TextField>(f, r.mapField)};
      })),
      checkAll(resolvedControl<kit::PushButton>(f, "PushButton23")),
      clearChecks(resolvedControl<kit::PushButton>(f, "PushButton21")),
      clearValues(resolvedControl<kit::PushButton>(f, "PushButton22"))
{
}

const AddressMapPage& AddressMapPage::of(const shared::AppContext& c)
{
    return *c.addressMapPage;
}

} // namespace registers
