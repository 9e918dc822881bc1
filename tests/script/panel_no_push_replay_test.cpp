// The peripheral panels' No Push replayers against the whole program: settings recorded as the
// user makes them, played in a freshly opened program, and single rows of each group.
#include "kit/Slider.h"
#include "peripherals/pio/PinRowTable.h"
#include "peripherals/pio/PortTable.h"
#include "peripherals/spi_i2c/SlaveAddressEntry.h"
#include "script/PlayRig.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::PlayRig;

// These four-part names sort script rows by panel. A settings row carries its panel's name in the
// ComGrNo cell, roundTrip holds each recorded row to it, and the row tests below pass it with
// their hand-made rows.
const QString Pio0 = QStringLiteral("PIO_panel_and_Push_0");
const QString Spi0 = QStringLiteral("SPI_panel_and_Push_0");
const QString Adc0 = QStringLiteral("ADC_panel_and_Push_0");
const QString Return = QString(QChar(13));
// The one message expected for a refused SPI data byte, whether it is empty, has a digit that is
// not hexadecimal or has three digits.
const QString ByteRefused = QStringLiteral("入力した数値に誤りがあります。再度確認して下さい。");

// Types an entry the way a user does. The text alone is not enough, because it is the Return key
// that runs the field's entry handling; a test that just wants a known starting text calls setText
// directly instead. Unlike a user, this does not check that the field is enabled.
void enter(PlayRig& rig, const QString& field, const QString& text)
{
    auto& f = rig.form().get<kit::TextField>(field);
    f.setText(text);
    f.typeKey(Return);
}

// What a panel shows: each control's value and enabled state, and the Module1 properties its
// handlers own.
struct Panel
{
    // Control names by kind. The kind decides how state() reads a control, so a name in the wrong
    // list is looked up as the wrong type.
    QStringList boxes, popups, radios, fields, sliders;
    // The default returns an empty list, so a panel without module properties can leave this out.
    // An empty std::function would throw when state() calls it.
    std::function<QStringList(PlayRig&)> module = [](PlayRig&) { return QStringList(); };

    // Flattens the panel into texts in a fixed order, so two programs read through the same Panel
    // can be compared entry by entry. A ticked, enabled CheckBox1 gives "CheckBox11+", a disabled
    // one ends in "-". Sliders carry their value without the enabled mark.
    QStringList state(PlayRig& rig) const
    {
        QStringList s;
        const auto enabled = [](const kit::Control& c) {
            return c.enabled() ? QStringLiteral("+") : QStringLiteral("-");
        };
        for (const QString& n : boxes)
            s << n + QString::number(rig.form().get<kit::CheckBox>(n).value()) +
                     enabled(rig.form().get<kit::CheckBox>(n));
        for (const QString& n : popups)
            s << n + QString::number(rig.form().get<kit::PopupMenu>(n).listIndex()) +
                     enabled(rig.form().get<kit::PopupMenu>(n));
        for (const QString& n : radios)
            s << n + QString::number(rig.form().get<kit::RadioButton>(n).value()) +
                     enabled(rig.form().get<kit::RadioButton>(n));
        for (const QString& n : fields)
            s << n + QLatin1Char('=') + rig.form().get<kit::TextField>(n).text() +
                     enabled(rig.form().get<kit::TextField>(n));
        for (const QString& n : sliders)
            s << n + QString::number(rig.form().get<kit::Slider>(n).value());
        return s + module(rig);
    }
};

// Both ends are included: names("RadioButton", 5, 9) gives five names, RadioButton5 to
// RadioButton9. With last below first the list is empty.
QStringList names(const char* stem, int first, int last)
{
    QStringList out;
    for (int k = first; k <= last; ++k)
        out << QLatin1String(stem) + QString::number(k);
    return out;
}

// Plays every row of the list, framed, once.
void playAll(PlayRig& rig)
{
    // The rows must be in the list before this, since framing and the click work on what is there.
    // Callers read the panel after settle() has succeeded. A failed ASSERT here returns from this
    // helper alone, so the calling test goes on to its own checks.
    rig.frame();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
}

