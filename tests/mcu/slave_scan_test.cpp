/*
 * Runs the slave scan first as a pure state step and then through the whole panel against a
 * simulated board. A scan visits slaves 0 to 7, each with a mask write to register FE followed by
 * a version probe on FF, and an answer, a fault or a time-out leads to the next step. The tests
 * push the scan button, let answers or timer firings drive the steps, then compare frames, shell
 * commands, labels and the shared state reached through rig.m(). Faults have to be queued before
 * the push, because the push already sends the first frame.
 */
#include "kit/Listbox.h"
#include "kit/TextField.h"
#include "mcu/McuTexts.h"
#include "mcu/ScanRig.h"
#include "mcu/ScanStep.h"
#include "mcu/SelectLines.h"
#include "script/record/Recorder.h"
#include "support/SimBoard.h"

#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

// The full text with its carriage returns, written out here so that scanDoneMessage(2) is compared
// with a literal and not with itself.
const QString endMessage2 =
    QStringLiteral("スレーブ・スキャンが終了しました。\r\r検出されたスレーブの数は 2 "
                   "です。\r\r実際に接続したスレーブの数と合わない場合は、"
                   "\r再度スレーブ・スキャンを実行するか、\r物理的な接続を見直してみて下さい。");

// GoogleTest builds a new fixture for each test, so packet numbers, detection marks and queued
// faults do not carry over from one test to the next.
class SlaveScanTest : public ::testing::Test
{
protected:
    void SetUp() override { rig.open(); }

    testsupport::ScanRig rig;
};

} // namespace

TEST(ScanStep, EachPushTakesTheStepOfItsState)
{
    using K = mcu::ScanStep::Kind;
    struct Case
    {
        // The first three form the state handed to next. All four are plain ints filled by
        // position, so a changed order would still compile and feed the wrong state.
        int detectAck, mode, slave, function;
        K kind;
        int modeAfter;
        const char* request;
        int progress;
    };
    // A write carries the mask 1 << slave: slave 4 gives 10, slave 7 gives 80. A read carries the
    // slave digit followed by the function code, so slave 5 with function 8 gives 58. Its progress
    // is slave * 100 / 8 in whole numbers, here 500 / 8 = 62. Writes carry -1 in place of a
    // progress value, and slave 8, one past the last, ends the scan at 100.
    const Case cases[] = {
        {0, 0, 0, 0, K::Write, 0, "3070FE01", -1}, // the start
        {1, 0, 0, 3, K::Read, 1, "B171FF03", 0},   // write answered: the probe of the same slave
        {1, 1, 1, 0, K::Write, 0, "3070FE02", -1}, // probe dealt with: the next slave's write
        {1, 0, 4, 0, K::Read, 1, "B171FF40", 50},  {1, 1, 4, 0, K::Write, 0, "3070FE10", -1},
        {1, 0, 5, 8, K::Read, 1, "B171FF58", 62},  {1, 0, 7, 9, K::Read, 1, "B171FF79", 87},
        {1, 1, 7, 0, K::Write, 0, "3070FE80", -1}, {1, 1, 8, 0, K::End, 0, "", 100},
        {0, 0, 8, 0, K::End, 0, "", 100},          // a finished scan pushed again only ends again
        {0, 1, 3, 0, K::Read, 1, "B171FF30", 37},  // a start keeps the state it finds
        {1, 2, 2, 0, K::Read, 2, "B171FF20", 25},  // any other mode stays and reads
        {1, 0, 2, -1, K::Read, 1, "B171FF20", 25}, // no function row: code 0
    };
    for (const Case& k : cases) {
        // The "7" is the packet digit and appears as the third character of each request that is
        // not empty. The slave number goes in already advanced: next builds the request for the
        // slave it is given and adds nothing to it.
        const mcu::ScanStep::Step s =
            mcu::ScanStep::next({k.detectAck, k.mode, k.slave}, k.function, QStringLiteral("7"));
        EXPECT_EQ(s.kind, k.kind) << k.request;
        EXPECT_EQ(s.verReadMode, k.modeAfter) << k.request;
        EXPECT_EQ(s.request, QLatin1String(k.request));
        EXPECT_EQ(s.progress, k.progress) << k.request;
    }
}

