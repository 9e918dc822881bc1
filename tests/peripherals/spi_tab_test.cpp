// The "SPI / I2C" tab driven as the user drives it, against the simulated board.
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "peripherals/spi_i2c/SlaveAddressEntry.h"
#include "peripherals/spi_i2c/SpiRequest.h"
#include "registers/HexByteEntry.h"
#include "script/PlayRig.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using peripherals::spi_i2c::SlaveAddressEntry;
using peripherals::spi_i2c::SpiRequest;

// Settings are recorded under this group and Execute under the one ending in 1, so a change here
// would mix up two kinds of rows.
const QString Settings = QStringLiteral("SPI_panel_and_Push_0");

// Gives each test a freshly opened form with a simulated board, clock and dialogs, and short ways
// to reach the tab's controls. GoogleTest builds a new fixture object for each test, so
// selections, script rows and recording mode do not carry over. Within one test they do, and
// several tests below build on that.
class SpiTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Opening comes first and the logs are emptied after it, so that a test counts only the
        // frames and messages it causes itself.
        rig.open();
        rig.fakes.serial.clearWritten();
        rig.fakes.board.clearLogs();
        rig.fakes.dialogs.clear();
    }

    kit::PopupMenu& popup(const char* name) { return rig.get<kit::PopupMenu>(name); }
    kit::RadioButton& radio(int n)
    {
        return rig.form().get<kit::RadioButton>(QStringLiteral("RadioButton%1").arg(n));
    }
    kit::TextField& field(const QString& name) { return rig.form().get<kit::TextField>(name); }
    // Bytes 0 to 7 are TextField189 to TextField196.
    kit::TextField& dataField(int byte) { return field(QStringLiteral("TextField%1").arg(189 + byte)); }
    kit::CheckBox& slaveBox(int slave)
    {
        // Slaves 0 to 7 are CheckBox7 to CheckBox14.
        return rig.form().get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(7 + slave));
    }
    kit::PushButton& execute() { return rig.get<kit::PushButton>("PushButton8"); }
    QString label(int byte)
    {
        // Bytes 0 to 7 are Label35 to Label42, one beside each data field.
        return rig.form().get<kit::Label>(QStringLiteral("Label%1").arg(35 + byte)).text();
    }
    // The flag is set directly. Settings made before this call leave no rows, so where it stands
    // in a test decides what is in the script.
    void recordOn() { rig.m().RECORD_AUTO_PLAY = 1; }
    int rows() { return rig.script().listCount(); }
    // Reads the newest row, so it needs at least one. The tests assert that a row was added before
    // they look at its cells.
    QString cell(int column) { return rig.script().cell(rows() - 1, column); }
    // Return ends the entry, as the user ends it.
    void enter(kit::TextField& f, const QString& text)
    {
        // Setting the text alone does not check it. The Return key sent next is what pads, checks
        // and records the entry.
        f.setText(text);
        f.typeKey(QString(QChar(13)));
    }
    QList<QByteArray> frames() { return rig.fakes.board.frames(); }
    // The time of the last stamped action. A recorded row takes its Ticks from the distance to
    // this value.
    double tick() { return rig.m().Temp_TICK_Time; }

    testsupport::PlayRig rig;
};

} // namespace

