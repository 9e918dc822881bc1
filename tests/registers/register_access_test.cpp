/*
 * Works the register tab's controls in an opened window, with a fake serial line, board, clock and
 * dialogs behind it. A test ticks rows, picks write or read in PopupMenu12 and pushes PushButton9,
 * then looks at the packet in TextField1, the bytes written and the rows recorded in the script. A
 * sent packet stays outstanding until settle() has let the answer arrive, so a test that needs a
 * finished transaction calls it first. The rig belongs to the fixture, so each test starts with a
 * new one.
 */
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "script/PlayRig.h"
#include "shared/AppContext.h"
#include "support/Frame.h"
#include "ui/main_window/WindowPages.h"

#include <gtest/gtest.h>

namespace {

class RegisterAccessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.open();
        // written() is compared as a whole, so anything sent while opening must not be left in it.
        rig.fakes.serial.clearWritten();
    }
    // Ticking here lets the box's own handler run, unlike the calls with Fire::Never. Without a
    // value the field keeps its text.
    void select(int row, const char* value = nullptr)
    {
        if (value)
            field(row).setText(QLatin1String(value));
        box(row).setValue(true);
    }
    // row has to be 0 to 31; the cast would turn a negative one into a huge index.
    kit::TextField& field(int row) { return *rig.context().pages->registers.rows[std::size_t(row)].value; }
    kit::CheckBox& box(int row) { return *rig.context().pages->registers.rows[std::size_t(row)].select; }
    kit::PushButton& execute() { return rig.get<kit::PushButton>("PushButton9"); }
    kit::PopupMenu& operation() { return rig.get<kit::PopupMenu>("PopupMenu12"); }
    QString tx() { return rig.get<kit::TextField>("TextField1").text(); }
    QStringList recorded() { return rig.commands(); }

    testsupport::PlayRig rig;
};

} // namespace

TEST_F(RegisterAccessTest, WriteAndReadGoOutThroughSend)
{
    select(0x03, "5A");
    select(0x1F, "00");
    operation().setListIndex(1);
    execute().push();
    // 30 is the write command and F the packet digit. The 1 is the register count minus one,
    // followed by address and value pairs: 03 5A and 1F 00.
    EXPECT_EQ(tx(), QStringLiteral("30F1035A1F00"));
    EXPECT_EQ(rig.fakes.serial.written(), testsupport::frame(QByteArray::fromHex("30F1035A1F00")));
    EXPECT_EQ(rig.m().IREG_READ_flag, 1);
    // The flag is 1 while the answer is pending. The write has to finish before the board is
    // checked and before the read is sent.
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.fakes.board.reg(0x03), 0x5A);

    operation().setListIndex(2);
    execute().push();
    // A read lists the addresses alone, 03 and 1F, without values. The packet digit comes from
    // Label44, as it need not be F any more after the first transaction.
    EXPECT_EQ(tx(), QStringLiteral("31") + rig.get<kit::Label>("Label44").text() + QStringLiteral("1031F"));
    ASSERT_TRUE(rig.settle());

    // The slave role sends through the master to the one slave selected.
    rig.get<kit::RadioButton>("RadioButton15").setValue(true, kit::Fire::Never);
    rig.m().SELECT_SLAVE_COUNT = 1;
    const QString packet = rig.get<kit::Label>("Label44").text();
    execute().push();
    // The command byte is the read's 0x31 with 0x80 added; the rest of the packet has the same
    // form.
    EXPECT_EQ(tx(), QStringLiteral("B1") + packet + QStringLiteral("1031F"));
}

TEST_F(RegisterAccessTest, AMappedRowGoesOutWithItsMappedAddress)
{
    // The address is taken from the box's caption, not from the row number: row 0x06 goes out as
    // 7A. One register makes the count digit 0.
    box(0x06).setCaption(QStringLiteral("0x7A"));
    select(0x06, "3C");
    operation().setListIndex(1);
    execute().push();
    EXPECT_EQ(tx(), QStringLiteral("30F07A3C"));
}

