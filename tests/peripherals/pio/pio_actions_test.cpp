// The "PIO" tab's Execute, Set Int., port clear selector and clear actions, through their
// handlers, against the simulated board.
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "peripherals/pio/PinRowTable.h"
#include "script/PlayRig.h"
#include "support/RecordedRows.h"

#include <QMap>

#include <functional>

#include <gtest/gtest.h>

namespace pio = peripherals::pio;

namespace {

// The values are row numbers of a pin's direction popup. In the Execute packet OutL and OutH set
// the pin's bit in 22, 24 or 26 (ports B, C, D), while InPullUp and OutH set it in 23, 25 or 27.
// In and OutX set neither, so the packet cannot tell those two apart.
enum Direction
{
    InPullUp = 0,
    In = 1,
    OutL = 2,
    OutH = 3,
    OutX = 4
};

// Rows recorded by the buttons carry ActionGroup; rows recorded by the pin controls and the port
// selector carry PinGroup. One CLR press can therefore leave rows of both groups.
const QString ActionGroup = QStringLiteral("PIO_panel_and_Push_1");
const QString PinGroup = QStringLiteral("PIO_panel_and_Push_0");
// Says that the write goes to the slave MCUs but none is selected, and asks for at least one
// before trying again. A carriage return, not a line feed, parts the two sentences, and the
// comparison is exact.
const QString NoSlaveMessage =
    QStringLiteral("ライト・アクセス先がスレーブMCUですが、MCUが1つも選択されていません。") + QChar(13) +
    QStringLiteral("スレーブMCUを1つ以上選択して再度実行して下さい。");
// Shown by CLR check, and ValueMessage by CLR value, when the selector stands on row 0: each asks
// for a port to be chosen first.
const QString CheckMessage = QStringLiteral("「CLR port」で編集可能状態を解除するPortを選択して下さい。");
const QString ValueMessage = QStringLiteral("「CLR port」でクリアするPortを選択して下さい。");

class PioActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        // Drops whatever opening the window logged or showed, so that the counts of frames and
        // messages in a test cover its own presses alone.
        rig.fakes.board.clearLogs();
        rig.fakes.dialogs.clear();
    }

    kit::CheckBox& box(const char* name) { return rig.get<kit::CheckBox>(name); }
    kit::PopupMenu& popup(const char* name) { return rig.get<kit::PopupMenu>(name); }
    kit::PushButton& button(const char* name) { return rig.get<kit::PushButton>(name); }
    kit::PopupMenu& selector() { return popup("PopupMenu13"); }
    // The label's text becomes the high hex digit of the packet's second byte: "3" gives 38 for
    // Execute, and "A" gives A5 for Set Int.
    void packetDigit(const char* digit) { rig.get<kit::Label>("Label44").setText(QLatin1String(digit)); }
    QString tx() { return rig.get<kit::TextField>("TextField1").text(); }
    QByteArray lastFrame() { return rig.fakes.board.frames().value(rig.fakes.board.frames().size() - 1); }
    QStringList commands()
    {
        QStringList out;
        for (int r = 0; r < rig.script().listCount(); ++r)
            out << rig.script().cell(r, script::record::Command);
        return out;
    }
    void tickInt(const char* pin) { rig.pinControls(pin).interrupt->setValue(true); }

    testsupport::PlayRig rig;
};

// One packet case. The setup works on the rig passed to it rather than on the fixture's, because
// each case is run in a window of its own.
struct WireCase
{
    const char* what;
    const char* digit;
    std::function<void(testsupport::PlayRig&)> set;
    const char* bytes; // the frame on the wire, trailer included
};

} // namespace