TEST_F(SpiTabTest, ExecuteSendsTheTabAsItStandsAndRecordsItself)
{
    struct Case
    {
        const char* name;
        std::function<void()> set;
        const char* packetDigit;
        const char* frame;
    };
    // The cases run in order on one form and lean on each other. The third chooses no transfer
    // count and sends the eight datas left by the second, and it sets the mode radios back from
    // what the second chose. It also turns the form into a slave, which no other case undoes, so
    // it has to stay last.
    const Case cases[] = {
        {"stand-alone I2C, this panel, Write 3A, 250K, IREG[3], AA BB",
         [&] {
             rig.chooseSpiFunction(true);
             popup("PopupMenu6").setListIndex(6);
             popup("PopupMenu10").setListIndex(4);
             popup("PopupMenu11").setListIndex(2);
             enter(dataField(0), QStringLiteral("AA"));
             enter(dataField(1), QStringLiteral("BB"));
             enter(field(QStringLiteral("TextField240")), QStringLiteral("3A"));
         },
         "0", "300603AA04BB7B187C007ABA7E037F21FD"},
        {"stand-alone SPI, IREG panel, LSB first, both mode radios, 125K, IREG[0], 8 datas",
         [&] {
             rig.chooseSpiFunction(false);
             radio(23).setValue(true);
             radio(17).setValue(true);
             radio(19).setValue(true);
             radio(21).setValue(true);
             popup("PopupMenu6").setListIndex(7);
             popup("PopupMenu10").setListIndex(1);
             popup("PopupMenu11").setListIndex(8);
         },
         "0", "3003707F7100740073A71D"},
        {"slave SPI, this panel, mode reset, 8M, IREG[8], 11-18",
         [&] {
             // The third case needs both the slave role and a slave count above zero. Without the
             // count, Execute would be refused with the NoSlave message.
             rig.get<kit::RadioButton>("RadioButton15").setValue(true, kit::Fire::Never);
             rig.m().SELECT_SLAVE_COUNT = 1;
             rig.chooseSpiFunction(false);
             radio(16).setValue(true);
             radio(18).setValue(true);
             radio(20).setValue(true);
             radio(22).setValue(true);
             popup("PopupMenu6").setListIndex(1);
             popup("PopupMenu10").setListIndex(9);
             for (int i = 0; i < 8; ++i)
                 enter(dataField(i), QString::number(0x11 + i, 16));
         },
         "7",
         "B07B081109120A130B140C150D160E170F187050710174087"
         "3A78D"},
    };
    recordOn();
    qint64 now = 1000;
    for (const Case& k : cases) {
        // The settings are made at this time and Execute is pressed 90 later, which is where the
        // 90 expected in the Ticks column comes from.
        rig.fakes.clock.set(now);
        k.set();
        // Label44 supplies the packet digit, so "7" with twelve byte pairs gives the second byte
        // 7B. It is set just before the push so that an earlier send cannot decide the digit.
        rig.get<kit::Label>("Label44").setText(QLatin1String(k.packetDigit));
        // Taken after the settings, because they were recorded too. Only the row of Execute may be
        // added from here on.
        const int before = rows();
        rig.fakes.clock.set(now + 90);
        execute().push();
        ASSERT_EQ(frames().size(), 1) << k.name;
        EXPECT_EQ(frames().last(), QByteArray::fromHex(k.frame)) << k.name;
        ASSERT_EQ(rows(), before + 1) << k.name;
        EXPECT_EQ(cell(script::record::Command), QStringLiteral("SPI_set_execute"));
        EXPECT_EQ(cell(script::record::Val1), QString());
        EXPECT_EQ(cell(script::record::Ticks), QStringLiteral("90"));
        EXPECT_EQ(cell(script::record::ComGrNo), QStringLiteral("SPI_panel_and_Push_1"));
        EXPECT_EQ(cell(script::record::BitWidth), QString());
        EXPECT_EQ(tick(), double(now + 90));
        // Lets the exchange with the board finish before the next case presses Execute.
        ASSERT_TRUE(rig.settle());
        EXPECT_TRUE(rig.messages().isEmpty()) << rig.messages().join(QLatin1Char('|')).toStdString();
        // The next case again expects exactly one frame.
        rig.fakes.board.clearLogs();
        now += 1000;
    }
}

