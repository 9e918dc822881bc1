/*
 * Feeds the receiver chosen byte chunks after a request and checks how it ends the transaction. A
 * bad reply causes a resend until the shared count reaches 5, and the next bad one ends the
 * request with an error message; a read reply of the wrong length is left to the time-out instead.
 * The table-driven test covers the verdicts by request kind, and the single tests cover packet
 * numbers, message order, time-outs, idle data and version replies. Order matters in all of them:
 * bytes received before a send count as idle data, those after it as its reply.
 */
#include "support/Frame.h"
#include "support/ReceiverRig.h"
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
using ReceiverTest = testsupport::ReceiverFixture<ReceiverRig>;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// ---------------------------------------------------------------------------------------------
// Chunk sequences against request kinds: each chunk arrives in its own event, after whatever the
// previous ones caused (resends included).

struct ChunkCase
{
    const char* name;
    const char* idleBefore; // bytes received before the request goes out
    const char* tx;
    // Boundaries matter for a write, whose answer is one byte: FFFF in one chunk is too long and
    // is sent again, although it begins with an acknowledge. A read collects chunks until its
    // length is reached.
    std::vector<const char*> chunks;
    // After the last chunk:
    const char* status;
    // 1 while the request still waits for its reply, 0 once it has succeeded or been given up.
    int outstanding;        // Module1.Executing_Command
    int sends;              // frames written, resends included
    // The label keeps the number of the last resend after the transaction ends, while retry_count
    // itself goes back to 0. That is why a success after one resend still expects "1" here.
    const char* retryLabel; // Label31
    const char* message;    // "" none, else the error code
    // The next packet number advances from F to 0 on success alone; a failed or still waiting
    // request leaves F.
    const char* next;       // Label44
    const char* decimals;   // TextField3
};

