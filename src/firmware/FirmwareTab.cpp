#include "firmware/FirmwareTab.h"

#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"
#include "firmware/FirmwareUpdate.h"
#include "firmware/ShellBox.h"
#include "kit/HandlerTable.h"

namespace firmware {

void FirmwareTab::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "PushButton72_Action", &FirmwareUpdate::update);
    shared::bindPlain(table, context, "CheckBox134_Action", &FirmwareUpdate::safeModeSwitch);
    shared::bindPlain(table, context, "PushButton79_Action", &ShellBox::whichIsAvrdude);
    // The key goes on to its ordinary effect: Tab still moves the focus on.
    table.add(QStringLiteral("TextField219_KeyDown"), [&context](kit::Control&, const kit::EventArgs& a) {
        ShellBox::keyDown(context, a.key);
        return false;
    });
}

} // namespace firmware