TEST_F(RegisterAccessTest, RefusalsShowTheirMessageSendNothingAndEnableExecute)
{
    struct Case
    {
        const char* what;
        int operation;
        bool slaveRole;
        int slaves;
        int rows;
        const char* value;
        const char* messageStart;
        bool executeEnabledAfter;
    };
    // Case a, with no operation chosen, leaves the button disabled; the others enable it again. A
    // slave write needs at least one slave, a slave read exactly one. Case e breaks two rules, 17
    // rows and the one-digit value 5, and shows that the row limit is reported before the byte
    // length.
    const Case cases[] = {
        {"a", 0, false, 0, 1, "00", "「Select W/R」", false},
        {"b", 1, true, 0, 1, "00", "ライト・アクセス先がスレーブMCU", true},
        {"c", 2, true, 2, 1, "00", "リード・アクセス先がスレーブMCUですが、選択されたMCUの数が 2 です。",
         true},
        {"d", 1, false, 0, 0, "00", "1パケット内でアクセスされるレジスタの数が 0 です。", true},
        {"e", 1, false, 0, 17, "5", "1パケット内でアクセス可能なレジスタ数は16個まで", true},
        {"f", 1, false, 0, 3, "5", "レジスタへのアクセスはバイト単位です。", true},
    };
    for (const Case& c : cases) {
        for (int row = 0; row < 32; ++row)
            box(row).setValue(row < c.rows, kit::Fire::Never);
        for (int row = 0; row < c.rows; ++row)
            field(row).setText(QLatin1String(c.value));
        // With Fire::Never the popup's handler doesn't run, so setting up a case neither resets
        // the compare mode nor moves the tick mark.
        operation().setListIndex(c.operation, kit::Fire::Never);
        rig.get<kit::RadioButton>("RadioButton15").setValue(c.slaveRole, kit::Fire::Never);
        rig.m().SELECT_SLAVE_COUNT = c.slaves;
        rig.m().IREG_READ_flag = 0;
        execute().setEnabled(false);
        rig.fakes.dialogs.clear();
        rig.fakes.serial.clearWritten();
        // A marker text: a refused push that still built a packet would overwrite it.
        rig.get<kit::TextField>("TextField1").setText(QStringLiteral("untouched"));

        execute().push();
        ASSERT_EQ(rig.messages().size(), 1) << c.what;
        EXPECT_TRUE(rig.messages().first().startsWith(QString::fromUtf8(c.messageStart))) << c.what;
        EXPECT_TRUE(rig.fakes.serial.written().isEmpty()) << c.what;
        EXPECT_EQ(tx(), QStringLiteral("untouched")) << c.what;
        EXPECT_EQ(execute().enabled(), c.executeEnabledAfter) << c.what;
        EXPECT_EQ(rig.m().IREG_READ_flag, 0) << c.what << ": refused, nothing outstanding";
    }
}

TEST_F(RegisterAccessTest, RecordsItsRowAndMovesTheTickMarkOnReadsOnly)
{
    select(0x00, "11");
    operation().setListIndex(1, kit::Fire::Never);
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.m().Temp_TICK_Time = 10;
    rig.fakes.clock.set(70);
    execute().push();
    ASSERT_EQ(rig.script().listCount(), 1);
    EXPECT_EQ(rig.script().cell(0, script::record::Command), QStringLiteral("Execute_IREG_ACCSESS"));
    EXPECT_EQ(rig.script().cell(0, script::record::ComGrNo), QStringLiteral("REG_panel_and_Push_1"));
    // The delay is the clock minus the last tick mark: 70 - 10 = 60.
    EXPECT_EQ(rig.script().cell(0, script::record::Ticks), QStringLiteral("60"));
    // A write leaves the mark at 10, so the next delay would still be counted from there. The read
    // further down moves it to 90.
    EXPECT_EQ(rig.m().Temp_TICK_Time, 10);
    ASSERT_TRUE(rig.settle());

    operation().setListIndex(2, kit::Fire::Never);
    rig.fakes.clock.set(90);
    execute().push();
    EXPECT_EQ(rig.script().listCount(), 2);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 90);

    // Off: no row, the read still marks.
    rig.m().RECORD_AUTO_PLAY = 0;
    ASSERT_TRUE(rig.settle());
    rig.fakes.clock.set(120);
    execute().push();
    EXPECT_EQ(rig.script().listCount(), 2);
    EXPECT_EQ(rig.m().Temp_TICK_Time, 120);
}

