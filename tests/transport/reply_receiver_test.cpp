#include "support/Frame.h"
#include "transport/ReceiverRig.h"
#include "transport/ReplyTexts.h"
#include "transport/TransportTexts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::ReceiverRig;
using transport::ReplyFault;
using transport::ReplyTexts;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

class ReceiverTest : public ::testing::Test
{
protected:
    kit::Label& label(const char* name) { return rig.get<kit::Label>(name); }
    kit::TextField& field(const char* name) { return rig.get<kit::TextField>(name); }
    kit::PushButton& button(const char* name) { return rig.get<kit::PushButton>(name); }
    const QStringList& messages() { return rig.window.fakes.dialogs.messages(); }
    ReceiverRig rig;
};

// ---------------------------------------------------------------------------------------------
// Chunk sequences against request kinds: each chunk arrives in its own event, after whatever the
// previous ones caused (resends included).

struct ChunkCase
{
    const char* name;
    const char* idleBefore; // bytes received before the request goes out
    const char* tx;
    std::vector<const char*> chunks;
    // After the last chunk:
    const char* status;
    int outstanding;        // Module1.Executing_Command
    int sends;              // frames written, resends included
    const char* retryLabel; // Label31
    const char* message;    // "" none, else the error code
    const char* next;       // Label44
    const char* decimals;   // TextField3
};

const ChunkCase chunkCases[] = {
    {"write acknowledged",
     "",
     "30F005AA",
     {"FF"},
     "Write transaction was success !!",
     0,
     1,
     "0",
     "",
     "0",
     ""},
    {"write answered 00 six times",
     "",
     "30F005AA",
     {"00", "00", "00", "00", "00", "00"},
     "Write transaction was fail.",
     0,
     6,
     "5",
     "XW",
     "F",
     ""},
    {"write answered 00 five times then FF",
     "",
     "30F005AA",
     {"00", "00", "00", "00", "00", "FF"},
     "Write transaction was success !!",
     0,
     6,
     "5",
     "",
     "0",
     ""},
    {"write answered FF FF then FF",
     "",
     "B0F005AA",
     {"FFFF", "FF"},
     "Write transaction was success !!",
     0,
     2,
     "1",
     "",
     "0",
     ""},
    {"write answered by too many bytes six times",
     "",
     "40F54C41",
     {"FF00", "FFFF", "0000", "FFFFFF", "FF00", "00FF"},
     "Write transaction is fail.",
     0,
     6,
     "5",
     "YR",
     "F",
     ""},
    {"stray byte before a write",
     "12",
     "30F005AA",
     {"FF", "FF"},
     "Write transaction was success !!",
     0,
     2,
     "1",
     "",
     "0",
     ""},
    {"read in one chunk",
     "",
     "31F1031F",
     {"1234AE"},
     "Read transaction was success !!",
     0,
     1,
     "0",
     "",
     "0",
     "18 52 "},
    {"read in two chunks",
     "",
     "31F1031F",
     {"12", "34AE"},
     "Read transaction was success !!",
     0,
     1,
     "0",
     "",
     "0",
     "18 52 "},
    {"read in three chunks",
     "",
     "B1F1031F",
     {"12", "34", "AE"},
     "Read transaction was success !!",
     0,
     1,
     "0",
     "",
     "0",
     "18 52 "},
    {"read waiting for its last chunk",
     "",
     "31F1031F",
     {"12", "34"},
     "Wait for transaction",
     1,
     1,
     "0",
     "",
     "F",
     ""},
    {"bad high trailer digit, then good",
     "",
     "31F1031F",
     {"12349E", "1234AE"},
     "Read transaction was success !!",
     0,
     2,
     "1",
     "",
     "0",
     "18 52 "},
    {"bad low trailer digit, then good",
     "",
     "31F1031F",
     {"1234AD", "1234AE"},
     "Read transaction was success !!",
     0,
     2,
     "1",
     "",
     "0",
     "18 52 "},
    {"bad trailer six times",
     "",
     "31F1031F",
     {"1234AD", "12349E", "1234AD", "1234AD", "1234AD", "1234BE"},
     "RCV error was detected.",
     0,
     6,
     "5",
     "CC",
     "F",
     "18 52 "},
    {"over-long read reply", "", "31F1031F", {"1234AE00"}, "Wait for transaction", 1, 1, "0", "", "F", ""},
    {"over-long in the last of two chunks",
     "",
     "31F1031F",
     {"1234", "AE00"},
     "Wait for transaction",
     1,
     1,
     "0",
     "",
     "F",
     ""},
    {"read whose reply begins with FF",
     "",
     "31F1031F",
     {"FF"},
     "Wait for transaction",
     1,
     1,
     "0",
     "",
     "F",
     ""},
    {"request of no known kind", "", "20F0FF", {"FF", "00"}, "Wait for transaction", 1, 1, "0", "", "F", ""},
};

class ChunkSequence : public ReceiverTest, public ::testing::WithParamInterface<ChunkCase>
{
};

TEST_P(ChunkSequence, EndsAsTheRequestKindDemands)
{
    const ChunkCase& k = GetParam();
    if (*k.idleBefore)
        rig.receiveHex(k.idleBefore);
    rig.send(QLatin1String(k.tx));
    for (const char* chunk : k.chunks)
        rig.receiveHex(chunk);

    EXPECT_EQ(label("Label6").text(), QLatin1String(k.status));
    EXPECT_EQ(rig.m().Executing_Command, k.outstanding);
    EXPECT_EQ(rig.sends(), k.sends);
    EXPECT_EQ(label("Label31").text(), QLatin1String(k.retryLabel));
    EXPECT_EQ(label("Label44").text(), QLatin1String(k.next));
    EXPECT_EQ(field("TextField3").text(), QLatin1String(k.decimals));
    for (const QByteArray& w : rig.window.fakes.serial.writes())
        EXPECT_EQ(w, testsupport::frame(QByteArray::fromHex(k.tx)))
            << "a resend repeats the request unchanged";
    if (*k.message) {
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(
            messages().first().startsWith(QStringLiteral("ERROR CODE = ") + QLatin1String(k.message)));
    } else {
        EXPECT_TRUE(messages().isEmpty());
    }
    if (k.outstanding == 0) {
        // Every end of a transaction leaves the timer off, the count at 0, the accumulator empty.
        EXPECT_FALSE(rig.get<kit::Timer>("Timer1").isRunning());
        EXPECT_EQ(rig.m().retry_count, 0);
        EXPECT_TRUE(rig.m().conv_rcv_hex_stream.isEmpty());
        EXPECT_EQ(rig.m().one_block_string_count, 0);
        EXPECT_TRUE(button("PushButton1").enabled());
    } else {
        EXPECT_TRUE(rig.get<kit::Timer>("Timer1").isRunning());
    }
}