// Records `act` with recording on, then plays its rows in a freshly opened program prepared by
// `setUp`; the panel must end as the recording left it.
void roundTrip(const Panel& panel, const QString& group, const std::function<void(PlayRig&)>& setUp,
               const std::function<void(PlayRig&)>& act)
{
    // Two separate programs are used, so nothing the recording left in memory can help the play.
    // Both get the same setUp, and in the first it runs before recording is switched on, which
    // keeps its steps out of the script.
    PlayRig recorded;
    recorded.open();
    setUp(recorded);
    recorded.m().RECORD_AUTO_PLAY = 1;
    act(recorded);
    // Recording goes off before the script is read, and settle() lets outstanding work finish so
    // that the panel state taken later is final.
    recorded.m().RECORD_AUTO_PLAY = 0;
    ASSERT_TRUE(recorded.settle());
    // An empty recording would have nothing to play, so the test stops here instead of comparing
    // two untouched panels.
    ASSERT_GT(recorded.script().listCount(), 0);

    PlayRig played;
    played.open();
    setUp(played);
    // Taken after setUp and before the play. It is compared with the recorded state further down
    // to prove that the play had something to change.
    const QStringList before = panel.state(played);
    // Copies the script cell by cell, twelve columns to a row. The group is checked on the way, so
    // a setting that records under another panel's group fails here with its command named.
    for (int r = 0; r < recorded.script().listCount(); ++r) {
        QStringList cells;
        for (int column = 0; column < 12; ++column)
            cells << recorded.script().cell(r, column);
        EXPECT_EQ(cells[script::record::ComGrNo], group) << cells[script::record::Command].toStdString();
        played.script().addRow(cells);
    }
    playAll(played);
    EXPECT_TRUE(played.messages().isEmpty()) << played.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(played.status(), QStringLiteral("Done all"));
    const QStringList want = panel.state(recorded);
    // If the recorded state equalled the starting state, the comparison below would pass even when
    // the play did nothing.
    EXPECT_NE(before, want);
    // Joined into one string so that a failure prints both panels in full as readable text.
    EXPECT_EQ(panel.state(played).join(QLatin1Char(' ')).toStdString(),
              want.join(QLatin1Char(' ')).toStdString());
}

// Covers 24 + 24 check boxes and 24 + 3 + 1 menus. From the row test below, CheckBox108 and 109
// are the INT boxes of PORTB7 and PORTB6, and PopupMenu14 is the direction of PORTB7.
Panel pioPanel()
{
    Panel p;
    p.boxes = names("CheckBox", 47, 70) + names("CheckBox", 108, 131);
    p.popups = names("PopupMenu", 14, 37) + names("PopupMenu", 66, 68) + QStringList{"PopupMenu13"};
    return p;
}

} // namespace

// Runs through the settling menus, then the pins, then the selector, and leaves neighbouring pins
// in different states so that a row played into the wrong control shows up in the comparison.
TEST(PanelNoPushReplay, PortIoRoundTrip)
{
    roundTrip(
        pioPanel(), Pio0, [](PlayRig&) {},
        [](PlayRig& rig) {
            using peripherals::pio::PinRowTable;
            for (const auto& port : peripherals::pio::PortTable::ports()) {
                auto& settling = rig.settling(port);
                // Starts at item 1, so item 0 is not chosen here.
                for (int i = 1; i < settling.listCount(); ++i)
                    settling.setListIndex(i);
                // Gives the ports different final items: 3 for B, 4 for C and 5 for D. Had they
                // all ended alike, a mix-up of the ports would go unnoticed.
                settling.setListIndex(3 + port.letter - 'B');
            }
            int k = 0;
            for (const auto& pin : PinRowTable::rows()) {
                // Counted before the skip below, so k follows the row's place in the table and not
                // the number of pins edited.
                ++k;
                auto& edit = *rig.pinControls(pin).edit;
                // A user cannot edit a pin whose box is disabled, so nothing is recorded for it.
                if (!edit.enabled())
                    continue;
                // The edit box is ticked first, as the user must choose the pin before setting its
                // direction and interrupt.
                edit.setValue(true);
                auto& direction = *rig.pinControls(pin).direction;
                for (int i = 4; i >= 0; --i)
                    direction.setListIndex(i);
                // The final states come from k. For k = 1 the direction ends at item 1 with the
                // interrupt on; for k = 10 the direction is item 0, the interrupt is on and the
                // edit box is cleared again; for k = 15 the direction is item 1, the interrupt is
                // off and the edit box is cleared.
                direction.setListIndex(k % 2);
                auto& interrupt = *rig.pinControls(pin).interrupt;
                interrupt.setValue(true);
                interrupt.setValue(false);
                interrupt.setValue(k % 3 != 0);
                if (k % 5 == 0)
                    edit.setValue(false);
            }
            // Steps down through the items to 0 and then settles on 2, which differs from the last
            // item of the sweep, so the play must reproduce the final choice as well.
            auto& selector = rig.form().get<kit::PopupMenu>("PopupMenu13");
            for (int i = 4; i >= 0; --i)
                selector.setListIndex(i);
            selector.setListIndex(2);
        });
}

