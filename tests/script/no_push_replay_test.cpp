// The No Push replayers against the whole program: rows played as the user plays them, the
// panels and the play's row checked afterwards.
#include "kit/TabPanel.h"
#include "kit/UpDownArrows.h"
#include "script/PlayRig.h"
#include "panel_replay/NoPushTables.h"
#include "support/RegisterTabNames.h"

#include <gtest/gtest.h>

namespace {

const QString Reg0 = QStringLiteral("REG_panel_and_Push_0");
const QString Reg2 = QStringLiteral("REG_panel_and_Push_2");
const QString Adr0 = QStringLiteral("REG_adr_panel_and_Push_0");
const QString Mcu0 = QStringLiteral("MCU_panel_and_Push_0");
const QString Return = QString(QChar(13));
const QString Refused = QStringLiteral("入力した数値に誤りがあります。再度確認して下さい。");

const auto& Regs = testsupport::tempRegisterNames();

struct Row
{
    const char* command;
    const char* val1;
    QString group = Reg0;
};

class NoPushReplayTest : public ::testing::Test
{
protected:
    void SetUp() override { rig.open(); }

    kit::TextField& field(const char* name) { return rig.get<kit::TextField>(name); }
    kit::PopupMenu& popup(const char* name) { return rig.get<kit::PopupMenu>(name); }
    QStringList bytes(int r)
    {
        QStringList out;
        for (const char* b : Regs[std::size_t(r)].bytes)
            out << field(b).text();
        return out;
    }
    QString decimal(int r) { return field(Regs[std::size_t(r)].decimal).text(); }
    // A register at a width with a confirmed decimal value, as the user sets it.
    void set(int r, int width, const QString& text)
    {
        if (Regs[std::size_t(r)].width)
            popup(Regs[std::size_t(r)].width).setListIndex(width);
        field(Regs[std::size_t(r)].decimal).setText(text);
        field(Regs[std::size_t(r)].decimal).typeKey(Return);
    }
    void add(const QList<Row>& rows)
    {
        for (const Row& r : rows)
            rig.addRow(QLatin1String(r.command), r.group, QLatin1String(r.val1));
    }
    // Plays the rows, framed, from the first to the last.
    void play(const QList<Row>& rows)
    {
        add(rows);
        rig.frame();
        rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
        rig.click(script::play::PlayControls::PlayAll);
        ASSERT_TRUE(rig.settle());
    }

    testsupport::PlayRig rig;
};

} // namespace

TEST_F(NoPushReplayTest, ByteWidthAndDecimalRowsSetTheRegisters)
{
    play({{"TREG2_bit_31to24_data_set", "80"},
          {"TREG1_width_is_8bit", "3"},
          {"TREG3_width_is_32bit", "2"},
          {"TREG3_decimal_data_set", "70000"},
          {"MREG_bit_7to0_data_set", "5"}});
    EXPECT_EQ(decimal(2), QStringLiteral("2147483648"));
    EXPECT_EQ(popup("PopupMenu70").listIndex(), 3);
    EXPECT_EQ(popup("PopupMenu72").listIndex(), 2);
    EXPECT_EQ(decimal(3), QStringLiteral("4464"));
    EXPECT_EQ(bytes(3), (QStringList{"00", "00", "11", "70"}));
    EXPECT_EQ(rig.m().Prebious_val_str_Treg3, QStringLiteral("4464"));
    EXPECT_EQ(bytes(4).last(), QStringLiteral("05"));
    EXPECT_EQ(decimal(4), QStringLiteral("5"));
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
}

// A byte row writes its field even where the width has disabled it, and the decimal field shows
// all four bytes; the width and the previous value stay.
TEST_F(NoPushReplayTest, ByteRowOutsideTheWidthCountsAllFourBytes)
{
    set(0, 2, QStringLiteral("4660"));
    play({{"TREG0_bit_31to24_data_set", "12"}});
    EXPECT_EQ(bytes(0), (QStringList{"12", "00", "12", "34"}));
    EXPECT_EQ(decimal(0), QStringLiteral("301994548"));
    EXPECT_EQ(popup("PopupMenu69").listIndex(), 2);
    EXPECT_EQ(rig.m().Prebious_val_str_Treg0, QStringLiteral("4660"));
}

