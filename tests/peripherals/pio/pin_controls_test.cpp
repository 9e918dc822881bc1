#include "kit/CheckBox.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "peripherals/pio/InterruptRule.h"
#include "peripherals/pio/PinRowTable.h"
#include "peripherals/pio/PioVocabulary.h"
#include "peripherals/pio/PortTable.h"
#include "script/record/Recorder.h"
#include "support/AppRig.h"
#include "ui/main_window/WindowPages.h"

#include <QHash>

#include <functional>

#include <gtest/gtest.h>

namespace pio = peripherals::pio;

namespace {

const QString Group = QStringLiteral("PIO_panel_and_Push_0");

// A script row as the pin controls record it: Exe.No. .. Bit Width.
QStringList scriptRow(const QString& command, const QString& ticks)
{
    return {QStringLiteral("*"),
            QStringLiteral("OFF"),
            command,
            QStringLiteral("XX"),
            QString(),
            ticks,
            QString(),
            QString(),
            QString(),
            QString(),
            Group,
            QString()};
}

class PinControlsTest : public ::testing::Test
{
protected:
    void SetUp() override { rig.open(); }

    kit::CheckBox& box(const char* name) { return rig.get<kit::CheckBox>(name); }
    kit::PopupMenu& popup(const char* name) { return rig.get<kit::PopupMenu>(name); }
    const ui::PioPage::Pin& controls(const pio::PinRow& pin)
    {
        return rig.context().pages->pio.pins.at(pin.index);
    }
    kit::PopupMenu& settling(const pio::PioPort& port)
    {
        return *rig.context().pages->pio.settling.at(port.index);
    }
    // The control a command stands for, found as the replay finds it.
    kit::Control& control(const pio::PioTarget& target)
    {
        const auto& pins = rig.context().pages->pio.pins;
        switch (target.family) {
        case pio::PioTarget::EditBox:
            return *pins.at(target.slot).edit;
        case pio::PioTarget::Direction:
            return *pins.at(target.slot).direction;
        case pio::PioTarget::InterruptBox:
            return *pins.at(target.slot).interrupt;
        case pio::PioTarget::Settling:
            break;
        }
        return *rig.context().pages->pio.settling.at(target.slot);
    }
    kit::Listbox& script() { return rig.get<kit::Listbox>("Listbox1"); }
    int rows() { return script().listCount(); }
    QStringList row(int r) { return script().rowCells(r).mid(0, 12); }
    QString lastCommand() { return script().cell(rig.m().Selected_Line, script::record::Command); }
    double mark() { return rig.m().Temp_TICK_Time; }

    void recordOn() { rig.recordOn(); }
    void recordOff() { rig.m().RECORD_AUTO_PLAY = 0; }
    void addScriptRows(int n) { rig.addScriptRows(n); }

    testsupport::AppRig rig;
};

// What a recorded command stood for when it was recorded: the control and the value it then held.
struct Recorded
{
    QString control;
    int value;
    bool operator==(const Recorded&) const = default;
};

} // namespace

