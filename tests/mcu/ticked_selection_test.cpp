// Slaves 0 and 2 behind a master, found by a scan. The user ticks and clears their boxes, in the
// master's role or in the slave role, by hand or by a played row, beside a lost port, an update or
// a closed port: every request goes out to exactly the slaves whose boxes are ticked then.
#include "firmware/FirmwareTexts.h"
#include "kit/ProgressBar.h"
#include "mcu/McuTexts.h"
#include "mcu/SelectLines.h"
#include "script/PlayRig.h"
#include "support/SelectedSlaves.h"
#include "support/SlaveBay.h"
#include "transport/TransportTexts.h"

#include <gtest/gtest.h>

#include <QTest>

#include <ostream>
#include <string>
#include <vector>

namespace {

const QString McuPush = QStringLiteral("MCU_panel_and_Push_1");

enum class Master
{
    Raspi, // the select lines alone
    Mbed,  // the master's select mask
};

enum class TickRole
{
    Master, // the master's own radio on
    Slave,  // "Slave MCU ( AVR )" on
};

enum class How
{
    ByHand,
    Played, // a row of the script list
};

// What stands around each change of the boxes.
enum class When
{
    AfterScan,     // nothing more
    AfterLostPort, // the port lost and chosen again before it
    DuringUpdate,  // an update's programmer holds the line
    PortClosed,    // the port lost, chosen again only after the change
};

struct TickCase
{
    Master master;
    TickRole role;
    How how;
    When when;
};

std::string caseName(const TickCase& k)
{
    const char* whens[] = {"AfterScan", "AfterLostPort", "DuringUpdate", "PortClosed"};
    return std::string(k.master == Master::Raspi ? "Raspi_" : "Mbed_") +
           (k.role == TickRole::Master ? "MasterRole_" : "SlaveRole_") +
           (k.how == How::ByHand ? "ByHand_" : "Played_") + whens[int(k.when)];
}

void PrintTo(const TickCase& k, std::ostream* os)
{
    *os << caseName(k);
}

constexpr int MaskRegister = 0xFE;

// What the board saw as a register write came, and what the host had selected then.
struct WriteSeen
{
    QList<int> boxes; // the slaves whose boxes were ticked
    QList<int> lines; // the slaves whose select line was low
    int mask;         // the master's select mask register
};

// The program connected to a master whose slaves 0 and 2 answered a scan by hand.
class SlavesFound : public ::testing::Test
{
protected:
    void connectAndScan(Master master)
    {
        // What an update needs to start its programmer.
        ASSERT_FALSE(rig.fakes.folder.writeFile(QStringLiteral("make_flash_Ras.bat"), "avrdude\n").isEmpty());
        ASSERT_FALSE(
            rig.fakes.folder.writeFile(QStringLiteral("AVR_firmware/main.hex"), ":00000001FF\n").isEmpty());
        rig.testsupport::AppRig::open();
        rig.get<kit::RadioButton>(master == Master::Raspi ? "RadioButton10" : "RadioButton12").setValue(true);
        connect();
        timer().fire(); // the version probe, answered
        ASSERT_TRUE(rig.fakes.serial.deliverPending());
        bay.setPresent(0, 0x10);
        bay.setPresent(2, 0x12);
        rig.fakes.board.setSlaveBay(&bay);
        scan();
        ASSERT_EQ(rig.m().SLAVE_COUNT, 2);
        rig.fakes.dialogs.clear();
    }
    void connect()
    {
        rig.get<kit::PopupMenu>("PopupMenu1").setListIndex(0);
        ASSERT_TRUE(rig.fakes.serial.isOpen());
    }
    void scan()
    {
        rig.get<kit::PushButton>("PushButton7").push();
        answerAll();
        ASSERT_EQ(rig.m().SLAVE_SCAN_MODE, 0);
    }
    void answerAll() { ASSERT_TRUE(rig.answerAll()); }

    kit::Timer& timer() { return rig.get<kit::Timer>("Timer1"); }
    kit::CheckBox& box(int slave)
    {
        return rig.form().get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(7 + slave));
    }
    kit::Label& versionLabel(int slave)
    {
        return rig.form().get<kit::Label>(QStringLiteral("Label%1").arg(51 + slave));
    }
    QList<int> ticked()
    {
        QList<int> out;
        for (int n = 0; n < 8; ++n)
            if (box(n).value())
                out << n;
        return out;
    }
    static int maskOf(const QList<int>& slaves)
    {
        int mask = 0;
        for (const int n : slaves)
            mask |= 1 << n;
        return mask;
    }

