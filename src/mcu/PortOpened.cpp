#include "mcu/PortOpened.h"

#include "shared/AppContext.h"
#include "mcu/McuPage.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "mcu/SelectLines.h"
#include "script/record/Recorder.h"

namespace mcu {

void PortOpened::run(shared::AppContext& c, int portIndex)
{
    auto& m = c.m;
    const auto& page = McuPage::of(c);
    if (m.SLAVE_SCAN_is_done == 0 && (page.raspiMaster.value() || page.mbedMaster.value())) {
        page.scan.setEnabled(true);
        page.clearScan.setEnabled(false);
    }

    if (c.get<kit::PopupMenu>("PopupMenu1").enabled() && m.RECORD_AUTO_PLAY == 1)
        script::record::Recorder::record(c, {QStringLiteral("Slect_USB_device"), QString::number(portIndex),
                                     QStringLiteral("MCU_panel_and_Push_1")});

    // Slave 0 selected as soon as a port is open.
    SelectLines::run(c, SelectLines::connectPinsToOutput());
    SelectLines::run(c, SelectLines::connectLevelLine());
}

} // namespace mcu