// Every name comes from a real change of a real control, so the handlers, the tables and the
// lookup are checked against each other rather than against the name builder.
TEST_F(PinControlsTest, EveryMemberRecordsItsOwnNamesAndTheLookupTakesThemBack)
{
    QHash<QString, Recorded> seen;
    int recordedRows = 0;
    const auto note = [&](const kit::Control& control, int value) {
        ++recordedRows;
        ASSERT_EQ(rows(), recordedRows)
            << control.name().toStdString() << " " << value << " recorded nothing";
        const QString command = lastCommand();
        EXPECT_FALSE(seen.contains(command)) << command.toStdString() << " is recorded twice";
        seen.insert(command, {control.name(), value});
        EXPECT_EQ(script().cell(rig.m().Selected_Line, script::record::ComGrNo), Group);
    };

    recordOn();
    for (const pio::PinRow& pin : pio::PinRowTable::rows()) {
        SCOPED_TRACE(pin.name);
        // Some boxes start disabled and nothing enables them; here they must record.
        auto& edit = *controls(pin).edit;
        auto& direction = *controls(pin).direction;
        auto& interrupt = *controls(pin).interrupt;
        edit.setEnabled(true);
        edit.setValue(true);
        note(edit, 1);
        // The popup starts on row 0, so row 0 comes last to be a real change.
        for (const int k : {1, 2, 3, 4, 0}) {
            direction.setListIndex(k);
            note(direction, k);
        }
        edit.setValue(false);
        note(edit, 0);
        interrupt.setEnabled(true);
        interrupt.setValue(true);
        note(interrupt, 1);
        interrupt.setValue(false);
        note(interrupt, 0);
    }
    for (const pio::PioPort& port : pio::PortTable::ports()) {
        SCOPED_TRACE(port.letter);
        for (int k = 1; k <= 28; ++k) {
            settling(port).setListIndex(k % 28);
            note(settling(port), k % 28);
        }
    }

    EXPECT_EQ(seen.size(), 300);
    const struct
    {
        const char* command;
        Recorded by;
    } anchors[] = {
        {"PORTB7_is_In_P_up", {QStringLiteral("PopupMenu14"), 0}},
        {"PORTB1_is_Out_L", {QStringLiteral("PopupMenu20"), 2}},
        {"PORTD0_is_Out_X", {QStringLiteral("PopupMenu37"), 4}},
        {"PORTD5_EDIT_on", {QStringLiteral("CheckBox65"), 1}},
        {"PORTC2_EDIT_off", {QStringLiteral("CheckBox60"), 0}},
        {"PORTB7_INT_off", {QStringLiteral("CheckBox108"), 0}},
        {"PORTB6_INT_on", {QStringLiteral("CheckBox109"), 1}},
        {"PORTC0_INT_on", {QStringLiteral("CheckBox123"), 1}},
        {"Settring_time_PB", {QStringLiteral("PopupMenu66"), 0}},
        {"Settring_time_PB_is_1[ms]", {QStringLiteral("PopupMenu66"), 13}},
        {"Settring_time_PC_is_40[us]", {QStringLiteral("PopupMenu67"), 5}},
        {"Settring_time_PD_is_0[us]", {QStringLiteral("PopupMenu68"), 1}},
        {"Settring_time_PD_is_800[ms]", {QStringLiteral("PopupMenu68"), 27}},
    };
    for (const auto& a : anchors) {
        SCOPED_TRACE(a.command);
        ASSERT_TRUE(seen.contains(QLatin1String(a.command)));
        EXPECT_EQ(seen.value(QLatin1String(a.command)), a.by);
    }

    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const pio::PioTarget* target = pio::PioVocabulary::find(it.key());
        ASSERT_NE(target, nullptr);
        EXPECT_EQ((Recorded{control(*target).name(), target->value}), it.value());
    }
    // The vocabulary knows nothing that no control records.
    EXPECT_EQ(pio::PioVocabulary::commands().size(), 300);
}

TEST(PioVocabulary, NearNamesAndUnitsAsCaptionsSpellThemAreNotCommands)
{
    for (const char* text :
         {"", "PORTB7", "PORTB7_is_In_P_Up", "PORTB8_EDIT_on", "PORTA0_INT_on", "portb5_EDIT_on",
          "PORTB5_EDIT_on ", "Settring_time_PB_is_1[mS]", "Settring_time_PB_is_3[us]", "Settling_time_PB",
          "Settring_time_PE", "Settring_time_PB_is_", "PORTD0_is_Out"})
        EXPECT_EQ(pio::PioVocabulary::find(QLatin1String(text)), nullptr) << text;
}

// The popups the window builds show the captions the vocabulary names row by row.
TEST_F(PinControlsTest, SettlingPopupsShowTheVocabularysCaptions)
{
    QStringList captions;
    for (int k = 0; k < pio::PioVocabulary::SettlingCount; ++k)
        captions << pio::PioVocabulary::settlingCaption(k);
    EXPECT_EQ(captions.first(), QStringLiteral("Int. Settring time"));
    EXPECT_EQ(captions.at(1), QStringLiteral("0[uS]"));
    EXPECT_EQ(captions.at(13), QStringLiteral("1[mS]"));
    EXPECT_EQ(captions.last(), QStringLiteral("800[mS]"));
    for (const pio::PioPort& port : pio::PortTable::ports())
        EXPECT_EQ(settling(port).items(), captions) << port.letter;
    EXPECT_TRUE(pio::PioVocabulary::settlingCaption(28).isEmpty());
    EXPECT_TRUE(pio::PioVocabulary::settlingCaption(-1).isEmpty());
}