TEST_F(SlaveScanTest, FindsTheSlavesThatAnswer)
{
    rig.bay.setPresent(1, 0x21);
    rig.bay.setPresent(6, 0x13);
    // Fire::Never sets the row without running the popup's action, so the arrangement itself
    // leaves no trace in what is checked later.
    rig.function(5).setListIndex(8, kit::Fire::Never); // "I2C + PWM"
    rig.function(6).setListIndex(3, kit::Fire::Never); // "PWM only"
    auto* bar = qobject_cast<QProgressBar*>(rig.get<kit::ProgressBar>("ProgressBar2").widget());
    // A null bar would crash the connect below, so the test stops here instead.
    ASSERT_NE(bar, nullptr);
    // Moves the bar off 0 before the connection is made. valueChanged is emitted only for a real
    // change, so from 0 the scan's first step to 0 could go unseen; set after the connect, the 50
    // would end up in the list.
    rig.get<kit::ProgressBar>("ProgressBar2").setValue(50);
    QList<int> progress;
    QObject::connect(bar, &QProgressBar::valueChanged, bar, [&progress](int v) { progress << v; });
    ASSERT_TRUE(rig.scanButton().enabled());

    rig.scanButton().push();
    ASSERT_TRUE(rig.runScan());

    // Eight slaves with two frames each. The high digit of the second byte is the packet number
    // and counts 0 to F, since a probe without an answer advances it too. Slave 5 is probed with
    // 58 and slave 6 with 63, the chosen function rows in the low digit.
    EXPECT_EQ(rig.frames(),
              (QStringList{"30 00 FE 01 1D", "B1 11 FF 00 CD", "30 20 FE 02 4D", "B1 31 FF 10 FD",
                           "30 40 FE 04 8D", "B1 51 FF 20 2D", "30 60 FE 08 ED", "B1 71 FF 30 5D",
                           "30 80 FE 10 9D", "B1 91 FF 40 8D", "30 A0 FE 20 CD", "B1 B1 FF 58 3D",
                           "30 C0 FE 40 0D", "B1 D1 FF 63 1D", "30 E0 FE 80 6D", "B1 F1 FF 70 1D"}));
    EXPECT_EQ(rig.bay.probed(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    QStringList lines;
    // Builds the expected shell log: one select string for each slave in ascending order, then a
    // single release.
    for (int n = 0; n < 8; ++n)
        lines << mcu::SelectLines::selectString(n);
    lines << mcu::SelectLines::releaseAllString();
    EXPECT_EQ(rig.fakes.shell.commands(), lines)
        << "a select string before each probe, release-all at the end";
    EXPECT_EQ(rig.get<kit::TextField>("TextField220").text(), mcu::SelectLines::releaseAllString());

    for (int n = 0; n < 8; ++n) {
        // Versions are shown digit by digit: the register value 0x21 reads "2.1" and 0x13 reads
        // "1.3". Slaves without an answer get "X.X" in black and a disabled box.
        const bool found = n == 1 || n == 6;
        EXPECT_EQ(rig.versionLabel(n).text(),
                  found ? (n == 1 ? QStringLiteral("2.1") : QStringLiteral("1.3")) : QStringLiteral("X.X"))
            << n;
        EXPECT_EQ(rig.versionLabel(n).textColor(), found ? 0x0000FFu : 0u) << n;
        EXPECT_EQ(rig.slaveBox(n).enabled(), found) << n;
        EXPECT_FALSE(rig.function(n).enabled()) << n;
    }
    const auto& m = rig.m();
    EXPECT_EQ(m.SLV_DET_1 + m.SLV_DET_6, 2);
    EXPECT_EQ(m.SLV_DET_0 + m.SLV_DET_2 + m.SLV_DET_3 + m.SLV_DET_4 + m.SLV_DET_5 + m.SLV_DET_7, 0);
    EXPECT_EQ(m.SLAVE_COUNT, 2);
    EXPECT_EQ(m.SLAVE_SCAN_is_done, 1);
    // The slave number stays one past the last after the scan; this is the state in which the step
    // table answers with End.
    EXPECT_EQ(m.ACCESS_SLAVE_NUM, 8);
    EXPECT_EQ(m.SLAVE_SCAN_MODE + m.DETECT_ACK + m.SLAVE_VER_READ_MODE, 0);
    EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{endMessage2});
    EXPECT_EQ(mcu::McuTexts::scanDoneMessage(2), endMessage2);
    EXPECT_EQ(rig.get<kit::Label>("Label1").text(), QStringLiteral("Done"));
    EXPECT_EQ(rig.get<kit::Label>("Label1").textColor(), 0x0000FFu);
    // One value for each slave at its probe, then 100 at the end and a return to 0. The mask
    // writes leave the bar alone, or values would be missing or extra here.
    EXPECT_EQ(progress, (QList<int>{0, 12, 25, 37, 50, 62, 75, 87, 100, 0}));
    EXPECT_FALSE(rig.scanButton().enabled());
    EXPECT_TRUE(rig.clearButton().enabled());
    EXPECT_EQ(rig.fakes.board.reg(0xFE), 0x80) << "the master keeps the last mask written";
}

// Every outcome of a step moves the scan on by one step, without an error message.
TEST_F(SlaveScanTest, EveryOutcomeMovesTheScanOnSilently)
{
    using Fault = testsupport::SimBoard::Fault;
    // firstFrames is a prefix of the traffic, long enough to show the step under test and its
    // successor; count is both the number of slaves found and the expected mark of slave 0, the
    // one slave these cases make present.
    struct Case
    {
        const char* what;
        std::function<void(testsupport::ScanRig&)> arrange;
        QStringList firstFrames;
        int count;
    };
    const auto repeat = [](const QString& frame, int times) {
        QStringList out;
        for (int i = 0; i < times; ++i)
            out << frame;
        return out;
    };
    const Case cases[] = {
        {"bad acknowledgement, resends used up",
         [](testsupport::ScanRig& r) {
             // Six wrong answers use up the first send and five resends. The scan then goes on to
             // the probe of the same slave, still with packet number 0, as the write was not
             // acknowledged.
             for (int i = 0; i < 6; ++i)
                 r.fakes.board.injectOnce(Fault::wrongByte(0x00));
         },
         repeat(QStringLiteral("30 00 FE 01 1D"), 6) + QStringList{"B1 01 FF 00 BD"}, 0},
        {"write time-out keeps the packet number",
         [](testsupport::ScanRig& r) { r.fakes.board.injectOnce(Fault::noAnswer()); },
         {"30 00 FE 01 1D", "B1 01 FF 00 BD", "30 10 FE 02 3D"},
         0},
        {"bad read trailer, resends used up: the slave is passed over",
         [](testsupport::ScanRig& r) {
             r.bay.setPresent(0, 0x21);
             // The default fault takes up the answer to the mask write, so the six corrupt
             // trailers that follow all hit the probe. Without it the first of them would be spent
             // on the write.
             r.fakes.board.injectOnce(Fault());
             for (int i = 0; i < 6; ++i)
                 r.fakes.board.injectOnce(Fault::corruptTrailer());
         },
         QStringList{"30 00 FE 01 1D"} + repeat(QStringLiteral("B1 11 FF 00 CD"), 6) +
             QStringList{"30 10 FE 02 3D"},
         0},
        {"read time-out advances the packet number",
         [](testsupport::ScanRig&) {},
         {"30 00 FE 01 1D", "B1 11 FF 00 CD", "30 20 FE 02 4D"},
         0},
        {"answered probe",
         [](testsupport::ScanRig& r) { r.bay.setPresent(0, 0x12); },
         {"30 00 FE 01 1D", "B1 11 FF 00 CD", "30 20 FE 02 4D"},
         1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A separate rig for each case keeps leftover faults and the packet number of one case out
        // of the next.
        testsupport::ScanRig r;
        r.open();
        k.arrange(r);
        r.scanButton().push();
        ASSERT_TRUE(r.runScan());
        const QStringList frames = r.frames();
        // Compares just the leading frames; the later slaves send more traffic that the case does
        // not list.
        EXPECT_EQ(frames.mid(0, k.firstFrames.size()), k.firstFrames);
        EXPECT_EQ(r.m().SLAVE_COUNT, k.count);
        EXPECT_EQ(r.m().SLV_DET_0, k.count);
        ASSERT_EQ(r.fakes.dialogs.messages().size(), 1) << "only the end message";
        EXPECT_EQ(r.fakes.dialogs.messages().first(), mcu::McuTexts::scanDoneMessage(k.count));
        EXPECT_EQ(r.m().SLAVE_SCAN_is_done, 1);
    }
}

TEST_F(SlaveScanTest, EmptyScanWithTimersFiredByHand)
{
    rig.fakes.board.injectAlways(testsupport::SimBoard::Fault::noAnswer());
    rig.scanButton().push();
    int firings = 0;
    // The limit of 40 turns a scan that does not finish into a failed count instead of an endless
    // loop.
    while (rig.m().SLAVE_SCAN_MODE == 1 && firings < 40) {
        EXPECT_EQ(rig.timer().period(), 2000);
        rig.timer().fire();
        ++firings;
    }
    // Two time-outs, write and probe, for each of eight slaves.
    EXPECT_EQ(firings, 16);
    const QStringList frames = rig.frames();
    ASSERT_EQ(frames.size(), 16);
    EXPECT_EQ(frames.mid(0, 3), (QStringList{"30 00 FE 01 1D", "B1 01 FF 00 BD", "30 10 FE 02 3D"}));
    // With no acknowledgement at all the number advances once per slave, at the probe, so the last
    // slave ends on 7 and not on F as in an answered scan.
    EXPECT_EQ(frames.last(), QStringLiteral("B1 71 FF 70 9D"));
    EXPECT_EQ(rig.m().SLAVE_COUNT, 0);
    EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{mcu::McuTexts::scanDoneMessage(0)});
    for (int n = 0; n < 8; ++n)
        EXPECT_FALSE(rig.slaveBox(n).enabled());
}

TEST(SlaveScanNoPort, RunsToItsEndWritingNothing)
{
    testsupport::AppRig rig;
    rig.open();
    rig.get<kit::RadioButton>("RadioButton10").setValue(true);
    // Set before the push, since no answer will arrive and the firings alone must carry the scan
    // through its 16 steps.
    rig.m().timer_action_state = 1; // every firing is a time-out
    rig.get<kit::PushButton>("PushButton7").push();
    int firings = 0;
    while (rig.m().SLAVE_SCAN_MODE == 1 && firings < 40) {
        rig.get<kit::Timer>("Timer1").fire();
        ++firings;
    }
    EXPECT_EQ(firings, 16);
    EXPECT_TRUE(rig.fakes.serial.writes().isEmpty());
    EXPECT_EQ(rig.m().SLAVE_SCAN_is_done, 1);
    EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{mcu::McuTexts::scanDoneMessage(0)});
}