TEST_F(NoPushReplayTest, ShiftAndStepRowsApplyTheirArrowAndIgnoreVal1)
{
    set(0, 3, QStringLiteral("4294967295"));
    set(1, 2, QStringLiteral("40000"));
    set(2, 3, QStringLiteral("0"));
    popup("PopupMenu72").setListIndex(2);
    play({{"TREG0_Shift_right_data", "99"},
          {"TREG1_Shift_left_data", "5"},
          {"TREG3_decimal_data_set", "70000"},
          {"TREG3_Increment_data", ""},
          {"TREG2_Decrement_data", "7"}});
    EXPECT_EQ(bytes(0), (QStringList{"7F", "FF", "FF", "FF"}));
    EXPECT_EQ(decimal(1), QStringLiteral("14464"));
    EXPECT_EQ(decimal(3), QStringLiteral("4465"));
    EXPECT_EQ(bytes(2), (QStringList{"FF", "FF", "FF", "FF"}));
}

TEST_F(NoPushReplayTest, MaskRowsKeepTheMaskAtThirtyTwoBits)
{
    popup("PopupMenu69").setListIndex(2);
    set(0, 2, QStringLiteral("7"));
    play({{"MREG_decimal_data_set", "70000", Reg2}, {"MREG_width_is_8bit", "1"}});
    EXPECT_EQ(decimal(4), QStringLiteral("70000"));
    EXPECT_EQ(bytes(4), (QStringList{"00", "01", "11", "70"}));
    EXPECT_EQ(popup("PopupMenu69").listIndex(), 2);
    EXPECT_EQ(decimal(0), QStringLiteral("7"));

    rig.script().deleteAllRows();
    play({{"MREG_decimal_data_set", "1024"}, {"MREG_Shift_right_data", "3"}});
    EXPECT_EQ(decimal(4), QStringLiteral("512"));
}

TEST_F(NoPushReplayTest, OperationRowPicksItsItemByVal1AndWritesRdat)
{
    set(0, 3, QStringLiteral("7"));
    set(1, 3, QStringLiteral("5"));
    play({{"TREG1_=_TREG1_-_TREG0", "45", Reg2}});
    EXPECT_EQ(decimal(1), QStringLiteral("4294967294"));
    EXPECT_EQ(rig.script().cell(1, script::record::Rdat), QStringLiteral("FFFFFFFE"));
    EXPECT_EQ(popup("PopupMenu76").listIndex(), 0);
}

TEST_F(NoPushReplayTest, SelectAndValueRowsCountOnceAndTakeBytesAsTheirEntry)
{
    play({{"IREG_05_access_on", ""},
          {"IREG_05_access_on", ""},
          {"IREG_1F_access_on", "", Reg2},
          {"IREG_05_data_set", "5"},
          {"IREG_1F_data_set", "a5", Reg2}});
    EXPECT_EQ(rig.get<kit::Label>("Label50").text(), QStringLiteral("2"));
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 2);
    EXPECT_EQ(field("TextField14").text(), QStringLiteral("05"));
    EXPECT_EQ(field("TextField40").text(), QStringLiteral("a5"));
}

TEST_F(NoPushReplayTest, ClearCheckAdvancesOnceInBothGroups)
{
    for (const QString& group : {Reg0, Reg2}) {
        SCOPED_TRACE(group.toStdString());
        rig.script().deleteAllRows();
        play(
            {{"Check_IREG_all", "", group}, {"CLR_check_IREG", "", group}, {"IREG_00_access_on", "", group}});
        EXPECT_TRUE(rig.get<kit::CheckBox>("CheckBox15").value());
        EXPECT_EQ(rig.get<kit::Label>("Label50").text(), QStringLiteral("1"));
        rig.get<kit::CheckBox>("CheckBox15").setValue(false);
    }
}

