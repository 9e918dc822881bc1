/*
 * Hands replies to the receiver while a slave scan is marked as under way, and checks what it
 * records and whether it pushes PushButton7 for the scan's next step. No scan runs here: each test
 * writes the scan's state into the rig's module, sends a frame as hex text and then delivers the
 * reply to it. The state goes first, since the stage and the slave number decide how the reply is
 * taken. The last two tests also start a play, to show that scan steps neither stop it nor move it
 * on.
 */
#include "support/Frame.h"
#include "support/ReceiverRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ReceiverRig = testsupport::ProgramReceiverRig;
using ReceiverTest = testsupport::ReceiverFixture<ReceiverRig>;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

class ScanTest : public ReceiverTest
{
protected:
    // Stage 1 stands for the version probe of `slave`, stage 0 for the select write before it.
    // This sets the fixture's rig only; a test with a rig of its own writes the three fields
    // itself.
    void scanning(int slave, int stage)
    {
        rig.m().SLAVE_SCAN_MODE = 1;
        rig.m().SLAVE_VER_READ_MODE = stage;
        rig.m().ACCESS_SLAVE_NUM = slave;
    }
};

TEST_F(ScanTest, AnsweredProbeRecordsTheSlaveAndPushesTheNextStep)
{
    scanning(3, 1);
    // -1 is no slave number, so a push that never came cannot pass for one made at the right
    // moment.
    int slaveNumAtPush = -1;
    // The hook runs within the push and so sees what the next step would start from: the slave
    // number, DETECT_ACK and Label44 must be up to date before the button is pushed, not after.
    rig.onPush[QStringLiteral("PushButton7")] = [&] {
        slaveNumAtPush = rig.m().ACCESS_SLAVE_NUM;
        EXPECT_EQ(rig.m().DETECT_ACK, 1);
        EXPECT_TRUE(button("PushButton7").enabled());
        EXPECT_EQ(label("Label44").text(), QStringLiteral("0")) << "the next probe carries the new number";
    };
    // The second digit is the one Label44 shows, F at first, and the last byte holds the slave in
    // its high digit: 30 for slave 3. After F the label goes round to 0.
    rig.send(QStringLiteral("B1F1FF30"));
    rig.receive(testsupport::reply(hex("2100")));
    EXPECT_EQ(rig.pushCount("PushButton7"), 1);
    EXPECT_EQ(slaveNumAtPush, 4);
    // The first reply byte holds the version, one digit in each half: 0x21 reads 2.1. Slave 3's
    // label is 51 + 3 = 54.
    EXPECT_EQ(label("Label54").text(), QStringLiteral("2.1"));
    EXPECT_EQ(label("Label54").textColor(), 0x0000FFu);
    EXPECT_TRUE(rig.get<kit::CheckBox>("CheckBox10").enabled());
    EXPECT_EQ(rig.m().SLV_DET_3, 1);
    EXPECT_EQ(rig.m().SLAVE_COUNT, 1);
    for (const char* other : {"Label51", "Label52", "Label53", "Label55", "Label56", "Label57", "Label58"})
        EXPECT_EQ(label(other).text(), QStringLiteral("X.X")) << other;
    EXPECT_EQ(rig.m().SLV_DET_0 + rig.m().SLV_DET_1 + rig.m().SLV_DET_2 + rig.m().SLV_DET_4 +
                  rig.m().SLV_DET_5 + rig.m().SLV_DET_6 + rig.m().SLV_DET_7,
              0);
}

TEST_F(ScanTest, EverySlaveHasItsOwnLabelBoxAndFlag)
{
    // The index is the slave number, so the flags must stand in this order.
    const int shared::Module1::*flags[] = {&shared::Module1::SLV_DET_0, &shared::Module1::SLV_DET_1,
                                           &shared::Module1::SLV_DET_2, &shared::Module1::SLV_DET_3,
                                           &shared::Module1::SLV_DET_4, &shared::Module1::SLV_DET_5,
                                           &shared::Module1::SLV_DET_6, &shared::Module1::SLV_DET_7};
    for (int n = 0; n < 8; ++n) {
        scanning(n, 1);
        // An answered probe moves Label44 on, so its digit is read afresh for each frame.
        rig.send(QStringLiteral("B1") + label("Label44").text() + QStringLiteral("1FF") + QString::number(n) +
                 QStringLiteral("0"));
        // For n = 5 the version byte is 0x15, which must show as 1.5 in Label56 and enable
        // CheckBox12. A different version for each slave shows up a label filled from the wrong
        // reply.
        rig.receive(testsupport::reply(QByteArray(1, char(0x10 + n)) + QByteArray(1, 0)));
        EXPECT_EQ(label(QStringLiteral("Label%1").arg(51 + n).toLatin1().constData()).text(),
                  QStringLiteral("1.%1").arg(n));
        EXPECT_TRUE(
            rig.get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(7 + n).toLatin1().constData()).enabled());
        EXPECT_EQ(rig.m().*flags[n], 1);
    }
    EXPECT_EQ(rig.m().SLAVE_COUNT, 8);
    EXPECT_EQ(rig.m().ACCESS_SLAVE_NUM, 8);

    // Outside 0 to 7 nothing is recorded, but the scan still moves on.
    scanning(8, 1);
    rig.send(QStringLiteral("B1") + label("Label44").text() + QStringLiteral("1FF80"));
    rig.receiveHex("21003E");
    EXPECT_EQ(rig.m().SLAVE_COUNT, 8);
    EXPECT_EQ(rig.m().ACCESS_SLAVE_NUM, 9);
    // Eight recorded slaves and the one out of range give 8 + 1 pushes.
    EXPECT_EQ(rig.pushCount("PushButton7"), 9);
}