TEST_F(SpiTabTest, ARefusedExecuteShowsOneMessageAndLeavesOnlyTheEmptiedLogAndTheTrace)
{
    // This choice and the slave role come before recording is switched on. No slave is counted
    // yet, so the first step fails the first check.
    rig.chooseSpiFunction(true);
    rig.get<kit::RadioButton>("RadioButton15").setValue(true, kit::Fire::Never);
    recordOn();
    // The steps add up: each one mends what the step before was refused for and leaves or brings
    // in the next fault, so their order is the order of the checks. Moving a step would make an
    // earlier check answer in its place.
    struct Step
    {
        std::function<void()> set; // passes the check before
        QString message;
        const char* trace;
    };
    const QString cr(QChar(13));
    const Step steps[] = {
        {[] {}, SpiRequest::message(SpiRequest::Refusal::NoSlave), "&h30&h30"},
        {[&] { rig.m().SELECT_SLAVE_COUNT = 1; },
         QStringLiteral("Clock frequency が選択されていません。") + cr +
             QStringLiteral("Clock frequency を選択して再度実行して下さい。"),
         "&h30&h30"},
        {[&] { popup("PopupMenu6").setListIndex(2); },
         QStringLiteral("Select Reg. が選択されていません。") + cr +
             QStringLiteral("Select Reg. を選択して再度実行して下さい。"),
         "&h30&h30"},
        {[&] { popup("PopupMenu10").setListIndex(1); },
         QStringLiteral("Transfer count が選択されていません。") + cr +
             QStringLiteral("Transfer count を選択して再度実行して下さい。"),
         "&h30&h30"},
        // Typed and left without Return: never checked by the field.
        {[&] {
             // With a count of 1 only field 0 is checked, so the single digit has to go there.
             popup("PopupMenu11").setListIndex(1);
             dataField(0).setText(QStringLiteral("5"));
         },
         SpiRequest::message(SpiRequest::Refusal::NotAByte), "&h30&h30"},
        {[&] {
             // Set without Return again. The field's own check would have turned FF into 00, and
             // Execute would never have seen an address out of range.
             dataField(0).setText(QStringLiteral("05"));
             field(QStringLiteral("TextField240")).setText(QStringLiteral("FF"));
         },
         SlaveAddressEntry::rangeMessage(), "&h46&h46"},
        {[&] { field(QStringLiteral("TextField240")).setText(QStringLiteral("7G")); },
         SlaveAddressEntry::faultMessage(), "&h37&h47"},
    };
    qint64 now = 100;
    for (const Step& s : steps) {
        s.set();
        rig.fakes.clock.set(now);
        // Kept to show that a refused Execute neither adds a row nor moves the stamp.
        const double stamp = tick();
        const int before = rows();
        rig.fakes.dialogs.clear();
        // Gives the log some text, so that finding it empty afterwards proves that even a refused
        // Execute clears it.
        rig.get<kit::TextField>("TextField41").setText(QStringLiteral("30F0 "));
        execute().push();
        EXPECT_EQ(rig.messages(), QStringList{s.message});
        EXPECT_TRUE(frames().isEmpty());
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(tick(), stamp);
        EXPECT_EQ(rig.get<kit::TextField>("TextField41").text(), QString());
        // The trace holds the character codes of the address, so "7G" shows as &h37&h47. It is
        // written before the checks answer: the steps refused for the slave or the clock show it
        // too.
        EXPECT_EQ(rig.get<kit::TextField>("TextField2").text(), QLatin1String(s.trace));
        now += 100;
    }
    // All checks passed: the trace gives way to Send.
    field(QStringLiteral("TextField240")).setText(QStringLiteral("7F"));
    // Removes the message of the last refused step, so the empty list below speaks for this press
    // alone.
    rig.fakes.dialogs.clear();
    execute().push();
    EXPECT_TRUE(rig.messages().isEmpty());
    EXPECT_EQ(frames().size(), 1);
    EXPECT_EQ(rig.get<kit::TextField>("TextField2").text(), QString());
}

