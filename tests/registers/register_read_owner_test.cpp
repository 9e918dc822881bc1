// A read that follows a request of the "REGs" tab's Execute left unfinished, a write timed out or a
// play's read left owed by ||: its reply is its own and fills no register row.
#include "kit/CheckBox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "script/PlayRig.h"
#include "shared/AppContext.h"
#include "transport/TransportTexts.h"
#include "ui/main_window/WindowPages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::PlayRig;
using testsupport::SimBoard;

// How the register tab's request was left.
enum class Left
{
    WriteTimedOut, // Execute writing 0x02 := A5, never answered: "ERROR CODE = ZR"
    PlayStopped,   // a play's Execute reading 0x02, never answered, the play stopped by ||
};

// The read that follows it.
enum class Then
{
    Send,    // a read of register 0x07 typed into "TX HEX data" and sent
    PinMap,  // "PWM only" chosen under "StandAlone MCU PinMap", which reads the board's function
    PlayRow, // a play whose row is that choice
};

struct Case
{
    Left left;
    Then then;
};

std::string name(const Case& c)
{
    static const char* const lefts[] = {"WriteTimedOut", "PlayStopped"};
    static const char* const thens[] = {"ThenSend", "ThenPinMap", "ThenPlayRow"};
    return std::string(lefts[int(c.left)]) + thens[int(c.then)];
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return name(info.param);
}

void PrintTo(const Case& c, std::ostream* os)
{
    *os << name(c);
}

const QString RegPush = QStringLiteral("REG_panel_and_Push_1");
const QString RegSet = QStringLiteral("REG_panel_and_Push_2");
constexpr int PwmOnly = 3;

class RegisterReadOwner : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        rig.open();
        // The stand-alone role, whose pin map sends its read; the version probe answered.
        ASSERT_TRUE(rig.chooseRole("RadioButton11"));
        rig.fakes.board.setRegister(0x07, 0x3C);
        rig.fakes.dialogs.clear();
    }
    // Lets the board answer and every timer left running run out, the clock moved on by each
    // period; false when the line never comes to rest.
    bool runOut()
    {
        auto& timer = rig.get<kit::Timer>("Timer1");
        for (int i = 0; i < 100; ++i) {
            if (!rig.settle())
                return false;
            if (!timer.isRunning() && rig.m().SET_PON != 1)
                return true;
            if (!timer.isRunning())
                return false;
            rig.fakes.clock.advance((qint64(timer.period()) * 60 + 999) / 1000);
            timer.fire();
        }
        return false;
    }
    void play()
    {
        rig.frame();
        rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
        rig.click(script::play::PlayControls::PlayAll);
    }
    kit::TextField& row02() { return *rig.context().pages->registers.rows[0x02].value; }

    PlayRig rig;
};

TEST_P(RegisterReadOwner, TheLaterReadFillsNoRegisterRow)
{
    const Case k = GetParam();
    rig.selectForWrite(0x02, QStringLiteral("A5"));
    rig.fakes.board.injectOnce(SimBoard::Fault::noAnswer());
    if (k.left == Left::WriteTimedOut) {
        rig.get<kit::PushButton>("PushButton9").push();
        ASSERT_TRUE(rig.settle());
        rig.get<kit::Timer>("Timer1").fire();
        ASSERT_EQ(rig.messages(), QStringList{transport::TransportTexts::writeTimedOutMessage()});
    } else {
        rig.addRow(QStringLiteral("IREG_operation_is_RD"), RegSet);
        rig.addRow(QStringLiteral("Execute_IREG_ACCSESS"), RegPush);
        play();
        ASSERT_TRUE(rig.settle());
        ASSERT_EQ(rig.m().SET_PON, 1) << "the play awaits its read's reply";
        rig.click(script::play::PlayControls::Stop);
        rig.script().deleteAllRows();
    }
    rig.fakes.dialogs.clear();
    rig.fakes.board.clearLogs();

    switch (k.then) {
    case Then::Send:
        rig.get<kit::TextField>("TextField1").setText(QStringLiteral("31F007"));
        rig.get<kit::PushButton>("PushButton1").push();
        break;
    case Then::PinMap:
        rig.get<kit::PopupMenu>("PopupMenu60").setListIndex(PwmOnly);
        break;
    case Then::PlayRow:
        rig.addRow(QStringLiteral("PWM_only_AVR_M"), QStringLiteral("MCU_panel_and_Push_1"));
        play();
        break;
    }
    // While it awaits its reply the register tab is free: a row's tick brings no message of an
    // awaited register read.
    rig.context().pages->registers.rows[0x03].select->click();
    EXPECT_TRUE(rig.messages().isEmpty());
    EXPECT_TRUE(rig.context().pages->registers.rows[0x03].select->value());
    ASSERT_TRUE(runOut());

    ASSERT_EQ(rig.fakes.board.frames().size(), 1) << "the later read went out, once";
    EXPECT_EQ(rig.fakes.board.frames().first().at(0), char(SimBoard::ReadRegisters));
    EXPECT_EQ(row02().text(), QStringLiteral("A5")) << "the register rows keep their values";
    EXPECT_EQ(rig.context().pages->registers.rows[0x03].value->text(), QStringLiteral("00"));
    EXPECT_TRUE(rig.messages().isEmpty());
    if (k.then == Then::PlayRow) {
        EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
        EXPECT_TRUE(rig.script().cell(1, script::record::Result).isEmpty()) << "no verdict in the row";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, RegisterReadOwner,
    ::testing::Values(Case{Left::WriteTimedOut, Then::Send}, Case{Left::WriteTimedOut, Then::PinMap},
                      Case{Left::WriteTimedOut, Then::PlayRow}, Case{Left::PlayStopped, Then::Send},
                      Case{Left::PlayStopped, Then::PinMap}, Case{Left::PlayStopped, Then::PlayRow}),
    caseName);

} // namespace