// The flag of chooseSpiFunction is false for SPI and true for I2C. Both programs start in I2C, and
// the recording returns there after the radios, so the two panels are compared in the same
// function.
TEST(PanelNoPushReplay, SpiI2cRoundTrip)
{
    Panel p;
    p.radios = names("RadioButton", 16, 23);
    p.popups = QStringList{"PopupMenu6", "PopupMenu9", "PopupMenu10", "PopupMenu11"};
    p.fields = names("TextField", 189, 196) + QStringList{"TextField240"};
    p.boxes = names("CheckBox", 7, 14);
    const auto setUp = [](PlayRig& rig) { rig.chooseSpiFunction(true); };
    roundTrip(p, Spi0, setUp, [](PlayRig& rig) {
        // The mode radios are chosen while the SPI function is set, the rest in I2C.
        rig.chooseSpiFunction(false);
        // The first eight choices visit each of RadioButton16 to 23 once. The last three, 17, 19
        // and 20, then change part of that result, so the final state is not just the end of the
        // sweep.
        for (int radio : {17, 16, 19, 18, 21, 20, 23, 22, 17, 19, 20})
            rig.form().get<kit::RadioButton>(QStringLiteral("RadioButton%1").arg(radio)).setValue(true);
        rig.chooseSpiFunction(true);
        const std::pair<const char*, int> popups[] = {
            {"PopupMenu6", 3}, {"PopupMenu10", 4}, {"PopupMenu11", 3}, {"PopupMenu9", 2}};
        // Chooses each menu's items from the last down to 0 and then the final item given in the
        // table, so the script holds a row for the sweep as well as for the result.
        for (const auto& [name, last] : popups) {
            auto& popup = rig.form().get<kit::PopupMenu>(name);
            for (int i = popup.listCount() - 1; i >= 0; --i)
                popup.setListIndex(i);
            popup.setListIndex(last);
        }
        // Mixes one-digit and two-digit, upper-case and lower-case entries. A one-digit byte is
        // padded, as the row tests show for "5" becoming "05", and both programs must end with the
        // same padded text.
        enter(rig, "TextField189", "5");
        enter(rig, "TextField190", "a5");
        enter(rig, "TextField191", "C");
        enter(rig, "TextField240", "7");
    });
}

// The converter's module properties are compared along with its controls, since a control could
// show the right value while the property behind it had not followed.
TEST(PanelNoPushReplay, AnalogRoundTrip)
{
    Panel p;
    p.popups = QStringList{"PopupMenu5", "PopupMenu7", "PopupMenu8"};
    p.radios = names("RadioButton", 5, 9);
    p.fields = QStringList{"TextField6", "TextField7", "TextField8"};
    p.sliders = QStringList{"Slider2"};
    p.boxes = names("CheckBox", 57, 62);
    p.module = [](PlayRig& rig) {
        const auto& m = rig.m();
        return QStringList{QString::number(m.AD_MUX),
                           QString::number(m.SEL_INTERNAL_REG),
                           QString::number(m.CTC0_DivideVal),
                           QString::number(m.Vref_mode),
                           QString::number(m.Sampling_mode),
                           QString::number(m.Sampling_cycle),
                           rig.get<kit::Label>("Label33").text()};
    };
    roundTrip(
        p, Adc0, [](PlayRig&) {},
        [](PlayRig& rig) {
            const std::pair<const char*, int> popups[] = {
                {"PopupMenu7", 3}, {"PopupMenu8", 6}, {"PopupMenu5", 2}};
            for (const auto& [name, last] : popups) {
                auto& popup = rig.form().get<kit::PopupMenu>(name);
                for (int i = popup.listCount() - 1; i >= 0; --i)
                    popup.setListIndex(i);
                popup.setListIndex(last);
            }
            // RadioButton6 is in the compared state but is not chosen here; the row test below
            // reaches it through "ADC_Continue_mode_on".
            for (int radio : {8, 7, 9, 5})
                rig.form().get<kit::RadioButton>(QStringLiteral("RadioButton%1").arg(radio)).setValue(true);
            enter(rig, "TextField8", "3.3");
            enter(rig, "TextField6", "12");
            enter(rig, "TextField7", "100");
        });
}

namespace {

// One hand-made script row. Rows whose command already names the item leave val1 empty.
struct Row
{
    const char* command;
    QString group;
    const char* val1 = "";
};

// Plays short hand-written lists, where roundTrip can only play what the user interface records.
// This allows misspelt commands and refused values to be tried.
class PanelNoPushRowTest : public ::testing::Test
{
protected:
    void SetUp() override { rig.open(); }
    // Adds to whatever the list already holds, and playAll frames it. A test that plays more than
    // once must call deleteAllRows() in between, or the earlier rows would be played again.
    void play(const QList<Row>& rows)
    {
        for (const Row& r : rows)
            rig.addRow(QLatin1String(r.command), r.group, QLatin1String(r.val1));
        playAll(rig);
    }
    kit::TextField& field(const char* name) { return rig.form().get<kit::TextField>(name); }
    kit::PopupMenu& popup(const char* name) { return rig.form().get<kit::PopupMenu>(name); }