    testsupport::PlayRig rig;
    testsupport::SlaveBay bay;
};

class TickedSelection : public SlavesFound, public ::testing::WithParamInterface<TickCase>
{
protected:
    void SetUp() override
    {
        const TickCase& k = GetParam();
        connectAndScan(k.master);
        if (k.role == TickRole::Slave)
            rig.get<kit::RadioButton>("RadioButton15").setValue(true);
        rig.selectForWrite(0x00, QStringLiteral("5A"));
        rig.fakes.serial.onWrite = [this](const QByteArray& w) {
            const bool write = quint8(w.at(0)) == 0x30 || quint8(w.at(0)) == 0xB0;
            if (write && w.size() > 3 && quint8(w.at(2)) == 0x00)
                writes.append({ticked(), testsupport::selectedSlaves(rig.fakes.shell.commands()),
                               rig.fakes.board.reg(MaskRegister)});
        };
    }
    void TearDown() override { rig.fakes.serial.onWrite = nullptr; }

    // Whether a change made while the case's state stands cannot carry its selection out at once.
    static bool refusedCase(const TickCase& k)
    {
        return k.master == Master::Mbed && (k.when == When::DuringUpdate || k.when == When::PortClosed);
    }
    bool refusing() { return inWhen && refusedCase(GetParam()); }
    QString refusal()
    {
        return GetParam().when == When::DuringUpdate ? firmware::FirmwareTexts::inProgressMessage()
                                                     : mcu::McuTexts::selectionRefusedNotConnectedMessage();
    }

    void loseAndConnect()
    {
        rig.fakes.serial.losePort();
        connect();
    }
    void enterWhen()
    {
        switch (GetParam().when) {
        case When::AfterScan:
            break;
        case When::AfterLostPort:
            loseAndConnect();
            break;
        case When::DuringUpdate:
            rig.get<kit::PopupMenu>("PopupMenu40").setListIndex(2);
            rig.get<kit::PopupMenu>("PopupMenu41").setListIndex(2);
            rig.get<kit::CheckBox>("CheckBox134").setValue(true);
            rig.get<kit::PushButton>("PushButton72").push();
            ASSERT_TRUE(rig.context().programmerRunning);
            break;
        case When::PortClosed:
            rig.fakes.serial.losePort();
            break;
        }
        rig.fakes.dialogs.clear();
        inWhen = true;
    }
    void leaveWhen()
    {
        inWhen = false;
        if (GetParam().when == When::DuringUpdate)
            rig.fakes.shell.endRunning(testsupport::RecordingShell::exited(0));
        if (GetParam().when == When::PortClosed)
            connect();
    }

    // The boxes set to `tick` (true) or cleared, one after the other, as the case makes the change;
    // each is refused, or goes through, as the case has it.
    void change(const std::vector<std::pair<int, bool>>& boxes)
    {
        const QList<int> before = ticked();
        if (GetParam().how == How::ByHand) {
            for (const auto& [slave, tick] : boxes) {
                ASSERT_NE(box(slave).value(), tick);
                ASSERT_TRUE(box(slave).enabled()) << "slave " << slave << " was found";
                box(slave).click();
                answerAll(); // the mbed master's mask write
            }
        } else {
            rig.script().deleteAllRows();
            for (const auto& [slave, tick] : boxes)
                rig.addRow(QStringLiteral("Slave_%1_select_%2").arg(slave).arg(tick ? "on" : "off"), McuPush);
            ASSERT_TRUE(rig.playAll());
        }
        if (refusing()) {
            EXPECT_EQ(ticked(), before) << "each box keeps its value";
            EXPECT_TRUE(rig.fakes.dialogs.messages().contains(refusal()));
        } else {
            for (const auto& [slave, tick] : boxes)
                EXPECT_EQ(box(slave).value(), tick) << "slave " << slave;
            EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty())
                << rig.fakes.dialogs.messages().value(0).toStdString();
        }
        if (GetParam().how == How::Played) {
            EXPECT_EQ(rig.status().startsWith(QStringLiteral("Refused #")), refusing())
                << rig.status().toStdString();
            EXPECT_EQ(rig.status() == QStringLiteral("Done all"), !refusing()) << rig.status().toStdString();
        }
    }
    // The register tab's write of register 00, by hand.
    void request()
    {
        rig.fakes.dialogs.clear();
        rig.get<kit::PushButton>("PushButton9").push();
        answerAll();
        EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty())
            << rig.fakes.dialogs.messages().value(0).toStdString();
    }

    QList<WriteSeen> writes;
    bool inWhen = false;
};

