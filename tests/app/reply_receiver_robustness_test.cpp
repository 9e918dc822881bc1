#include "support/Frame.h"
#include "support/ReceiverRig.h"
#include "transport/PacketLog.h"
#include "transport/ReplyJudge.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>

namespace {

using ReceiverRig = testsupport::ProgramReceiverRig;

// Arbitrary chunks in arbitrary states: requests of every kind (and texts of none), good, bad,
// split, stray and empty replies, the log cleared and the timer firing at any moment, and the
// play, scan, recording and register state set at random, the script rows included. Whatever
// happens, the receiver must not fail and must leave its state consistent.
class Robustness
{
public:
    explicit Robustness(unsigned seed) : random_(seed) {}

    void step()
    {
        switch (pick(0, 10)) {
        case 0:
        case 1:
            sendRequest();
            break;
        case 2:
        case 3:
            answerRequest();
            break;
        case 4:
            rig.receive(bytes(pick(1, 40)));
            break;
        case 5:
            rig.get<kit::SerialPort>("Serial1").fire(QStringLiteral("DataAvailable"));
            break;
        case 6:
            rig.get<kit::PushButton>("PushButton2").push();
            break;
        case 10:
            // A board that keeps answering wrong, through every resend.
            for (int i = pick(1, 7); i > 0; --i)
                answerRequest(true);
            break;
        case 7:
            rig.m().timer_action_state = pick(0, 1);
            rig.get<kit::Timer>("Timer1").start();
            rig.get<kit::Timer>("Timer1").fire();
            break;
        default:
            shuffleState();
            break;
        }
    }

    void check(int step)
    {
        const auto& m = rig.m();
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_EQ(m.one_block_string_count, m.conv_rcv_hex_stream.size());
        ASSERT_EQ(m.separate_last_hex_string, m.conv_rcv_hex_stream.right(2));
        ASSERT_TRUE(hexText.match(m.conv_rcv_hex_stream).hasMatch()) << m.conv_rcv_hex_stream.toStdString();
        ASSERT_TRUE(m.Executing_Command == 0 || m.Executing_Command == 1);
        ASSERT_GE(m.xmt_sequence_num, 0);
        ASSERT_LE(m.xmt_sequence_num, 15);
        ASSERT_GE(m.fix_sequence_num, 0);
        ASSERT_LE(m.fix_sequence_num, 15);
        ASSERT_EQ(rig.get<kit::Label>("Label44").text(), QString::number(m.xmt_sequence_num, 16).toUpper());
        ASSERT_GE(m.retry_count, 0);
        ASSERT_LE(m.retry_count, 12);
        ASSERT_TRUE(m.IREG_READ_flag >= 0 && m.IREG_READ_flag <= 2);
        ASSERT_TRUE(decimal.match(rig.get<kit::Label>("Label64").text()).hasMatch());
        ASSERT_EQ(rig.get<kit::Listbox>("Listbox1").listCount(), scriptRows_)
            << "the receiver adds or removes no row";
        const int converted = rig.get<kit::Listbox>("Listbox7").listCount();
        ASSERT_LE(converted, convertedRows_ + 1) << "one converted row per request at most";
        convertedRows_ = converted;
        // Nothing outstanding, nothing to time out: whoever ended the request stopped its timer.
        if (m.Executing_Command == 0) {
            ASSERT_FALSE(rig.get<kit::Timer>("Timer1").isRunning());
        }
    }

    ReceiverRig rig;

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    QByteArray bytes(int n)
    {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += char(pick(0, 255));
        return b;
    }
    static QString hexOf(const QByteArray& b) { return QString::fromLatin1(b.toHex().toUpper()); }

    void sendRequest()
    {
        static const char* commands[] = {"30", "40", "B0", "C0",     "31",      "B1",
                                         "20", "3",  "",   "31F0FF", "B1F1FF00"};
        QString tx = QLatin1String(commands[pick(0, 10)]);
        if (tx.size() == 2) {
            const int n = pick(0, 15);
            tx += rig.get<kit::Label>("Label44").text() + QString::number(n, 16).toUpper() +
                  hexOf(bytes(pick(0, 2 * (n + 1))));
        }
        if (pick(0, 5) == 0)
            tx = tx.toLower();
        rig.send(tx);
    }

