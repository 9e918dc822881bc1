#include "mcu/ScanReplies.h"

#include "shared/AppContext.h"
#include "ui/main_window/WindowPages.h"
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "mcu/SlaveTable.h"
#include "transport/ReplyJudge.h"
#include "transport/ReplyTexts.h"
#include "transport/PacketArea.h"

namespace mcu {

void ScanReplies::writeAnswered(shared::AppContext& c)
{
    nextStep(c);
}

void ScanReplies::gaveUp(shared::AppContext& c)
{
    // A probe that keeps failing passes the slave over, as a silent one does.
    if (c.m.SLAVE_VER_READ_MODE == 1)
        c.m.ACCESS_SLAVE_NUM += 1;
    nextStep(c);
}

void ScanReplies::versionRead(shared::AppContext& c)
{
    auto& m = c.m;
    const int n = m.ACCESS_SLAVE_NUM;
    if (n >= 0 && n < SlaveTable::Count) {
        const Slave& slave = SlaveTable::slave(n);
        const auto& row = c.pages->mcu.slaves.at(std::size_t(n));
        auto& label = *row.version;
        label.setText(transport::ReplyJudge::versionText(c.packetArea().rxHex->text()));
        label.setTextColor(transport::ReplyTexts::VersionColor);
        row.select->setEnabled(true);
        m.*slave.detected = 1;
        m.SLAVE_COUNT += 1;
        label.setEnabled(true);
    }
    m.ACCESS_SLAVE_NUM = n + 1;
    nextStep(c);
}

void ScanReplies::nextStep(shared::AppContext& c)
{
    c.m.DETECT_ACK = 1;
    auto& scan = *c.pages->mcu.scan;
    scan.setEnabled(true);
    scan.push();
}

} // namespace mcu