TEST_P(TickedSelection, EachRequestGoesToTheTickedBoxesSlaves)
{
    const TickCase& k = GetParam();
    // A lost port chosen again with no box ticked selects slave 0, as a first Connect does.
    if (k.when == When::AfterLostPort)
        loseAndConnect();
    rig.fakes.dialogs.clear();
    change({{2, true}});
    request();
    ASSERT_EQ(ticked(), QList<int>{2});

    enterWhen();
    change({{0, true}});
    leaveWhen();
    request();

    enterWhen();
    change({{2, false}});
    leaveWhen();
    request();

    EXPECT_EQ(ticked(), refusedCase(k) ? QList<int>{2} : QList<int>{0});
    ASSERT_EQ(writes.size(), 3) << "each request went out";
    for (int i = 0; i < int(writes.size()); ++i) {
        const WriteSeen& w = writes[i];
        if (k.master == Master::Raspi) {
            EXPECT_EQ(w.lines, w.boxes) << "request " << i << ": the ticked boxes' lines low, no other";
        } else {
            EXPECT_EQ(w.mask, maskOf(w.boxes)) << "request " << i << ": the master selects the ticked boxes";
        }
    }
    EXPECT_EQ(rig.fakes.board.reg(0x00), 0x5A);
}

std::vector<TickCase> tickCases()
{
    std::vector<TickCase> out;
    for (const Master master : {Master::Raspi, Master::Mbed})
        for (const TickRole role : {TickRole::Master, TickRole::Slave})
            for (const How how : {How::ByHand, How::Played})
                for (const When when :
                     {When::AfterScan, When::AfterLostPort, When::DuringUpdate, When::PortClosed})
                    // No play starts while an update runs, nor an update during a play.
                    if (how == How::ByHand || when != When::DuringUpdate)
                        out.push_back({master, role, how, when});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Ticks, TickedSelection, ::testing::ValuesIn(tickCases()),
                         [](const auto& info) { return caseName(info.param); });

// "CLR Scan" clears the boxes, each clear a change of the selection: with the mbed master, while an
// update holds the line or the port is closed, it is refused as that change would be, before it
// changes anything. The RasPi master's lines need no port: there the clear goes through.
class ClearScanBeside : public TickedSelection
{
};

TEST_P(ClearScanBeside, ClearsTheBoxesOnlyWhenTheMaskCanGoOut)
{
    const TickCase& k = GetParam();
    change({{2, true}});
    request();
    auto& clear = rig.get<kit::PushButton>("PushButton13");
    ASSERT_TRUE(clear.enabled());

    enterWhen();
    rig.fakes.serial.clearWritten();
    if (k.how == How::ByHand) {
        QTest::mouseClick(clear.widget(), Qt::LeftButton);
        answerAll();
    } else {
        rig.script().deleteAllRows();
        rig.addRow(QStringLiteral("CLR_scan_slave"), QStringLiteral("MCU_panel_and_Push_0"));
        ASSERT_TRUE(rig.playAll());
    }
    const bool refused = refusing();
    EXPECT_EQ(ticked(), refused ? QList<int>{2} : QList<int>{});
    EXPECT_EQ(rig.m().SLAVE_COUNT, refused ? 2 : 0);
    EXPECT_EQ(rig.m().SLV_DET_2, refused ? 1 : 0);
    EXPECT_EQ(versionLabel(2).text(), refused ? QStringLiteral("1.2") : mcu::McuTexts::unknownVersion());
    EXPECT_EQ(box(2).enabled(), refused);
    EXPECT_EQ(rig.fakes.dialogs.messages(), refused ? QStringList{refusal()} : QStringList{});
    if (k.how == How::Played) {
        EXPECT_EQ(rig.status(), refused ? QStringLiteral("Refused #%1").arg(rig.m().EXECUTING_LIST_LINE)
                                        : QStringLiteral("Done all"));
    }
    for (const QByteArray& w : rig.fakes.serial.writes()) {
        EXPECT_FALSE(w.size() > 2 && quint8(w.at(2)) == MaskRegister) << "no mask write went out";
    }
    if (k.master == Master::Raspi) {
        EXPECT_TRUE(testsupport::selectedSlaves(rig.fakes.shell.commands()).isEmpty())
            << "every line released";
    }
    leaveWhen();
    if (k.master == Master::Raspi)
        return;

    // The master still selects the slave whose box stays ticked.
    request();
    ASSERT_EQ(writes.size(), 2) << "each request went out";
    EXPECT_EQ(writes.last().boxes, QList<int>{2});
    EXPECT_EQ(writes.last().mask, maskOf({2}));
}