    // A reply shaped for the request outstanding, right or wrong, whole or in pieces.
    void answerRequest(bool wrong = false)
    {
        const QString tx = rig.get<kit::TextField>("TextField1").text();
        const bool read = tx.startsWith(QLatin1String("31"), Qt::CaseInsensitive) ||
                          tx.startsWith(QLatin1String("B1"), Qt::CaseInsensitive);
        QByteArray answer;
        if (!read) {
            answer = wrong || pick(0, 3) == 0 ? bytes(pick(1, 3)) : QByteArray(1, char(0xFF));
        } else {
            answer = testsupport::reply(bytes(rig.m().request_data_count + 1));
            switch (wrong ? 0 : pick(0, 4)) {
            case 0:
                answer.back() = char(answer.back() ^ (1 << pick(0, 7)));
                break;
            case 1:
                answer += bytes(1);
                break;
            default:
                break;
            }
        }
        while (!answer.isEmpty()) {
            const int n = pick(1, int(answer.size()));
            rig.receive(answer.left(n));
            answer.remove(0, n);
        }
    }

    void shuffleState()
    {
        auto& m = rig.m();
        m.SLAVE_SCAN_MODE = pick(0, 3) == 0 ? 1 : 0;
        m.SLAVE_VER_READ_MODE = pick(0, 2);
        m.ACCESS_SLAVE_NUM = pick(-2, 10);
        m.SET_PON = pick(0, 1);
        // A play awaiting its row's reply, so that what is sent next is its row's; the request on
        // the line now is its own or one the user sent beside it.
        rig.context.play.on(shared::PlayMachine::Event::Run);
        rig.context.play.on(shared::PlayMachine::Event::Sent);
        rig.context.line.played = pick(0, 1) == 1;
        m.Auto_Play_Mode = pick(-1, 6);
        m.EXECUTION_ENABLE = pick(0, 1);
        m.EXECUTING_LIST_LINE = pick(-3, 12);
        m.EXECUTING_SCRIPT_LINE = pick(-1, 6);
        m.RECORD_AUTO_PLAY = pick(0, 1);
        m.Selected_Line = pick(-2, 12);
        m.IREG_READ_flag = pick(0, 2);
        m.retry_count = pick(0, 6);
        m.data_count = pick(-2, 20);

        static const char* commands[] = {"Execute_IREG_ACCSESS", "Execute_Binary_script", "End_of_script", "",
                                         "x"};
        QStringList script;
        for (int i = pick(0, 8); i > 0; --i)
            script << QLatin1String(commands[pick(0, 4)]);
        rig.setScript(script);
        scriptRows_ = int(script.size());
        auto& list = rig.get<kit::Listbox>("Listbox1");
        for (int row = 0; row < list.listCount(); ++row)
            list.setCell(row, 1, pick(0, 1) ? QStringLiteral("ON") : QStringLiteral("OFF"));
        auto& lines = rig.get<kit::Listbox>("Listbox3");
        lines.deleteAllRows();
        for (int i = pick(0, 4); i > 0; --i)
            lines.addRow({QString::number(i), QStringLiteral("30F00102")});

        for (int row = 0; row < 32; ++row) {
            rig.get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(15 + row).toLatin1().constData())
                .setValue(pick(0, 3) == 0, kit::Fire::Never);
            static const char* values[] = {"00", "5A", "5", "", "G5", "123", "ff", "0a"};
            rig.get<kit::TextField>(QStringLiteral("TextField%1").arg(9 + row).toLatin1().constData())
                .setText(QLatin1String(values[pick(0, 7)]));
        }
        rig.get<kit::PopupMenu>("PopupMenu45").setListIndex(pick(-1, 6), kit::Fire::Never);
        rig.get<kit::CheckBox>("CheckBox107").setValue(pick(0, 1) == 1, kit::Fire::Never);
        static const char* counts[] = {"0", "9", "41"};
        rig.get<kit::Label>("Label64").setText(QLatin1String(counts[pick(0, 2)]));
        if (pick(0, 4) == 0)
            rig.get<kit::TextField>("TextField1").setText(hexOf(bytes(pick(0, 4))));
    }