// Checks the packet at three points: the text shown in TextField1, the bytes that reach the board,
// and the register writes the board makes of them.
TEST_F(PioActionsTest, ExecuteSendsTheNinePairsOfThePinRows)
{
    // After two leading bytes come nine address and value pairs: edit marks in 2D, 2E and 2F,
    // outputs in 22, 24 and 26, then levels or pull-ups in 23, 25 and 27. Bit 7 of a value is the
    // port's pin 7. With nothing edited every pin is In(P up), hence 00 in the first six and FF in
    // the last three.
    const WireCase cases[] = {
        {"design state", "3", [](testsupport::PlayRig&) {}, "30382D002E002F0022002400260023FF25FF27FFFD"},
        {"PB5 Out(H), PB0 Out(L), PD7 In", "F",
         [](testsupport::PlayRig& r) {
             // PB5 and PB0 give 20 + 01 = 21, both as edit marks in 2D and as outputs in 22. PB0
             // is low, so 23 drops to FE; PD7 has no pull-up, so 27 drops to 7F.
             r.editPin("PORTB5", OutH);
             r.editPin("PORTB0", OutL);
             r.editPin("PORTD7", In);
         },
         "30F82D212E002F8022212400260023FE25FF277F0D"},
        {"port C every choice, PD7-PD4 Out(H)", "7",
         [](testsupport::PlayRig& r) {
             const char* names[] = {"PORTC7", "PORTC6", "PORTC5", "PORTC4",
                                    "PORTC3", "PORTC2", "PORTC1", "PORTC0"};
             // From PC7 down, the outputs PC5, PC4 and PC0 give 31 in 24. The pull-ups PC7 and PC2
             // with the high outputs PC4 and PC0 give 95 in 25.
             const int choices[] = {InPullUp, In, OutL, OutH, OutX, InPullUp, In, OutH};
             for (int k = 0; k < 8; ++k)
                 r.pinControls(names[k]).direction->setListIndex(choices[k]);
             // Only these two boxes are checked, so 2E is 28, yet the choices of all eight pins go
             // out. The edit mark does not filter the direction and level bytes.
             r.pinControls("PORTC5").edit->setValue(true);
             r.pinControls("PORTC3").edit->setValue(true);
             for (const char* name : {"PORTD7", "PORTD6", "PORTD5", "PORTD4"})
                 r.editPin(name, OutH);
         },
         "30782D002E282FF02200243126F023FF259527FFFD"},
        {"slave role, one slave, PC3 Out(X)", "0",
         [](testsupport::PlayRig& r) {
             // The role changes the packet's first byte from 30 to B0. At least one slave is
             // needed here, or Execute would be refused.
             r.slaveRole(1);
             r.editPin("PORTC3", OutX);
         },
         "B0082D002E082F0022002400260023FF25F727FF4D"},
        {"PB7 checked by program, box disabled", "F",
         [](testsupport::PlayRig& r) { r.pinControls("PORTB7").edit->setValue(true); },
         "30F82D802E002F0022002400260023FF25FF27FF3D"},
    };
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case keeps checked boxes, popup rows and the slave role from
        // leaking into the next one. The fixture's own rig is not used in this loop.
        testsupport::PlayRig r;
        r.open();
        c.set(r);
        r.get<kit::Label>("Label44").setText(QLatin1String(c.digit));
        // Cleared after the setup and right before the press, so the single frame expected below
        // can only come from Execute.
        r.fakes.board.clearLogs();
        auto& execute = r.get<kit::PushButton>("PushButton14");
        ASSERT_TRUE(execute.enabled());
        execute.push();
        // The text field shows the packet without its trailer, so the last two hex digits are cut
        // from the expected string.
        EXPECT_EQ(r.get<kit::TextField>("TextField1").text().toLatin1(), QByteArray(c.bytes).chopped(2));
        // Closed until the board's answer is in.
        EXPECT_FALSE(execute.enabled());
        EXPECT_EQ(r.m().IREG_READ_flag, 2);
        // The button opens again only once the simulated exchange has run, so the checks for the
        // closed state have to stand before this call.
        ASSERT_TRUE(r.settle());
        EXPECT_TRUE(execute.enabled());
        ASSERT_EQ(r.fakes.board.frames().size(), 1);
        EXPECT_EQ(r.fakes.board.frames().first(), QByteArray::fromHex(c.bytes));
        // The board took the nine registers in the packet's order.
        const QByteArray body = QByteArray::fromHex(c.bytes).mid(2, 18);
        QList<testsupport::SimBoard::RegisterWrite> writes;
        for (int k = 0; k < body.size(); k += 2)
            writes.append({quint8(body[k]), quint8(body[k + 1])});
        EXPECT_EQ(r.fakes.board.writes(), writes);
        EXPECT_EQ(writes.first().address, 0x2D);
        EXPECT_EQ(writes.last().address, 0x27);
        EXPECT_TRUE(r.messages().isEmpty());
    }
}