void PrintTo(const ChunkCase& k, std::ostream* os)
{
    *os << k.name;
}

INSTANTIATE_TEST_SUITE_P(Receiver, ChunkSequence, ::testing::ValuesIn(chunkCases),
                         [](const ::testing::TestParamInfo<ChunkCase>& info) {
                             std::string name;
                             for (char ch : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch)))
                                     name += ch;
                             return name;
                         });

TEST_F(ReceiverTest, AcknowledgedWriteShowsBlueStatusAndAdvancesThePacketNumber)
{
    rig.send(QStringLiteral("30F005AA"));
    EXPECT_EQ(label("Label6").text(), QStringLiteral("Wait for transaction"));
    rig.receiveHex("FF");
    EXPECT_EQ(label("Label6").textColor(), 0x0000FFu);
    EXPECT_EQ(field("TextField2").text(), QStringLiteral("FF"));
    EXPECT_EQ(field("TextField41").text(), QStringLiteral("30F005AABD FF "));
    EXPECT_EQ(label("Label45").text(), QStringLiteral("F"));
    EXPECT_EQ(label("Label44").text(), QStringLiteral("0"));
    EXPECT_EQ(rig.m().fix_sequence_num, 15);
    EXPECT_EQ(rig.m().xmt_sequence_num, 0);

    // 15 wrapped to 0; the next success goes on from there.
    rig.send(QStringLiteral("3000") + QStringLiteral("05AA"));
    rig.receiveHex("FF");
    EXPECT_EQ(label("Label45").text(), QStringLiteral("0"));
    EXPECT_EQ(label("Label44").text(), QStringLiteral("1"));
}

TEST_F(ReceiverTest, PacketNumbersWrapFromFifteenToZeroAndNeverAdvanceOnFailure)
{
    rig.m().xmt_sequence_num = 14;
    const char* expected[][2] = {{"E", "F"}, {"F", "0"}, {"0", "1"}};
    for (const auto& [last, next] : expected) {
        rig.send(QStringLiteral("30F005AA"));
        rig.receiveHex("FF");
        EXPECT_EQ(label("Label45").text(), QLatin1String(last));
        EXPECT_EQ(label("Label44").text(), QLatin1String(next));
    }
    rig.send(QStringLiteral("301005AA"));
    for (int i = 0; i < 6; ++i)
        rig.receiveHex("00");
    EXPECT_EQ(label("Label45").text(), QStringLiteral("0"));
    EXPECT_EQ(label("Label44").text(), QStringLiteral("1"));
}

TEST_F(ReceiverTest, ReadSuccessIsGreenAndStoresTheData)
{
    rig.send(QStringLiteral("31F0FF"));
    EXPECT_EQ(rig.m().expect_data_count, 4);
    rig.receive(testsupport::reply(hex("12")));
    EXPECT_EQ(label("Label6").text(), QStringLiteral("Read transaction was success !!"));
    EXPECT_EQ(label("Label6").textColor(), 0x00A000u);
    EXPECT_EQ(rig.m().r_read_buffer_val[0], 0x12);
    EXPECT_EQ(field("TextField3").text(), QStringLiteral("18 "));
    EXPECT_EQ(rig.m().data_count, 0) << "cleared with the transaction";
}

TEST_F(ReceiverTest, FinalCcKeepsTheStatusColourOfTheEarlierStatus)
{
    rig.send(QStringLiteral("31F0FF"));
    rig.receiveHex("123E");
    rig.send(QStringLiteral("3100FF"));
    button("PushButton14").setEnabled(false);
    for (int i = 0; i < 6; ++i)
        rig.receiveHex("123D");
    EXPECT_EQ(label("Label6").text(), QStringLiteral("RCV error was detected."));
    EXPECT_EQ(label("Label6").textColor(), 0x00A000u);
    EXPECT_EQ(rig.m().data_count, 0);
    EXPECT_FALSE(button("PushButton14").enabled()) << "CC does not free the port I/O Execute";
    // The data of the last bad reply stay listed.
    EXPECT_EQ(field("TextField3").text(), QStringLiteral("18 "));
}

TEST_F(ReceiverTest, MessagesOfTheThreeCodesAreExact)
{
    const QChar cr(13);
    const QString advice =
        QStringLiteral("Script を実行中であった場合は、最初から実行しなおしてみてください。");
    EXPECT_EQ(ReplyTexts::fault(ReplyFault::XW).message,
              QStringLiteral("ERROR CODE = XW") + cr + cr +
                  QStringLiteral("上位デバイス側でライト・パケットの再送エラーを検出しました。") + cr + cr +
                  advice);
    EXPECT_EQ(ReplyTexts::fault(ReplyFault::YR).message,
              QStringLiteral("ERROR CODE = YR") + cr + cr +
                  QStringLiteral("下位デバイス側で誤ったデータを送信したか、上位デバイス側でフレーミング・エ"
                                 "ラーとなった可能性があります。") +
                  cr + cr + advice);
    EXPECT_EQ(ReplyTexts::fault(ReplyFault::CC).message,
              QStringLiteral("ERROR CODE = CC") + cr + cr +
                  QStringLiteral("下位デバイス側から誤ったパケットを送信したか、") + cr +
                  QStringLiteral("上位デバイス側でチェックサム・エラーとなった可能性があります。") + cr + cr +
                  advice);
}