    PlayRig rig;
};

} // namespace

TEST_F(PanelNoPushRowTest, NamesSetTheirItemAndTheLastRowLeavesTheIndexAtTheCount)
{
    // One list mixes three panels' groups, so the play must pass each row to the replayer of its
    // own group.
    play({{"Settring_time_PC_is_10[ms]", Pio0},
          {"Settring_time_PD_is_0[us]", Pio0},
          {"PORTB7_is_In", Pio0},
          {"PORTB6_INT_on", Pio0},
          {"PORTB7_INT_on", Pio0},
          {"Select_CLR_All_port", Pio0},
          {"Select_SPI_reg8", Spi0},
          {"ADC_CTC0_DivideVal_1024", Adc0},
          {"ADC_Continue_mode_on", Adc0}});
    EXPECT_EQ(popup("PopupMenu67").listIndex(), 18);
    EXPECT_EQ(popup("PopupMenu68").listIndex(), 1);
    EXPECT_EQ(popup("PopupMenu14").listIndex(), 1);
    // The box numbers rise as the pin number falls: PORTB6 is CheckBox109 and PORTB7 is
    // CheckBox108.
    EXPECT_TRUE(rig.form().get<kit::CheckBox>("CheckBox109").value());
    EXPECT_TRUE(rig.form().get<kit::CheckBox>("CheckBox108").value());
    EXPECT_EQ(popup("PopupMenu13").listIndex(), 4);
    // The item lies one above the number in the command: "reg8" is index 9.
    EXPECT_EQ(popup("PopupMenu10").listIndex(), 9);
    EXPECT_EQ(popup("PopupMenu5").listIndex(), 5);
    EXPECT_TRUE(rig.form().get<kit::RadioButton>("RadioButton6").value());
    EXPECT_EQ(rig.m().Sampling_mode, 0);
    // After a complete play the line index is one past the last row, at the row count. A play that
    // was ended early is told apart by this value.
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, rig.script().listCount());
    EXPECT_TRUE(rig.messages().isEmpty());
}

TEST_F(PanelNoPushRowTest, ATrailingBlankChangesNothingAndOnlyTheAnalogReplayerSaysSo)
{
    // The first three commands differ from valid ones by just a blank at the end, so they match no
    // item. The last row is valid and shows whether the play got past them.
    play({{"Select_CLR_All_port ", Pio0},
          {"Select_SPI_reg8 ", Spi0},
          {"Select_GND ", Adc0},
          {"PORTB7_is_In", Pio0}});
    // Index 0 is what the menus held when the program was opened.
    EXPECT_EQ(popup("PopupMenu13").listIndex(), 0);
    EXPECT_EQ(popup("PopupMenu10").listIndex(), 0);
    EXPECT_EQ(popup("PopupMenu7").listIndex(), 0);
    // Three rows went unmatched but one message is expected, the analog one; the port and SPI rows
    // are passed over in silence.
    EXPECT_EQ(rig.messages(), QStringList{QStringLiteral(" !!  ")});
    EXPECT_EQ(popup("PopupMenu14").listIndex(), 1); // the play went on
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
}

TEST_F(PanelNoPushRowTest, AcceptedBytesAndAddressesAreTakenAsTheirEntryLeavesThem)
{
    play({{"SPI_IREG_00_data_set", Spi0, "5"},
          {"SPI_IREG_01_data_set", Spi0, "5a"},
          {"Set_I2C_slave_address", Spi0, "7"}});
    // One digit is padded to two, and letters keep their case: "5" becomes "05" while "5a" is not
    // raised to "5A".
    EXPECT_EQ(field("TextField189").text(), QStringLiteral("05"));
    EXPECT_EQ(field("TextField190").text(), QStringLiteral("5a"));
    EXPECT_EQ(field("TextField240").text(), QStringLiteral("07"));
    // Clears the first play's rows so that the second list holds the new address alone. 7F is the
    // highest 7-bit address; 80 is refused in the next test.
    rig.script().deleteAllRows();
    play({{"Set_I2C_slave_address", Spi0, "7F"}});
    EXPECT_EQ(field("TextField240").text(), QStringLiteral("7F"));
}

