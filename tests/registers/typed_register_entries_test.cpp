// A text typed into a register field without Return, then a transfer or an operation that reads
// it: recorded, then played in a fresh program, which must send what the recording sent.
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PushButton.h"
#include "kit/UpDownArrows.h"
#include "registers/HexByteEntry.h"
#include "registers/TempRegisterMath.h"
#include "script/PlayRig.h"
#include "support/RegisterTabNames.h"
#include "support/SimBoard.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using testsupport::PlayRig;

const auto& Regs = testsupport::tempRegisterNames();
const int Mreg = 4;

// Destination and source items: 1-4 TREG0-TREG3, 6 IREG.
const int Ireg = 6;

void transfer(PlayRig& rig, int destination, int source)
{
    testsupport::choose(rig, "PopupMenu73", destination);
    testsupport::choose(rig, "PopupMenu74", source);
}
void operation(PlayRig& rig, int index)
{
    testsupport::choose(rig, "PopupMenu76", index);
}

// The controls that read the typed fields before IREG <= TREG0 reads TREG0.
void nothing(PlayRig&) {}
void addTreg1(PlayRig& rig) // TREG0 = TREG0 + TREG1
{
    operation(rig, 1);
}
void orMask(PlayRig& rig) // TREG0 = TREG0 or MREG
{
    operation(rig, 82);
}
void copyTreg1(PlayRig& rig) // TREG0 <= TREG1
{
    transfer(rig, 1, 2);
}
void loadRows(PlayRig& rig) // TREG0 <= IREG
{
    transfer(rig, 1, Ireg);
}
// One click of a register's arrow half: its shift arrows double (up) and halve, its step arrows
// add and subtract 1.
enum class Arrow
{
    ShiftLeft,
    ShiftRight,
    StepUp,
    StepDown
};
template <int Reg, Arrow A> void click(PlayRig& rig)
{
    const bool shift = A == Arrow::ShiftLeft || A == Arrow::ShiftRight;
    auto& arrows = rig.get<kit::UpDownArrows>(shift ? Regs[Reg].shift : Regs[Reg].step);
    if (A == Arrow::ShiftLeft || A == Arrow::StepUp)
        arrows.pushUp();
    else
        arrows.pushDown();
}
// A decimal entered with Return into TREG0 (16 bits), then an arrow: the arrow steps the value the
// register holds, which is what a play of the entry's row steps.
template <Arrow A> void enteredThenClick(PlayRig& rig, const char* text)
{
    rig.enter(Regs[0].decimal, QLatin1String(text));
    click<0, A>(rig);
}
void minusOneHalved(PlayRig& rig)
{
    enteredThenClick<Arrow::ShiftRight>(rig, "-1");
}
void fractionDoubled(PlayRig& rig)
{
    enteredThenClick<Arrow::ShiftLeft>(rig, "12.9");
}
// -1 entered with Return into TREG2 (8 bits), which holds 255, then a control that reads it into
// TREG0 (16 bits, holding 1).
void minusOneCopied(PlayRig& rig) // TREG0 <= TREG2
{
    rig.enter(Regs[2].decimal, QStringLiteral("-1"));
    transfer(rig, 1, 3);
}
void minusOneAdded(PlayRig& rig) // TREG0 = TREG0 + TREG2
{
    rig.enter(Regs[2].decimal, QStringLiteral("-1"));
    operation(rig, 2);
}
void minusOneSubtracted(PlayRig& rig) // TREG0 = TREG0 - TREG2
{
    rig.enter(Regs[2].decimal, QStringLiteral("-1"));
    operation(rig, 30);
}
// TREG1 narrowed to 8 bits or widened to 32, then TREG0 <= TREG1.
void narrowTreg1(PlayRig& rig)
{
    testsupport::choose(rig, Regs[1].width, 1);
    transfer(rig, 1, 2);
}
void widenTreg1(PlayRig& rig)
{
    testsupport::choose(rig, Regs[1].width, 3);
    EXPECT_EQ(rig.get<kit::PopupMenu>(Regs[1].width).listIndex(), 2) << "the width stays as it was";
    transfer(rig, 1, 2);
}