TEST_F(ReceiverTest, FinalFailureStopsThePlayAndShowsItsMessageLast)
{
    rig.setScript({QStringLiteral("Execute_IREG_ACCSESS"), QStringLiteral("End_of_script")});
    rig.play(3, 0);
    rig.m().IREG_READ_flag = 1;
    button("PushButton9").setEnabled(false);
    button("PushButton14").setEnabled(false);
    rig.send(QStringLiteral("30F005AA"));
    for (int i = 0; i < 5; ++i)
        rig.receiveHex("00");
    EXPECT_EQ(rig.m().retry_count, 5);

    bool checked = false;
    rig.window.fakes.dialogs.setOnMessage([&](const QString&) {
        checked = true;
        // Everything the step changes is done before the box waits for the user.
        EXPECT_EQ(rig.m().SET_PON, 0);
        EXPECT_EQ(rig.m().Auto_Play_Mode, 5);
        EXPECT_EQ(rig.m().Executing_Command, 0);
        EXPECT_EQ(rig.m().retry_count, 0);
        EXPECT_EQ(rig.m().IREG_READ_flag, 0);
        EXPECT_FALSE(rig.get<kit::Timer>("Timer1").isRunning());
        EXPECT_EQ(label("Label6").text(), QStringLiteral("Write transaction was fail."));
        EXPECT_EQ(label("Label6").textColor(), 0xFF0000u);
        EXPECT_TRUE(button("PushButton1").enabled());
        EXPECT_TRUE(button("PushButton14").enabled());
        EXPECT_TRUE(button("PushButton9").enabled());
    });
    rig.receiveHex("00");
    EXPECT_TRUE(checked);
    EXPECT_EQ(messages(), QStringList{ReplyTexts::fault(ReplyFault::XW).message});
    EXPECT_EQ(label("Label31").text(), QStringLiteral("5"));
    EXPECT_EQ(rig.pushCount("PushButton18"), 0) << "a failure never moves the play on";
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 0);

    // Given up for good: the timer cannot resend it or report it again.
    EXPECT_FALSE(rig.get<kit::Timer>("Timer1").isRunning());
}

TEST_F(ReceiverTest, DataArrivingWhileItsMessageIsOpenIsTakenUpAfterIt)
{
    rig.send(QStringLiteral("30F005AA"));
    for (int i = 0; i < 5; ++i)
        rig.receiveHex("00");
    QString accumulatorDuringMessage = QStringLiteral("unset");
    rig.window.fakes.dialogs.setOnMessage([&](const QString&) {
        rig.window.fakes.serial.injectReceived(hex("ABCD"));
        rig.window.fakes.serial.deliverPending();
        accumulatorDuringMessage = rig.m().conv_rcv_hex_stream;
    });
    rig.receiveHex("00");
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(accumulatorDuringMessage.isEmpty()) << "not judged from inside the message";
    // Afterwards, as data received while idle.
    EXPECT_EQ(rig.m().conv_rcv_hex_stream, QStringLiteral("ABCD"));
    EXPECT_TRUE(field("TextField41").text().endsWith(QStringLiteral("00 ABCD ")));
    EXPECT_EQ(rig.sends(), 6);
}

TEST_F(ReceiverTest, ClearLogInTheMiddleOfAReplyTurnsTheRestIntoIdleData)
{
    rig.send(QStringLiteral("31F1031F"));
    rig.receiveHex("12");
    button("PushButton2").push();
    EXPECT_EQ(rig.m().one_block_string_count, 0);
    rig.receiveHex("34AE");
    EXPECT_EQ(rig.m().Executing_Command, 0);
    EXPECT_EQ(rig.m().conv_rcv_hex_stream, QStringLiteral("34AE"));
    EXPECT_EQ(field("TextField41").text(), QStringLiteral("34AE "));
    EXPECT_TRUE(field("TextField2").text().isEmpty());
    EXPECT_EQ(label("Label6").text(), QStringLiteral("Wait for transaction"));
    EXPECT_EQ(label("Label44").text(), QStringLiteral("F"));

    // The next write is then answered behind those bytes: judged too long, resent, accepted.
    rig.send(QStringLiteral("30F005AA"));
    rig.receiveHex("FF");
    EXPECT_EQ(rig.sends(), 3);
    rig.receiveHex("FF");
    EXPECT_EQ(label("Label6").text(), QStringLiteral("Write transaction was success !!"));
}

TEST_F(ReceiverTest, TimerResendsAndReceiverResendsShareOneCount)
{
    rig.m().timer_action_state = 1;
    rig.send(QStringLiteral("31F0FF"));
    rig.get<kit::Timer>("Timer1").fire();
    rig.get<kit::Timer>("Timer1").fire();
    EXPECT_EQ(rig.m().retry_count, 2);
    for (int resend = 3; resend <= 5; ++resend) {
        rig.receiveHex("123D");
        EXPECT_EQ(label("Label31").text(), QString::number(resend));
        EXPECT_TRUE(messages().isEmpty());
    }
    rig.receiveHex("123D");
    EXPECT_EQ(rig.sends(), 6) << "sent once, twice by the timer, three times by the receiver";
    EXPECT_EQ(messages(), QStringList{ReplyTexts::fault(ReplyFault::CC).message});
    EXPECT_EQ(rig.m().Executing_Command, 0);
}

