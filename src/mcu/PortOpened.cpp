#include "mcu/PortOpened.h"

#include "shared/AppContext.h"
#include "ui/main_window/WindowPages.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "mcu/SelectLines.h"
#include "mcu/SlaveSelection.h"
#include "script/record/Recorder.h"
#include "transport/PacketArea.h"

#include <utility>

namespace mcu {

void PortOpened::run(shared::AppContext& c, int portIndex)
{
    auto& m = c.m;
    const auto& page = c.pages->mcu;
    const bool raspi = page.raspiMaster->value();
    const bool standAlone = page.standAlone->value();
    const bool mbed = page.mbedMaster->value();
    if (m.SLAVE_SCAN_is_done == 0 && (raspi || mbed)) {
        page.scan->setEnabled(true);
        page.clearScan->setEnabled(false);
    }

    if (c.packetArea().ports->enabled() && m.RECORD_AUTO_PLAY == 1)
        script::record::Recorder::record(c, {QStringLiteral("Slect_USB_device"), QString::number(portIndex),
                                     QStringLiteral("MCU_panel_and_Push_1")});

    // Slave 0 selected as soon as a port is open; with boxes ticked (a port chosen again after it
    // was lost), the requests go on to the slaves the boxes show.
    const int ticked = SlaveSelection::tickedLines(c);
    SelectLines::run(c, SelectLines::connectPinsToOutput());
    SelectLines::run(c, SelectLines::connectLevelLine(ticked != 0 ? ticked : SelectLines::Slave0Only));

    // The role cannot change under an open port; only enabled states change, so no role handler runs.
    enum Lock
    {
        Off,
        On,
        Keep
    };
    struct RoleLocks
    {
        Lock arm, standAloneFunction, raspiMaster, standAlone, mbedMaster, slave;
    };
    const RoleLocks locks = raspi        ? RoleLocks{Off, Off, Keep, Off, Off, On}
                            : standAlone ? RoleLocks{Off, On, Off, Keep, Off, Off}
                            : mbed       ? RoleLocks{Off, Off, Off, Off, On, On}
                                         : RoleLocks{Off, Off, Off, Off, Keep, Keep};
    const std::pair<kit::Control*, Lock> apply[] = {
        {page.armFunction, locks.arm},         {page.standAloneFunction, locks.standAloneFunction},
        {page.raspiMaster, locks.raspiMaster}, {page.standAlone, locks.standAlone},
        {page.mbedMaster, locks.mbedMaster},   {page.slaveRole, locks.slave}};
    for (const auto& [control, lock] : apply)
        if (lock != Keep)
            control->setEnabled(lock == On);
}

} // namespace mcu