// Recorded with the rest: TREG0 and TREG1 at 16 bits, TREG2 at 8, TREG0 holding 1, IREG rows
// 0x00 and 0x01 ticked for writing.
void panel(PlayRig& rig)
{
    rig.get<kit::PopupMenu>(Regs[0].width).setListIndex(2);
    rig.get<kit::PopupMenu>(Regs[1].width).setListIndex(2);
    rig.get<kit::PopupMenu>(Regs[2].width).setListIndex(1);
    rig.enter(Regs[0].decimal, QStringLiteral("1"));
    rig.get<kit::CheckBox>("CheckBox15").setValue(true);
    rig.get<kit::CheckBox>("CheckBox16").setValue(true);
    rig.get<kit::PopupMenu>("PopupMenu12").setListIndex(1);
}

// Every text the register tab shows: the temporary registers, MREG and the IREG values. A decimal
// entered with Return stays as typed ("-1") where its played row shows the number (255): each
// decimal counts as the value it holds at its width.
QStringList registerTexts(PlayRig& rig)
{
    QStringList out;
    for (const auto& reg : Regs) {
        for (const char* b : reg.bytes)
            out << rig.get<kit::TextField>(b).text();
        const int width = reg.width ? rig.get<kit::PopupMenu>(reg.width).listIndex() : 3;
        out << QString::number(
            registers::TempRegisterMath::value(rig.get<kit::TextField>(reg.decimal).text(), width));
    }
    for (int r = 0; r < 32; ++r)
        out << rig.form().get<kit::TextField>(QStringLiteral("TextField%1").arg(9 + r)).text();
    return out;
}

using Typing = std::vector<std::pair<const char*, const char*>>;

struct Case
{
    const char* what;
    Typing typed;                   // field and text, in the order typed, none ended
    void (*act)(PlayRig&);          // the control that reads them, before IREG <= TREG0
    Typing shown;                   // fields and their texts afterwards
    std::pair<quint8, quint8> sent; // the IREG 0x00 and 0x01 values Execute writes
    bool refused;                   // the entry's message is shown and the control does nothing
};

// Records the typing and the control with the panel set up, Execute after them, then plays the
// recording in a fresh program.
void check(const Case& k)
{
    const QString bad = registers::HexByteEntry::rejectedMessage();
    PlayRig rig;
    PlayRig fresh;
    for (PlayRig* r : {&rig, &fresh}) {
        r->open();
        r->get<kit::PushButton>("PushButton9").setEnabled(true);
        ASSERT_TRUE(r->settle());
        r->fakes.board.clearLogs();
        r->fakes.dialogs.clear();
    }
    rig.recordOn();
    panel(rig);
    for (const auto& [field, text] : k.typed)
        rig.type(field, QLatin1String(text));
    k.act(rig);
    transfer(rig, Ireg, 1);
    EXPECT_EQ(rig.messages(), k.refused ? QStringList{bad} : QStringList{});
    rig.get<kit::PushButton>("PushButton9").push();
    ASSERT_TRUE(rig.settle());
    for (const auto& [field, text] : k.shown)
        EXPECT_EQ(rig.get<kit::TextField>(field).text(), QLatin1String(text)) << field;
    const auto& writes = rig.fakes.board.writes();
    EXPECT_TRUE(writes.contains(testsupport::SimBoard::RegisterWrite{0x00, k.sent.first}));
    EXPECT_TRUE(writes.contains(testsupport::SimBoard::RegisterWrite{0x01, k.sent.second}));
    ASSERT_EQ(rig.fakes.board.frames().size(), 1);

    rig.m().RECORD_AUTO_PLAY = 0;
    fresh.playCopyOf(rig.script());
    ASSERT_TRUE(fresh.settle());
    EXPECT_EQ(fresh.status(), QStringLiteral("Done all"));
    EXPECT_TRUE(fresh.messages().isEmpty());
    EXPECT_EQ(fresh.fakes.board.frames(), rig.fakes.board.frames());
    // A refused text stays for correction, unplayed: only an accepted one shows in the play.
    if (!k.refused) {
        EXPECT_EQ(registerTexts(fresh), registerTexts(rig));
    }
}

} // namespace