TEST_F(ReceiverTest, ReadTimedOutTwiceThenAnsweredResetsTheCount)
{
    rig.m().timer_action_state = 1;
    rig.send(QStringLiteral("31F0FF"));
    rig.get<kit::Timer>("Timer1").fire();
    rig.get<kit::Timer>("Timer1").fire();
    rig.receiveHex("123E");
    EXPECT_EQ(rig.m().retry_count, 0);
    EXPECT_EQ(label("Label31").text(), QStringLiteral("2"));
    EXPECT_EQ(label("Label6").text(), QStringLiteral("Read transaction was success !!"));
}

TEST_F(ReceiverTest, WriteReportedTimedOutIsStillAcceptedLate)
{
    rig.m().timer_action_state = 1;
    rig.send(QStringLiteral("30F005AA"));
    rig.get<kit::Timer>("Timer1").fire();
    EXPECT_EQ(messages(), QStringList{transport::TransportTexts::writeTimedOutMessage()});
    rig.receiveHex("FF");
    EXPECT_EQ(label("Label6").text(), QStringLiteral("Write transaction was success !!"));
    EXPECT_EQ(rig.m().Executing_Command, 0);
}

TEST_F(ReceiverTest, IdleDataShowOnlyInTheLogAndAccumulator)
{
    label("Label6").setText(QStringLiteral("status"));
    rig.receiveHex("0102");
    EXPECT_EQ(field("TextField41").text(), QStringLiteral("0102 "));
    EXPECT_EQ(rig.m().conv_rcv_hex_stream, QStringLiteral("0102"));
    EXPECT_EQ(rig.m().one_block_string_count, 4);
    EXPECT_EQ(rig.m().separate_last_hex_string, QStringLiteral("02"));
    EXPECT_TRUE(field("TextField2").text().isEmpty());
    EXPECT_EQ(label("Label6").text(), QStringLiteral("status"));

    // An event with nothing waiting adds a blank to the log and judges the same bytes again.
    rig.get<kit::SerialPort>("Serial1").fire(QStringLiteral("DataAvailable"));
    EXPECT_EQ(field("TextField41").text(), QStringLiteral("0102  "));
    EXPECT_EQ(rig.m().one_block_string_count, 4);
}

TEST_F(ReceiverTest, TheTxTextAtJudgementDecidesTheKind)
{
    rig.send(QStringLiteral("30F005AA"));
    field("TextField1").setText(QStringLiteral("20F0FF"));
    rig.receiveHex("FF");
    EXPECT_EQ(rig.m().Executing_Command, 1);
    EXPECT_TRUE(button("PushButton1").enabled()) << "an incomplete reply frees Send";
}

// ---------------------------------------------------------------------------------------------
// Converted codes: one row per request.

TEST_F(ReceiverTest, ConvertedCodeListGetsOneRowPerRequest)
{
    rig.get<kit::CheckBox>("CheckBox107").setValue(true, kit::Fire::Never);
    auto& list = rig.get<kit::Listbox>("Listbox7");

    rig.send(QStringLiteral("30F005AA"));
    rig.receiveHex("FF");
    rig.send(QStringLiteral("3101031F"));
    rig.receiveHex("12");
    rig.receiveHex("34");
    rig.receiveHex("AE");
    rig.send(QStringLiteral("302005AA"));
    rig.receiveHex("FFFF");
    rig.receiveHex("FF");
    rig.send(QStringLiteral("313000"));
    for (int i = 0; i < 6; ++i)
        rig.receiveHex("003D");

    ASSERT_EQ(list.listCount(), 4);
    const char* rows[][2] = {{"1", "30F005AA"}, {"2", "3101031F"}, {"3", "302005AA"}, {"4", "313000"}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(list.cell(r, 0), QLatin1String(rows[r][0]));
        EXPECT_EQ(list.cell(r, 1), QLatin1String(rows[r][1]));
    }

    rig.get<kit::CheckBox>("CheckBox107").setValue(false, kit::Fire::Never);
    rig.send(QStringLiteral("304005AA"));
    rig.receiveHex("FF");
    EXPECT_EQ(list.listCount(), 4);
}

// ---------------------------------------------------------------------------------------------
// The register tab's flag.

TEST_F(ReceiverTest, RegisterFlagEndsWithItsTransaction)
{
    struct Case
    {
        const char* name;
        const char* tx;
        std::vector<const char*> chunks;
    };
    const Case cases[] = {
        {"write success", "30F005AA", {"FF"}},
        {"write given up", "30F005AA", {"00", "00", "00", "00", "00", "00"}},
        {"read given up", "31F0FF", {"123D", "123D", "123D", "123D", "123D", "123D"}},
        {"read success", "31F0FF", {"123E"}},
    };
    for (const Case& k : cases) {
        ReceiverRig r;
        r.get<kit::CheckBox>("CheckBox15").setValue(true, kit::Fire::Never);
        r.get<kit::TextField>("TextField9").setText(QStringLiteral("AA"));
        r.m().IREG_READ_flag = 1;
        r.get<kit::PushButton>("PushButton9").setEnabled(false);
        r.send(QLatin1String(k.tx));
        for (const char* chunk : k.chunks)
            r.receiveHex(chunk);
        EXPECT_EQ(r.m().IREG_READ_flag, 0) << k.name;
        EXPECT_TRUE(r.get<kit::PushButton>("PushButton9").enabled()) << k.name;

        // A later read of another kind leaves the register rows alone.
        r.send(QStringLiteral("31F0FF"));
        r.receiveHex("55AE");
        EXPECT_EQ(r.get<kit::TextField>("TextField9").text(),
                  k.name == std::string("read success") ? QStringLiteral("12") : QStringLiteral("AA"))
            << k.name;
        EXPECT_EQ(r.get<kit::Label>("Label6").text(), QStringLiteral("Read transaction was success !!"))
            << k.name;
    }
}

