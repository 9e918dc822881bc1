// A request of the user's made during a play, in the turn the play gives the window between its
// rows, against a board that answers at its own pace: the play's next row waits, highlighted,
// until the request is over (answered, answered late, never answered, given up by "CLR log"),
// then the play goes on as one left alone does. The request's reply, verdict, failure and message
// are the user's: no script row, fail count or Fail Stop of the play takes them.
#include "kit/Timer.h"
#include "script/PlayRig.h"
#include "script/play/Executor.h"
#include "script/play/PlayTexts.h"
#include "support/PacedBoard.h"
#include "support/SimBoard.h"
#include "support/SlaveBay.h"
#include "transport/ReplyTexts.h"
#include "transport/SendOperation.h"
#include "transport/TransactionTimer.h"
#include "transport/TransportTexts.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::PacedBoard;
using testsupport::PlayRig;
using testsupport::SimBoard;
using Write = SimBoard::RegisterWrite;

// What the user does in the play's turn.
enum class Act
{
    RegistersRead, // the "REGs" tab's Execute, reading register 0x02 as the play's first row set it
    CompareRead,   // the same with "IREG = CIREG" chosen first, "Fail Stop" ticked before the play
    Send,          // a write of register 0x05 typed into "TX HEX data" and sent
};

// The row the play's turn stands before, followed by the write of what the rows set.
enum class Next
{
    Value,        // register 0x02's value set to 55
    TickRegister, // register 0x03 ticked, its value 66 set before the play
    Slave,        // slave 2's box ticked
};

// What becomes of the user's request.
enum class Outcome
{
    Answered,
    AnsweredLate,     // its reply comes 2 s after its time-out: a read's after one resend, a write's
                      // after its "ZR"
    NeverAnswered,    // a read given up after its resends, a write timed out
    ClearedLog,       // "CLR log" pressed while the play's next row waits, its reply still on its way
    AnsweredOnResend, // a read whose first try goes unanswered, its first resend answered
};

struct Case
{
    Act act;
    Next next;
    Outcome outcome;
};

const char* name(Act act)
{
    static const char* const acts[] = {"RegistersRead", "CompareRead", "Send"};
    return acts[int(act)];
}

const char* name(Outcome outcome)
{
    static const char* const outcomes[] = {"Answered", "AnsweredLate", "NeverAnswered", "ClearedLog",
                                           "AnsweredOnResend"};
    return outcomes[int(outcome)];
}

std::string name(const Case& c)
{
    static const char* const nexts[] = {"BeforeAValue", "BeforeARegisterTicked", "BeforeASlave"};
    return std::string(name(c.act)) + nexts[int(c.next)] + name(c.outcome);
}

void PrintTo(const Case& c, std::ostream* os)
{
    *os << name(c);
}

const QString Exec = QStringLiteral("Execute_IREG_ACCSESS");
const QString RegPush = QStringLiteral("REG_panel_and_Push_1");
const QString RegSet = QStringLiteral("REG_panel_and_Push_2");

// The framed script: 0 Start_of_script, 1 "Read IREG", 2 .. 63 register 0x02's value set to 55,
// so that the executor hands the window a turn before row 64, the next row; then "Write IREG",
// Execute, the value 44, Execute, End_of_script.
constexpr int TurnRow = script::play::Executor::SliceRows;
constexpr int Passes = 2;
// Register 0x05, which the user's Send writes; the play writes 0x02 and 0x03 only.
constexpr quint8 UsersRegister = 0x05;

constexpr int ReadTries = 1 + transport::TransactionTimer::MaxReadResends;