TEST_F(SpiTabTest, ExecutePressedWhileDisabledSendsUnrecordedAndWithNoFunctionSendIsRefused)
{
    recordOn();
    // Clock, register and count are all valid, so the missing function is the one thing left to
    // stop the first press.
    popup("PopupMenu6").setListIndex(2);
    popup("PopupMenu10").setListIndex(1);
    popup("PopupMenu11").setListIndex(1);
    const int before = rows();
    // As built: "Not selected" and Execute disabled.
    execute().push();
    EXPECT_EQ(rows(), before);
    // The message is about the packet length and not about a setting: with no function the request
    // is built empty without a refusal, and it is the send that turns it down.
    ASSERT_EQ(rig.messages().size(), 1);
    EXPECT_TRUE(rig.messages().first().startsWith(
        QStringLiteral("送信パケット長がバイト単位でないため送信出来ません。")));
    EXPECT_TRUE(frames().isEmpty());

    rig.chooseSpiFunction(false);
    // The function is now valid and the button is disabled by hand, which separates the two
    // effects: the press from the program still sends, but it leaves no row.
    execute().setEnabled(false);
    rig.fakes.dialogs.clear();
    execute().push();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(frames().size(), 1);
    EXPECT_TRUE(rig.messages().isEmpty());
}

TEST_F(SpiTabTest, DataFieldEntriesArePaddedCheckedAndRecorded)
{
    recordOn();
    // A count of 8 enables all the data fields, so the cases can go through byte 7.
    popup("PopupMenu11").setListIndex(8);
    struct Case
    {
        int byte;
        QString typed;
        QString after;
        bool accepted;
    };
    // Text shorter than two characters gets one zero in front before it is checked. "5" becomes 05
    // and passes, "G" becomes 0G and fails, and an empty field becomes a single 0, which needs a
    // second Return to reach 00. A refused text stays in the field as padded, whereas the slave
    // address field falls back to 00.
    const Case cases[] = {
        {0, QStringLiteral("5"), QStringLiteral("05"), true},
        {1, QString(), QStringLiteral("0"), false},
        {1, QStringLiteral("0"), QStringLiteral("00"), true}, // Return again on what the refusal left
        {2, QStringLiteral("G"), QStringLiteral("0G"), false},
        {3, QStringLiteral("123"), QStringLiteral("123"), false},
        {4, QStringLiteral(" 5"), QStringLiteral(" 5"), false},
        {5, QStringLiteral("５"), QStringLiteral("0５"), false},
        {6, QStringLiteral("3f"), QStringLiteral("3f"), true},
        {7, QStringLiteral("E7"), QStringLiteral("E7"), true},
    };
    qint64 now = 10;
    for (const Case& k : cases) {
        rig.fakes.clock.set(now);
        // The clock has already moved on by 10, so an unchanged stamp shows that a refused entry
        // did not touch it.
        const double stamp = tick();
        const int before = rows();
        rig.fakes.dialogs.clear();
        enter(dataField(k.byte), k.typed);
        EXPECT_EQ(dataField(k.byte).text(), k.after) << k.byte;
        if (k.accepted) {
            EXPECT_TRUE(rig.messages().isEmpty()) << k.byte;
            ASSERT_EQ(rows(), before + 1) << k.byte;
            // The command carries the position of the field, so byte 6 records
            // SPI_IREG_06_data_set.
            EXPECT_EQ(cell(script::record::Command), QStringLiteral("SPI_IREG_0%1_data_set").arg(k.byte));
            EXPECT_EQ(cell(script::record::Val1), k.after);
            EXPECT_EQ(cell(script::record::ComGrNo), Settings);
            EXPECT_EQ(cell(script::record::BitWidth), QStringLiteral("8"));
            EXPECT_EQ(tick(), double(now));
        } else {
            EXPECT_EQ(rig.messages(), QStringList{registers::HexByteEntry::rejectedMessage()}) << k.byte;
            EXPECT_EQ(rows(), before) << k.byte;
            EXPECT_EQ(tick(), stamp) << k.byte;
        }
        now += 10;
    }
    // Any other key is left to the field.
    dataField(0).setText(QString());
    dataField(0).typeKey(QStringLiteral("7"));
    EXPECT_EQ(dataField(0).text(), QStringLiteral("7"));
}

