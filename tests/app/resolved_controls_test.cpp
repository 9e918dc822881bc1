#include "kit/Form.h"
#include "kit/FormError.h"
#include "kit/Label.h"
#include "kit/PushButton.h"
#include "kit/SerialPort.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "support/AppRig.h"
#include "transport/PacketArea.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Each part of the program resolves the controls it uses once, when the window has been built:
// the whole window resolves, and the references are the window's own controls.
TEST(ResolvedControls, TheWholeWindowResolvesEveryPart)
{
    testsupport::AppRig rig;
    rig.open();
    const auto& area = transport::PacketArea::of(rig.context());
    EXPECT_EQ(&area.tx, &rig.get<kit::TextField>("TextField1"));
    EXPECT_EQ(&area.log, &rig.get<kit::TextField>("TextField41"));
    EXPECT_EQ(&area.lastPacket, &rig.get<kit::Label>("Label45"));
    EXPECT_EQ(&area.send, &rig.get<kit::PushButton>("PushButton1"));
    EXPECT_EQ(&area.transactionTimer, &rig.get<kit::Timer>("Timer1"));
    EXPECT_EQ(&area.serial, &rig.get<kit::SerialPort>("Serial1"));
}

// A design name that is not in the window fails when the window is built, naming it, rather than
// at the first row of a play that would use it.
TEST(ResolvedControls, AMissingDesignNameFailsAtOnceWithItsName)
{
    testsupport::FakeServices fakes;
    QWidget canvas;
    kit::Form form(&canvas, fakes.services());
    try {
        transport::PacketArea area(form);
        FAIL() << "resolved on an empty form";
    } catch (const kit::FormError& e) {
        EXPECT_NE(std::string(e.what()).find("TextField1"), std::string::npos) << e.what();
    }
}

} // namespace
