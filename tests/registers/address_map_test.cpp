/*
 * Drives the address map's tick boxes, hex fields and bulk buttons in a freshly opened program,
 * then checks the select-box captions on the register panel and the script rows left behind.
 * Ticking a row's map box enables its field and puts the field's text into the caption, and
 * unticking restores the row's own number. Return or Tab validates an entry first. Rows are
 * recorded only while recording is on and the control is enabled, each with the ticks since
 * Temp_TICK_Time, which the action then moves to the current clock. Tests reach controls either
 * through the row table or by literal name.
 */
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "registers/AddressMap.h"
#include "registers/HexByteEntry.h"
#include "registers/RegisterRowTable.h"
#include "script/record/Recorder.h"
#include "shared/AppContext.h"
#include "support/AppRig.h"
#include "ui/main_window/WindowPages.h"

#include <gtest/gtest.h>

namespace {

const QString Return = QString(QChar(13));
const QString Tab = QString(QChar(9));
const QString Group = QStringLiteral("REG_adr_panel_and_Push_0");

// Decodes as UTF-8 because one refused-input table holds full-width digits, which a Latin-1
// conversion would split into several characters.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// A script row as the address map records it: Exe.No. .. Bit Width.
QStringList scriptRow(const QString& command, const QString& val1, const QString& ticks, const QString& group,
                      const QString& bitWidth)
{
    // Twelve cells, the same number that cells() cuts from a script row, so the two lists compare
    // whole. Only the command, value, ticks, group and bit width vary; the four cells between
    // ticks and group have to be empty.
    return {u("*"),    u("OFF"),  command,   u("XX"),   val1,  ticks,
            QString(), QString(), QString(), QString(), group, bitWidth};
}

// Each test opens its own program in SetUp, so ticks, texts and script rows do not carry over.
// Controls named literally follow a fixed offset per row: row 0x0F is map box CheckBox88 (73 +
// 15), address field TextField59 (44 + 15) and select box CheckBox30 (15 + 15).
class AddressMapTest : public ::testing::Test
{
protected:
    void SetUp() override { rig.open(); }

    using Row = registers::RegisterRow;
    kit::TextField& field(const char* name) { return rig.get<kit::TextField>(name); }
    kit::CheckBox& box(const char* name) { return rig.get<kit::CheckBox>(name); }
    kit::CheckBox& mapBox(const Row& r)
    {
        return *rig.context().pages->addressMap.rows[std::size_t(r.index)].box;
    }
    kit::TextField& mapField(const Row& r)
    {
        return *rig.context().pages->addressMap.rows[std::size_t(r.index)].address;
    }
    // This box sits on the register panel, not on the address map: the map changes its caption,
    // while its tick belongs to the register selection.
    kit::CheckBox& selectBox(const Row& r)
    {
        return *rig.context().pages->registers.rows[std::size_t(r.index)].select;
    }
    const Row& row(int n) { return registers::RegisterRowTable::row(n); }
    kit::Listbox& script() { return rig.get<kit::Listbox>("Listbox1"); }
    QStringList cells(int r) { return script().rowCells(r).mid(0, 12); }
    QStringList commands()
    {
        QStringList out;
        for (int r = 0; r < script().listCount(); ++r)
            out << script().cell(r, script::record::Command);
        return out;
    }

    void push(const char* button) { rig.get<kit::PushButton>(button).push(); }

    testsupport::AppRig rig;
};

} // namespace