TEST_F(ReceiverTest, PortExecuteFlagLeavesTheRegisterExecuteAlone)
{
    rig.m().IREG_READ_flag = 2;
    button("PushButton9").setEnabled(false);
    button("PushButton14").setEnabled(false);
    rig.send(QStringLiteral("30F005AA"));
    rig.receiveHex("FF");
    EXPECT_FALSE(button("PushButton9").enabled());
    EXPECT_TRUE(button("PushButton14").enabled());
    EXPECT_EQ(rig.m().IREG_READ_flag, 2);
}

// ---------------------------------------------------------------------------------------------
// Version and scan replies.

TEST_F(ReceiverTest, VersionProbeRepliesShowTheVersion)
{
    struct Case
    {
        const char* tx;
        const char* reply;
        const char* shown;
    };
    const Case cases[] = {
        {"31F0FF", "213E", "2.1"},     {"B1F1FF00", "2A00CE", "2.A"}, {"31F0FF", "000E", "0.0"},
        {"B131FF00", "13004E", "X.X"}, // the probe under another packet number shows nothing
        {"3100FF", "213E", "X.X"},
    };
    for (const Case& k : cases) {
        ReceiverRig r;
        r.send(QLatin1String(k.tx));
        r.receiveHex(k.reply);
        EXPECT_EQ(r.get<kit::Label>("Label6").text(), QStringLiteral("Read transaction was success !!"))
            << k.tx;
        EXPECT_EQ(r.get<kit::Label>("Label10").text(), QLatin1String(k.shown)) << k.tx;
        EXPECT_EQ(r.get<kit::Label>("Label10").textColor(),
                  QLatin1String(k.shown) == QLatin1String("X.X") ? 0u : 0x0000FFu);
    }
}

class ScanTest : public ReceiverTest
{
protected:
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
    int slaveNumAtPush = -1;
    rig.onPush[QStringLiteral("PushButton7")] = [&] {
        slaveNumAtPush = rig.m().ACCESS_SLAVE_NUM;
        EXPECT_EQ(rig.m().DETECT_ACK, 1);
        EXPECT_TRUE(button("PushButton7").enabled());
        EXPECT_EQ(label("Label44").text(), QStringLiteral("0")) << "the next probe carries the new number";
    };
    rig.send(QStringLiteral("B1F1FF30"));
    rig.receive(testsupport::reply(hex("2100")));
    EXPECT_EQ(rig.pushCount("PushButton7"), 1);
    EXPECT_EQ(slaveNumAtPush, 4);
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
    const int app::Module1::*flags[] = {&app::Module1::SLV_DET_0, &app::Module1::SLV_DET_1,
                                        &app::Module1::SLV_DET_2, &app::Module1::SLV_DET_3,
                                        &app::Module1::SLV_DET_4, &app::Module1::SLV_DET_5,
                                        &app::Module1::SLV_DET_6, &app::Module1::SLV_DET_7};
    for (int n = 0; n < 8; ++n) {
        scanning(n, 1);
        rig.send(QStringLiteral("B1") + label("Label44").text() + QStringLiteral("1FF") + QString::number(n) +
                 QStringLiteral("0"));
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
        int slaveAfter;
    };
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
        for (int i = 0; i < 6; ++i)
            r.receiveHex(k.bad);
        EXPECT_EQ(r.pushCount("PushButton7"), 1) << k.tx;
        EXPECT_EQ(r.m().ACCESS_SLAVE_NUM, k.slaveAfter) << k.tx;
        EXPECT_EQ(r.m().DETECT_ACK, 1) << k.tx;
        EXPECT_TRUE(r.window.fakes.dialogs.messages().isEmpty()) << k.tx;
        EXPECT_EQ(r.m().SET_PON, 1) << k.tx;
        EXPECT_EQ(r.m().Auto_Play_Mode, 3) << k.tx;
        EXPECT_EQ(r.get<kit::Label>("Label53").text(), QStringLiteral("X.X")) << k.tx;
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
    EXPECT_EQ(rig.pushCount("PushButton18"), 0);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1) << "moved on once, by the scan's end";
}

// ---------------------------------------------------------------------------------------------
// Register read-back compare and verdict.

class CompareTest : public ReceiverTest
{
protected:
    void select(std::initializer_list<int> rows, const QString& value = QStringLiteral("00"))
    {
        for (int row : rows) {
            rig.get<kit::CheckBox>(box(row).constData()).setValue(true, kit::Fire::Never);
            valueField(row).setText(value);
        }
    }
    static QByteArray box(int row) { return QStringLiteral("CheckBox%1").arg(15 + row).toLatin1(); }
    kit::TextField& valueField(int row)
    {
        return rig.get<kit::TextField>(QStringLiteral("TextField%1").arg(9 + row).toLatin1().constData());
    }
    // The register tab's read of n bytes, answered with these data bytes.
    void registerRead(const QByteArray& data, int mode)
    {
        rig.get<kit::PopupMenu>("PopupMenu45").setListIndex(mode, kit::Fire::Never);
        rig.m().IREG_READ_flag = 1;
        rig.send(QStringLiteral("31") + label("Label44").text() +
                 QString::number(qMax(0, int(data.size()) - 1), 16).toUpper() +
                 QString(QStringLiteral("00")).repeated(qMax(1, int(data.size()))));
        rig.receive(testsupport::reply(data));
    }
};

TEST_F(CompareTest, CopyModesHandTheBytesToTheSelectedRowsInOrder)
{
    for (int mode : {0, 1}) {
        select({0x02, 0x05});
        valueField(0x02).setTextColor(0xFF0000);
        valueField(0x05).setTextColor(0x0000FF);
        valueField(0x03).setText(QStringLiteral("77"));
        registerRead(hex("1234"), mode);
        EXPECT_EQ(valueField(0x02).text(), QStringLiteral("12")) << mode;
        EXPECT_EQ(valueField(0x05).text(), QStringLiteral("34")) << mode;
        EXPECT_EQ(valueField(0x02).textColor(), 0u) << mode;
        EXPECT_EQ(valueField(0x05).textColor(), 0u) << mode;
        EXPECT_EQ(valueField(0x03).text(), QStringLiteral("77")) << "an unselected row is left alone";
        EXPECT_EQ(label("Label64").text(), QStringLiteral("0"));
    }
}