// The script and the board, with the play's turn before row TurnRow for the user to press in.
class PlayTurnRig : public ::testing::Test
{
protected:
    void build(Next next, bool failStop)
    {
        rig.open();
        // So that only the play's requests and the user's go out.
        ASSERT_TRUE(rig.answerProbe());
        rig.selectForWrite(0x02, QStringLiteral("00"));
        rig.get<kit::TextField>("TextField12").setText(QStringLiteral("66"));
        rig.fakes.board.setRegister(0x02, 0x44);
        bay.setPresent(2, 0x12);
        rig.fakes.board.setSlaveBay(&bay);

        rig.addRow(QStringLiteral("IREG_operation_is_RD"), RegSet);
        for (int r = 2; r < TurnRow; ++r)
            rig.addRow(QStringLiteral("IREG_02_data_set"), RegSet, QStringLiteral("55"));
        switch (next) {
        case Next::Value:
            rig.addRow(QStringLiteral("IREG_02_data_set"), RegSet, QStringLiteral("55"));
            break;
        case Next::TickRegister:
            rig.addRow(QStringLiteral("IREG_03_access_on"), RegSet);
            break;
        case Next::Slave:
            rig.addRow(QStringLiteral("Slave_2_select_on"), QStringLiteral("MCU_panel_and_Push_1"));
            break;
        }
        rig.addRow(QStringLiteral("IREG_operation_is_WR"), RegSet);
        rig.addRow(Exec, RegPush);
        rig.addRow(QStringLiteral("IREG_02_data_set"), RegSet, QStringLiteral("44"));
        rig.addRow(Exec, RegPush);
        rig.frame();
        ASSERT_EQ(rig.script().cell(TurnRow + 1, script::record::Command),
                  QLatin1String("IREG_operation_is_WR"));
        rig.get<kit::CheckBox>("CheckBox106").setValue(failStop);
        rig.get<kit::TextField>("TextField76").setText(QString::number(Passes));
        rig.fakes.board.clearLogs();
    }
    void TearDown() override { rig.fakes.board.setSlaveBay(nullptr); }

    QStringList cells(int column)
    {
        QStringList out;
        for (int r = 0; r < rig.script().listCount(); ++r)
            out << rig.script().cell(r, column);
        return out;
    }

    // The user's request: each of its tries is one reply of the board's, counted from 0, the
    // first the board sends since the play began (the play sends nothing before its turn).
    void act(PacedBoard& line, Act act, Outcome outcome)
    {
        const bool read = act != Act::Send;
        if (outcome == Outcome::NeverAnswered) {
            for (int i = 0; i < (read ? ReadTries : 1); ++i)
                line.replace(i, QByteArray());
        } else if (outcome == Outcome::AnsweredLate) {
            line.hold(0, (read ? transport::SendOperation::ReadTimeoutMs
                               : transport::SendOperation::WriteTimeoutMs) +
                             2000);
        } else if (outcome == Outcome::AnsweredOnResend) {
            line.replace(0, QByteArray());
        }
        if (act == Act::Send) {
            rig.get<kit::TextField>("TextField1")
                .setText(QStringLiteral("30") + rig.get<kit::Label>("Label44").text() +
                         QStringLiteral("00577"));
            rig.get<kit::PushButton>("PushButton1").push();
        } else {
            if (act == Act::CompareRead)
                rig.get<kit::PopupMenu>("PopupMenu45").setListIndex(2);
            rig.get<kit::PushButton>("PushButton9").push();
        }
        ASSERT_TRUE(usersRequestOwed()) << "the user's request went out";
    }

    bool usersRequestOwed()
    {
        return rig.m().SET_PON == 1 && !rig.context().line.played &&
               transport::SendOperation::awaitingReply(rig.context());
    }

    // The board's bytes as they come, the play's turns taken between them, each time-out run out
    // at its time when nothing comes before it. While the user's request is not over, the play's
    // next row waits, highlighted, and nothing of the panel the play set changes but what the
    // reply fills in; with `clearLog`, "CLR log" is pressed once the row waits.
    void runToEnd(PacedBoard& line, bool clearLog = false)
    {
        auto& timer = rig.get<kit::Timer>("Timer1");
        bool owed = usersRequestOwed();
        if (!owed)
            valueAtTheEnd = value02().text();
        for (int guard = 0; guard < 2000; ++guard) {
            // Looked at before the play's next turn, in which the waiting row plays.
            if (owed && !usersRequestOwed()) {
                valueAtTheEnd = value02().text();
                owed = false;
            }
            if (rig.context().play.resumePending()) {
                if (!QTest::qWaitFor([this] { return !rig.context().play.resumePending(); }, 1000))
                    return;
                continue;
            }
            if (owed) {
                EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, TurnRow) << "the next row waits";
                EXPECT_EQ(rig.script().listIndex(), TurnRow) << "the waiting row is highlighted";
                EXPECT_EQ(rig.status(), QLatin1String("Executing"));
                EXPECT_EQ(value02().text(), QLatin1String("55")) << "no row sets a value meanwhile";
                // Given up once the row waits for it, its reply still on its way.
                if (clearLog) {
                    rig.get<kit::PushButton>("PushButton2").push();
                    continue;
                }
            }
            if (timer.isRunning()) {
                const auto& c = rig.context();
                const qint64 dueTicks =
                    c.line.held ? c.owed.dueBy() : transport::SendOperation::replyDueBy(c);
                const qint64 dueMs = (dueTicks * 1000 + 59) / 60;
                const qint64 next = line.nextAtMs();
                if (next < 0 || next > dueMs) {
                    line.runUntil(dueMs);
                    timer.fire();
                    continue;
                }
            }
            if (!line.runNext())
                return;
        }
        ADD_FAILURE() << "the play did not end";
    }

    kit::TextField& value02() { return rig.get<kit::TextField>("TextField11"); }

    // What the play wrote, the user's own write left out.
    std::vector<Write> playsWrites()
    {
        std::vector<Write> out;
        for (const Write& w : rig.fakes.board.writes())
            if (w.address != UsersRegister)
                out.push_back(w);
        return out;
    }

    PlayRig rig;
    testsupport::SlaveBay bay;
    QString valueAtTheEnd;
};