TEST_F(SlaveScanTest, RecordsOneRowForAWholeScanAndKeepsTheTickMark)
{
    rig.m().RECORD_AUTO_PLAY = 1;
    // With the clock at 160 the row must show 160 - 100 = 60 ticks. The mark itself has to remain
    // at 100 afterwards, so the scan's row does not become a new starting point for the time
    // count.
    rig.m().Temp_TICK_Time = 100;
    rig.fakes.clock.set(160);
    rig.bay.setPresent(3, 0x10);
    rig.scanButton().push();
    ASSERT_TRUE(rig.runScan());
    auto& list = rig.get<kit::Listbox>("Listbox1");
    ASSERT_EQ(list.listCount(), 1);
    EXPECT_EQ(list.cell(0, script::record::Command), QStringLiteral("Scan_Slave_MCU"));
    EXPECT_EQ(list.cell(0, script::record::Ticks), QStringLiteral("60"));
    EXPECT_EQ(list.cell(0, script::record::ComGrNo), QStringLiteral("MCU_panel_and_Push_1"));
    EXPECT_EQ(rig.m().Temp_TICK_Time, 100);
}

TEST_F(SlaveScanTest, APushWhileAStepWaitsChangesNothing)
{
    rig.bay.setPresent(0, 0x21);
    rig.scanButton().push();
    // Slave 0 found, slave 1's write answered; slave 1's probe waits for an answer that never comes.
    ASSERT_TRUE(rig.fakes.serial.deliverPending());
    // Write and probe of slave 0, then write and probe of slave 1.
    ASSERT_EQ(rig.frames().size(), 4);
    // DETECT_ACK at 0 while SLAVE_SCAN_MODE is 1 marks a step that still waits for its answer; in
    // this state a push must neither send a frame nor reset the results found so far.
    ASSERT_EQ(rig.m().DETECT_ACK, 0);
    const QStringList before = rig.frames();
    const int slave = rig.m().ACCESS_SLAVE_NUM;
    rig.scanButton().push();
    EXPECT_EQ(rig.frames(), before);
    EXPECT_EQ(rig.m().ACCESS_SLAVE_NUM, slave);
    EXPECT_EQ(rig.m().SLV_DET_0, 1) << "not started over";
    EXPECT_EQ(rig.versionLabel(0).text(), QStringLiteral("2.1"));
    EXPECT_EQ(rig.m().SLAVE_SCAN_MODE, 1);
}

TEST_F(SlaveScanTest, APushAfterAFinishedScanOnlyEndsItAgainWithItsMarks)
{
    rig.bay.setPresent(1, 0x21);
    rig.bay.setPresent(6, 0x13);
    rig.scanButton().push();
    ASSERT_TRUE(rig.runScan());
    // Drops the traffic and message of the first scan so that what follows belongs to the second
    // push alone.
    rig.fakes.serial.clearWritten();
    rig.fakes.dialogs.clear();
    // Recording is switched on after the real scan, so a row could come only from the second push.
    // The push runs the action although the button is disabled, yet records nothing.
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.scanButton().push();
    EXPECT_TRUE(rig.frames().isEmpty());
    EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{endMessage2});
    EXPECT_EQ(rig.m().SLAVE_COUNT, 2);
    EXPECT_EQ(rig.m().SLV_DET_1, 1);
    EXPECT_EQ(rig.versionLabel(6).text(), QStringLiteral("1.3"));
    EXPECT_TRUE(rig.slaveBox(1).enabled());
    EXPECT_EQ(rig.get<kit::Listbox>("Listbox1").listCount(), 0) << "the button is disabled after a scan";
    EXPECT_EQ(rig.m().SLAVE_SCAN_MODE, 0);
}