TEST_F(NoPushReplayTest, CompareAndWriteReadRows)
{
    play({{"IREG_operation_is_RD", "", Reg2}, {"Comp_mode_is_IREG_=_CIREG", "", Reg2}});
    EXPECT_EQ(popup("PopupMenu45").listIndex(), 2);
    EXPECT_EQ(rig.m().COMP_MODE, QStringLiteral("EQ"));
}

TEST_F(NoPushReplayTest, RefusedValueEndsThePlayOnItsRowWithTheEntryMessage)
{
    struct Case
    {
        const char* command;
        const char* val1;
        bool unrecognised;
        QString group = Reg0;
    };
    const Case cases[] = {
        {"IREG_05_data_set", "", false},
        {"IREG_05_data_set", "G", false},
        {"IREG_05_data_set", "123", false, Reg2},
        {"TREG0_bit_7to0_data_set", "123", false},
        {"MREG_bit_7to0_data_set", "G", false},
        {"TREG_00_data_set", "1G", false, Reg2},
        {"IREG_05_adr_set", "", false, Adr0},
        {"IREG_05_adr_set", "100", false, Adr0},
        {"TREG1_=_TREG1_-_TREG0", "99", true},
        {"TREG1_=_TREG1_-_TREG0", "-1", true, Reg2},
        {"Destination_reg_is_IREG", "7", true, Reg2},
        {"Source_reg_is_TREG0", "-1", true, Reg2},
        {"TREG0_width_is_8bit", "4", true},
        {"MREG_width_is_8bit", "4", true},
        {"TREG2_width_is_32bit", "-1", true, Reg2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.command + std::string(" ") + k.val1);
        rig.script().deleteAllRows();
        rig.fakes.dialogs.clear();
        field("TextField14").setText(QStringLiteral("3C"));
        field("TextField49").setText(QStringLiteral("3D"));
        play({{"IREG_06_data_set", "11"}, {k.command, k.val1, k.group}, {"IREG_07_data_set", "22"}});
        EXPECT_EQ(field("TextField15").text(), QStringLiteral("11"));
        EXPECT_EQ(field("TextField14").text(), QStringLiteral("3C"));
        EXPECT_EQ(field("TextField49").text(), QStringLiteral("3D"));
        EXPECT_EQ(rig.get<kit::CheckBox>("CheckBox20").caption(), QStringLiteral("0x05"));
        EXPECT_EQ(popup("PopupMenu73").listIndex(), 0);
        EXPECT_EQ(decimal(4), QStringLiteral("0"));
        EXPECT_NE(field("TextField16").text(), QStringLiteral("22"));
        EXPECT_EQ(decimal(1), QStringLiteral("0"));
        EXPECT_EQ(popup("PopupMenu69").listIndex(), 0);
        EXPECT_EQ(rig.m().SET_PON, 0);
        EXPECT_EQ(rig.m().Auto_Play_Mode, 5);
        EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 2);
        ASSERT_EQ(rig.messages().size(), 1);
        if (k.unrecognised)
            EXPECT_TRUE(rig.messages().first().contains(QLatin1String(k.command)));
        else
            EXPECT_EQ(rig.messages().first(), Refused);
    }
}

TEST_F(NoPushReplayTest, AcceptedBytesGoInAsTheirEntryLeavesThem)
{
    struct Case
    {
        const char* command;
        QString group;
        const char* field;
    };
    const Case cases[] = {
        {"IREG_05_data_set", Reg0, "TextField14"},          {"IREG_05_data_set", Reg2, "TextField14"},
        {"IREG_05_adr_set", Adr0, "TextField49"},           {"TREG1_bit_7to0_data_set", Reg0, "TextField77"},
        {"MREG_bit_31to24_data_set", Reg0, "TextField210"}, {"TREG_30_data_set", Reg2, "TextField78"},
    };
    for (const Case& k : cases)
        for (const char* val1 : {"5", "a5"}) {
            SCOPED_TRACE(k.command + std::string(" ") + val1);
            rig.script().deleteAllRows();
            play({{k.command, val1, k.group}});
            EXPECT_EQ(field(k.field).text(), QLatin1String(val1[1] ? "a5" : "05"));
            EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
        }
}