// The refusal comes late in the handler: the row is recorded, the log in TextField41 is emptied
// and the flag is set, but the packet text is left alone and nothing is sent. The button must stay
// enabled, since no answer will come to open it again.
TEST_F(PioActionsTest, ExecuteToTheSlaveRoleWithNoSlaveIsRefusedAfterItsRow)
{
    rig.slaveRole(0);
    rig.recordOn();
    rig.get<kit::TextField>("TextField41").setText(QStringLiteral("old log"));
    rig.get<kit::TextField>("TextField1").setText(QStringLiteral("untouched"));
    rig.fakes.clock.advance(30);
    button("PushButton14").push();

    ASSERT_EQ(rig.messages(), QStringList{NoSlaveMessage});
    EXPECT_TRUE(rig.fakes.serial.written().isEmpty());
    EXPECT_TRUE(rig.fakes.board.frames().isEmpty());
    EXPECT_EQ(tx(), QStringLiteral("untouched"));
    EXPECT_TRUE(button("PushButton14").enabled());
    EXPECT_TRUE(rig.get<kit::TextField>("TextField41").text().isEmpty());
    EXPECT_EQ(rig.m().IREG_READ_flag, 2);
    ASSERT_EQ(rig.script().listCount(), 1);
    EXPECT_EQ(rig.script().rowCells(0).mid(0, 12),
              testsupport::recordedRow(QStringLiteral("PIO_set_execute"), QString(), QStringLiteral("30"),
                                       ActionGroup));
}

TEST_F(PioActionsTest, ExecuteRecordsOnlyWhileRecordingAndEnabledAndAlwaysMovesTheMark)
{
    // Recording off: no row, but the next row counts from this press.
    rig.fakes.clock.advance(50);
    // The mark is taken at the press, at tick 50, whether or not a row is written.
    button("PushButton14").push();
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.script().listCount(), 0);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 50.0);

    // Pressed by program while disabled: it still sends, with no row.
    rig.recordOn();
    button("PushButton14").setEnabled(false);
    button("PushButton14").push();
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.fakes.board.frames().size(), 2);
    EXPECT_EQ(rig.script().listCount(), 0);

    rig.fakes.clock.advance(12);
    // This press records because the answer to the previous one enabled the button again, although
    // the test had disabled it. The row's 12 ticks count from that unrecorded press, which shows
    // that it moved the mark too.
    button("PushButton14").push();
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(commands(), QStringList{"PIO_set_execute"});
    EXPECT_EQ(rig.script().cell(0, script::record::Ticks), QStringLiteral("12"));
}

// The packet has six pairs: settling times in 28, 29 and 2A, then the "Int." boxes in 66, 67 and
// 68, in the order of ports B, C and D.
TEST_F(PioActionsTest, SetIntSendsSettlingCodesAndIntMasks)
{
    // The popup's row number itself is sent as the settling value: rows 3, 13 and 27 go out as 03,
    // 0D and 1B. Row 0, the prompt, goes out as 00.
    const auto settle = [](testsupport::PlayRig& r, int b, int c, int d) {
        int codes[] = {b, c, d};
        for (int p = 0; p < 3; ++p)
            r.settling(pio::PortTable::port(p)).setListIndex(codes[p]);
    };
    // Each ticked box sets its pin's bit in the port's mask: PB7 and PB0 give 81 in 66, PC6 gives
    // 40 in 67, and PD6 and PD0 give 41 in 68.
    const auto tick = [](testsupport::PlayRig& r, std::initializer_list<const char*> pins) {
        for (const char* name : pins)
            r.pinControls(name).interrupt->setValue(true);
    };
    const WireCase cases[] = {
        {"worked example", "A",
         [&](testsupport::PlayRig& r) {
             settle(r, 3, 13, 27);
             tick(r, {"PORTB7", "PORTB0", "PORTC6", "PORTD6", "PORTD0"});
         },
         "30A52803290D2A1B668167406841"
         "8D"},
        {"all zero", "F", [](testsupport::PlayRig&) {},
         "30F5280029002A00660067006800"
         "FD"},
        {"all boxes", "0",
         [&](testsupport::PlayRig& r) {
             settle(r, 16, 10, 15);
             for (const pio::PinRow& pin : pio::PinRowTable::rows())
                 r.pinControls(pin).interrupt->setValue(true);
         },
         "30052810290A2A0F66FF67FF68FF"
         "4D"},
        {"slave role without a slave", "0",
         [&](testsupport::PlayRig& r) {
             // Unlike Execute, Set Int. is not refused when the slave role has no slave: the
             // packet goes out with B0 in front and no message is shown.
             r.slaveRole(0);
             settle(r, 13, 0, 27);
             tick(r, {"PORTB7", "PORTD0"});
         },
         "B005280D29002A1B668067006801"
         "AD"},
    };
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::PlayRig r;
        r.open();
        c.set(r);
        // The boxes were ticked by program and are still disabled: they count all the same.
        EXPECT_FALSE(r.get<kit::CheckBox>("CheckBox108").enabled());
        r.get<kit::Label>("Label44").setText(QLatin1String(c.digit));
        r.fakes.board.clearLogs();
        r.fakes.dialogs.clear();
        r.get<kit::PushButton>("PushButton16").push();
        // Set Int. stays enabled while its answer is pending, where Execute closes its button.
        EXPECT_TRUE(r.get<kit::PushButton>("PushButton16").enabled());
        ASSERT_TRUE(r.settle());
        ASSERT_EQ(r.fakes.board.frames().size(), 1);
        EXPECT_EQ(r.fakes.board.frames().first(), QByteArray::fromHex(c.bytes));
        EXPECT_TRUE(r.messages().isEmpty());
        EXPECT_TRUE(r.get<kit::PushButton>("PushButton16").enabled());
    }
}