TEST_F(AddressMapTest, EveryRowMapsConfirmsAndUnmapsUnderItsOwnNames)
{
    rig.recordOn();
    int line = 0;
    for (const Row& r : registers::RegisterRowTable::rows()) {
        SCOPED_TRACE(r.index);
        const QString nn = r.hex();
        ASSERT_FALSE(mapField(r).enabled());
        ASSERT_EQ(mapBox(r).caption(), u("0x") + nn);

        rig.fakes.clock.advance(3);
        mapBox(r).setValue(true);
        EXPECT_TRUE(mapField(r).enabled());
        EXPECT_EQ(selectBox(r).caption(), u("0x") + nn);
        EXPECT_EQ(cells(line),
                  scriptRow(u("IREG_") + nn + u("_adr_on"), QString(), u("3"), Group, QString()));
        EXPECT_EQ(rig.m().Temp_TICK_Time, double(rig.fakes.clock.ticks()));

        rig.fakes.clock.advance(5);
        // setText alone confirms nothing. The Return that follows pads 7 to 07, and only then do
        // the caption and the recorded value take it.
        mapField(r).setText(u("7"));
        EXPECT_FALSE(mapField(r).typeKey(Return));
        EXPECT_EQ(mapField(r).text(), u("07"));
        EXPECT_EQ(selectBox(r).caption(), u("0x07"));
        EXPECT_EQ(cells(line + 1),
                  scriptRow(u("IREG_") + nn + u("_adr_set"), u("07"), u("5"), Group, u("8")));
        EXPECT_EQ(rig.m().Temp_TICK_Time, double(rig.fakes.clock.ticks()));

        rig.fakes.clock.advance(2);
        mapBox(r).setValue(false);
        EXPECT_FALSE(mapField(r).enabled());
        // Unticking keeps the typed address in the disabled field, so a later tick can bring it
        // back; only the caption returns to the row's own number.
        EXPECT_EQ(mapField(r).text(), u("07"));
        EXPECT_EQ(selectBox(r).caption(), u("0x") + nn);
        EXPECT_EQ(cells(line + 2),
                  scriptRow(u("IREG_") + nn + u("_adr_off"), QString(), u("2"), Group, QString()));
        EXPECT_EQ(rig.m().Selected_Line, line + 2);
        EXPECT_FALSE(selectBox(r).value()) << "the select box's own state is never touched";
        line += 3;
    }
    // 32 rows times three records.
    EXPECT_EQ(script().listCount(), 96);
    EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 0);

    // The names the user knows, spelled out: the row table is checked here, not trusted.
    EXPECT_EQ(commands().at(3 * 0x0F), u("IREG_0F_adr_on"));
    EXPECT_EQ(commands().at(3 * 0x0A), u("IREG_0A_adr_on"));
    EXPECT_EQ(commands().at(3 * 0x0A + 1), u("IREG_0A_adr_set"));
    script().deleteAllRows();
    // Uses literal control names, since a table with two rows swapped would still agree with
    // itself in the loop above. The captions of the neighbours 0x0E and 0x10 show that the entry
    // reached row 0x0F alone.
    box("CheckBox88").setValue(true);
    EXPECT_TRUE(field("TextField59").enabled());
    EXPECT_FALSE(rig.enter("TextField59", u("3A"), Tab));
    EXPECT_EQ(box("CheckBox30").caption(), u("0x3A"));
    EXPECT_EQ(commands(), (QStringList{u("IREG_0F_adr_on"), u("IREG_0F_adr_set")}));
    EXPECT_EQ(box("CheckBox29").caption(), u("0x0E"));
    EXPECT_EQ(box("CheckBox31").caption(), u("0x10"));
}

// An entry shorter than two characters gets one leading zero before it is checked, and the padded
// text stays in the field even when refused: an empty entry becomes 0, G becomes 0G. The check
// wants exactly two ASCII hex digits, so 1FF, full-width digits and a space followed by 5 all
// fail.
TEST_F(AddressMapTest, RefusedAddressesKeepThePaddedTextAndChangeNothingElse)
{
    const struct
    {
        const char* typed;
        const QString& key;
        const char* left;
    } refused[] = {
        {"", Return, "0"},     {"G", Tab, "0G"},     {"1FF", Return, "1FF"}, {"１", Return, "0１"},
        {"１２", Tab, "１２"}, {"G1", Return, "G1"}, {"0x", Tab, "0x"},      {" 5", Return, " 5"},
    };
    rig.recordOn();
    box("CheckBox75").setValue(true);
    // Confirms 3C first, so that each refusal has an earlier address in the caption to preserve.
    EXPECT_FALSE(rig.enter("TextField46", u("3C")));
    rig.fakes.clock.advance(40);
    // Read after the clock has moved on by 40 ticks, so a refusal that wrongly marked the time
    // would show up as a changed value.
    const double mark = rig.m().Temp_TICK_Time;
    const int rows = script().listCount();
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        rig.fakes.dialogs.clear();
        EXPECT_FALSE(rig.enter("TextField46", u(c.typed), c.key)) << "the key is never consumed";
        EXPECT_EQ(rig.fakes.dialogs.messages(), QStringList{registers::HexByteEntry::rejectedMessage()});
        EXPECT_EQ(field("TextField46").text(), u(c.left));
        EXPECT_EQ(box("CheckBox17").caption(), u("0x3C"));
    }
    EXPECT_EQ(script().listCount(), rows);
    EXPECT_EQ(rig.m().Temp_TICK_Time, mark);

    // Letters are taken in the case typed, into the field, the caption and the row alike.
    EXPECT_FALSE(rig.enter("TextField46", u("ab")));
    EXPECT_EQ(field("TextField46").text(), u("ab"));
    EXPECT_EQ(box("CheckBox17").caption(), u("0xab"));
    EXPECT_EQ(script().cell(script().listCount() - 1, script::record::Val1), u("ab"));
}