    std::mt19937 random_;
    int scriptRows_ = 0;
    int convertedRows_ = 0;
    const QRegularExpression hexText{QStringLiteral("^([0-9A-F]{2})*$")};
    const QRegularExpression decimal{QStringLiteral("^-?[0-9]+$")};
};

TEST(ReplyReceiverRobustness, ArbitraryChunksInArbitraryStates)
{
    Robustness r(20240611u);
    // The pushed neighbours are spies; the line sender sends a line now and then, as it would.
    r.rig.onPush[QStringLiteral("PushButton24")] = [&r] {
        if (r.rig.m().EXECUTING_SCRIPT_LINE % 2 == 0)
            r.rig.send(QStringLiteral("30") + r.rig.get<kit::Label>("Label44").text() +
                       QStringLiteral("00102"));
    };
    constexpr int steps = 4000;
    for (int i = 0; i < steps; ++i) {
        ASSERT_NO_THROW(r.step()) << "step " << i;
        r.check(i);
        if (::testing::Test::HasFatalFailure())
            return;
    }
    // The run went through every outcome, not only one corner.
    const QStringList& messages = r.rig.window.fakes.dialogs.messages();
    for (const char* code : {"XW", "YR", "CC"})
        EXPECT_TRUE(messages.filter(QStringLiteral("ERROR CODE = ") + QLatin1String(code)).size() > 0)
            << code;
    EXPECT_GT(r.rig.pushCount("PushButton18"), 0);
    EXPECT_GT(r.rig.pushCount("PushButton7"), 0);
}

// A board talking without pause while nothing is asked of it (printing at the wrong speed, a
// noisy line) for a long time: the log and the receive accumulator stay bounded, the latest bytes
// still show, and the next request's reply is judged as ever.
TEST(ReplyReceiverRobustness, ABabblingLineCannotEatTheMemory)
{
    ReceiverRig rig;
    auto& log = rig.get<kit::TextField>("TextField41");
    QByteArray chunk;
    for (int i = 0; i < 64; ++i)
        chunk += char(i * 7);
    for (int i = 0; i < 2000; ++i) {
        chunk[0] = char(i);
        rig.receive(chunk);
        ASSERT_LE(log.text().size(), transport::PacketLog::Limit) << "chunk " << i;
        ASSERT_LE(rig.m().conv_rcv_hex_stream.size(), transport::ReplyJudge::LongestReplyLength) << "chunk " << i;
    }
    const QString lastHex = QString::fromLatin1(chunk.toHex().toUpper());
    EXPECT_TRUE(log.text().startsWith(transport::PacketLog::cutMark()));
    EXPECT_TRUE(log.text().endsWith(lastHex + QLatin1Char(' ')));
    const auto& m = rig.m();
    EXPECT_EQ(m.conv_rcv_hex_stream, lastHex.right(transport::ReplyJudge::LongestReplyLength));
    EXPECT_EQ(m.one_block_string_count, m.conv_rcv_hex_stream.size());
    EXPECT_EQ(m.separate_last_hex_string, lastHex.right(2));

    // The next write's answer is judged on its own bytes: the babble before it is no part of it.
    rig.send(QStringLiteral("30F005AA"));
    rig.receiveHex("FF");
    EXPECT_EQ(rig.sends(), 1);
    EXPECT_EQ(rig.get<kit::Label>("Label6").text(), QStringLiteral("Write transaction was success !!"));
    EXPECT_EQ(rig.m().Executing_Command, 0);
}

} // namespace