// The second digit of a request tells a write (0) from a read (1), and the fourth is the number of
// registers less one. 31F1031F thus reads registers 03 and 1F and expects two data bytes and a
// trailer. The trailer's high digit is the last hex digit of the sum of the data digits, its low
// digit is E: for 12 34, 1+2+3+4 = 10, so AE. 9E and BE fail on the high digit, AD on the low one.
// Six bad replies make six sends: the first and five resends.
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
    {"stray byte before a write is no part of its reply",
     "12",
     "30F005AA",
     {"FF"},
     "Write transaction was success !!",
     0,
     1,
     "0",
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

// Sends one request, plays its chunks and compares the end state with the row. The same checks
// serve finished and waiting requests; only the last block differs, because a waiting request must
// keep its timer running.
TEST_P(ChunkSequence, EndsAsTheRequestKindDemands)
{
    const ChunkCase& k = GetParam();
    // An empty string means that no receive event happens at all before the request. Even an event
    // without data would leave a mark in the log.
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
    // Covers the first send as well as the resends, each with the trailer that frame() adds to the
    // request text.
    for (const QByteArray& w : rig.window.fakes.serial.writes())
        EXPECT_EQ(w, testsupport::frame(QByteArray::fromHex(k.tx)))
            << "a resend repeats the request unchanged";
    if (*k.message) {
        ASSERT_EQ(messages().size(), 1);
        // Only the code at the start is compared here; the full wording has its own test.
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
                             // Test names may hold only letters, digits and underscores, so blanks
                             // and commas are dropped. Two case names that differ only in such
                             // characters would collide, and names must be unique within the
                             // suite.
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
    // The log shows the frame as sent, trailer included: the digits of 30F005AA add up to 43 =
    // 0x2B, which gives B, followed by the D that ends a request. The reply comes after it, closed
    // by a blank.
    EXPECT_EQ(field("TextField41").text(), QStringLiteral("30F005AABD FF "));
    EXPECT_EQ(label("Label45").text(), QStringLiteral("F"));
    EXPECT_EQ(label("Label44").text(), QStringLiteral("0"));
    // The number just used is kept beside the next one, as 15 and 0 here; the two labels show the
    // same pair in hex.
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
    // The counter decides the numbers shown, not the digit in the request. Every request in the
    // loop says F, yet the first success shows E as used and F as next, because the counter stood
    // at 14.
    rig.m().xmt_sequence_num = 14;
    const char* expected[][2] = {{"E", "F"}, {"F", "0"}, {"0", "1"}};
    for (const auto& [last, next] : expected) {
        rig.send(QStringLiteral("30F005AA"));
        rig.receiveHex("FF");
        EXPECT_EQ(label("Label45").text(), QLatin1String(last));
        EXPECT_EQ(label("Label44").text(), QLatin1String(next));
    }
    // Six bad answers use up the first send and all five resends, so this request ends in failure
    // and both labels must stay where the third success left them.
    rig.send(QStringLiteral("301005AA"));
    for (int i = 0; i < 6; ++i)
        rig.receiveHex("00");
    EXPECT_EQ(label("Label45").text(), QStringLiteral("0"));
    EXPECT_EQ(label("Label44").text(), QStringLiteral("1"));
}

TEST_F(ReceiverTest, ReadSuccessIsGreenAndStoresTheData)
{
    rig.send(QStringLiteral("31F0FF"));
    // The expected length is counted in hex digits, not bytes: one data byte and one trailer byte
    // make 4.
    EXPECT_EQ(rig.m().expect_data_count, 4);
    rig.receive(testsupport::reply(hex("12")));
    EXPECT_EQ(label("Label6").text(), QStringLiteral("Read transaction was success !!"));
    EXPECT_EQ(label("Label6").textColor(), 0x00A000u);
    EXPECT_EQ(rig.m().r_read_buffer_val[0], 0x12);
    EXPECT_EQ(field("TextField3").text(), QStringLiteral("18 "));
    EXPECT_EQ(rig.m().data_count, 0) << "cleared with the transaction";
}

// A CC failure sets the status text but no colour. The successful read at the start paints the
// label green, so that the colour left behind can be recognised.
TEST_F(ReceiverTest, FinalCcKeepsTheStatusColourOfTheEarlierStatus)
{
    rig.send(QStringLiteral("31F0FF"));
    rig.receiveHex("123E");
    rig.send(QStringLiteral("3100FF"));
    // Disabled only after the first read has ended, so that nothing but the CC failure could
    // enable it again.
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

// Pins the full wording, including the carriage returns that separate the paragraphs, since the
// other tests compare only the beginning or take the text from ReplyTexts itself.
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

// The message box blocks until the user closes it, so the receiver must have finished its own work
// before opening it. The checks run inside the box's callback to catch any step that is left until
// afterwards.
TEST_F(ReceiverTest, FinalFailureStopsThePlayAndShowsItsMessageLast)
{
    rig.setScript({QStringLiteral("Execute_IREG_ACCSESS"), QStringLiteral("End_of_script")});
    rig.play(3, 0);
    button("PushButton9").setEnabled(false);
    button("PushButton14").setEnabled(false);
    rig.sendRegisterRequest(QStringLiteral("30F005AA"));
    for (int i = 0; i < 5; ++i)
        rig.receiveHex("00");
    // All resends are used up but the request is still alive; one more bad byte ends it.
    EXPECT_EQ(rig.m().retry_count, 5);

    // Without this flag the test would pass unnoticed if no message appeared, as the checks in the
    // callback would never run.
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
    // A success may push this button to take the play to its next step. A failure must not, or the
    // script would run on past the step that failed.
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
    // A value that is not empty to begin with, so that the later check for emptiness also proves
    // that the callback ran.
    QString accumulatorDuringMessage = QStringLiteral("unset");
    rig.window.fakes.dialogs.setOnMessage([&](const QString&) {
        rig.window.fakes.serial.injectReceived(hex("ABCD"));
        // Delivers the bytes from inside the open message, which re-enters the receiver while it
        // is still handling the sixth bad reply. It must put the bytes off, not judge them against
        // a transaction it is just closing.
        rig.window.fakes.serial.deliverPending();
        accumulatorDuringMessage = rig.m().conv_rcv_hex_stream;
    });
    rig.receiveHex("00");
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(accumulatorDuringMessage.isEmpty()) << "not judged from inside the message";
    // Afterwards, as data received while idle.
    EXPECT_EQ(rig.m().conv_rcv_hex_stream, QStringLiteral("ABCD"));
    EXPECT_TRUE(field("TextField41").text().endsWith(QStringLiteral("00 ABCD ")));
    // The late bytes start no resend: the six sends are those of the write that failed.
    EXPECT_EQ(rig.sends(), 6);
}

TEST_F(ReceiverTest, ClearLogInTheMiddleOfAReplyTurnsTheRestIntoIdleData)
{
    rig.send(QStringLiteral("31F1031F"));
    // One byte of the three this read expects, so 34AE is exactly what remains when the log is
    // cleared.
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

    // They were the rest of the reply given up: the next write's answer is its own.
    rig.send(QStringLiteral("30F005AA"));
    rig.receiveHex("FF");
    // One send for the read and one for the write. Had the write still been waiting for owed bytes
    // it would not have gone out, and had 34AE been kept for it, FF would have made a reply that
    // is too long and caused a third send.
    EXPECT_EQ(rig.sends(), 2);
    EXPECT_EQ(label("Label6").text(), QStringLiteral("Write transaction was success !!"));
}

// Both ways of resending draw on the same five. Two time-outs raise the count to 2, so the
// receiver has three resends left before the next bad reply ends the request.
TEST_F(ReceiverTest, TimerResendsAndReceiverResendsShareOneCount)
{
    rig.m().timer_action_state = 1;
    rig.send(QStringLiteral("31F0FF"));
    rig.get<kit::Timer>("Timer1").fire();
    rig.get<kit::Timer>("Timer1").fire();
    EXPECT_EQ(rig.m().retry_count, 2);
    // The board answers all three tries: the first answer is judged, and the receiver's resend
    // waits for the other two.
    rig.receiveHex("123D");
    // The first bad answer is judged and raises the count to 3, but its resend is held back. The
    // next two answers are only counted off, which leaves the count alone, and then the fourth
    // send goes out.
    EXPECT_EQ(label("Label31").text(), QStringLiteral("3"));
    rig.receiveHex("123D");
    rig.receiveHex("123D");
    EXPECT_EQ(rig.sends(), 4);
    // From here each try has exactly one answer, so every bad reply is judged and sent again at
    // once.
    for (int resend = 4; resend <= 5; ++resend) {
        rig.receiveHex("123D");
        EXPECT_EQ(label("Label31").text(), QString::number(resend));
        EXPECT_TRUE(messages().isEmpty());
    }
    rig.receiveHex("123D");
    EXPECT_EQ(rig.sends(), 6) << "sent once, twice by the timer, three times by the receiver";
    EXPECT_EQ(messages(), QStringList{ReplyTexts::fault(ReplyFault::CC).message});
    EXPECT_EQ(rig.m().Executing_Command, 0);
}

// Three tries are out when the first good answer comes, and that answer settles the request. The
// count starts afresh for the next one, while the label still tells how many resends this one
// took.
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

// A write's time-out is reported to the user and the write is not sent again, but the request
// stays open. An acknowledge that comes after the message must still end it as a success.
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
    // Two bytes are four hex digits. The count is that of the accumulator's text, so the empty
    // event further down leaves it at 4 and does not add to it.
    EXPECT_EQ(rig.m().one_block_string_count, 4);
    EXPECT_EQ(rig.m().separate_last_hex_string, QStringLiteral("02"));
    EXPECT_TRUE(field("TextField2").text().isEmpty());
    EXPECT_EQ(label("Label6").text(), QStringLiteral("status"));

    // An event with nothing waiting adds a blank to the log and judges the same bytes again.
    rig.get<kit::SerialPort>("Serial1").fire(QStringLiteral("DataAvailable"));
    EXPECT_EQ(field("TextField41").text(), QStringLiteral("0102  "));
    EXPECT_EQ(rig.m().one_block_string_count, 4);
}

TEST_F(ReceiverTest, TheRequestAsItWentOutDecidesTheKindWhateverTheFieldHoldsMeanwhile)
{
    // The field stays the user's while a reply waits: what is typed there is the next request.
    rig.send(QStringLiteral("30F005AA"));
    field("TextField1").setText(QStringLiteral("31F0FF"));
    rig.receiveHex("FF");
    EXPECT_EQ(label("Label6").text(), QStringLiteral("Write transaction was success !!"));
    EXPECT_EQ(field("TextField1").text(), QStringLiteral("31F0FF"));

    // A read waiting, the field edited to a write: the read's reply is the read's, and a resend
    // repeats the read.
    rig.send(QStringLiteral("31F0FF"));
    field("TextField1").setText(QStringLiteral("30F005AA"));
    // 21 needs the trailer 3E, as 2+1 = 3. The low digit D makes the reply bad and forces a
    // resend, which shows where the resent text comes from.
    rig.receiveHex("213D");
    // The digits of 31F0FF add up to 49 = 0x31, so the frame ends in 1D. The write typed into the
    // field must not show up here.
    EXPECT_EQ(rig.window.fakes.serial.writes().last(), QByteArray::fromHex("31F0FF1D"));
    EXPECT_EQ(rig.sends(), 3);
    rig.receiveHex("213E");
    EXPECT_EQ(label("Label6").text(), QStringLiteral("Read transaction was success !!"));
    EXPECT_EQ(label("Label10").text(), QStringLiteral("2.1")) << "the version probe's reply";
    EXPECT_EQ(rig.sends(), 3);
    EXPECT_EQ(rig.m().Executing_Command, 0);

    // A time-out resends what went out, too.
    rig.send(QStringLiteral("31F0FF"));
    field("TextField1").setText(QStringLiteral("30F005AA"));
    rig.get<kit::Timer>("Timer1").fire();
    EXPECT_EQ(rig.window.fakes.serial.writes().last(), QByteArray::fromHex("31F0FF1D"));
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
    // Two bytes are too many for a write, so it is sent again; the resend must not add a second
    // row.
    rig.receiveHex("FFFF");
    rig.receiveHex("FF");
    rig.send(QStringLiteral("313000"));
    // 00 would need the trailer 0E. With 3D all six replies are bad and the request fails, yet it
    // keeps its one row.
    for (int i = 0; i < 6; ++i)
        rig.receiveHex("003D");

    ASSERT_EQ(list.listCount(), 4);
    const char* rows[][2] = {{"1", "30F005AA"}, {"2", "3101031F"}, {"3", "302005AA"}, {"4", "313000"}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(list.cell(r, 0), QLatin1String(rows[r][0]));
        EXPECT_EQ(list.cell(r, 1), QLatin1String(rows[r][1]));
    }

    // With the box off nothing more is added, but the rows already listed stay.
    rig.get<kit::CheckBox>("CheckBox107").setValue(false, kit::Fire::Never);
    rig.send(QStringLiteral("304005AA"));
    rig.receiveHex("FF");
    EXPECT_EQ(list.listCount(), 4);
}

// ---------------------------------------------------------------------------------------------
// The register tab's flag.

TEST_F(ReceiverTest, PortExecuteFlagLeavesTheRegisterExecuteAlone)
{
    // With the flag at 2, the end of the transaction frees only PushButton14. The flag keeps its
    // value, and PushButton9 must stay disabled although a request has just succeeded.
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
// ---------------------------------------------------------------------------------------------
// Version replies.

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
        // A fresh rig for each case, so that a version shown by an earlier one cannot be taken for
        // this one's and the packet number starts from the same place.
        ReceiverRig r;
        r.send(QLatin1String(k.tx));
        r.receiveHex(k.reply);
        // The reads that show no version succeed too, so X.X there is due to the request's packet
        // number and not to a rejected reply.
        EXPECT_EQ(r.get<kit::Label>("Label6").text(), QStringLiteral("Read transaction was success !!"))
            << k.tx;
        EXPECT_EQ(r.get<kit::Label>("Label10").text(), QLatin1String(k.shown)) << k.tx;
        // The label turns blue only together with a version; an untouched X.X keeps colour 0.
        EXPECT_EQ(r.get<kit::Label>("Label10").textColor(),
                  QLatin1String(k.shown) == QLatin1String("X.X") ? 0u : 0x0000FFu);
    }
}

} // namespace