class UserRequestDuringAPlay : public PlayTurnRig, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override { build(GetParam().next, GetParam().act == Act::CompareRead); }
};

} // namespace

TEST_P(UserRequestDuringAPlay, ThePlayWaitsThenGoesOnAsLeftAloneAndTakesNothingOfIt)
{
    const Case c = GetParam();
    PacedBoard line(rig.fakes.serial, rig.fakes.clock, {4, 0, -1, 0});
    line.deliverWithoutTurns(true);
    const QStringList results = cells(script::record::Result);
    const QStringList rdats = cells(script::record::Rdat);

    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.context().play.resumePending());
    ASSERT_EQ(rig.m().EXECUTING_LIST_LINE, TurnRow);
    ASSERT_EQ(value02().text(), QLatin1String("55"));
    act(line, c.act, c.outcome);
    runToEnd(line, c.outcome == Outcome::ClearedLog);

    // The user's reply filled the panel as a press's does: a read copied, a compare left the value.
    const bool answered = c.outcome == Outcome::Answered || c.outcome == Outcome::AnsweredLate;
    EXPECT_EQ(valueAtTheEnd, QLatin1String(c.act == Act::RegistersRead && answered ? "44" : "55"));

    // The play wrote what its rows set, each pass as the one before, and only the rows picked
    // when the user pressed took the reply: before a row that sets 0x02 again, the play's first
    // write carries 55; else what the user's read brought into the panel.
    const quint8 first = c.next != Next::Value && c.act == Act::RegistersRead && answered ? 0x44 : 0x55;
    std::vector<Write> expected;
    for (int p = 0; p < Passes; ++p) {
        const quint8 value = p == 0 ? first : 0x55;
        if (c.next == Next::TickRegister)
            expected.insert(expected.end(), {{0x02, value}, {0x03, 0x66}, {0x02, 0x44}, {0x03, 0x66}});
        else
            expected.insert(expected.end(), {{0x02, value}, {0x02, 0x44}});
    }
    EXPECT_EQ(playsWrites(), expected);
    if (c.act == Act::Send) {
        EXPECT_EQ(rig.fakes.board.reg(UsersRegister), 0x77);
    }

    // No script row took the user's verdict or data, the fail count stayed the play's, and the
    // play ended as one left alone does.
    EXPECT_EQ(cells(script::record::Result), results);
    EXPECT_EQ(cells(script::record::Rdat), rdats);
    EXPECT_EQ(rig.get<kit::Label>("Label64").text(), QLatin1String("0"));
    EXPECT_EQ(rig.status(), QLatin1String("Done all"));
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_TRUE(line.quiet());

    // Only the user's request's own message.
    QStringList messages;
    if (c.outcome == Outcome::NeverAnswered)
        messages << (c.act == Act::Send ? transport::TransportTexts::writeTimedOutMessage()
                                        : transport::TransportTexts::readUnansweredMessage());
    else if (c.outcome == Outcome::AnsweredLate && c.act == Act::Send)
        messages << transport::TransportTexts::writeTimedOutMessage();
    EXPECT_EQ(rig.messages(), messages) << rig.messages().join(QLatin1Char('|')).toStdString();
}

std::vector<Case> everyCase()
{
    std::vector<Case> out;
    for (Act act : {Act::RegistersRead, Act::CompareRead, Act::Send})
        for (Next next : {Next::Value, Next::TickRegister, Next::Slave})
            for (Outcome outcome :
                 {Outcome::Answered, Outcome::AnsweredLate, Outcome::NeverAnswered, Outcome::ClearedLog})
                out.push_back({act, next, outcome});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Play, UserRequestDuringAPlay, ::testing::ValuesIn(everyCase()),
                         [](const auto& info) { return name(info.param); });