TEST_F(PanelNoPushRowTest, ARefusedByteOrAddressEndsThePlayWithItsEntrysMessages)
{
    using peripherals::spi_i2c::SlaveAddressEntry;
    struct Case
    {
        const char* command;
        const char* val1;
        QStringList messages;
    };
    // Address entry has two checks. "80" is a number out of range and gives the range message, "G"
    // is no number and gives the fault message, and "8G" fails both, with the range message first.
    const QList<Case> cases = {
        {"SPI_IREG_03_data_set", "", {ByteRefused}},
        {"SPI_IREG_03_data_set", "G", {ByteRefused}},
        {"SPI_IREG_03_data_set", "123", {ByteRefused}},
        {"Set_I2C_slave_address", "80", {SlaveAddressEntry::rangeMessage()}},
        {"Set_I2C_slave_address",
         "8G",
         {SlaveAddressEntry::rangeMessage(), SlaveAddressEntry::faultMessage()}},
        {"Set_I2C_slave_address", "G", {SlaveAddressEntry::faultMessage()}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.command + std::string(" ") + k.val1);
        rig.script().deleteAllRows();
        // The dialogs collect over the whole fixture, so without this a case would also see the
        // messages of the cases before it.
        rig.fakes.dialogs.clear();
        // Known starting values make a refusal visible: a refused row must leave "3C" in place,
        // and the menu stays at 0 when the row after the refusal is not played.
        field("TextField192").setText(QStringLiteral("3C"));
        field("TextField240").setText(QStringLiteral("3C"));
        popup("PopupMenu10").setListIndex(0);
        // The row before the refused one proves that the play was running, and the row after it
        // proves that the play ended there.
        play({{"SPI_IREG_00_data_set", Spi0, "11"}, {k.command, Spi0, k.val1}, {"Select_SPI_reg2", Spi0}});
        EXPECT_EQ(field("TextField189").text(), QStringLiteral("11"));
        EXPECT_EQ(field("TextField192").text(), QStringLiteral("3C"));
        EXPECT_EQ(field("TextField240").text(), QStringLiteral("3C"));
        EXPECT_EQ(popup("PopupMenu10").listIndex(), 0);
        EXPECT_EQ(rig.m().SET_PON, 0);
        EXPECT_EQ(rig.m().Auto_Play_Mode, 5);
        // The index stays at 2, short of the row count that a completed play leaves.
        EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 2);
        EXPECT_EQ(rig.messages(), k.messages);
    }
}

TEST_F(PanelNoPushRowTest, SamplingCycleRowSetsTheCycleThroughTheSlider)
{
    popup("PopupMenu5").setListIndex(2);
    struct Case
    {
        const char* val1;
        int cycle;
    };
    // Values are held within 0 to 255. 300 and 1e999, which is beyond the range of a double, end
    // at 255; -5 ends at 0, and so does "abc", which is not a number.
    for (const Case& k :
         {Case{"100", 100}, Case{"300", 255}, Case{"-5", 0}, Case{"1e999", 255}, Case{"abc", 0}}) {
        SCOPED_TRACE(k.val1);
        rig.script().deleteAllRows();
        play({{"OCR0A_for_ADC_set", Adc0, k.val1}});
        EXPECT_EQ(rig.m().Sampling_cycle, k.cycle);
        // The slider runs against the cycle: 100 puts it at 155, and 300, held at 255, puts it at
        // 0. The field shows the held number and not the recorded text.
        EXPECT_EQ(rig.form().get<kit::Slider>("Slider2").value(), 255 - k.cycle);
        EXPECT_EQ(field("TextField7").text(), QString::number(k.cycle));
    }
}

TEST_F(PanelNoPushRowTest, BurstAndReferenceRowsWriteTheTextAsRecorded)
{
    // These two rows write their text unchanged, with none of the padding or holding seen in the
    // byte and cycle rows.
    play({{"Burst_count_set", Adc0, "12"}, {"External_Vref_set", Adc0, "7.5"}});
    EXPECT_EQ(field("TextField6").text(), QStringLiteral("12"));
    EXPECT_EQ(field("TextField8").text(), QStringLiteral("7.5"));
}

namespace {

const QString Pwm0 = QStringLiteral("PWM_panel_and_Push_0");

// The "PWM / Motor" page as the pin map leaves it for the PWM outputs, with the motor controls
// enabled as well, so that every control records.
void pwmPage(PlayRig& rig)
{
    rig.m().AVR_Pin_Map_mode = 3;
    // The names cover several kinds of control, so they are fetched through the common control()
    // lookup.
    for (const char* name : {"PopupMenu2", "PopupMenu3", "CheckBox1", "CheckBox2", "RadioButton1",
                             "RadioButton2", "Slider3", "TextField81", "TextField182"})
        rig.form().control(QLatin1String(name)).setEnabled(true);
}

} // namespace