TEST_F(NoPushReplayTest, MissAndBinaryRowsOnlyContinue)
{
    play({{" IREG_05_access_on", ""},
          {"ireg_05_access_on", "", Reg2},
          {"IREG_05_adr_set ", "3A", Adr0},
          {"IREG_20_access_on", ""},
          {"TREG0_", "1"},
          {"Comp_mode_is_IREG_>=_CIREG ", "", Reg2},
          {"TREG0_bit_31to24_data_set", "80", Reg2},
          {"", "5", Mcu0},
          {"Anything", "", QStringLiteral("BINARY_panel_and_Push_0")},
          {"IREG_06_access_on", ""}});
    EXPECT_FALSE(rig.get<kit::CheckBox>("CheckBox20").value());
    EXPECT_EQ(field("TextField49").text(), QStringLiteral("05"));
    EXPECT_EQ(popup("PopupMenu45").listIndex(), 0);
    EXPECT_EQ(decimal(0), QStringLiteral("0"));
    EXPECT_TRUE(rig.get<kit::CheckBox>("CheckBox21").value());
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_TRUE(rig.messages().isEmpty());
}

TEST_F(NoPushReplayTest, ReplayerOutsideAPlayActsAndLeavesTheRow)
{
    rig.addRow(QStringLiteral("IREG_03_access_on"), Reg0);
    rig.m().EXECUTING_LIST_LINE = 0;
    rig.m().EXECUTION_ENABLE = 0;
    rig.get<kit::PushButton>("PushButton64").push();
    EXPECT_TRUE(rig.get<kit::CheckBox>("CheckBox18").value());
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 0);
    EXPECT_EQ(rig.m().EXECUTION_ENABLE, 0);
}

TEST_F(NoPushReplayTest, LastRowLeavesTheIndexAtTheRowCount)
{
    rig.addRow(QStringLiteral("IREG_03_access_on"), Reg0);
    rig.m().SET_PON = 1;
    rig.m().EXECUTING_LIST_LINE = 0;
    rig.get<kit::PushButton>("PushButton64").push();
    EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, 1);
    EXPECT_EQ(rig.m().EXECUTION_ENABLE, 1);
    EXPECT_TRUE(rig.get<kit::PushButton>("PushButton18").enabled());
    rig.m().SET_PON = 0;
}

TEST_F(NoPushReplayTest, StartRowRowMovesThePlayAsTheFieldsReturnDoes)
{
    struct Case
    {
        const char* val1;
        const char* field;
        int next;
    };
    // The start row's row is row 3 of 10.
    // "2" names the row above: the play comes back to the start row's row, again and again.
    for (const Case& k : {Case{"5", "5", 6}, Case{"12", "9", 4}, Case{"", "", 1}, Case{"2", "2", 3},
                          Case{"2.7", "2.7", 3}, Case{"-3", "0", 4}, Case{"-0", "0", 4}}) {
        SCOPED_TRACE(k.val1);
        rig.script().deleteAllRows();
        for (int r = 0; r < 10; ++r)
            rig.addRow(r == 3 ? QStringLiteral("Set_Start_Exe_No") : QStringLiteral("IREG_01_access_on"),
                       Mcu0, r == 3 ? QLatin1String(k.val1) : QString());
        rig.m().SET_PON = 1;
        rig.m().EXECUTING_LIST_LINE = 3;
        rig.get<kit::PushButton>("PushButton61").push();
        EXPECT_EQ(field("TextField197").text(), QLatin1String(k.field));
        EXPECT_EQ(rig.m().EXECUTING_LIST_LINE, k.next);
        rig.m().SET_PON = 0;
    }
}