TEST_F(ScanTest, ScanProbeUnderPacketFSetsTheBoardVersionToo)
{
    scanning(0, 1);
    rig.send(QStringLiteral("B1F1FF00"));
    rig.receiveHex("21003E");
    EXPECT_EQ(label("Label10").text(), QStringLiteral("2.1"));
    EXPECT_EQ(label("Label51").text(), QStringLiteral("2.1"));
}

// Scan mode alone does not make a reply a scan step: in stage 0 a read's reply fills Label10 and
// pushes nothing.
TEST_F(ScanTest, ReadInTheSelectStageIsNoScanStep)
{
    scanning(2, 0);
    rig.send(QStringLiteral("31F0FF"));
    rig.receiveHex("213E");
    EXPECT_EQ(rig.pushCount("PushButton7"), 0);
    EXPECT_EQ(label("Label10").text(), QStringLiteral("2.1"));
}

TEST_F(ScanTest, FailuresPassTheStepOnWithoutMessageOrPlayStop)
{
    struct Case
    {
        int stage;
        const char* tx;
        const char* bad;
        // One further only when the probe failed; a failed select write leaves the same slave
        // still to be probed.
        int slaveAfter;
    };
    // The select write's last byte has one bit per slave: 1 << 3 = 08 for slave 3.
    const Case cases[] = {
        {1, "B1F1FF30", "21009E", 4}, // the probe of slave 3 fails: slave 3 passed over
        {0, "30F0FE08", "00", 3},     // its select write fails: its probe still follows
        {0, "30F0FE08", "0000", 3},
    };
    for (const Case& k : cases) {
        ReceiverRig r;
        r.m().SLAVE_SCAN_MODE = 1;
        r.m().SLAVE_VER_READ_MODE = k.stage;
        r.m().ACCESS_SLAVE_NUM = 3;
        r.setScript({QStringLiteral("Scan_Slave_MCU"), QStringLiteral("End_of_script")});
        r.play(3, 0);
        r.send(QLatin1String(k.tx));
        // Six bad replies in a row may pass the step on only once; a push for each would run ahead
        // of the scan.
        for (int i = 0; i < 6; ++i)
            r.receiveHex(k.bad);
        EXPECT_EQ(r.pushCount("PushButton7"), 1) << k.tx;
        EXPECT_EQ(r.m().ACCESS_SLAVE_NUM, k.slaveAfter) << k.tx;
        EXPECT_EQ(r.m().DETECT_ACK, 1) << k.tx;
        EXPECT_TRUE(r.window.fakes.dialogs.messages().isEmpty()) << k.tx;
        EXPECT_EQ(r.m().SET_PON, 1) << k.tx;
        EXPECT_EQ(r.m().Auto_Play_Mode, 3) << k.tx;
        EXPECT_EQ(r.get<kit::Label>("Label53").text(), QStringLiteral("X.X")) << k.tx;
        // An answered probe moves the digit on from F, a failed step leaves it.
        EXPECT_EQ(r.get<kit::Label>("Label44").text(), QStringLiteral("F")) << k.tx;
        EXPECT_EQ(r.pushCount("PushButton18"), 0) << k.tx;
    }
}

TEST_F(ScanTest, ScanStepsNeverMoveAPlayOnNorPushTheExecutor)
{
    rig.setScript({QStringLiteral("Scan_Slave_MCU"), QStringLiteral("Execute_IREG_ACCSESS"),
                   QStringLiteral("End_of_script")});
    rig.play(3, 0);
    bool scanEnds = false;
    // Until scanEnds is set the hook changes nothing, so a play that moved on before then would be
    // the receiver's doing.
    rig.onPush[QStringLiteral("PushButton7")] = [&] {
        if (!scanEnds)
            return;
        // The scan's end step: scan off, then its continuation step.
        rig.m().SLAVE_SCAN_MODE = 0;
        rig.m().EXECUTING_LIST_LINE += 1;
        rig.m().EXECUTION_ENABLE = 1;
        button("PushButton18").setEnabled(true);
    };

    scanning(6, 0);
    rig.send(QStringLiteral("30F0FE40"));
    rig.receiveHex("FF");
    EXPECT_EQ(rig.pushCount("PushButton7"), 1);
    EXPECT_EQ(rig.pushCount("PushButton18"), 0);
    EXPECT_EQ(rig.m().EXECUTION_ENABLE, 0);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 0);

    scanning(6, 1);
    rig.send(QStringLiteral("B101FF60"));
    rig.receiveHex("21003E");
    EXPECT_EQ(rig.pushCount("PushButton18"), 0);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 0);

    // The end step hands the play back through the executor's resume turn; the receiver adds no
    // push of its own, which would play the next row a second time.
    scanning(7, 1);
    scanEnds = true;
    rig.send(QStringLiteral("B121FF70"));
    rig.receiveHex("21003E");
    EXPECT_EQ(rig.pushCount("PushButton7"), 3);
    // The hook has enabled the button by now, so it is not a disabled button that keeps this count
    // at 0.
    EXPECT_EQ(rig.pushCount("PushButton18"), 0);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1) << "moved on once, by the scan's end";
}

} // namespace