TEST(InterruptRule, NeedsTheEditMarkASettlingTimeAndAnInput)
{
    const struct
    {
        bool edited;
        int settling, direction;
        bool allows;
    } cases[] = {
        {true, 1, 0, true},  {true, 1, 1, true},   {true, 27, 0, true},  {true, 13, 1, true},
        {true, 0, 0, false}, {true, 0, 1, false},  {true, 5, 2, false},  {true, 5, 3, false},
        {true, 5, 4, false}, {true, 5, -1, false}, {false, 5, 0, false}, {false, 0, 0, false},
        {true, -1, 0, true}, // a popup left on no row is not the prompt
    };
    for (const auto& c : cases)
        EXPECT_EQ(pio::InterruptRule::allows(c.edited, c.settling, c.direction), c.allows)
            << c.edited << " " << c.settling << " " << c.direction;
}

// The pin rows follow the tab's layout: the edit box carries the pin's bit as its caption, and the
// three families count up from port B bit 7, one control a pin.
TEST_F(PinControlsTest, PinRowsMatchTheTab)
{
    int i = 0;
    for (const pio::PinRow& pin : pio::PinRowTable::rows()) {
        SCOPED_TRACE(pin.name);
        const pio::PioPort& port = pin.portRow();
        EXPECT_EQ(QLatin1String(pin.name),
                  QStringLiteral("PORT%1%2").arg(QLatin1Char(port.letter)).arg(pin.bit));
        EXPECT_EQ(pin.bit, 7 - i % 8);
        EXPECT_EQ(pin.port, i / 8);
        const auto& c = controls(pin);
        EXPECT_EQ(c.edit->caption(), QStringLiteral("Bit%1").arg(pin.bit));
        EXPECT_EQ(c.edit->name(), QStringLiteral("CheckBox%1").arg(47 + i));
        EXPECT_EQ(c.direction->name(), QStringLiteral("PopupMenu%1").arg(14 + i));
        EXPECT_EQ(c.interrupt->name(), QStringLiteral("CheckBox%1").arg(108 + i));
        EXPECT_EQ(c.interrupt->caption(), QStringLiteral("Int."));
        // Each control's handler is bound under its own name.
        EXPECT_EQ(QLatin1String(pin.editAction), c.edit->name() + QStringLiteral("_Action"));
        EXPECT_EQ(QLatin1String(pin.directionChange), c.direction->name() + QStringLiteral("_Change"));
        EXPECT_EQ(QLatin1String(pin.interruptAction), c.interrupt->name() + QStringLiteral("_Action"));
        ++i;
    }
}

TEST_F(PinControlsTest, EditBoxRecordsAndEnablesItsPinsPopupAndIntBox)
{
    const struct
    {
        const char* pin;
        bool enabled, value, recording;
        int settling, direction;
        bool intTicked;      // the "Int." box's value before, which the edit box never changes
        const char* command; // nullptr: no row
        bool intEnabled;
    } cases[] = {
        {"PORTD5", true, true, true, 0, 0, false, "PORTD5_EDIT_on", false},
        {"PORTD5", true, true, true, 1, 1, false, "PORTD5_EDIT_on", true}, // "0[uS]" is a settling time
        {"PORTD5", true, true, true, 27, 0, false, "PORTD5_EDIT_on", true},
        {"PORTD5", true, true, true, 5, 2, false, "PORTD5_EDIT_on", false},
        {"PORTD5", true, true, true, 5, 3, false, "PORTD5_EDIT_on", false},
        {"PORTD5", true, true, true, 5, 4, false, "PORTD5_EDIT_on", false},
        {"PORTD5", true, false, true, 5, 0, true, "PORTD5_EDIT_off", false},
        {"PORTB3", true, true, false, 13, 1, false, nullptr, true},
        {"PORTB3", true, false, true, 13, 1, true, "PORTB3_EDIT_off", false},
        {"PORTC2", false, true, true, 13, 0, false, nullptr, true}, // locked by the pin map
        {"PORTC2", false, false, true, 13, 0, true, nullptr, false},
        {"PORTD1", false, true, true, 0, 0, false, nullptr, false}, // never enabled; set by program
        {"PORTD1", false, true, true, 2, 1, true, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pin << " value " << c.value << " recording " << c.recording
                                          << " settling " << c.settling << " direction " << c.direction);
        const pio::PinRow* pin = nullptr;
        for (const pio::PinRow& p : pio::PinRowTable::rows())
            if (QLatin1String(p.name) == QLatin1String(c.pin))
                pin = &p;
        ASSERT_NE(pin, nullptr);
        auto& edit = *controls(*pin).edit;
        auto& direction = *controls(*pin).direction;
        auto& interrupt = *controls(*pin).interrupt;

        // The state before, set by program with recording off, as a play would leave it.
        recordOff();
        edit.setEnabled(true);
        edit.setValue(!c.value);
        settling(pin->portRow()).setListIndex(c.settling);
        direction.setListIndex(c.direction);
        interrupt.setValue(c.intTicked);
        edit.setEnabled(c.enabled);

        if (c.recording)
            recordOn();
        const int before = rows();
        edit.setValue(c.value);
        if (c.command) {
            ASSERT_EQ(rows(), before + 1);
            EXPECT_EQ(lastCommand(), QLatin1String(c.command));
        } else {
            EXPECT_EQ(rows(), before);
        }
        EXPECT_EQ(direction.enabled(), c.value);
        EXPECT_EQ(direction.listIndex(), c.direction);
        EXPECT_EQ(interrupt.enabled(), c.intEnabled);
        EXPECT_EQ(interrupt.value(), c.intTicked);
        EXPECT_EQ(edit.enabled(), c.enabled);
    }
}