namespace {

// The play ended while the user's request is still owed: the request goes on as it would have
// had no play run, its resends, its time-out message and its reply its own.
enum class End
{
    Stop,     // || clicked
    Rewind,   // |← clicked
    FailStop, // "Fail Stop" ticked, the fail count raised by the row before the turn
};

struct Ending
{
    End end;
    Act act;
    Outcome outcome;
};

std::string name(const Ending& e)
{
    static const char* const ends[] = {"Stop", "Rewind", "FailStop"};
    return std::string(ends[int(e.end)]) + name(e.act) + name(e.outcome);
}

void PrintTo(const Ending& e, std::ostream* os)
{
    *os << name(e);
}

class UserRequestWhenAPlayEnds : public PlayTurnRig, public ::testing::WithParamInterface<Ending>
{
protected:
    void SetUp() override { build(Next::Value, GetParam().end == End::FailStop); }

    // What the play's status line says once it has ended so.
    QString ended()
    {
        using script::play::PlayTexts;
        switch (GetParam().end) {
        case End::Stop:
            return PlayTexts::stopped();
        case End::Rewind:
            return PlayTexts::waiting();
        case End::FailStop:
            break;
        }
        return PlayTexts::endedAt(
            PlayTexts::failStop(),
            PlayTexts::shownRowNumber(rig.script().cell(TurnRow, script::record::ExeNo), TurnRow));
    }
};

} // namespace

TEST_P(UserRequestWhenAPlayEnds, GoesOnAsIfNoPlayHadRun)
{
    const Ending e = GetParam();
    const bool read = e.act != Act::Send;
    PacedBoard line(rig.fakes.serial, rig.fakes.clock, {4, 0, -1, 0});
    line.deliverWithoutTurns(true);
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_EQ(rig.m().EXECUTING_LIST_LINE, TurnRow);
    act(line, e.act, e.outcome);
    switch (e.end) {
    case End::Stop:
        rig.click(script::play::PlayControls::Stop);
        break;
    case End::Rewind:
        rig.click(script::play::PlayControls::Rewind);
        break;
    case End::FailStop:
        // The fail count as a failing check in the row before the turn leaves it: the play ends
        // before its next row, once its turn is over.
        rig.get<kit::Label>("Label64").setText(QStringLiteral("1"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !rig.context().play.resumePending(); }, 1000));
        break;
    }
    EXPECT_EQ(rig.status(), ended());
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_TRUE(transport::SendOperation::awaitingReply(rig.context())) << "the request is still awaited";
    EXPECT_FALSE(rig.get<kit::PushButton>("PushButton1").enabled()) << "Send waits for its reply";
    runToEnd(line);

    // Every try of the user's went out, and nothing more of the play's.
    const int tries = e.outcome == Outcome::NeverAnswered ? (read ? ReadTries : 1) : 2;
    EXPECT_EQ(rig.fakes.board.frames().size(), tries);
    EXPECT_TRUE(playsWrites().empty());
    EXPECT_FALSE(transport::SendOperation::awaitingReply(rig.context()));
    EXPECT_EQ(rig.status(), ended());
    EXPECT_TRUE(line.quiet());

    const QString condition = rig.get<kit::Label>("Label6").text();
    QStringList messages;
    if (e.outcome == Outcome::AnsweredOnResend) {
        EXPECT_EQ(condition, transport::ReplyTexts::readSuccess());
        // The reply copied into the ticked row; |← unticked it first, as it clears the tab.
        EXPECT_EQ(value02().text(), QLatin1String(e.end == End::Rewind ? "00" : "44"));
        EXPECT_TRUE(rig.get<kit::PushButton>("PushButton9").enabled());
    } else if (read) {
        EXPECT_EQ(condition, transport::TransportTexts::readFailed());
        messages << transport::TransportTexts::readUnansweredMessage();
    } else {
        EXPECT_EQ(condition, transport::TransportTexts::timedOut());
        messages << transport::TransportTexts::writeTimedOutMessage();
    }
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton1").enabled());
    EXPECT_EQ(rig.messages(), messages) << rig.messages().join(QLatin1Char('|')).toStdString();
}

std::vector<Ending> everyEnding()
{
    std::vector<Ending> out;
    for (End end : {End::Stop, End::Rewind, End::FailStop})
        for (auto [act, outcome] : {std::pair{Act::RegistersRead, Outcome::NeverAnswered},
                                    std::pair{Act::Send, Outcome::NeverAnswered},
                                    std::pair{Act::RegistersRead, Outcome::AnsweredOnResend}})
            out.push_back({end, act, outcome});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Play, UserRequestWhenAPlayEnds, ::testing::ValuesIn(everyEnding()),
                         [](const auto& info) { return name(info.param); });