TEST_F(AddressMapTest, OnlyReturnAndTabConfirmAnAddress)
{
    rig.recordOn();
    box("CheckBox73").setValue(true);
    const int rows = script().listCount();
    // G is no hex digit, so if one of the keys below did confirm the field, a message would
    // appear. The 7 is simply added to the text, and the keys after it leave G7 standing.
    field("TextField44").setText(u("G"));
    for (const int code : {55, 8, 10, 27}) // '7', Backspace, LF, Escape
        EXPECT_FALSE(field("TextField44").typeKey(QString(QChar(code)))) << code;
    EXPECT_EQ(field("TextField44").text(), u("G7"));
    EXPECT_EQ(box("CheckBox15").caption(), u("0x00"));
    EXPECT_TRUE(rig.fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(script().listCount(), rows);
}

// relabelAll does not validate: a mapped row's caption is 0x plus whatever the field holds, so an
// empty field gives 0x and 123 gives 0x123. An unmapped row gets its own number whatever its field
// says, as row 0x05 does with 3C in it.
TEST_F(AddressMapTest, RelabellingCopiesTheFieldAsItStandsAndIsIdempotent)
{
    const struct
    {
        int row;
        bool mapped;
        const char* text;
        const char* caption;
    } cases[] = {
        {0x00, true, "", "0x"},     {0x01, true, "5", "0x5"},   {0x02, true, "123", "0x123"},
        {0x03, true, "ab", "0xab"}, {0x04, true, "3C", "0x3C"}, {0x05, false, "3C", "0x05"},
        {0x1E, false, "", "0x1E"},  {0x1F, true, "1F", "0x1F"},
    };
    // Boxes and fields set behind the handlers' backs, as a restore or a stray caption leaves them.
    for (const Row& r : registers::RegisterRowTable::rows())
        selectBox(r).setCaption(u("0xZZ"));
    for (const auto& c : cases) {
        // Fire::Never keeps the tick handler from running, so the captions can only come from
        // relabelAll. Each field's enabled state is set to the opposite of what its box calls for,
        // which makes relabelAll correct that as well.
        mapBox(row(c.row)).setValue(c.mapped, kit::Fire::Never);
        mapField(row(c.row)).setText(u(c.text));
        mapField(row(c.row)).setEnabled(!c.mapped);
    }
    for (int pass = 0; pass < 2; ++pass) {
        registers::AddressMap::relabelAll(rig.context());
        for (const auto& c : cases) {
            SCOPED_TRACE(c.row);
            EXPECT_EQ(selectBox(row(c.row)).caption(), u(c.caption));
            EXPECT_EQ(mapField(row(c.row)).enabled(), c.mapped);
            EXPECT_EQ(mapField(row(c.row)).text(), u(c.text));
        }
        // The rows left alone keep their own numbers.
        for (int n = 0x06; n <= 0x1D; ++n)
            EXPECT_EQ(selectBox(row(n)).caption(), u("0x") + row(n).hex());
    }
    EXPECT_EQ(script().listCount(), 0);
}

// The enabled state of the box decides only whether a script row is written. The handler still
// runs: the field opens, the caption takes A3 and the time mark moves, so the next recorded row
// would count its ticks from here.
TEST_F(AddressMapTest, ADisabledBoxRecordsNothingButRelabelsAndMarksTheTime)
{
    rig.recordOn();
    field("TextField60").setText(u("A3"));
    box("CheckBox89").setEnabled(false);
    rig.fakes.clock.advance(9);
    box("CheckBox89").setValue(true);
    EXPECT_EQ(script().listCount(), 0);
    EXPECT_TRUE(field("TextField60").enabled());
    EXPECT_EQ(box("CheckBox31").caption(), u("0xA3"));
    EXPECT_EQ(rig.m().Temp_TICK_Time, double(rig.fakes.clock.ticks()));

    // Recording off: the same, from an enabled box.
    rig.m().RECORD_AUTO_PLAY = 0;
    box("CheckBox90").setValue(true);
    EXPECT_EQ(script().listCount(), 0);
    EXPECT_TRUE(field("TextField61").enabled());
}

// The bulk buttons work through the boxes, and a box already in the wanted state records nothing.
// With rows 0x00 and 0x01 ticked beforehand, Check all adds 30 records, starting at
// IREG_02_adr_on.
TEST_F(AddressMapTest, CheckAllAndClearCheckRecordOnlyTheBoxesThatChange)
{
    rig.recordOn();
    push("PushButton23");
    ASSERT_EQ(script().listCount(), 32);
    EXPECT_EQ(commands().first(), u("IREG_00_adr_on"));
    EXPECT_EQ(commands().at(15), u("IREG_0F_adr_on"));
    EXPECT_EQ(commands().last(), u("IREG_1F_adr_on"));
    EXPECT_EQ(rig.m().Selected_Line, 31);
    for (const Row& r : registers::RegisterRowTable::rows()) {
        EXPECT_TRUE(mapField(r).enabled()) << r.index;
        EXPECT_EQ(script().cell(r.index, script::record::ComGrNo), Group);
    }

    script().deleteAllRows();
    rig.m().Selected_Line = 0;
    push("PushButton21");
    push("PushButton21");
    EXPECT_EQ(script().listCount(), 32) << "a second CLR check changes no box";
    EXPECT_EQ(commands().at(0x1F), u("IREG_1F_adr_off"));

    script().deleteAllRows();
    box("CheckBox73").setValue(true);
    box("CheckBox74").setValue(true);
    script().deleteAllRows();
    push("PushButton23");
    ASSERT_EQ(script().listCount(), 30);
    EXPECT_EQ(commands().first(), u("IREG_02_adr_on"));
    EXPECT_EQ(commands().last(), u("IREG_1F_adr_on"));
}

TEST_F(AddressMapTest, BulkChecksBringBackTheAddressesTheFieldsHold)
{
    // Set without a confirming key, yet ticking the box copies it into the caption just the same.
    field("TextField49").setText(u("3A"));
    push("PushButton23");
    EXPECT_EQ(box("CheckBox20").caption(), u("0x3A"));
    push("PushButton21");
    EXPECT_EQ(box("CheckBox20").caption(), u("0x05"));
    EXPECT_FALSE(field("TextField49").enabled());
    EXPECT_EQ(field("TextField49").text(), u("3A"));
    push("PushButton23");
    EXPECT_EQ(box("CheckBox20").caption(), u("0x3A"));
    EXPECT_EQ(script().listCount(), 0) << "recording is off";
}

// Clearing resets texts and captions but leaves the ticks alone: row 0x18 stays mapped, now to its
// own number, and row 0x00 stays selected. The single script row carries the register panel's
// group, not the one used by the address rows.
TEST_F(AddressMapTest, ClearValueResetsEveryAddressAndRecordsOneRegisterPanelRow)
{
    box("CheckBox97").setValue(true);
    EXPECT_FALSE(rig.enter("TextField68", u("1F")));
    EXPECT_EQ(box("CheckBox39").caption(), u("0x1F"));
    field("TextField44").setText(u("zz")); // an unmapped row's field holding anything
    box("CheckBox15").setValue(true);
    // Taken after CheckBox15 is ticked, so the comparison below covers a selection that exists.
    const int count = rig.m().IREG_CHECK_COUNT;

    rig.recordOn();
    rig.fakes.clock.advance(12);
    push("PushButton22");
    for (const Row& r : registers::RegisterRowTable::rows()) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(mapField(r).text(), r.hex());
        EXPECT_EQ(selectBox(r).caption(), u("0x") + r.hex());
        EXPECT_EQ(mapBox(r).value(), r.index == 0x18);
        EXPECT_EQ(mapField(r).enabled(), r.index == 0x18);
        EXPECT_EQ(selectBox(r).value(), r.index == 0x00);
    }
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, count);
    ASSERT_EQ(script().listCount(), 1);
    EXPECT_EQ(cells(0),
              scriptRow(u("CLR_adr_IREG"), QString(), u("12"), u("REG_panel_and_Push_0"), QString()));
    EXPECT_EQ(rig.m().Temp_TICK_Time, double(rig.fakes.clock.ticks()));

    // A disabled button records nothing but still clears.
    rig.get<kit::PushButton>("PushButton22").setEnabled(false);
    field("TextField68").setText(u("44"));
    push("PushButton22");
    EXPECT_EQ(script().listCount(), 1);
    EXPECT_EQ(field("TextField68").text(), u("18"));
}

// Replays look commands up by these exact texts, so the two upper-case hex digits and the suffixes
// must match what is recorded.
TEST_F(AddressMapTest, CommandNamesForTheReplays)
{
    using C = registers::AddressMap::Command;
    EXPECT_EQ(registers::AddressMap::command(row(0x0A), C::On), u("IREG_0A_adr_on"));
    EXPECT_EQ(registers::AddressMap::command(row(0x0F), C::Off), u("IREG_0F_adr_off"));
    EXPECT_EQ(registers::AddressMap::command(row(0x1F), C::Set), u("IREG_1F_adr_set"));
    EXPECT_EQ(registers::AddressMap::group(), Group);
    EXPECT_EQ(registers::AddressMap::clearCommand(), u("CLR_adr_IREG"));
    EXPECT_EQ(registers::AddressMap::clearGroup(), u("REG_panel_and_Push_0"));
}