TEST(TypedRegisterEntries, ATransferOrOperationTakesTheTypedTextAsReturnWouldAndAPlaySendsTheSame)
{
    const Case cases[] = {
        {"TREG0's decimal, then IREG <= TREG0",
         {{Regs[0].decimal, "90"}},
         nothing,
         {{Regs[0].bytes[3], "5A"}, {Regs[0].decimal, "90"}, {"TextField10", "5A"}},
         {0x00, 0x5A},
         false},
        {"a TREG0 byte, then IREG <= TREG0",
         {{Regs[0].bytes[2], "1"}, {Regs[0].bytes[3], "5A"}},
         nothing,
         {{Regs[0].bytes[2], "01"}, {Regs[0].decimal, "346"}},
         {0x01, 0x5A},
         false},
        {"TREG0's bytes, then its decimal: the decimal wins",
         {{Regs[0].bytes[3], "11"}, {Regs[0].decimal, "90"}},
         nothing,
         {{Regs[0].bytes[3], "5A"}, {Regs[0].decimal, "90"}},
         {0x00, 0x5A},
         false},
        {"TREG0's decimal, then a byte: the bytes win",
         {{Regs[0].decimal, "90"}, {Regs[0].bytes[3], "11"}},
         nothing,
         {{Regs[0].bytes[3], "11"}, {Regs[0].decimal, "17"}},
         {0x00, 0x11},
         false},
        {"TREG1's decimal, then TREG0 = TREG0 + TREG1",
         {{Regs[1].decimal, "300"}},
         addTreg1,
         {{Regs[1].bytes[2], "01"}, {Regs[1].bytes[3], "2C"}, {Regs[0].decimal, "301"}},
         {0x01, 0x2D},
         false},
        {"a TREG1 byte, then TREG0 = TREG0 + TREG1",
         {{Regs[1].bytes[3], "5A"}},
         addTreg1,
         {{Regs[1].bytes[3], "5A"}, {Regs[1].decimal, "90"}, {Regs[0].decimal, "91"}},
         {0x00, 0x5B},
         false},
        {"a TREG2 byte the operation does not use, which its refresh would overwrite",
         {{Regs[2].bytes[3], "77"}},
         addTreg1,
         {{Regs[2].bytes[3], "77"}, {Regs[2].decimal, "119"}},
         {0x00, 0x01},
         false},
        {"MREG's decimal, then TREG0 = TREG0 or MREG",
         {{Regs[Mreg].decimal, "4660"}},
         orMask,
         {{Regs[Mreg].bytes[2], "12"}, {Regs[Mreg].bytes[3], "34"}, {Regs[0].decimal, "4661"}},
         {0x12, 0x35},
         false},
        {"an MREG byte, then TREG0 = TREG0 or MREG",
         {{Regs[Mreg].bytes[3], "F0"}},
         orMask,
         {{Regs[Mreg].bytes[3], "F0"}, {Regs[Mreg].decimal, "240"}, {Regs[0].decimal, "241"}},
         {0x00, 0xF1},
         false},
        {"TREG1's decimal, then TREG0 <= TREG1",
         {{Regs[1].decimal, "4660"}},
         copyTreg1,
         {{Regs[1].bytes[2], "12"}, {Regs[1].bytes[3], "34"}, {Regs[0].decimal, "4660"}},
         {0x12, 0x34},
         false},
        {"a TREG1 byte, then TREG0 <= TREG1",
         {{Regs[1].bytes[3], "7"}},
         copyTreg1,
         {{Regs[1].bytes[3], "07"}, {Regs[1].decimal, "7"}, {Regs[0].decimal, "7"}},
         {0x00, 0x07},
         false},
        {"an IREG value, then TREG0 <= IREG",
         {{"TextField10", "C"}},
         loadRows,
         {{"TextField10", "0C"}, {Regs[0].bytes[3], "0C"}, {Regs[0].decimal, "12"}},
         {0x00, 0x0C},
         false},
        {"TREG0's decimal, then its shift-left arrow",
         {{Regs[0].decimal, "90"}},
         click<0, Arrow::ShiftLeft>,
         {{Regs[0].bytes[3], "B4"}, {Regs[0].decimal, "180"}},
         {0x00, 0xB4},
         false},
        {"TREG0's decimal, then its shift-right arrow",
         {{Regs[0].decimal, "90"}},
         click<0, Arrow::ShiftRight>,
         {{Regs[0].bytes[3], "2D"}, {Regs[0].decimal, "45"}},
         {0x00, 0x2D},
         false},
        {"TREG0's decimal, then its step-up arrow",
         {{Regs[0].decimal, "90"}},
         click<0, Arrow::StepUp>,
         {{Regs[0].bytes[3], "5B"}, {Regs[0].decimal, "91"}},
         {0x00, 0x5B},
         false},
        {"TREG0's decimal, then its step-down arrow",
         {{Regs[0].decimal, "90"}},
         click<0, Arrow::StepDown>,
         {{Regs[0].bytes[3], "59"}, {Regs[0].decimal, "89"}},
         {0x00, 0x59},
         false},
        {"a TREG0 byte, then its step-up arrow",
         {{Regs[0].bytes[2], "1"}, {Regs[0].bytes[3], "5A"}},
         click<0, Arrow::StepUp>,
         {{Regs[0].bytes[2], "01"}, {Regs[0].bytes[3], "5B"}, {Regs[0].decimal, "347"}},
         {0x01, 0x5B},
         false},
        {"-1 entered, then TREG0's shift-right arrow: 65535 is halved",
         {},
         minusOneHalved,
         {{Regs[0].bytes[2], "7F"}, {Regs[0].bytes[3], "FF"}, {Regs[0].decimal, "32767"}},
         {0x7F, 0xFF},
         false},
        {"12.9 entered, then TREG0's shift-left arrow: 12 is doubled",
         {},
         fractionDoubled,
         {{Regs[0].bytes[3], "18"}, {Regs[0].decimal, "24"}},
         {0x00, 0x18},
         false},
        {"-1 entered at 8 bits, then TREG0 <= TREG2: 255 moves",
         {},
         minusOneCopied,
         {{Regs[2].bytes[3], "FF"},
          {Regs[0].bytes[2], "00"},
          {Regs[0].bytes[3], "FF"},
          {Regs[0].decimal, "255"}},
         {0x00, 0xFF},
         false},
        {"-1 entered at 8 bits, then TREG0 = TREG0 + TREG2: 1 + 255",
         {},
         minusOneAdded,
         {{Regs[0].bytes[2], "01"}, {Regs[0].bytes[3], "00"}, {Regs[0].decimal, "256"}},
         {0x01, 0x00},
         false},
        {"-1 entered at 8 bits, then TREG0 = TREG0 - TREG2: 1 - 255",
         {},
         minusOneSubtracted,
         {{Regs[0].bytes[2], "FF"}, {Regs[0].bytes[3], "02"}, {Regs[0].decimal, "4294967042"}},
         {0xFF, 0x02},
         false},
        {"TREG1's decimal, then its width narrowed: the typed value is narrowed",
         {{Regs[1].decimal, "300"}},
         narrowTreg1,
         {{Regs[1].bytes[2], "00"},
          {Regs[1].bytes[3], "2C"},
          {Regs[1].decimal, "44"},
          {Regs[0].decimal, "44"}},
         {0x00, 0x2C},
         false},
        {"TREG2's decimal beyond its width refuses its arrow",
         {{Regs[2].decimal, "300"}},
         click<2, Arrow::StepUp>,
         {{Regs[2].bytes[3], "00"}, {Regs[2].decimal, "0"}},
         {0x00, 0x01},
         true},
        {"TREG1's decimal beyond its width refuses a wider width",
         {{Regs[1].decimal, "70000"}},
         widenTreg1,
         {{Regs[1].bytes[1], "00"}, {Regs[1].decimal, "0"}, {Regs[0].decimal, "0"}},
         {0x00, 0x00},
         true},
        {"TREG0's decimal beyond its width refuses the transfer",
         {{Regs[0].decimal, "70000"}},
         nothing,
         {{Regs[0].decimal, "1"}, {"TextField10", "00"}},
         {0x00, 0x00},
         true},
        {"a TREG1 byte that is no byte refuses the operation",
         {{Regs[1].bytes[3], "G1"}},
         addTreg1,
         {{Regs[1].bytes[3], "G1"}, {Regs[0].decimal, "1"}},
         {0x00, 0x01},
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        check(k);
    }
}

namespace {

// A play's replayed row that takes a text the user left typed through its entry, which refuses it.
struct PlayCase
{
    const char* what;
    void (*recorded)(PlayRig&); // recorded before IREG <= TREG0 and Execute
    Typing typed;               // left in the fresh program before its play, none ended
    const char* refusedAt;      // the command of the row the play ends on; none: it plays on
    quint8 sent = 0;            // then the IREG 0x01 value Execute writes
};

// A script-language row put where the recording goes on, as the command menu inserts it.
void scriptRow(PlayRig& rig, const char* command)
{
    rig.addRow(QLatin1String(command), QStringLiteral("PLAY_panel_and_Push_0"));
    rig.m().Selected_Line = rig.script().listCount() - 1;
}
void testTreg0(PlayRig& rig)
{
    scriptRow(rig, "If_TREG0_>_TREG1_then_Fail");
}
void testTreg1(PlayRig& rig) // TREG1 the right operand
{
    scriptRow(rig, "If_TREG0_=_TREG1_then_Fail");
}
void whileBelowMreg(PlayRig& rig)
{
    scriptRow(rig, "While_(Fail_count_<_MREG)");
}
void testIreg(PlayRig& rig)
{
    scriptRow(rig, "If_TREG0_=_IREG_then_Fail");
}
void stepTreg1ThenAdd(PlayRig& rig)
{
    click<1, Arrow::StepUp>(rig);
    addTreg1(rig);
}

void copyTreg2(PlayRig& rig) // TREG0 <= TREG2
{
    transfer(rig, 1, 3);
}
void narrowTreg1Only(PlayRig& rig)
{
    testsupport::choose(rig, Regs[1].width, 1);
}

} // namespace

// A refusal: the row does nothing, and the play ends on it after the entry's message rather than go
// on to send what the recording never sent.
TEST(TypedRegisterEntries, APlayedRowTakesATextLeftTypedThroughItsReturnAndEndsOnARefusal)
{
    const PlayCase cases[] = {
        {"TREG0 <= TREG2, TREG2's decimal beyond its 8 bits",
         copyTreg2,
         {{Regs[2].decimal, "300"}},
         "Source_reg_is_TREG2"},
        {"TREG0 = TREG0 + TREG1, which refreshes TREG2",
         addTreg1,
         {{Regs[2].decimal, "300"}},
         "TREG0_=_TREG0_+_TREG1"},
        {"IREG <= TREG0, TREG0's decimal beyond its 16 bits",
         nothing,
         {{Regs[0].decimal, "70000"}},
         "Source_reg_is_TREG0"},
        {"TREG1's width, its decimal beyond the width it had",
         narrowTreg1Only,
         {{Regs[1].decimal, "70000"}},
         "TREG1_width_is_8bit"},
        {"TREG0's shift-left arrow",
         click<0, Arrow::ShiftLeft>,
         {{Regs[0].decimal, "70000"}},
         "TREG0_Shift_left_data"},
        {"TREG0's shift-right arrow",
         click<0, Arrow::ShiftRight>,
         {{Regs[0].decimal, "70000"}},
         "TREG0_Shift_right_data"},
        {"TREG0's step-up arrow",
         click<0, Arrow::StepUp>,
         {{Regs[0].decimal, "70000"}},
         "TREG0_Increment_data"},
        {"TREG0's step-down arrow",
         click<0, Arrow::StepDown>,
         {{Regs[0].decimal, "70000"}},
         "TREG0_Decrement_data"},
        {"TREG1's step-up arrow before TREG0 = TREG0 + TREG1",
         stepTreg1ThenAdd,
         {{Regs[1].decimal, "70000"}},
         "TREG1_Increment_data"},
        {"a script row that tests TREG0",
         testTreg0,
         {{Regs[0].decimal, "70000"}},
         "If_TREG0_>_TREG1_then_Fail"},
        {"a script row whose right operand is TREG1",
         testTreg1,
         {{Regs[1].decimal, "70000"}},
         "If_TREG0_=_TREG1_then_Fail"},
        {"a While that counts up to MREG",
         whileBelowMreg,
         {{Regs[Mreg].decimal, "4294967296"}},
         "While_(Fail_count_<_MREG)"},
        {"a script row that tests IREG, a ticked row's value no byte",
         testIreg,
         {{"TextField9", "G1"}},
         "If_TREG0_=_IREG_then_Fail"},
        // An accepted text is the value stepped, as a pressed arrow steps it: the byte is not
        // written over.
        {"TREG0's step-up arrow, a byte typed",
         click<0, Arrow::StepUp>,
         {{Regs[0].bytes[3], "5A"}},
         nullptr,
         0x5B},
    };
    const QString bad = registers::HexByteEntry::rejectedMessage();
    for (const PlayCase& k : cases) {
        SCOPED_TRACE(k.what);
        PlayRig rig;
        PlayRig fresh;
        for (PlayRig* r : {&rig, &fresh}) {
            r->open();
            r->get<kit::PushButton>("PushButton9").setEnabled(true);
            ASSERT_TRUE(r->settle());
            panel(*r);
            r->get<kit::TextField>("TextField10").setText(QStringLiteral("77"));
            r->fakes.board.clearLogs();
            r->fakes.dialogs.clear();
        }
        rig.recordOn();
        k.recorded(rig);
        transfer(rig, Ireg, 1);
        rig.get<kit::PushButton>("PushButton9").push();
        ASSERT_TRUE(rig.settle());
        ASSERT_EQ(rig.fakes.board.frames().size(), 1);
        ASSERT_TRUE(rig.messages().isEmpty());
        rig.m().RECORD_AUTO_PLAY = 0;

        for (const auto& [field, text] : k.typed)
            fresh.type(field, QLatin1String(text));
        fresh.playCopyOf(rig.script());
        ASSERT_TRUE(fresh.settle());
        if (!k.refusedAt) {
            EXPECT_EQ(fresh.status(), QStringLiteral("Done all"));
            EXPECT_TRUE(fresh.messages().isEmpty());
            EXPECT_TRUE(
                fresh.fakes.board.writes().contains(testsupport::SimBoard::RegisterWrite{0x01, k.sent}));
            continue;
        }
        EXPECT_EQ(fresh.messages(), QStringList{bad});
        EXPECT_TRUE(fresh.status().startsWith(QStringLiteral("Refused #"))) << fresh.status().toStdString();
        const int at = fresh.script().listIndex();
        ASSERT_GE(at, 0);
        EXPECT_EQ(fresh.script().cell(at, script::record::Command), QLatin1String(k.refusedAt));
        EXPECT_TRUE(fresh.fakes.board.frames().isEmpty()) << "nothing is sent";
        EXPECT_EQ(fresh.get<kit::TextField>("TextField10").text(), QStringLiteral("77"));
        EXPECT_EQ(fresh.get<kit::Label>("Label64").text(), QStringLiteral("0")) << "no failure counted";
    }
}

namespace {

// Texts left typed that their Return refuses: 70000 in TREG0 (16 bits), "G1" in a TREG1 byte.
void refusedTexts(PlayRig& rig)
{
    rig.type(Regs[0].decimal, QStringLiteral("70000"));
    rig.type(Regs[1].bytes[3], QStringLiteral("G1"));
}
// Negative decimals entered with Return: -1 into TREG0 narrowed to 8 bits, -5 into TREG1 at 16,
// -1 into MREG; only row 0x00 ticked, so that IREG <= TREG0 fits.
void negativeEntries(PlayRig& rig)
{
    testsupport::choose(rig, Regs[0].width, 1);
    rig.enter(Regs[0].decimal, QStringLiteral("-1"));
    rig.enter(Regs[1].decimal, QStringLiteral("-5"));
    rig.enter(Regs[Mreg].decimal, QStringLiteral("-1"));
    rig.get<kit::CheckBox>("CheckBox16").setValue(false);
}
void clearTregs(PlayRig& rig)
{
    rig.get<kit::PushButton>("PushButton71").push();
}
// A play framed by rows the play adds, unmarked: the registers cleared at its start, given back at
// its end.
void playFramed(PlayRig& rig)
{
    rig.addRow(QStringLiteral("Check_IREG_all"), QStringLiteral("REG_panel_and_Push_0"));
    rig.click(script::play::PlayControls::Stop);
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
}

} // namespace

// Clearing writes the registers whole: what the user typed into them goes, with no entry taken and
// no message. A play's end gives back what the registers held at its start, a negative entry as
// the value its bytes show.
TEST(TypedRegisterEntries, WhatClearsTheRegistersDropsATextTypedIntoThem)
{
    using Write = testsupport::SimBoard::RegisterWrite;
    const struct
    {
        const char* what;
        void (*before)(PlayRig&);
        void (*clear)(PlayRig&);
        bool leftCleared;        // else:
        Typing shown;            // the fields as the play's end leaves them
        std::vector<Write> sent; // then IREG <= TREG0 and Execute write these
    } cases[] = {
        {"CLR TREGs", refusedTexts, clearTregs, true, {}, {}},
        // The refused texts are gone with the rest of what the play's start cleared: TREG0 holds
        // its 1 again, and a transfer of it takes no entry and sends that.
        {"a play's start",
         refusedTexts,
         playFramed,
         false,
         {{Regs[0].decimal, "1"}, {Regs[1].bytes[3], "00"}},
         {{0x00, 0x00}, {0x01, 0x01}}},
        {"a play's end after negative entries",
         negativeEntries,
         playFramed,
         false,
         {{Regs[0].bytes[2], "00"},
          {Regs[0].bytes[3], "FF"},
          {Regs[0].decimal, "255"},
          {Regs[1].bytes[2], "FF"},
          {Regs[1].bytes[3], "FB"},
          {Regs[1].decimal, "65531"},
          {Regs[Mreg].bytes[0], "FF"},
          {Regs[Mreg].bytes[3], "FF"},
          {Regs[Mreg].decimal, "4294967295"}},
         {{0x00, 0xFF}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        PlayRig rig;
        rig.open();
        ASSERT_TRUE(rig.settle());
        panel(rig);
        k.before(rig);
        rig.fakes.dialogs.clear();
        k.clear(rig);
        EXPECT_TRUE(rig.messages().isEmpty());
        for (int r = 0; r < 2 && k.leftCleared; ++r) {
            EXPECT_EQ(rig.get<kit::PopupMenu>(Regs[r].width).listIndex(), 0);
            EXPECT_EQ(rig.get<kit::TextField>(Regs[r].decimal).text(), QStringLiteral("0"));
            EXPECT_EQ(rig.get<kit::TextField>(Regs[r].bytes[3]).text(), QStringLiteral("00"));
        }
        if (k.leftCleared)
            continue;
        for (const auto& [field, text] : k.shown)
            EXPECT_EQ(rig.get<kit::TextField>(field).text(), QLatin1String(text)) << field;
        rig.fakes.board.clearLogs();
        transfer(rig, Ireg, 1);
        rig.get<kit::PushButton>("PushButton9").setEnabled(true);
        rig.get<kit::PushButton>("PushButton9").push();
        ASSERT_TRUE(rig.settle());
        EXPECT_TRUE(rig.messages().isEmpty());
        for (const Write& w : k.sent)
            EXPECT_TRUE(rig.fakes.board.writes().contains(w)) << int(w.address) << " " << int(w.value);
        EXPECT_EQ(rig.fakes.board.writes().size(), qsizetype(k.sent.size()));
    }
}