TEST_F(NoPushReplayTest, RoleFailStopAndNothingRows)
{
    play({{"FAIL_STOP_on", "", Mcu0}, {"SPI_master_ARM_on", "", Mcu0}});
    EXPECT_TRUE(rig.get<kit::CheckBox>("CheckBox106").value());
    rig.script().deleteAllRows();
    play({{"FAIL_STOP_off", "", Mcu0}});
    EXPECT_FALSE(rig.get<kit::CheckBox>("CheckBox106").value());
}

TEST_F(NoPushReplayTest, AddressRowsSetFieldAndCaptionBoxRowsMapTheRow)
{
    play({{"IREG_05_adr_set", "3A", Adr0}, {"IREG_06_adr_set", "5", Adr0}});
    EXPECT_EQ(field("TextField49").text(), QStringLiteral("3A"));
    EXPECT_EQ(rig.get<kit::CheckBox>("CheckBox20").caption(), QStringLiteral("0x3A"));
    EXPECT_FALSE(rig.get<kit::CheckBox>("CheckBox78").value());
    EXPECT_EQ(field("TextField50").text(), QStringLiteral("05"));

    rig.script().deleteAllRows();
    field("TextField49").setText(QStringLiteral("1A"));
    play({{"IREG_05_adr_on", "FF", Adr0}});
    EXPECT_TRUE(rig.get<kit::CheckBox>("CheckBox78").value());
    EXPECT_TRUE(field("TextField49").enabled());
    EXPECT_EQ(rig.get<kit::CheckBox>("CheckBox20").caption(), QStringLiteral("0x1A"));

    rig.script().deleteAllRows();
    play({{"IREG_05_adr_off", "", Adr0}});
    EXPECT_FALSE(field("TextField49").enabled());
    EXPECT_EQ(rig.get<kit::CheckBox>("CheckBox20").caption(), QStringLiteral("0x05"));
    EXPECT_EQ(field("TextField49").text(), QStringLiteral("1A"));
}

TEST_F(NoPushReplayTest, ClearAddressRowsRestoreEveryAddressInBothGroups)
{
    for (const QString& group : {Reg0, Adr0}) {
        SCOPED_TRACE(group.toStdString());
        rig.script().deleteAllRows();
        field("TextField44").setText(QStringLiteral("AA"));
        field("TextField75").setText(QStringLiteral("BB"));
        play({{"CLR_adr_IREG", "", group}});
        EXPECT_EQ(field("TextField44").text(), QStringLiteral("00"));
        EXPECT_EQ(field("TextField75").text(), QStringLiteral("1F"));
    }
}

TEST_F(NoPushReplayTest, TabRowsShowTheirTab)
{
    play({{"TabPanel_is_Burst", "", Mcu0}});
    EXPECT_EQ(rig.get<kit::TabPanel>("TabPanel1").value(), 9);
    rig.script().deleteAllRows();
    play({{"TabPanel_is_PIO", "", Mcu0}});
    EXPECT_EQ(rig.get<kit::TabPanel>("TabPanel1").value(), 4);
}

