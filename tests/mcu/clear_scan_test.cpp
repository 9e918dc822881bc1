/*
 * Checks what the clear button undoes after a finished scan, and how writes of the slave mask are
 * held back and sent. SetUp() scans with slaves 1 and 6 present and then empties the serial, shell
 * and dialog logs, so a test sees only its own traffic. expectCleared() is the state shared by the
 * tests that push the button, whether it is enabled or not. The mask tests call SlaveMask
 * directly, without the button.
 */
#include "kit/Listbox.h"
#include "kit/TextField.h"
#include "mcu/ScanRig.h"
#include "mcu/SelectLines.h"
#include "mcu/SlaveMask.h"
#include "script/record/Recorder.h"

#include <gtest/gtest.h>

namespace {

class ClearScanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        rig.bay.setPresent(1, 0x21);
        rig.bay.setPresent(6, 0x13);
        // Each slave gets a different entry, 1 to 8, so a clear that reset a choice to 0 would
        // show even for slave 0.
        for (int n = 0; n < 8; ++n)
            rig.function(n).setListIndex(n + 1, kit::Fire::Never);
        rig.scanButton().push();
        ASSERT_TRUE(rig.runScan());
        rig.fakes.serial.clearWritten();
        rig.fakes.shell.clear();
        rig.fakes.dialogs.clear();
    }

    kit::Listbox& script() { return rig.get<kit::Listbox>("Listbox1"); }

    // Holds only under the RasPi master and on logs emptied beforehand, since it also requires
    // that no frame was written and no message shown.
    void expectCleared()
    {
        const auto& m = rig.m();
        EXPECT_EQ(m.SLV_DET_0 + m.SLV_DET_1 + m.SLV_DET_2 + m.SLV_DET_3 + m.SLV_DET_4 + m.SLV_DET_5 +
                      m.SLV_DET_6 + m.SLV_DET_7,
                  0);
        EXPECT_EQ(m.SLAVE_COUNT, 0);
        EXPECT_EQ(m.ACCESS_SLAVE_NUM, 0);
        EXPECT_EQ(m.DETECT_ACK, 0);
        EXPECT_EQ(m.SLAVE_SCAN_MODE, 0);
        EXPECT_EQ(m.SLAVE_VER_READ_MODE, 0);
        EXPECT_EQ(m.SLAVE_SCAN_is_done, 0);
        for (int n = 0; n < 8; ++n) {
            SCOPED_TRACE(n);
            EXPECT_FALSE(rig.slaveBox(n).value());
            EXPECT_FALSE(rig.slaveBox(n).enabled());
            EXPECT_TRUE(rig.versionLabel(n).enabled());
            EXPECT_EQ(rig.versionLabel(n).text(), QStringLiteral("X.X"));
            EXPECT_EQ(rig.versionLabel(n).textColor(), 0u);
            EXPECT_TRUE(rig.function(n).enabled());
            EXPECT_EQ(rig.function(n).listIndex(), n + 1) << "the chosen function stays";
        }
        EXPECT_TRUE(rig.scanButton().enabled());
        // Looks for the release anywhere in the log, because a box that was ticked adds a command
        // of its own after it.
        EXPECT_TRUE(rig.fakes.shell.commands().contains(mcu::SelectLines::releaseAllString()));
        EXPECT_EQ(rig.get<kit::TextField>("TextField220").text(), rig.fakes.shell.commands().last());
        EXPECT_TRUE(rig.frames().isEmpty()) << "RasPi master: nothing is sent";
        EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
    }

    testsupport::ScanRig rig;
};

} // namespace

TEST_F(ClearScanTest, ForgetsTheScanTwiceInARow)
{
    // Gives the first clear a ticked box to undo: that adds one shell command and one script row
    // between those of the two clears.
    rig.slaveBox(1).setValue(true, kit::Fire::Never);
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.m().Temp_TICK_Time = 50;
    // The clock at 80 less the stored 50 gives the 30 ticks expected in the script rows. The
    // stored time stays 50, so the second clear records 30 as well.
    rig.fakes.clock.set(80);
    ASSERT_TRUE(rig.clearButton().enabled());

    rig.clearButton().push();
    expectCleared();
    EXPECT_TRUE(rig.clearButton().enabled()) << "the clear leaves its own button alone";

    // Box 1 is already unticked now, so this push adds just one release and one row, making three
    // of each.
    rig.clearButton().push();
    expectCleared();
    // The ticked box releases its own line, and records its clear, after the clear's release.
    EXPECT_EQ(rig.fakes.shell.commands(),
              (QStringList{mcu::SelectLines::releaseAllString(), mcu::SelectLines::setOneLine(1, false),
                           mcu::SelectLines::releaseAllString()}));
    ASSERT_EQ(script().listCount(), 3);
    EXPECT_EQ(script().cell(1, script::record::Command), QStringLiteral("Slave_1_select_off"));
    for (int r : {0, 2}) {
        EXPECT_EQ(script().cell(r, script::record::Command), QStringLiteral("CLR_scan_slave"));
        EXPECT_EQ(script().cell(r, script::record::Ticks), QStringLiteral("30"));
        EXPECT_EQ(script().cell(r, script::record::ComGrNo), QStringLiteral("MCU_panel_and_Push_0"));
    }
    EXPECT_EQ(rig.m().Temp_TICK_Time, 50);
}