std::vector<TickCase> clearCases()
{
    std::vector<TickCase> out;
    for (const Master master : {Master::Raspi, Master::Mbed})
        for (const How how : {How::ByHand, How::Played})
            for (const When when : {When::DuringUpdate, When::PortClosed})
                // No play starts while an update runs, nor an update during a play.
                if (how == How::ByHand || when != When::DuringUpdate)
                    out.push_back({master, TickRole::Master, how, when});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Clears, ClearScanBeside, ::testing::ValuesIn(clearCases()),
                         [](const auto& info) { return caseName(info.param); });

// A scan cut short by a lost port, while one of its steps for slave 3 is on the line: once the
// port is chosen again, "Scan Slave" scans afresh from slave 0.
struct CutCase
{
    Master master;
    bool atReadStep; // slave 3's version probe; else the write step of its mask
};

class CutScan : public SlavesFound, public ::testing::WithParamInterface<CutCase>
{
};

TEST_P(CutScan, TheNextScanProbesFromSlave0AndCountsWhatItFinds)
{
    const CutCase& k = GetParam();
    connectAndScan(k.master);
    // "CLR Scan", so that "Scan Slave" scans again.
    rig.get<kit::PushButton>("PushButton13").push();
    answerAll(); // the mbed master's mask write
    if (!k.atReadStep) {
        // The answers before slave 3's write step: slave 0's two, slave 1's write, slave 2's two.
        for (int i = 0; i < 5; ++i)
            rig.fakes.board.injectOnce(testsupport::SimBoard::Fault{});
        rig.fakes.board.injectOnce(testsupport::SimBoard::Fault::noAnswer());
    }
    rig.get<kit::PushButton>("PushButton7").push();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(rig.fakes.serial.deliverPending());
        if (rig.m().ACCESS_SLAVE_NUM == 3 && rig.m().SLAVE_VER_READ_MODE == (k.atReadStep ? 1 : 0))
            break;
        timer().fire();
    }
    ASSERT_EQ(rig.m().SLAVE_SCAN_MODE, 1);
    ASSERT_EQ(rig.m().ACCESS_SLAVE_NUM, 3);
    ASSERT_EQ(rig.m().SLAVE_COUNT, 2);
    rig.fakes.serial.losePort();

    // The cut scan is over: nothing of it is left standing.
    auto& progress = rig.get<kit::ProgressBar>("ProgressBar2");
    EXPECT_EQ(progress.value(), 0);
    EXPECT_EQ(rig.m().SLAVE_COUNT, 0);
    EXPECT_EQ(rig.m().SLAVE_SCAN_MODE, 0);
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(versionLabel(n).text(), mcu::McuTexts::unknownVersion()) << n;
        EXPECT_FALSE(box(n).enabled()) << n;
    }

    connect();
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton7").enabled());
    const qsizetype probedBefore = bay.probed().size();
    rig.fakes.serial.clearWritten();
    rig.fakes.dialogs.clear();
    scan();

    QStringList masks;
    for (const QByteArray& w : rig.fakes.serial.writes())
        if (w.size() > 3 && quint8(w.at(0)) == 0x30 && quint8(w.at(2)) == MaskRegister)
            masks << QString::fromLatin1(w.mid(3, 1).toHex().toUpper());
    EXPECT_EQ(masks.mid(0, 8), (QStringList{"01", "02", "04", "08", "10", "20", "40", "80"}))
        << "a write step for each slave from slave 0";
    EXPECT_EQ(bay.probed().mid(probedBefore), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(rig.m().SLAVE_COUNT, 2);
    EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{mcu::McuTexts::scanDoneMessage(2)});
    EXPECT_EQ(rig.status(), mcu::McuTexts::done());
    for (int n = 0; n < 8; ++n) {
        const bool found = n == 0 || n == 2;
        EXPECT_EQ(versionLabel(n).text(),
                  found ? QStringLiteral("1.%1").arg(n) : mcu::McuTexts::unknownVersion())
            << n;
        EXPECT_EQ(box(n).enabled(), found) << n;
    }
    EXPECT_EQ(progress.value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, CutScan,
                         ::testing::Values(CutCase{Master::Raspi, false}, CutCase{Master::Raspi, true},
                                           CutCase{Master::Mbed, false}, CutCase{Master::Mbed, true}),
                         [](const auto& info) {
                             return std::string(info.param.master == Master::Raspi ? "Raspi" : "Mbed") +
                                    (info.param.atReadStep ? "_AtReadStep" : "_AtWriteStep");
                         });

} // namespace