TEST_F(RegisterAccessTest, WriteReadChoiceKeepsCompareModeForReadsAndRecords)
{
    auto& compare = rig.get<kit::PopupMenu>("PopupMenu45");
    struct Case
    {
        int index;
        bool compareEnabled;
        const char* command;
    };
    const Case cases[] = {{2, true, "IREG_operation_is_RD"},
                          {1, false, "IREG_operation_is_WR"},
                          {0, false, "Select_IREG_Operation"}};
    rig.m().RECORD_AUTO_PLAY = 1;
    for (const Case& c : cases) {
        // Starting enabled and at 3 makes both effects visible: each choice puts the compare mode
        // back to 0, and read is the one that leaves it enabled.
        compare.setEnabled(true);
        compare.setListIndex(3, kit::Fire::Never);
        rig.fakes.clock.advance(30);
        operation().setListIndex(c.index);
        EXPECT_EQ(compare.enabled(), c.compareEnabled) << c.command;
        EXPECT_EQ(compare.listIndex(), 0) << c.command;
        EXPECT_EQ(recorded().last(), QLatin1String(c.command));
        // Selected_Line points at the row just recorded, here the one for this choice.
        EXPECT_EQ(rig.script().cell(rig.m().Selected_Line, script::record::ComGrNo),
                  QStringLiteral("REG_panel_and_Push_2"));
        EXPECT_EQ(rig.m().Temp_TICK_Time, double(rig.fakes.clock.ticks()));
    }
    rig.m().RECORD_AUTO_PLAY = 0;
    const int rows = rig.script().listCount();
    rig.fakes.clock.advance(5);
    operation().setListIndex(1);
    EXPECT_EQ(rig.script().listCount(), rows);
    // The mark moves even with recording off, though no row is added.
    EXPECT_EQ(rig.m().Temp_TICK_Time, double(rig.fakes.clock.ticks()));
}

TEST_F(RegisterAccessTest, ClearCheckUnselectsEveryRowAfterItsOwnRow)
{
    select(0x03);
    select(0x1A);
    rig.m().IREG_CHECK_COUNT = 7; // out of step with the boxes
    // Recording starts after the two boxes are ticked, so their own rows don't come before the one
    // for the button.
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.get<kit::PushButton>("PushButton10").push();
    for (int row = 0; row < 32; ++row)
        EXPECT_FALSE(box(row).value()) << row;
    // The count is set to 0 outright; taking off one for each cleared box would leave 7 - 2 = 5.
    EXPECT_EQ(rig.m().IREG_CHECK_COUNT, 0);
    ASSERT_GE(recorded().size(), 1);
    EXPECT_EQ(recorded().first(), QStringLiteral("CLR_check_IREG"));
    EXPECT_EQ(rig.script().cell(0, script::record::ComGrNo), QStringLiteral("REG_panel_and_Push_2"));
    // The boxes that were on record their own rows after it, once their handler is there.
    if (box(0x03).hasHandler(QStringLiteral("Action"))) {
        // The button records itself first and then unticks the boxes from the lowest row up, so 03
        // comes before 1A.
        EXPECT_EQ(recorded(), (QStringList{"CLR_check_IREG", "IREG_03_access_off", "IREG_1A_access_off"}));
    }

    // Disabled: still clears, records nothing.
    select(0x04);
    rig.get<kit::PushButton>("PushButton10").setEnabled(false);
    // Counted after row 0x04 is ticked, since that may itself record a row. Unticking it may too,
    // so the count is compared only while the box has no handler.
    const int rows = rig.script().listCount();
    rig.get<kit::PushButton>("PushButton10").push();
    EXPECT_FALSE(box(0x04).value());
    if (!box(0x04).hasHandler(QStringLiteral("Action"))) {
        EXPECT_EQ(rig.script().listCount(), rows);
    }
}

TEST_F(RegisterAccessTest, ClearValueSetsEveryFieldToZeroAndEnablesExecute)
{
    for (int row = 0; row < 32; ++row)
        field(row).setText(QStringLiteral("5A"));
    field(4).setTextColor(0xFF0000);
    select(4);
    execute().setEnabled(false);
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.fakes.clock.set(33);
    rig.get<kit::PushButton>("PushButton12").push();
    for (int row = 0; row < 32; ++row)
        EXPECT_EQ(field(row).text(), QStringLiteral("00")) << row;
    // Only the texts are reset: the red colour and the tick of row 4 both stay.
    EXPECT_EQ(field(4).textColor(), 0xFF0000u);
    EXPECT_TRUE(box(4).value());
    EXPECT_TRUE(execute().enabled());
    // One row stands for the whole clear; the 32 fields record nothing of their own.
    EXPECT_EQ(recorded(), QStringList{QStringLiteral("CLR_value_IREG")});
    EXPECT_EQ(rig.script().cell(0, script::record::ComGrNo), QStringLiteral("REG_panel_and_Push_0"));
    EXPECT_EQ(rig.m().Temp_TICK_Time, 33);
}