TEST_F(CompareTest, UnselectedRowsUseNoByteAndSurplusRowsTakeTheTrailerThenNothing)
{
    select({0x00, 0x01, 0x03, 0x1F});
    registerRead(hex("12"), 1);
    EXPECT_EQ(valueField(0x00).text(), QStringLiteral("12"));
    EXPECT_EQ(valueField(0x01).text(), QStringLiteral("3E"));
    EXPECT_EQ(valueField(0x03).text(), QString());
    EXPECT_EQ(valueField(0x1F).text(), QString());
}

TEST_F(CompareTest, ModesColourTheRowsAndCountOneFailurePerRead)
{
    // Rows 0x00 (compared by value) and 0x01 (by text) hold the same text and get the same byte.
    struct Case
    {
        const char* field;
        quint8 received;
        int mode;
        unsigned row0;
        unsigned row1;
    };
    constexpr unsigned blue = 0x0000FF, red = 0xFF0000;
    const Case cases[] = {
        {"5A", 0x5A, 2, blue, blue}, {"5A", 0x5A, 3, red, red},    {"5A", 0x5A, 4, red, red},
        {"5A", 0x5A, 5, blue, blue}, {"5A", 0x5A, 6, blue, blue},  {"7F", 0x80, 3, blue, blue},
        {"7F", 0x80, 4, red, red},   {"0a", 0x0A, 2, blue, blue},  {"5", 0x05, 2, blue, red},
        {"5", 0x05, 5, blue, blue},  {"0", 0x00, 3, red, blue},    {"G5", 0xF0, 4, red, blue},
        {"", 0x05, 3, blue, blue},   {"123", 0x12, 4, blue, blue},
    };
    for (const Case& k : cases) {
        ReceiverRig r;
        r.get<kit::CheckBox>("CheckBox15").setValue(true, kit::Fire::Never);
        r.get<kit::CheckBox>("CheckBox16").setValue(true, kit::Fire::Never);
        r.get<kit::TextField>("TextField9").setText(QLatin1String(k.field));
        r.get<kit::TextField>("TextField10").setText(QLatin1String(k.field));
        r.get<kit::PopupMenu>("PopupMenu45").setListIndex(k.mode, kit::Fire::Never);
        r.m().IREG_READ_flag = 1;
        r.send(QStringLiteral("31F10001"));
        r.receive(testsupport::reply(QByteArray(2, char(k.received))));
        const std::string what = std::string(k.field) + " mode " + std::to_string(k.mode);
        EXPECT_EQ(r.get<kit::TextField>("TextField9").textColor(), k.row0) << what;
        EXPECT_EQ(r.get<kit::TextField>("TextField10").textColor(), k.row1) << what;
        EXPECT_EQ(r.get<kit::TextField>("TextField9").text(), QLatin1String(k.field))
            << "compare keeps the text";
        const bool failed = k.row0 == red || k.row1 == red;
        EXPECT_EQ(r.get<kit::Label>("Label64").text(), failed ? QStringLiteral("1") : QStringLiteral("0"))
            << what;
        EXPECT_EQ(r.get<kit::Label>("Label64").textColor(), failed ? red : 0u) << what;
        EXPECT_EQ(r.get<kit::Label>("Label65").textColor(), failed ? red : 0u) << what;
        EXPECT_EQ(r.m().IREG_READ_flag, 0) << what;
    }
}

TEST_F(CompareTest, FailCountGrowsAndStaysRedAfterAPass)
{
    select({0x02}, QStringLiteral("10"));
    registerRead(hex("11"), 2);
    registerRead(hex("12"), 2);
    EXPECT_EQ(label("Label64").text(), QStringLiteral("2"));
    registerRead(hex("10"), 2);
    EXPECT_EQ(label("Label64").text(), QStringLiteral("2"));
    EXPECT_EQ(label("Label64").textColor(), 0xFF0000u);
    EXPECT_EQ(label("Label65").textColor(), 0xFF0000u);
    EXPECT_EQ(valueField(0x02).textColor(), 0x0000FFu);
}

TEST_F(CompareTest, VerdictGoesIntoThePlayingRow)
{
    struct Case
    {
        int playMode;
        bool fails;
        const char* result; // "" no cell written
    };
    const Case cases[] = {
        {3, false, "PASS"}, {1, true, "FAIL"}, {2, false, "PASS"}, {0, false, "PASS"},
        {4, true, ""},      {5, true, ""},     {5, false, ""},
    };
    for (const Case& k : cases) {
        ReceiverRig r;
        r.setScript(QStringList(10, QStringLiteral("Execute_IREG_ACCSESS")));
        r.play(k.playMode, 4);
        r.m().SET_PON = 0; // the play continuation is not what this looks at
        r.get<kit::CheckBox>("CheckBox20").setValue(true, kit::Fire::Never);
        r.get<kit::TextField>("TextField14").setText(k.fails ? QStringLiteral("99") : QStringLiteral("12"));
        r.get<kit::PopupMenu>("PopupMenu45").setListIndex(2, kit::Fire::Never);
        r.m().IREG_READ_flag = 1;
        r.get<kit::PushButton>("PushButton9").setEnabled(false);
        r.send(QStringLiteral("31F10500"));
        r.receiveHex("1234AE");
        auto& list = r.get<kit::Listbox>("Listbox1");
        const std::string what = "mode " + std::to_string(k.playMode);
        EXPECT_EQ(list.cell(4, 7), QLatin1String(k.result)) << what;
        EXPECT_EQ(list.cell(4, 6), *k.result ? QStringLiteral("1234AE") : QString()) << what;
        for (int row : {3, 5})
            EXPECT_TRUE(list.cell(row, 7).isEmpty()) << what;
        EXPECT_EQ(r.get<kit::Label>("Label64").text(), k.fails ? QStringLiteral("1") : QStringLiteral("0"))
            << what;
        EXPECT_TRUE(r.get<kit::PushButton>("PushButton9").enabled()) << what;
        EXPECT_EQ(r.m().IREG_READ_flag, 0) << what;
    }
}

