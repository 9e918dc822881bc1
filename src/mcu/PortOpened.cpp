#include "mcu/PortOpened.h"

#include "shared/AppContext.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "mcu/SelectLines.h"
#include "script/record/Recorder.h"

namespace mcu {

void PortOpened::run(shared::AppContext& c, int portIndex)
{
    auto& m = c.m;
    const bool raspi = c.get<kit::RadioButton>("RadioButton10").value();
    const bool mbed = c.get<kit::RadioButton>("RadioButton12").value();
    if (m.SLAVE_SCAN_is_done == 0 && (raspi || mbed)) {
        c.get<kit::PushButton>("PushButton7").setEnabled(true);
        c.get<kit::PushButton>("PushButton13").setEnabled(false);
    }

    if (c.get<kit::PopupMenu>("PopupMenu1").enabled() && m.RECORD_AUTO_PLAY == 1)
        script::record::Recorder::record(c, {QStringLiteral("Slect_USB_device"), QString::number(portIndex),
                                     QStringLiteral("MCU_panel_and_Push_1")});

    // Slave 0 selected as soon as a port is open.
    SelectLines::run(c, SelectLines::connectPinsToOutput());
    SelectLines::run(c, SelectLines::connectLevelLine());
}

} // namespace mcu