TEST_F(PioActionsTest, SetIntRecordsItsRowWhileRecording)
{
    rig.recordOn();
    rig.fakes.clock.advance(7);
    button("PushButton16").push();
    ASSERT_TRUE(rig.settle());
    ASSERT_EQ(rig.script().listCount(), 1);
    EXPECT_EQ(rig.script().rowCells(0).mid(0, 12),
              testsupport::recordedRow(QStringLiteral("Set_Interrupt_PIN"), QString(), QStringLiteral("7"),
                                       ActionGroup));
    rig.m().RECORD_AUTO_PLAY = 0;
    rig.fakes.clock.advance(5);
    button("PushButton16").push();
    // The second press adds no row but still moves the mark, from 7 to 7 + 5 = 12.
    EXPECT_EQ(rig.script().listCount(), 1);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 12.0);
}

TEST_F(PioActionsTest, SelectorRecordsEachRowAndMovesTheMarkEveryTime)
{
    rig.addScriptRows(3);
    // With row 0 selected, each new row goes in below the last one recorded, at 1 to 5, and pushes
    // the two remaining old rows down to 6 and 7.
    rig.m().Selected_Line = 0;
    rig.recordOn();
    const char* const expected[] = {"Select_CLR_PORTB", "Select_CLR_PORTC", "Select_CLR_PORTD",
                                    "Select_CLR_All_port", "Select_CLR_port"};
    for (int k = 0; k < 5; ++k) {
        rig.fakes.clock.advance(10 + k);
        // Row 0 is chosen last because the popup starts there, and choosing it first would be no
        // change. The ticks differ at each step, 10 to 14, so a mark that failed to move would
        // show up as a sum.
        selector().setListIndex((k + 1) % 5);
        EXPECT_EQ(rig.script().rowCells(k + 1).mid(0, 12),
                  testsupport::recordedRow(QLatin1String(expected[k]), QString(), QString::number(10 + k),
                                           PinGroup));
        EXPECT_EQ(rig.m().Selected_Line, k + 1);
    }
    EXPECT_EQ(rig.script().cell(6, 0), QStringLiteral("row1"));

    // No row chosen: nothing recorded. Recording off: nothing either. The mark moves in both.
    rig.fakes.clock.advance(20);
    selector().setListIndex(-1);
    EXPECT_EQ(rig.m().Temp_TICK_Time, double(rig.fakes.clock.ticks()));
    rig.m().RECORD_AUTO_PLAY = 0;
    rig.fakes.clock.advance(20);
    selector().setListIndex(2);
    EXPECT_EQ(rig.m().Temp_TICK_Time, double(rig.fakes.clock.ticks()));
    EXPECT_EQ(rig.script().listCount(), 8);
    EXPECT_TRUE(rig.fakes.board.frames().isEmpty());
}