TEST_F(SpiTabTest, SlaveAddressEntriesKeepTheAddressTo7F)
{
    rig.chooseSpiFunction(true);
    recordOn();
    auto& address = field(QStringLiteral("TextField240"));
    const QString range = SlaveAddressEntry::rangeMessage();
    const QString fault = SlaveAddressEntry::faultMessage();
    struct Case
    {
        QString typed;
        QString after;
        QStringList messages;
        bool recorded;
    };
    // A message does not mean that nothing was recorded. "80" shows the range message, is replaced
    // by 00 and is recorded as 00, while "123" also ends as 00 but adds no row.
    const Case cases[] = {
        {QStringLiteral("7"), QStringLiteral("07"), {}, true},
        {QStringLiteral("7F"), QStringLiteral("7F"), {}, true},
        {QString(), QStringLiteral("00"), {fault}, false},
        {QStringLiteral("80"), QStringLiteral("00"), {range}, true}, // refused by range only: taken as 00
        {QStringLiteral("8G"), QStringLiteral("00"), {range, fault}, false},
        {QStringLiteral("123"), QStringLiteral("00"), {fault}, false},
        {QStringLiteral("912"), QStringLiteral("00"), {range, fault}, false},
        {QStringLiteral("G"), QStringLiteral("00"), {fault}, false},
        {QStringLiteral("ff"), QStringLiteral("00"), {range}, true},
        {QStringLiteral("3a"), QStringLiteral("3a"), {}, true},
    };
    qint64 now = 10;
    for (const Case& k : cases) {
        rig.fakes.clock.set(now);
        const double stamp = tick();
        const int before = rows();
        rig.fakes.dialogs.clear();
        enter(address, k.typed);
        EXPECT_EQ(address.text(), k.after) << k.typed.toStdString();
        EXPECT_EQ(rig.messages(), k.messages) << k.typed.toStdString();
        if (k.recorded) {
            ASSERT_EQ(rows(), before + 1) << k.typed.toStdString();
            EXPECT_EQ(cell(script::record::Command), QStringLiteral("Set_I2C_slave_address"));
            // The row holds the text after the correction and not what was typed, so a replay does
            // not bring the rejected address back.
            EXPECT_EQ(cell(script::record::Val1), k.after);
            EXPECT_EQ(cell(script::record::ComGrNo), Settings);
            EXPECT_EQ(cell(script::record::BitWidth), QStringLiteral("8"));
            EXPECT_EQ(tick(), double(now));
        } else {
            EXPECT_EQ(rows(), before) << k.typed.toStdString();
            EXPECT_EQ(tick(), stamp) << k.typed.toStdString();
        }
        now += 10;
    }
}