TEST(PanelNoPushReplay, MotorPwmRoundTripWithASetPair)
{
    Panel p;
    p.popups = QStringList{"PopupMenu2", "PopupMenu3", "PopupMenu4"};
    p.boxes = QStringList{"CheckBox1", "CheckBox2"};
    p.radios = names("RadioButton", 1, 4);
    p.fields = QStringList{"TextField4", "TextField81", "TextField5", "TextField182"};
    p.sliders = QStringList{"Slider1", "Slider3"};
    // Speed and Speed2 follow the OCR1A and OCR1B values. They are compared beside the fields and
    // sliders, which show the same numbers.
    p.module = [](PlayRig& rig) {
        const auto& m = rig.m();
        return QStringList{QString::number(m.Speed),
                           QString::number(m.Speed2),
                           QString::number(m.MicroStep),
                           QString::number(m.DivideVal),
                           rig.get<kit::Label>("Label24").text(),
                           rig.get<kit::Label>("Label78").text(),
                           rig.get<kit::RadioButton>("RadioButton1").caption()};
    };
    roundTrip(p, Pwm0, &pwmPage, [](PlayRig& rig) {
        // The motor first: choosing one loads its saved set over the rest of the page.
        const std::pair<const char*, int> popups[] = {
            {"PopupMenu2", 2}, {"PopupMenu3", 3}, {"PopupMenu4", 4}};
        for (const auto& [name, last] : popups) {
            auto& popup = rig.form().get<kit::PopupMenu>(name);
            for (int i = popup.listCount() - 1; i >= 0; --i)
                popup.setListIndex(i);
            popup.setListIndex(last);
        }
        // The two boxes end in opposite states, CheckBox1 off and CheckBox2 on, so swapping them
        // would fail the comparison.
        for (bool value : {false, true, false})
            rig.form().get<kit::CheckBox>("CheckBox1").setValue(value);
        for (bool value : {true, false, true})
            rig.form().get<kit::CheckBox>("CheckBox2").setValue(value);
        // RadioButton1 and 2 form one choice and 3 and 4 another, so the page ends with both 2 and
        // 4 chosen.
        for (int radio : {2, 1, 2, 4, 3, 4})
            rig.form().get<kit::RadioButton>(QStringLiteral("RadioButton%1").arg(radio)).setValue(true);
        // The order matters. With OCR1A at 30000 the next entry, 40000, is held at 30000; raising
        // OCR1A to 50000 afterwards makes the pair differ again.
        enter(rig, "TextField4", "30000");
        enter(rig, "TextField81", "40000"); // held at OCR1A
        enter(rig, "TextField4", "50000");
        enter(rig, "TextField5", "250");
        // OCR1B dragged to its end: the field reads 0, which its Return would have made 1.
        rig.form().get<kit::Slider>("Slider3").setValue(65535);
        // The push appends the current pair to the script, OCR1A in the last row but one and OCR1B
        // in the last. The checks sit inside the recording step because they rely on those rows
        // being the newest.
        rig.form().get<kit::PushButton>("PushButton84").push();
        EXPECT_EQ(rig.script().cell(rig.script().listCount() - 2, script::record::Command),
                  QStringLiteral("OCR1A_for_Motor_PWM_set"));
        EXPECT_EQ(rig.script().cell(rig.script().listCount() - 2, script::record::Val1),
                  QStringLiteral("50000"));
        // The recorded 0 must survive the play. A replay that went through the field's Return
        // would turn it into 1 and fail the final comparison.
        EXPECT_EQ(rig.script().cell(rig.script().listCount() - 1, script::record::Val1), QStringLiteral("0"));
    });
}

TEST_F(PanelNoPushRowTest, MotorNamesSetTheirControlsAndOthersChangeNothing)
{
    pwmPage(rig);
    // "Select_DIV_NUM" follows the row that sets 1024 and returns the menu to item 0, while
    // DivideVal keeps 1024. "Select_Micro_Step " ends in a blank, matches nothing and leaves the
    // micro-step menu at 3.
    play({{"Micro_Step_is_16", Pwm0},
          {"DIV_NUM_is_1024", Pwm0},
          {"Select_DIV_NUM", Pwm0},
          {"Motor_Sleep_off", Pwm0},
          {"Rotation_is_Right", Pwm0},
          {"Step_mode_on", Pwm0},
          {"MOTOR_step_count", Pwm0, "0"},
          {"Select_Micro_Step ", Pwm0},
          {"Execute_Mot_PWM_setting", Pwm0}});
    EXPECT_EQ(popup("PopupMenu3").listIndex(), 3);
    EXPECT_EQ(rig.m().MicroStep, 2);
    EXPECT_EQ(popup("PopupMenu4").listIndex(), 0);
    EXPECT_EQ(rig.m().DivideVal, 1024);
    EXPECT_FALSE(rig.form().get<kit::CheckBox>("CheckBox1").value());
    EXPECT_EQ(rig.m().Sleep, 0); // the working set takes the box when Execute reads it
    EXPECT_TRUE(rig.form().get<kit::RadioButton>("RadioButton2").value());
    EXPECT_TRUE(rig.form().get<kit::RadioButton>("RadioButton4").value());
    EXPECT_EQ(field("TextField5").text(), QStringLiteral("0")); // written as recorded
    // The Execute row is in the Push_0 group, so it is played without sending anything to the
    // board.
    EXPECT_TRUE(rig.fakes.serial.writes().isEmpty());
    EXPECT_TRUE(rig.messages().isEmpty());
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, rig.script().listCount());
}