// A play mixing No Push rows with the register tab's Execute: the replayed registers, transfers
// and operation decide exactly what goes out, and each request waits for the last reply.
TEST_F(NoPushReplayTest, ReplayedTransfersAndOperationsDecideTheRequests)
{
    const QString Push1 = QStringLiteral("REG_panel_and_Push_1");
    QList<Row> rows = {{"TREG0_width_is_32bit", "3"},
                       {"TREG0_decimal_data_set", "305419896"},
                       {"Destination_reg_is_IREG", "6", Reg2}};
    for (const char* select :
         {"IREG_00_access_on", "IREG_01_access_on", "IREG_02_access_on", "IREG_03_access_on"})
        rows.append({select, "", Reg2});
    rows += QList<Row>{{"Source_reg_is_TREG0", "1", Reg2},  {"IREG_operation_is_WR", "", Reg2},
                       {"Execute_IREG_ACCSESS", "", Push1}, {"TREG1_width_is_32bit", "3"},
                       {"TREG1_decimal_data_set", "1"},     {"TREG0_=_TREG0_+_TREG1", "1", Reg2},
                       {"Source_reg_is_TREG0", "1", Reg2},  {"Execute_IREG_ACCSESS", "", Push1},
                       {"IREG_operation_is_RD", "", Reg2},  {"Execute_IREG_ACCSESS", "", Push1},
                       {"TREG2_width_is_32bit", "3"},       {"Destination_reg_is_TREG2", "3", Reg2},
                       {"Source_reg_is_IREG", "6", Reg2}};
    rig.fakes.serial.clearWritten();
    play(rows);
    EXPECT_EQ(rig.fakes.serial.writes(), (QList<QByteArray>{QByteArray::fromHex("30F30012013402560378FD"),
                                                            QByteArray::fromHex("30030012013402560379"
                                                                                "1D"),
                                                            QByteArray::fromHex("311300010203ED")}));
    EXPECT_EQ(bytes(2), (QStringList{"12", "34", "56", "79"}));
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
}

TEST_F(NoPushReplayTest, Val1AloneChoosesTheOperation)
{
    set(1, 3, QStringLiteral("77"));
    play({{"TREG3_=_0", "95", Reg2}});
    EXPECT_EQ(decimal(1), QStringLiteral("0"));
}

TEST_F(NoPushReplayTest, WriteReadRowResetsTheCompareChoiceButKeepsItsMode)
{
    play({{"Comp_mode_is_IREG_=_CIREG", "", Reg2}, {"IREG_operation_is_RD", "", Reg2}});
    EXPECT_EQ(popup("PopupMenu45").listIndex(), 0);
    EXPECT_EQ(rig.m().COMP_MODE, QStringLiteral("EQ"));
}

// "CLR Scan" replayed under the mbed master: its own handler clears the scan and writes the
// slave mask, and the next row goes out only once that write has been answered.
TEST_F(NoPushReplayTest, ClearScanRowAwaitsItsMaskWriteLikeAPushRow)
{
    rig.get<kit::Timer>("Timer1").fire(); // the version probe, answered
    ASSERT_TRUE(rig.fakes.serial.deliverPending());
    rig.get<kit::RadioButton>("RadioButton12").setValue(true);
    auto& m = rig.m();
    m.SLAVE_SCAN_is_done = 1;
    m.SLV_DET_1 = 1;
    m.SLAVE_COUNT = 1;
    rig.get<kit::CheckBox>("CheckBox8").setEnabled(true);
    rig.get<kit::CheckBox>("CheckBox8").setValue(true, kit::Fire::Never);
    rig.selectForWrite(0x02, QStringLiteral("5A"));
    rig.fakes.serial.clearWritten();

    add({{"CLR_scan_slave", "", Mcu0}, {"Execute_IREG_ACCSESS", "", QStringLiteral("REG_panel_and_Push_1")}});
    rig.frame();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_EQ(rig.fakes.serial.writes().size(), 1) << "the register write waits for the mask's reply";
    EXPECT_EQ(rig.fakes.serial.writes().first().mid(2, 2), QByteArray::fromHex("FE00"));
    ASSERT_TRUE(rig.settle());
    ASSERT_EQ(rig.fakes.serial.writes().size(), 2);
    EXPECT_EQ(quint8(rig.fakes.serial.writes().last().at(2)), 0x02);
    EXPECT_EQ(rig.fakes.board.reg(0x02), 0x5A);
    EXPECT_EQ(m.SLAVE_SCAN_is_done, 0);
    EXPECT_FALSE(rig.get<kit::CheckBox>("CheckBox8").value());
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
}