TEST_F(SpiTabTest, EverySettingRecordsItsCommand)
{
    recordOn();
    struct Popup
    {
        const char* popup;
        QStringList commands; // by index
    };
    const Popup popups[] = {
        {"PopupMenu6",
         {"Select_SPI_rate", "Select_SPI_rate_8M", "Select_SPI_rate_4M", "Select_SPI_rate_2M",
          "Select_SPI_rate_1M", "Select_SPI_rate_500K", "Select_SPI_rate_250K", "Select_SPI_rate_125K"}},
        {"PopupMenu9", {"Select_SPI_Operation", "SPI_Write_Operation", "SPI_Read_Operation"}},
        {"PopupMenu10",
         {"Select_SPI_reg", "Select_SPI_reg0", "Select_SPI_reg1", "Select_SPI_reg2", "Select_SPI_reg3",
          "Select_SPI_reg4", "Select_SPI_reg5", "Select_SPI_reg6", "Select_SPI_reg7", "Select_SPI_reg8"}},
        {"PopupMenu11",
         {"Transfer_count", "Transfer_count_is_1", "Transfer_count_is_2", "Transfer_count_is_3",
          "Transfer_count_is_4", "Transfer_count_is_5", "Transfer_count_is_6", "Transfer_count_is_7",
          "Transfer_count_is_8"}},
    };
    for (const Popup& p : popups) {
        // The item lists' closing line break adds no row.
        EXPECT_EQ(popup(p.popup).listCount(), p.commands.size()) << p.popup;
        // Starts at 0 because the heading records a command as well, such as Transfer_count for
        // PopupMenu11.
        for (int index = 0; index < p.commands.size(); ++index) {
            const int before = rows();
            popup(p.popup).setListIndex(index, kit::Fire::Always);
            ASSERT_EQ(rows(), before + 1) << p.popup << index;
            EXPECT_EQ(cell(script::record::Command), p.commands[index]);
            EXPECT_EQ(cell(script::record::Val1), QString());
            EXPECT_EQ(cell(script::record::ComGrNo), Settings);
            EXPECT_EQ(cell(script::record::BitWidth), QString());
        }
    }
    // "IREG[8]" is recorded whatever the data source, so that a replay starts where the user did.
    ASSERT_TRUE(radio(22).value());
    // Index 9 is the last item, and its command ends in reg8 because the names count registers
    // from 0.
    popup("PopupMenu10").setListIndex(9, kit::Fire::Always);
    EXPECT_EQ(cell(script::record::Command), QStringLiteral("Select_SPI_reg8"));

    // The radios work in pairs of neighbours, and choosing one must release the other.
    const struct
    {
        int radio, partner;
        const char* command;
    } radios[] = {
        {16, 17, "MSB_first_on"},
        {17, 16, "LSB_first_on"},
        {18, 19, "Clock_Polarity_H"},
        {19, 18, "Clock_Polarity_L"},
        {20, 21, "Clock_Phase_LS"},
        {21, 20, "Clock_Phase_SL"},
        {22, 23, "Set_IREG_then_SPI_trasfer"},
        {23, 22, "Select_SPI_trasfer_from_IREG"},
    };
    for (const auto& r : radios) {
        // Choosing the partner first makes sure that the next choice is a real change. The partner
        // records a row of its own, which is why the count is taken after it.
        radio(r.partner).setValue(true);
        const int before = rows();
        radio(r.radio).setValue(true);
        EXPECT_FALSE(radio(r.partner).value());
        ASSERT_EQ(rows(), before + 1) << r.radio;
        EXPECT_EQ(cell(script::record::Command), QLatin1String(r.command));
        EXPECT_EQ(cell(script::record::ComGrNo), Settings);
    }
}

TEST_F(SpiTabTest, UnrecordedSettingsStillStampTheTick)
{
    // Recording off: popups and radios alike.
    rig.fakes.clock.set(40);
    popup("PopupMenu6").setListIndex(3);
    EXPECT_EQ(tick(), 40.0);
    rig.fakes.clock.set(50);
    radio(17).setValue(true);
    EXPECT_EQ(tick(), 50.0);
    EXPECT_EQ(rows(), 0);

    // A disabled radio chosen by program: chosen, unrecorded, stamped; a popup records disabled.
    recordOn();
    // Recording is already on here, and the row count of 0 checked below shows that choosing the
    // function adds no row either.
    rig.chooseSpiFunction(true);
    rig.fakes.clock.set(60);
    radio(19).setValue(true);
    EXPECT_TRUE(radio(19).value());
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(tick(), 60.0);
    // Back to SPI, where the operation popup is the disabled control. It still adds its row,
    // unlike the disabled radio above.
    rig.chooseSpiFunction(false);
    popup("PopupMenu9").setListIndex(2);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(cell(script::record::Command), QStringLiteral("SPI_Read_Operation"));
}