TEST_F(PanelNoPushRowTest, CompareValuesGoThroughTheSliderHeldWithinItsRange)
{
    struct Case
    {
        const char* command;
        const char* val1;
        int value; // the compare value the page ends with
    };
    // A value is rounded and then held within 0 to 65535: 1000.5 ends as 1001, 70000 and 1e999 as
    // 65535, and negative or unreadable text as 0.
    const Case cases[] = {
        {"OCR1A_for_Motor_PWM_set", "1000", 1000},   {"OCR1A_for_Motor_PWM_set", "1000.5", 1001},
        {"OCR1A_for_Motor_PWM_set", "0", 0}, // the Return's 0 to 1 is not made
        {"OCR1A_for_Motor_PWM_set", "70000", 65535}, {"OCR1A_for_Motor_PWM_set", "-5", 0},
        {"OCR1A_for_Motor_PWM_set", "1e999", 65535}, {"OCR1A_for_Motor_PWM_set", "abc", 0},
        {"OCR1B_for_Motor_PWM_set", "-5", 0},        {"OCR1B_for_Motor_PWM_set", "0", 0},
    };
    pwmPage(rig);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.command + std::string(" ") + k.val1);
        const bool period = QLatin1String(k.command).startsWith(QLatin1String("OCR1A"));
        rig.script().deleteAllRows();
        // OCR1A and OCR1B from somewhere else each time, so that every case moves its slider.
        rig.get<kit::Slider>("Slider1").setValue(period ? 12345 : 0);
        // Sliders run against their value, so 12345 stands for 65535 - 12345 = 53190. For the
        // OCR1B cases the OCR1A slider is at 0, which means 65535, so OCR1B is not held down by
        // it.
        rig.get<kit::Slider>("Slider3").setValue(12345);
        play({{k.command, Pwm0, k.val1}});
        const char* fieldName = period ? "TextField4" : "TextField81";
        const char* sliderName = period ? "Slider1" : "Slider3";
        EXPECT_EQ(period ? rig.m().Speed : rig.m().Speed2, k.value);
        EXPECT_EQ(rig.get<kit::Slider>(sliderName).value(), 65535 - k.value);
        EXPECT_EQ(field(fieldName).text(), QString::number(k.value));
        EXPECT_TRUE(rig.messages().isEmpty());
    }
    // A held value leaves no text the slider does not stand for, also where the slider stays.
    rig.script().deleteAllRows();
    // Both rows are held at 65535, so the second finds the slider already at 0 and does not move
    // it. The field must still read 65535 and not the recorded 70000.
    play({{"OCR1A_for_Motor_PWM_set", Pwm0, "99999"}, {"OCR1A_for_Motor_PWM_set", Pwm0, "70000"}});
    EXPECT_EQ(field("TextField4").text(), QStringLiteral("65535"));
    EXPECT_EQ(rig.get<kit::Slider>("Slider1").value(), 0);
}

namespace {

// A request as the board received it, without what its packet number changes: the number's digit
// (the high half of the second byte) and the trailer, whose check covers it.
QString withoutPacketNumber(QByteArray frame)
{
    // Drops the trailer. The frame is passed by value, so the board's log keeps its own copy
    // intact.
    frame.chop(1);
    // A frame with no second byte left has no packet number to clear. Otherwise the low half is
    // kept: 0x32 becomes 0x02.
    if (frame.size() > 1)
        frame[1] = char(quint8(frame[1]) & 0x0F);
    return QString::fromLatin1(frame.toHex(' ').toUpper());
}

// Keeps the order in which the board received the frames, so comparing two lists also compares the
// order of sending.
QStringList requests(const PlayRig& rig)
{
    QStringList out;
    for (const QByteArray& f : rig.fakes.board.frames())
        out << withoutPacketNumber(f);
    return out;
}

// Every panel ready to send: the PWM outputs, the SPI function, the converter's Execute and a
// character list.
void allPanels(PlayRig& rig)
{
    pwmPage(rig);
    rig.chooseSpiFunction(false);
    rig.get<kit::PushButton>("PushButton6").setEnabled(true);
    rig.get<kit::PushButton>("PushButton5").setEnabled(true);
    // The file has to be in the folder before the button below is pushed, since the push loads the
    // character list.
    rig.fakes.folder.writeFile(QStringLiteral("LCD_character.txt"), QByteArray("AB1\nxyz\n"));
    rig.get<kit::PushButton>("PushButton41").push();
    // Drops any dialog raised while preparing, so later checks for an empty message list concern
    // the recording or the play alone.
    rig.fakes.dialogs.clear();
}

} // namespace