TEST_F(PinControlsTest, IntBoxIsWorkedOutOnlyWhenTheEditBoxChanges)
{
    recordOff();
    popup("PopupMenu68").setListIndex(9);
    box("CheckBox65").setValue(true); // PD5 on "In(P up)"
    EXPECT_TRUE(box("CheckBox126").enabled());
    popup("PopupMenu32").setListIndex(3); // "Out(H)"
    EXPECT_TRUE(box("CheckBox126").enabled());
    popup("PopupMenu68").setListIndex(0);
    EXPECT_TRUE(box("CheckBox126").enabled());
    box("CheckBox65").setValue(false);
    box("CheckBox65").setValue(true);
    EXPECT_FALSE(box("CheckBox126").enabled());
    // The other way round: a settling time chosen after the box was checked enables nothing.
    popup("PopupMenu32").setListIndex(1);
    popup("PopupMenu68").setListIndex(1);
    EXPECT_FALSE(box("CheckBox126").enabled());
}

TEST_F(PinControlsTest, TickMarks)
{
    auto& clock = rig.fakes.clock;
    clock.set(1000);
    recordOn();

    // Port B edit boxes take the mark after their row: the second row counts from the first.
    clock.advance(5);
    box("CheckBox51").setValue(true);
    EXPECT_EQ(row(0), scriptRow(QStringLiteral("PORTB3_EDIT_on"), QStringLiteral("5")));
    EXPECT_EQ(mark(), 1005.0);
    clock.advance(7);
    box("CheckBox52").setValue(true);
    EXPECT_EQ(row(1), scriptRow(QStringLiteral("PORTB2_EDIT_on"), QStringLiteral("7")));
    EXPECT_EQ(mark(), 1012.0);

    // Ports C and D never take it: both rows count from the mark before the first.
    clock.advance(4);
    box("CheckBox59").setValue(true);
    clock.advance(6);
    box("CheckBox60").setValue(true);
    EXPECT_EQ(row(2), scriptRow(QStringLiteral("PORTC3_EDIT_on"), QStringLiteral("4")));
    EXPECT_EQ(row(3), scriptRow(QStringLiteral("PORTC2_EDIT_on"), QStringLiteral("10")));
    EXPECT_EQ(mark(), 1012.0);
    box("CheckBox67").setValue(true);
    EXPECT_EQ(mark(), 1012.0);

    // Directions, settling times and "Int." boxes take it on every run.
    popup("PopupMenu18").setListIndex(2);
    clock.advance(90);
    popup("PopupMenu19").setListIndex(3);
    EXPECT_EQ(row(6), scriptRow(QStringLiteral("PORTB2_is_Out_H"), QStringLiteral("90")));
    clock.advance(12);
    popup("PopupMenu67").setListIndex(5);
    EXPECT_EQ(row(7), scriptRow(QStringLiteral("Settring_time_PC_is_40[us]"), QStringLiteral("12")));
    clock.advance(3);
    box("CheckBox112").setEnabled(true);
    box("CheckBox112").setValue(true);
    EXPECT_EQ(row(8), scriptRow(QStringLiteral("PORTB3_INT_on"), QStringLiteral("3")));
    EXPECT_EQ(mark(), double(clock.ticks()));

    // Recording off: no row, yet the mark moves as it does while recording (not for C and D boxes).
    recordOff();
    const int count = rows();
    const struct
    {
        const char* what;
        std::function<void()> change;
        bool moves;
    } quiet[] = {
        {"PB5 edit box", [&] { box("CheckBox49").setValue(true); }, true},
        {"PC5 edit box", [&] { box("CheckBox57").setValue(true); }, false},
        {"PD5 edit box", [&] { box("CheckBox65").setValue(true); }, false},
        {"PD5 direction", [&] { popup("PopupMenu32").setListIndex(4); }, true},
        {"PB0 direction to no row", [&] { popup("PopupMenu21").setListIndex(-1); }, true},
        {"port D settling", [&] { popup("PopupMenu68").setListIndex(27); }, true},
        {"port B settling to no row", [&] { popup("PopupMenu66").setListIndex(-1); }, true},
        {"disabled PD0 Int. box", [&] { box("CheckBox131").setValue(true); }, true},
    };
    for (const auto& q : quiet) {
        SCOPED_TRACE(q.what);
        const double before = mark();
        clock.advance(20);
        q.change();
        EXPECT_EQ(rows(), count);
        EXPECT_EQ(mark(), q.moves ? double(clock.ticks()) : before);
    }

    // No row is recorded for a popup left on no row, with recording on, but the mark still moves.
    recordOn();
    clock.advance(30);
    popup("PopupMenu22").setListIndex(-1);
    popup("PopupMenu67").setListIndex(-1);
    EXPECT_EQ(rows(), count);
    EXPECT_EQ(mark(), double(clock.ticks()));
}

