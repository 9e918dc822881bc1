#include "kit/CheckBox.h"
#include "kit/Form.h"
#include "kit/FormError.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/SerialPort.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "kit/UpDownArrows.h"
#include "registers/AddressMapPage.h"
#include "registers/RegisterPage.h"
#include "registers/TempRegisterArea.h"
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

    const auto& regs = registers::RegisterPage::of(rig.context());
    EXPECT_EQ(&regs.rows[0x00].value, &rig.get<kit::TextField>("TextField9"));
    EXPECT_EQ(&regs.rows[0x05].value, &rig.get<kit::TextField>("TextField14"));
    EXPECT_EQ(&regs.rows[0x1F].select, &rig.get<kit::CheckBox>("CheckBox46"));
    EXPECT_EQ(&regs.execute, &rig.get<kit::PushButton>("PushButton9"));
    EXPECT_EQ(&regs.compareMode, &rig.get<kit::PopupMenu>("PopupMenu45"));
    EXPECT_EQ(&regs.selectedCount, &rig.get<kit::Label>("Label50"));
    const auto& map = registers::AddressMapPage::of(rig.context());
    EXPECT_EQ(&map.rows[0x00].box, &rig.get<kit::CheckBox>("CheckBox73"));
    EXPECT_EQ(&map.rows[0x1F].address, &rig.get<kit::TextField>("TextField75"));
    EXPECT_EQ(&map.clearValues, &rig.get<kit::PushButton>("PushButton22"));
    const auto& tregs = registers::TempRegisterArea::of(rig.context());
    EXPECT_EQ(&tregs.reg(1).byte(3), &rig.get<kit::TextField>("TextField77"));
    EXPECT_EQ(&tregs.reg(3).decimal, &rig.get<kit::TextField>("TextField202"));
    EXPECT_EQ(tregs.reg(0).width, &rig.get<kit::PopupMenu>("PopupMenu69"));
    EXPECT_EQ(tregs.reg(2).stepArrows, &rig.get<kit::UpDownArrows>("UpDownArrows7"));
    EXPECT_EQ(tregs.reg(4).width, nullptr) << "MREG has no width choice";
    EXPECT_EQ(&tregs.reg(4).decimal, &rig.get<kit::TextField>("TextField214"));
    EXPECT_EQ(&tregs.clearAll, &rig.get<kit::PushButton>("PushButton71"));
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

// The register pages' parts fail alike, naming the first control of theirs that is not there.
TEST(ResolvedControls, EachRegisterPartNamesItsFirstMissingControl)
{
    testsupport::FakeServices fakes;
    QWidget canvas;
    kit::Form form(&canvas, fakes.services());
    const auto failure = [](const auto& resolve) {
        try {
            resolve();
        } catch (const kit::FormError& e) {
            return std::string(e.what());
        }
        return std::string("resolved on an empty form");
    };
    EXPECT_NE(failure([&] { registers::RegisterPage{form}; }).find("TextField9"), std::string::npos);
    EXPECT_NE(failure([&] { registers::AddressMapPage{form}; }).find("CheckBox73"), std::string::npos);
    EXPECT_NE(failure([&] { registers::TempRegisterArea{form}; }).find("TextField162"), std::string::npos);
}

} // namespace