TEST(PanelNoPushReplay, AMixedRecordingSendsTheRecordedRequestsAgain)
{
    PlayRig recorded;
    recorded.open();
    allPanels(recorded);
    // Frames sent while opening and preparing are removed before the count of requests starts.
    recorded.fakes.board.clearLogs();
    recorded.m().RECORD_AUTO_PLAY = 1;
    // Waits after each push, so one request is finished before the next control is touched and the
    // frames arrive in a fixed order.
    const auto press = [&recorded](const char* button) {
        recorded.get<kit::PushButton>(button).push();
        ASSERT_TRUE(recorded.settle());
    };
    // Port I/O: the first pin the tab lets the user edit, driven high, then Execute.
    for (const auto& pin : peripherals::pio::PinRowTable::rows())
        if (recorded.pinControls(pin).edit->enabled()) {
            recorded.pinControls(pin).edit->setValue(true);
            recorded.pinControls(pin).direction->setListIndex(3);
            break;
        }
    press("PushButton14");
    // SPI: clock, register, count and a data byte, then Execute.
    recorded.get<kit::PopupMenu>("PopupMenu6").setListIndex(3);
    recorded.get<kit::PopupMenu>("PopupMenu10").setListIndex(3);
    recorded.get<kit::PopupMenu>("PopupMenu11").setListIndex(2);
    enter(recorded, "TextField189", "2C");
    press("PushButton8");
    // Analog: channel, destination, divider, mode and cycle, then Execute and Stop.
    recorded.get<kit::PopupMenu>("PopupMenu7").setListIndex(3);
    recorded.get<kit::PopupMenu>("PopupMenu8").setListIndex(5);
    recorded.get<kit::PopupMenu>("PopupMenu5").setListIndex(4);
    recorded.get<kit::RadioButton>("RadioButton5").setValue(true);
    enter(recorded, "TextField7", "100");
    press("PushButton6");
    press("PushButton4");
    // Motor X, micro-step, divider and period, then Execute.
    recorded.get<kit::PopupMenu>("PopupMenu2").setListIndex(1);
    recorded.get<kit::PopupMenu>("PopupMenu3").setListIndex(2);
    recorded.get<kit::PopupMenu>("PopupMenu4").setListIndex(3);
    enter(recorded, "TextField4", "1000");
    press("PushButton5");
    // LCD: moves that send nothing, an entry, then Set cursor and Set char.
    recorded.get<kit::PopupMenu>("PopupMenu62").setListIndex(2);
    for (const char* button : {"PushButton38", "PushButton38", "PushButton36"})
        press(button);
    recorded.get<kit::Listbox>("Listbox4").clickCell(1, 1);
    press("PushButton44");
    press("PushButton39");
    recorded.m().RECORD_AUTO_PLAY = 0;
    EXPECT_TRUE(recorded.messages().isEmpty()) << recorded.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(recorded.fakes.board.rejectedFrames().isEmpty());
    const QStringList want = requests(recorded);
    // One request each from the port, SPI and motor panels, two from the converter for Execute and
    // Stop, and two from the LCD for Set cursor and Set char. The three LCD moves add none.
    ASSERT_EQ(want.size(), 7);

    QSet<QString> groups;
    PlayRig played;
    played.open();
    allPanels(played);
    for (int r = 0; r < recorded.script().listCount(); ++r) {
        played.script().addRow(recorded.script().rowCells(r));
        groups << recorded.script().cell(r, script::record::ComGrNo);
    }
    // Requires rows from all ten groups, two for each panel, so the comparison of requests cannot
    // pass on a recording that left a panel out.
    for (const char* panel : {"PIO", "SPI", "ADC", "PWM", "LCD"})
        for (const char* kind : {"_panel_and_Push_0", "_panel_and_Push_1"})
            EXPECT_TRUE(groups.contains(QLatin1String(panel) + QLatin1String(kind))) << panel << kind;
    played.fakes.board.clearLogs();
    // This is the rig's own playAll(), not the helper defined above.
    ASSERT_TRUE(played.playAll());
    EXPECT_EQ(played.status(), QStringLiteral("Done all"));
    EXPECT_TRUE(played.messages().isEmpty()) << played.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(played.fakes.board.rejectedFrames().isEmpty());
    // Packet numbers may differ between the two programs and are masked out; everything else in
    // the seven requests must match, in the same order.
    EXPECT_EQ(requests(played).join(QLatin1Char('|')).toStdString(),
              want.join(QLatin1Char('|')).toStdString());
}