// The recorder's placement rule is tested with the recorder; here one case a family shows each
// family goes through it.
TEST_F(PinControlsTest, EachFamilyInsertsAfterTheSelectedRow)
{
    const struct
    {
        const char* what;
        std::function<void()> change;
        const char* command;
    } families[] = {
        {"edit box", [this] { box("CheckBox66").setValue(true); }, "PORTD4_EDIT_on"},
        {"direction", [this] { popup("PopupMenu28").setListIndex(4); }, "PORTC1_is_Out_X"},
        {"Int. box",
         [this] {
             box("CheckBox114").setEnabled(true);
             box("CheckBox114").setValue(true);
         },
         "PORTB1_INT_on"},
        {"settling", [this] { popup("PopupMenu66").setListIndex(13); }, "Settring_time_PB_is_1[ms]"},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(f.what);
        script().deleteAllRows();
        addScriptRows(5);
        rig.m().Selected_Line = 2;
        recordOn();
        f.change();
        ASSERT_EQ(rows(), 6);
        EXPECT_EQ(script().cell(3, script::record::Command), QLatin1String(f.command));
        EXPECT_EQ(script().cell(4, 0), QStringLiteral("row3"));
        EXPECT_EQ(script().cell(5, 0), QStringLiteral("row4"));
        EXPECT_EQ(rig.m().Selected_Line, 3);
        EXPECT_TRUE(script().selected(3));
    }
}

// A play restores settings by program with recording off; the handlers only enable and mark.
TEST_F(PinControlsTest, SettingsRestoredByProgramEnableWithoutRowsOrRequests)
{
    auto& clock = rig.fakes.clock;
    recordOff();
    box("CheckBox47").setValue(true); // PB7, disabled for good
    EXPECT_FALSE(box("CheckBox47").enabled());
    EXPECT_TRUE(popup("PopupMenu14").enabled());
    EXPECT_FALSE(box("CheckBox108").enabled()); // no settling time yet

    popup("PopupMenu66").setListIndex(13);
    EXPECT_FALSE(popup("PopupMenu66").enabled());
    EXPECT_EQ(popup("PopupMenu66").text(), QStringLiteral("1[mS]"));

    box("CheckBox49").setValue(true); // PB5 on "In(P up)"
    EXPECT_TRUE(box("CheckBox110").enabled());
    EXPECT_FALSE(box("CheckBox108").enabled()); // worked out when PB7's box changed, not since

    // A disabled "Int." box ticked while recording is on records nothing but still moves the mark.
    recordOn();
    clock.advance(40);
    box("CheckBox109").setValue(true);
    EXPECT_TRUE(box("CheckBox109").value());
    EXPECT_FALSE(box("CheckBox109").enabled());
    EXPECT_EQ(mark(), double(clock.ticks()));

    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(rig.fakes.serial.writes().isEmpty());
    EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
}