TEST_F(CompareTest, NoRowSelectedDuringPlayStillPasses)
{
    rig.setScript(QStringList(3, QStringLiteral("Execute_IREG_ACCSESS")));
    rig.play(3, 1);
    registerRead(hex("1234"), 2);
    EXPECT_EQ(rig.get<kit::Listbox>("Listbox1").cell(1, 7), QStringLiteral("PASS"));
    EXPECT_EQ(rig.get<kit::Listbox>("Listbox1").cell(1, 6), QStringLiteral("1234AE"));
}

TEST_F(CompareTest, WhileRecordingTheVerdictGoesIntoTheRowThisExecuteRecorded)
{
    rig.setScript({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("Execute_IREG_ACCSESS"),
                   QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")});
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.m().Selected_Line = 2; // where the recorder left the row it inserted
    select({0x00}, QStringLiteral("55"));
    registerRead(hex("54"), 2);
    auto& list = rig.get<kit::Listbox>("Listbox1");
    EXPECT_EQ(list.cell(2, 7), QStringLiteral("FAIL"));
    EXPECT_EQ(list.cell(2, 6), QStringLiteral("549E"));
    EXPECT_TRUE(list.cell(5, 7).isEmpty()) << "never into the last row";
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 2);
    EXPECT_EQ(label("Label64").text(), QStringLiteral("1"));
}

TEST_F(CompareTest, WhileRecordingARowNotRecordedByExecuteGetsNothing)
{
    struct Case
    {
        const char* name;
        int selected;
    };
    const Case cases[] = {
        {"another action's row", 1}, {"before the list", -1}, {"past the list", 6}, {"empty list", 0}};
    for (const Case& k : cases) {
        ReceiverRig r;
        if (std::string(k.name) != "empty list")
            r.setScript({QStringLiteral("Execute_IREG_ACCSESS"), QStringLiteral("TabPanel_is_REGs"),
                         QStringLiteral("Execute_IREG_ACCSESS")});
        r.m().RECORD_AUTO_PLAY = 1;
        r.m().Selected_Line = k.selected;
        r.m().EXECUTING_LIST_LINE = 0;
        r.get<kit::CheckBox>("CheckBox15").setValue(true, kit::Fire::Never);
        r.get<kit::PopupMenu>("PopupMenu45").setListIndex(2, kit::Fire::Never);
        r.m().IREG_READ_flag = 1;
        r.send(QStringLiteral("31F000"));
        r.receiveHex("123E");
        auto& list = r.get<kit::Listbox>("Listbox1");
        for (int row = 0; row < list.listCount(); ++row)
            EXPECT_TRUE(list.cell(row, 7).isEmpty() && list.cell(row, 6).isEmpty())
                << k.name << " row " << row;
        EXPECT_EQ(r.m().EXECUTING_LIST_LINE, 0) << k.name;
        EXPECT_EQ(r.get<kit::Label>("Label64").text(), QStringLiteral("1"))
            << k.name << ": the failure still counts";
        EXPECT_EQ(r.m().IREG_READ_flag, 0) << k.name;
    }
}

TEST_F(CompareTest, PlayingRowOutsideTheListIsSkipped)
{
    for (int row : {-1, 3, 1000}) {
        ReceiverRig r;
        r.setScript({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        r.play(3, row);
        r.m().IREG_READ_flag = 1;
        r.send(QStringLiteral("31F000"));
        r.receiveHex("123E");
        auto& list = r.get<kit::Listbox>("Listbox1");
        EXPECT_EQ(list.listCount(), 3);
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(list.cell(k, 7).isEmpty()) << row;
        EXPECT_EQ(r.m().IREG_READ_flag, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Play continuation.

TEST_F(ReceiverTest, AcknowledgedRowMovesThePlayOnAndPushesTheExecutorOnce)
{
    // While the play is live the executor always gets the gate open and stops a step or at a
    // break by its own checks; a play that is no longer live keeps what the mode asked for.
    struct Case
    {
        int mode;
        const char* breakCell;
        int gateWhenNotLive;
    };
    const Case cases[] = {{3, "OFF", 1}, {1, "OFF", 0}, {2, "ON", 0},
                          {2, "on", 0},  {2, "OFF", 1}, {0, "OFF", 1}};
    for (const Case& k : cases)
        for (bool live : {true, false}) {
            const std::string what = std::to_string(k.mode) + k.breakCell + (live ? " live" : " ended");
            ReceiverRig r;
            r.setScript(QStringList(10, QStringLiteral("Execute_IREG_ACCSESS")));
            r.get<kit::Listbox>("Listbox1").setCell(4, 1, QLatin1String(k.breakCell));
            r.play(k.mode, 4);
            r.m().SET_PON = live ? 1 : 0;
            r.get<kit::PushButton>("PushButton18").setEnabled(false);
            int gate = -1;
            int row = -1;
            QString next;
            r.onPush[QStringLiteral("PushButton18")] = [&] {
                gate = r.m().EXECUTION_ENABLE;
                row = r.m().EXECUTING_LIST_LINE;
                next = r.get<kit::Label>("Label44").text();
                EXPECT_TRUE(r.get<kit::PushButton>("PushButton18").enabled());
            };
            r.send(QStringLiteral("30F005AA"));
            r.receiveHex("FF");
            EXPECT_EQ(r.m().PushButton_is_pushed, 1) << what;
            if (live) {
                EXPECT_EQ(r.pushCount("PushButton18"), 1) << what;
                EXPECT_EQ(row, 5) << what;
                EXPECT_EQ(gate, 1) << what;
                EXPECT_EQ(next, QStringLiteral("0")) << "the executor's next request carries the new number";
                EXPECT_EQ(r.m().DONE_EXUECUTE_PUSH, 1) << what;
            } else {
                EXPECT_EQ(r.pushCount("PushButton18"), 0) << what;
                EXPECT_EQ(r.m().EXECUTING_LIST_LINE, 4) << what;
                EXPECT_EQ(r.m().EXECUTION_ENABLE, k.gateWhenNotLive) << what;
            }
        }
}

TEST_F(ReceiverTest, LastRowThatSendsEndsThePassInsteadOfRepeating)
{
    rig.setScript({QStringLiteral("a"), QStringLiteral("Execute_IREG_ACCSESS")});
    rig.play(3, 1);
    rig.send(QStringLiteral("30F005AA"));
    rig.receiveHex("FF");
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 2) << "past the end, where the executor's end checks take over";
    EXPECT_EQ(rig.pushCount("PushButton18"), 1);

    // A list shortened under the play: the row stays, the executor still runs its checks.
    ReceiverRig r;
    r.setScript({QStringLiteral("a")});
    r.play(3, 7);
    r.send(QStringLiteral("30F005AA"));
    r.receiveHex("FF");
    EXPECT_EQ(r.m().EXECUTING_LIST_LINE, 7);
    EXPECT_EQ(r.pushCount("PushButton18"), 1);
}

TEST_F(ReceiverTest, NothingButASuccessMovesThePlay)
{
    rig.setScript(QStringList(5, QStringLiteral("x")));
    rig.play(3, 2);
    rig.receiveHex("FF"); // idle data
    rig.send(QStringLiteral("30F005AA"));
    rig.receiveHex("00"); // bad: resend
    rig.get<kit::PushButton>("PushButton2").push(); // given up, or the next request is refused
    rig.send(QStringLiteral("31F1031F"));
    rig.receiveHex("12"); // incomplete
    EXPECT_EQ(rig.pushCount("PushButton18"), 0);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 2);
    EXPECT_EQ(rig.m().EXECUTION_ENABLE, 0);
    rig.receiveHex("34AE");
    EXPECT_EQ(rig.pushCount("PushButton18"), 1);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 3);
}

TEST_F(ReceiverTest, PlayContinuationOnlyInPlayModesWithTheGateClosed)
{
    struct Case
    {
        int mode;
        int enable;
    };
    for (const Case& k : {Case{4, 0}, Case{5, 0}, Case{3, 1}}) {
        ReceiverRig r;
        r.setScript({QStringLiteral("Execute_Binary_script"), QStringLiteral("x")});
        r.get<kit::Listbox>("Listbox3").addRow({QStringLiteral("1"), QStringLiteral("30F00102")});
        r.get<kit::Listbox>("Listbox3").addRow({QStringLiteral("2"), QStringLiteral("30F00103")});
        r.play(k.mode, 0);
        r.m().EXECUTION_ENABLE = k.enable;
        r.send(QStringLiteral("30F005AA"));
        r.receiveHex("FF");
        EXPECT_EQ(r.pushCount("PushButton24"), 0) << k.mode;
        EXPECT_EQ(r.m().PushButton_is_pushed, 0) << k.mode;
        EXPECT_EQ(r.m().EXECUTING_SCRIPT_LINE, 0);
        EXPECT_EQ(r.pushCount("PushButton18"), 0) << "the binary row is still unfinished";
    }
}

TEST_F(ReceiverTest, BinaryScriptRowSendsItsLinesOneReplyAtATime)
{
    rig.setScript({QStringLiteral("a"), QStringLiteral("Execute_Binary_script"), QStringLiteral("b")});
    auto& lines = rig.get<kit::Listbox>("Listbox3");
    for (const char* line : {"30F00101", "30F00102", "30F00103"})
        lines.addRow({QString::number(lines.listCount()), QLatin1String(line)});
    rig.play(3, 1);
    rig.m().EXECUTING_SCRIPT_LINE = 0;
    // The line sender as the binary play builds it: the row's line under the current number.
    rig.onPush[QStringLiteral("PushButton24")] = [&] {
        const int line = rig.m().EXECUTING_SCRIPT_LINE;
        if (line >= lines.listCount())
            return;
        QString text = lines.cell(line, 1);
        text.replace(2, 1, label("Label44").text());
        rig.send(text);
    };
    rig.send(QStringLiteral("30F00101"));

    rig.receiveHex("FF");
    EXPECT_EQ(rig.m().EXECUTING_SCRIPT_LINE, 1);
    EXPECT_EQ(field("TextField1").text(), QStringLiteral("30000102"));
    EXPECT_EQ(rig.pushCount("PushButton18"), 0);
    rig.receiveHex("FF");
    EXPECT_EQ(rig.m().EXECUTING_SCRIPT_LINE, 2);
    EXPECT_EQ(field("TextField1").text(), QStringLiteral("30100103"));
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1);
    EXPECT_EQ(rig.pushCount("PushButton18"), 0);
    rig.receiveHex("FF");
    EXPECT_EQ(rig.m().EXECUTING_SCRIPT_LINE, 3);
    EXPECT_EQ(rig.pushes, (QStringList{QStringLiteral("PushButton24"), QStringLiteral("PushButton24"),
                                       QStringLiteral("PushButton24"), QStringLiteral("PushButton18")}));
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 2);
    EXPECT_EQ(rig.sends(), 3);
}

TEST_F(ReceiverTest, BinaryRowWithoutLinesIsNotUnfinished)
{
    rig.setScript({QStringLiteral("Execute_Binary_script"), QStringLiteral("b")});
    rig.play(3, 0);
    rig.send(QStringLiteral("30F005AA"));
    rig.receiveHex("FF");
    EXPECT_EQ(rig.pushCount("PushButton24"), 0);
    EXPECT_EQ(rig.pushCount("PushButton18"), 1);
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1);
}

} // namespace
