#include "mcu/McuPage.h"

#include "kit/CheckBox.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "shared/AppContext.h"
#include "shared/ResolvedControl.h"

#include <utility>

namespace mcu {

namespace {

using shared::resolvedControl;

McuPage::SlaveRow slaveRow(const kit::Form& f, const Slave& s)
{
    return {resolvedControl<kit::CheckBox>(f, s.box), resolvedControl<kit::PopupMenu>(f, s.functionPopup),
            resolvedControl<kit::Label>(f, s.versionLabel)};
}

} // namespace

McuPage::McuPage(const kit::Form& f)
    : raspiMaster(resolvedControl<kit::RadioButton>(f, "RadioButton10")),
      standAlone(resolvedControl<kit::RadioButton>(f, "RadioButton11")),
      mbedMaster(resolvedControl<kit::RadioButton>(f, "RadioButton12")),
      slaveRole(resolvedControl<kit::RadioButton>(f, "RadioButton15")),
      slaves(shared::resolvedRows<SlaveRow, SlaveTable::Count>(
          [&f](int i) { return slaveRow(f, SlaveTable::slave(i)); })),
      scan(resolvedControl<kit::PushButton>(f, "PushButton7")),
      clearScan(resolvedControl<kit::PushButton>(f, "PushButton13")),
      standAloneFunction(resolvedControl<kit::PopupMenu>(f, "PopupMenu60")),
      armFunction(resolvedControl<kit::PopupMenu>(f, "PopupMenu61")),
      pinMap(resolvedControl<kit::PushButton>(f, "PushButton42")),
      writeTabScript(resolvedControl<kit::CheckBox>(f, "CheckBox133")),
      barCodeReader(resolvedControl<kit::CheckBox>(f, "CheckBox137")),
      barCode(resolvedControl<kit::TextField>(f, "TextField239")),
      gpioLine(resolvedControl<kit::TextField>(f, "TextField220"))
{
}

const McuPage& McuPage::of(const shared::AppContext& c)
{
    return *c.mcuPage;
}

} // namespace mcu