TEST_F(SpiTabTest, TheCountAndTheDataSourceEnableTheDataFields)
{
    // Counts the enabled fields from the first one on and expects the rest to be disabled, so a
    // gap in the middle fails instead of giving a wrong count.
    const auto enabled = [&] {
        int n = 0;
        while (n < 8 && dataField(n).enabled())
            ++n;
        for (int i = n; i < 8; ++i)
            EXPECT_FALSE(dataField(i).enabled()) << i;
        return n;
    };
    // The counts go up and down, with 0 among them, so fields have to be disabled as well as
    // enabled.
    for (const int count : {8, 3, 0, 1, 5, 2, 7, 4, 6}) {
        popup("PopupMenu11").setListIndex(count);
        EXPECT_EQ(enabled(), count);
    }
    // Marks a field so that the check below can tell disabling it from emptying it.
    dataField(5).setText(QStringLiteral("C3"));
    popup("PopupMenu11").setListIndex(8);
    radio(23).setValue(true);
    EXPECT_EQ(enabled(), 0);
    EXPECT_EQ(dataField(5).text(), QStringLiteral("C3"));
    // A count chosen under the register panel enables its fields all the same.
    popup("PopupMenu11").setListIndex(4);
    EXPECT_EQ(enabled(), 4);
    EXPECT_TRUE(radio(23).value());
    // Going back to this panel enables as many fields as the count last chosen, which was picked
    // while the register panel was the source.
    radio(22).setValue(true);
    EXPECT_EQ(enabled(), 4);
    EXPECT_EQ(rig.m().SPI_count_ListIndex_pre, 4);
}

TEST_F(SpiTabTest, PolarityAndPhaseDisableTheSlaveBoxesDataOrderDoesNot)
{
    // A polarity or phase choice leaves the boxes disabled, so they are enabled again before each
    // radio. Otherwise the second radio would pass on the work of the first.
    const auto giveBoxesBack = [&] {
        for (int s = 0; s < 8; ++s)
            slaveBox(s).setEnabled(true);
    };
    // One box is ticked beforehand to show that disabling the boxes keeps the selection.
    slaveBox(2).setValue(true, kit::Fire::Never);
    // Each pair goes one way and then back, so the second choice is sure to be a change. The
    // radio's number also serves as the clock time, which gives each stamp its own value.
    for (const int r : {19, 18, 21, 20}) {
        giveBoxesBack();
        rig.fakes.clock.set(r);
        radio(r).setValue(true);
        for (int s = 0; s < 8; ++s)
            EXPECT_FALSE(slaveBox(s).enabled()) << r << " " << s;
        EXPECT_TRUE(slaveBox(2).value());
        EXPECT_EQ(tick(), double(r));
    }
    for (const int r : {17, 16}) {
        giveBoxesBack();
        radio(r).setValue(true);
        for (int s = 0; s < 8; ++s)
            EXPECT_TRUE(slaveBox(s).enabled()) << r << " " << s;
    }
}

TEST_F(SpiTabTest, TheStartRegisterRelabelsTheDataFields)
{
    // The first label is the index less one: index 9 gives 0x08 for the first field and 0x0F for
    // the last. Only the number is put in capitals, so the x stays small.
    for (int index = 1; index <= 9; ++index) {
        popup("PopupMenu10").setListIndex(index);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(label(i),
                      QStringLiteral("0x") +
                          QStringLiteral("%1").arg(index - 1 + i, 2, 16, QLatin1Char('0')).toUpper())
                << index;
    }
    // Index 6 names 0x05 to 0x0C. The heading chosen next has no labels of its own, so the old
    // ones must stay rather than go blank.
    popup("PopupMenu10").setListIndex(6);
    popup("PopupMenu10").setListIndex(0);
    EXPECT_EQ(label(0), QStringLiteral("0x05"));
    EXPECT_EQ(label(7), QStringLiteral("0x0C"));
}