TEST_F(ClearScanTest, PushedWhileDisabledRecordsNothingButClears)
{
    // Recording is on as in the test above, so the empty script comes from the disabled button and
    // not from the recorder being off.
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.clearButton().setEnabled(false);
    rig.clearButton().push();
    expectCleared();
    EXPECT_EQ(script().listCount(), 0);
}

TEST_F(ClearScanTest, NextScanStartsAgainFromSlaveZero)
{
    rig.clearButton().push();
    // Slave 6 answered the scan in SetUp(). With it gone, a count of 1 shows that nothing of the
    // earlier result is carried over.
    rig.bay.setAbsent(6);
    rig.scanButton().push();
    ASSERT_TRUE(rig.runScan());
    const QStringList frames = rig.frames();
    ASSERT_EQ(frames.size(), 16);
    EXPECT_EQ(frames.first().left(2), QStringLiteral("30"));
    // In "30 00 FE 01 1D" the five characters from position 6 are "FE 01". The second byte is left
    // out of the check, as it carries the packet number.
    EXPECT_EQ(frames.first().mid(6, 5), QStringLiteral("FE 01"));
    EXPECT_EQ(rig.m().SLAVE_COUNT, 1);
    EXPECT_EQ(rig.m().SLV_DET_1, 1);
}

// Under the mbed master the box changes of a clear ask for mask writes; only one goes out, after
// the last box, with the mask of what is still selected.
TEST_F(ClearScanTest, HeldMaskWritesGoOutOnceAfterTheRelease)
{
    auto& c = rig.context();
    rig.get<kit::RadioButton>("RadioButton12").setValue(true);
    mcu::SlaveMask::hold(c);
    // Three writes asked for while held leave no frame; the release then sends one. Its mask is 00
    // because no box is ticked, although slaves 1 and 6 answered.
    for (int i = 0; i < 3; ++i)
        mcu::SlaveMask::writeToMaster(c);
    EXPECT_TRUE(rig.frames().isEmpty());
    mcu::SlaveMask::release(c);
    ASSERT_EQ(rig.frames().size(), 1);
    EXPECT_TRUE(rig.frames().first().startsWith(QStringLiteral("30 00 FE 00")));

    // Unheld, a write goes at once, with the answered and ticked slaves.
    ASSERT_TRUE(rig.fakes.serial.deliverPending());
    rig.fakes.serial.clearWritten();
    rig.slaveBox(1).setValue(true, kit::Fire::Never);
    rig.slaveBox(6).setValue(true, kit::Fire::Never);
    rig.slaveBox(2).setValue(true, kit::Fire::Never); // never answered: not in the mask
    mcu::SlaveMask::writeToMaster(c);
    ASSERT_EQ(rig.frames().size(), 1);
    // Slave n is bit n of the mask: 0x02 for slave 1 and 0x40 for slave 6 make 42. Slave 2 would
    // have added 0x04 and made it 46. The packet digit has moved from 0 to 1 since the write
    // before.
    EXPECT_TRUE(rig.frames().first().startsWith(QStringLiteral("30 10 FE 42")));

    // A release with nothing asked sends nothing; the RasPi master never writes the mask.
    ASSERT_TRUE(rig.fakes.serial.deliverPending());
    rig.fakes.serial.clearWritten();
    mcu::SlaveMask::hold(c);
    mcu::SlaveMask::release(c);
    // Boxes 1 and 6 are still ticked, so there is a mask to send, and only the change of master
    // keeps it from going out.
    rig.get<kit::RadioButton>("RadioButton10").setValue(true);
    mcu::SlaveMask::writeToMaster(c);
    EXPECT_TRUE(rig.frames().isEmpty());
}

TEST(SlaveMask, WriteRequestText)
{
    // The text is 30, the packet digit followed by 0, FE, and the mask as two hex digits, so "F"
    // with 0x01 gives 30 F0 FE 01. A small mask keeps its leading zero, and the trailer seen in
    // written frames is not part of this text.
    EXPECT_EQ(mcu::SlaveMask::writeRequest(QStringLiteral("F"), 0x01), QStringLiteral("30F0FE01"));
    EXPECT_EQ(mcu::SlaveMask::writeRequest(QStringLiteral("3"), 0x80), QStringLiteral("3030FE80"));
    EXPECT_EQ(mcu::SlaveMask::writeRequest(QStringLiteral("0"), 0x00), QStringLiteral("3000FE00"));
    EXPECT_EQ(mcu::SlaveMask::writeRequest(QStringLiteral("A"), 0x4A), QStringLiteral("30A0FE4A"));
}
