#include "transport/ScanReplies.h"

#include "app/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "transport/ReplyJudge.h"
#include "transport/ReplyTexts.h"

#include <array>

namespace transport {

namespace {

struct Slave
{
    const char* versionLabel;
    const char* slaveBox;
    int app::Module1::*found;
};

constexpr std::array<Slave, 8> slaves = {{
    {"Label51", "CheckBox7", &app::Module1::SLV_DET_0},
    {"Label52", "CheckBox8", &app::Module1::SLV_DET_1},
    {"Label53", "CheckBox9", &app::Module1::SLV_DET_2},
    {"Label54", "CheckBox10", &app::Module1::SLV_DET_3},
    {"Label55", "CheckBox11", &app::Module1::SLV_DET_4},
    {"Label56", "CheckBox12", &app::Module1::SLV_DET_5},
    {"Label57", "CheckBox13", &app::Module1::SLV_DET_6},
    {"Label58", "CheckBox14", &app::Module1::SLV_DET_7},
}};

} // namespace

void ScanReplies::writeAnswered(app::AppContext& c)
{
    nextStep(c);
}

void ScanReplies::failedFinally(app::AppContext& c)
{
    // A probe that keeps failing passes the slave over, as a silent one does.
    if (c.m.SLAVE_VER_READ_MODE == 1)
        c.m.ACCESS_SLAVE_NUM += 1;
    nextStep(c);
}

void ScanReplies::versionRead(app::AppContext& c)
{
    auto& m = c.m;
    const int n = m.ACCESS_SLAVE_NUM;
    if (n >= 0 && n < int(slaves.size())) {
        const Slave& slave = slaves[size_t(n)];
        auto& label = c.get<kit::Label>(slave.versionLabel);
        label.setText(ReplyJudge::versionText(c.get<kit::TextField>("TextField2").text()));
        label.setTextColor(ReplyTexts::VersionColor);
        c.get<kit::CheckBox>(slave.slaveBox).setEnabled(true);
        m.*slave.found = 1;
        m.SLAVE_COUNT += 1;
        label.setEnabled(true);
    }
    m.ACCESS_SLAVE_NUM = n + 1;
    nextStep(c);
}

void ScanReplies::nextStep(app::AppContext& c)
{
    c.m.DETECT_ACK = 1;
    auto& scan = c.get<kit::PushButton>("PushButton7");
    scan.setEnabled(true);
    scan.push();
}

} // namespace transport
