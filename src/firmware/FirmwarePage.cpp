#include "firmware/FirmwarePage.h"

#include "kit/CheckBox.h"
#include "kit/Form.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextArea.h"
#include "kit/TextField.h"
#include "shared/AppContext.h"
#include "shared/ResolvedControl.h"

namespace firmware {

using shared::resolvedControl;

FirmwarePage::FirmwarePage(const kit::Form& f)
    : programmer(resolvedControl<kit::PopupMenu>(f, "PopupMenu40")),
      mcu(resolvedControl<kit::PopupMenu>(f, "PopupMenu41")),
      commandBox(resolvedControl<kit::TextField>(f, "TextField219")),
      commandLines(resolvedControl<kit::Listbox>(f, "Listbox6")),
      output(resolvedControl<kit::TextArea>(f, "TextArea2")),
      update(resolvedControl<kit::PushButton>(f, "PushButton72")),
      armUpdate(resolvedControl<kit::CheckBox>(f, "CheckBox134"))
{
}

const FirmwarePage& FirmwarePage::of(const shared::AppContext& c)
{
    return *c.firmwarePage;
}

} // namespace firmware