namespace {

// What the clear actions look at and change on one pin.
struct PinState
{
    bool value;
    int direction;
    bool popupEnabled;
    bool operator==(const PinState&) const = default;
};

// Lets gtest print a pin's state in a failure message instead of raw bytes. It has to stay in
// PinState's namespace to be found.
std::ostream& operator<<(std::ostream& os, const PinState& s)
{
    return os << "{" << s.value << ", " << s.direction << ", " << s.popupEnabled << "}";
}

// The panel both clear actions start from.
void setUpClearPanel(testsupport::PlayRig& r)
{
    r.pinControls("PORTB7").edit->setValue(true); // checked by program, box disabled
    r.editPin("PORTB5", OutH);
    r.editPin("PORTB2", In);
    r.editPin("PORTB1", OutL);
    r.pinControls("PORTB1").edit->setEnabled(false); // locked by the pin map
    // PC7's box is disabled from the start, so CLR check on port C unchecks it without recording a
    // row, as it does with the locked PB1.
    r.pinControls("PORTC7").edit->setValue(true);
    r.editPin("PORTC3", OutL);
    // PD6's "Int." box is ticked while the pin is an input and a settling time is chosen.
    r.get<kit::PopupMenu>("PopupMenu68").setListIndex(1);
    // The order matters: the "Int." box is enabled only when the edit box changes, so the settling
    // time must be chosen before and the output direction after. Choosing OutH first would leave
    // the "Int." box disabled.
    r.editPin("PORTD6");
    r.pinControls("PORTD6").interrupt->setValue(true);
    r.pinControls("PORTD6").direction->setListIndex(OutH);
}

// Takes a snapshot of every pin, so a comparison also catches changes to pins an action should not
// touch.
QMap<QString, PinState> panel(testsupport::PlayRig& r)
{
    QMap<QString, PinState> out;
    for (const pio::PinRow& pin : pio::PinRowTable::rows()) {
        const auto& popup = *r.pinControls(pin).direction;
        out.insert(QLatin1String(pin.name),
                   {r.pinControls(pin).edit->value(), popup.listIndex(), popup.enabled()});
    }
    return out;
}

} // namespace

TEST_F(PioActionsTest, ClearActionsWorkOnTheChosenPortsPins)
{
    // The selector's row 0 is the prompt, 1 to 3 are ports B to D, 4 is all ports and -1 is no
    // row. The map holds just the pins that change, and the first of the rows is the button's own.
    struct Case
    {
        int selector;
        bool check; // "CLR check", else "CLR value"
        QMap<QString, PinState> changed;
        QStringList rows;
        QString message;
    };
    const QString check = QStringLiteral("CLR_port_check_button");
    const QString value = QStringLiteral("CLR_value_button");
    // PB7 is missing because CLR check leaves it checked. PB1 is unchecked although its box is
    // disabled, but has no row in the cases below. Unchecking disables the popup and keeps its
    // direction.
    const QMap<QString, PinState> checkB = {
        {"PORTB5", {false, OutH, false}}, {"PORTB2", {false, In, false}}, {"PORTB1", {false, OutL, false}}};
    const QMap<QString, PinState> checkC = {{"PORTC7", {false, InPullUp, false}},
                                            {"PORTC3", {false, OutL, false}}};
    const QMap<QString, PinState> checkD = {{"PORTD6", {false, OutH, false}}};
    // CLR value puts the popup back on In(P up) and leaves the edit box checked. The locked PB1
    // keeps Out(L), so it is not listed.
    const QMap<QString, PinState> valueB = {{"PORTB5", {true, InPullUp, true}},
                                            {"PORTB2", {true, InPullUp, true}}};
    const QMap<QString, PinState> valueC = {{"PORTC3", {true, InPullUp, true}}};
    const QMap<QString, PinState> valueD = {{"PORTD6", {true, InPullUp, true}}};
    const auto both = [](std::initializer_list<QMap<QString, PinState>> maps) {
        QMap<QString, PinState> out;
        for (const auto& m : maps)
            out.insert(m);
        return out;
    };
    const Case cases[] = {
        {0, true, {}, {check}, CheckMessage},
        {1, true, checkB, {check, "PORTB5_EDIT_off", "PORTB2_EDIT_off"}, {}},
        {2, true, checkC, {check, "PORTC3_EDIT_off"}, {}},
        {3, true, checkD, {check, "PORTD6_EDIT_off"}, {}},
        {4,
         true,
         both({checkB, checkC, checkD}),
         {check, "PORTB5_EDIT_off", "PORTB2_EDIT_off", "PORTC3_EDIT_off", "PORTD6_EDIT_off"},
         {}},
        {-1, true, {}, {check}, {}},
        {0, false, {}, {value}, ValueMessage},
        {1, false, valueB, {value, "PORTB5_is_In_P_up", "PORTB2_is_In_P_up"}, {}},
        {2, false, valueC, {value, "PORTC3_is_In_P_up"}, {}},
        {3, false, valueD, {value, "PORTD6_is_In_P_up"}, {}},
        {4,
         false,
         both({valueB, valueC, valueD}),
         {value, "PORTB5_is_In_P_up", "PORTB2_is_In_P_up", "PORTC3_is_In_P_up", "PORTD6_is_In_P_up"},
         {}},
        {-1, false, {}, {value}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.check ? "CLR check" : "CLR value") << " on " << c.selector);
        testsupport::PlayRig r;
        r.open();
        setUpClearPanel(r);
        r.get<kit::PopupMenu>("PopupMenu13").setListIndex(c.selector);
        QMap<QString, PinState> expected = panel(r);
        // Inserting a map overwrites the keys already there, so this is the whole panel as it was
        // before the press with only the listed pins replaced.
        expected.insert(c.changed);
        r.script().deleteAllRows();
        r.m().Selected_Line = 0;
        r.fakes.dialogs.clear();
        r.fakes.board.clearLogs();
        const QString log = r.get<kit::TextField>("TextField41").text();
        r.recordOn();
        r.fakes.clock.advance(9);

        r.get<kit::PushButton>(c.check ? "PushButton11" : "PushButton15").push();
        EXPECT_EQ(panel(r), expected);
        QStringList rows;
        for (int k = 0; k < r.script().listCount(); ++k)
            rows << r.script().cell(k, script::record::Command);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(r.script().rowCells(0).mid(0, 12),
                  testsupport::recordedRow(c.rows.first(), QString(), QStringLiteral("9"), ActionGroup));
        // The pins' rows follow within the same tick.
        for (int k = 1; k < rows.size(); ++k)
            EXPECT_EQ(r.script().rowCells(k).mid(0, 12),
                      testsupport::recordedRow(rows[k], QString(), QStringLiteral("0"), PinGroup));
        EXPECT_EQ(r.m().Selected_Line, rows.size() - 1);
        EXPECT_EQ(r.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // The panel alone: nothing goes to the board, and the clear buttons stay as they were.
        EXPECT_TRUE(r.fakes.board.frames().isEmpty());
        EXPECT_EQ(r.get<kit::TextField>("TextField41").text(), log);
        EXPECT_TRUE(r.get<kit::PushButton>("PushButton11").enabled());
        EXPECT_TRUE(r.get<kit::PushButton>("PushButton15").enabled());
    }
}

TEST_F(PioActionsTest, ATickedIntBoxLockedByCLRCheckStillCountsInSetInt)
{
    setUpClearPanel(rig);
    const auto& intBox = *rig.pinControls("PORTD6").interrupt;
    ASSERT_TRUE(intBox.enabled());
    selector().setListIndex(3);
    // CLR check unchecks PD6's edit box, and that change disables the "Int." box without clearing
    // its tick. The tick still goes out below as 40 in 68.
    button("PushButton11").push();
    EXPECT_FALSE(intBox.enabled());
    EXPECT_TRUE(intBox.value());

    packetDigit("2");
    button("PushButton16").push();
    EXPECT_EQ(tx(), QStringLiteral("3025280029002A01660067006840"));
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.fakes.board.reg(0x68), 0x40);
}

TEST_F(PioActionsTest, ClearedPinsGoOutAtTheNextExecute)
{
    setUpClearPanel(rig);
    selector().setListIndex(4);
    // CLR value leaves the edit marks alone: A6 in 2D is PB7, PB5, PB2 and PB1. PB1 is the one
    // output left, hence 02 in 22 and FD in 23.
    button("PushButton15").push();
    packetDigit("1");
    button("PushButton14").push();
    // PB7 (checked by program) and PB1 (locked) keep their choices; the others are In(P up) again.
    EXPECT_EQ(tx(), QStringLiteral("30182DA62E882F4022022400260023FD25FF27FF"));
    // Pressed while the answer to Execute is still awaited; the clear action works on the panel
    // alone and does not depend on it.
    button("PushButton11").push();
    ASSERT_TRUE(rig.settle());
    button("PushButton14").push();
    // Only the two boxes CLR check leaves alone keep their marks.
    EXPECT_EQ(tx().mid(4, 12), QStringLiteral("2D802E002F00"));
}
