// Recording the LCD tab, and its push-group rows played back through the LCD Push replayer.
#include "peripherals/SlaveCheck.h"
#include "peripherals/lcd/LcdRig.h"
#include "script/PlayMachine.h"
#include "support/Frame.h"

#include <gtest/gtest.h>

namespace {

using testsupport::LcdRig;

const QString Push1 = QStringLiteral("LCD_panel_and_Push_1");
const QString Push0 = QStringLiteral("LCD_panel_and_Push_0");

QString framed(const QString& request)
{
    return QString::fromLatin1(
        testsupport::frame(QByteArray::fromHex(request.toLatin1())).toHex(' ').toUpper());
}

QString fillers(int n)
{
    return QStringLiteral("4C00").repeated(n);
}

} // namespace

TEST(LcdReplay, ARecordingOfEveryControl)
{
    LcdRig rig;
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.m().Temp_TICK_Time = 0;
    struct Step
    {
        std::function<void(LcdRig&)> act;
        const char* command;
        const char* val1;
        QString group;
    };
    const Step steps[] = {
        {[](LcdRig& r) { r.type().setListIndex(2); }, "LCD_is_20x4", "", Push1},
        {[](LcdRig& r) { r.cursorSetting().setListIndex(4); }, "lcd_cursor_blink_on", "", Push1},
        {[](LcdRig& r) { r.editMode().setListIndex(1); }, "Edit_mode_is_Set_immediately", "1", Push0},
        {[](LcdRig& r) { r.button("PushButton36").push(); }, "Shift_Cursor_to_down", "", Push1},
        {[](LcdRig& r) { r.button("PushButton38").push(); }, "Shift_Cursor_to_right", "", Push1},
        {[](LcdRig& r) { r.editMode().setListIndex(2); }, "Edit_mode_is_Move_then_Set", "2", Push0},
        {[](LcdRig& r) { r.button("PushButton37").push(); }, "Shift_Cursor_to_left", "", Push0},
        {[](LcdRig& r) { r.button("PushButton35").push(); }, "Shift_Cursor_to_up", "", Push0},
        {[](LcdRig& r) { r.button("PushButton38").push(); }, "Shift_Cursor_to_right", "", Push0},
        {[](LcdRig& r) { r.button("PushButton44").push(); }, "Set_Cursor_to_current_XY", "", Push1},
        {[](LcdRig& r) { r.button("PushButton34").push(); }, "Set_Cursor_to_home", "", Push0},
        {[](LcdRig& r) { r.characters().clickCell(3, 1); }, "Select_LCD_Char_from_List", "3", Push0},
        {[](LcdRig& r) { r.load(); }, "Load_Char_to_LCD_ListBox", "3", Push0},
        {[](LcdRig& r) { r.button("PushButton39").push(); }, "Set_Char_to_current_cursor", "", Push1},
    };
    int k = 0;
    for (const Step& s : steps) {
        rig.fakes.clock.advance(5 + k);
        s.act(rig);
        ASSERT_TRUE(rig.settle()) << s.command;
        ++k;
    }
    ASSERT_EQ(rig.script().listCount(), int(std::size(steps)));
    for (int r = 0; r < rig.script().listCount(); ++r) {
        EXPECT_EQ(rig.script().cell(r, script::Command), QLatin1String(steps[r].command)) << r;
        EXPECT_EQ(rig.script().cell(r, script::Val1), QLatin1String(steps[r].val1)) << r;
        EXPECT_EQ(rig.script().cell(r, script::Ticks), QString::number(5 + r)) << r;
        EXPECT_EQ(rig.script().cell(r, script::ComGrNo), steps[r].group) << r;
    }
    // Type, setting, down, right, Set cursor (column 1 of row 0), Set char. (twenty characters).
    QString alphabet;
    for (char ch = 'A'; ch <= 'T'; ++ch)
        alphabet += QStringLiteral("4C") + QString::number(ch, 16).toUpper();
    EXPECT_EQ(rig.frames(), (QStringList{framed("30F04002"), framed("30004601"), framed("30104940"),
                                         framed("30204941"), framed("30304901"), framed("4045" + alphabet)}));
    EXPECT_EQ(rig.m().LCD_cursor_X, 0);
    EXPECT_EQ(rig.m().LCD_cursor_Y, 1);
}

TEST(LcdReplay, PushRowsSendAgainWithTheCurrentPacketNumber)
{
    LcdRig rig;
    rig.characters().clickCell(0, 1); // "Hello", chosen before the play
    rig.editMode().setListIndex(1);
    for (const char* command :
         {"LCD_is_16x2", "LCD_is_16x2", "lcd_cursor_on", "Shift_Cursor_to_down", "Set_Char_to_current_cursor",
          "Select_LCD_setting", "Set_Cursor_to_current_XY", "Shift_Cursor_to_right"})
        rig.addRow(QLatin1String(command), Push1);
    rig.frame();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    rig.click(script::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());

    const QString hello = QStringLiteral("4C484C654C6C4C6C4C6F") + fillers(15);
    EXPECT_EQ(rig.frames(), (QStringList{framed("30F04001"), framed("30004001"), framed("30104401"),
                                         framed("30204940"), framed("4035" + hello), framed("30404946")}));
    // The quiet rows (the type's title, Set cursor outside "Move then Set") moved the play on.
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_TRUE(rig.messages().isEmpty());
}

TEST(LcdReplay, ARefusedPushRowHaltsThePlayOnItsRow)
{
    LcdRig rig;
    rig.slaveRole(true, 0);
    rig.addRow(QStringLiteral("Select_LCD_setting"), Push1);
    rig.addRow(QStringLiteral("LCD_is_20x4"), Push1);
    rig.frame();
    rig.click(script::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.messages(), QStringList{peripherals::SlaveCheck::message()});
    EXPECT_TRUE(rig.frames().isEmpty());
    EXPECT_EQ(rig.m().SET_PON, 1);
    EXPECT_EQ(rig.context().play.phase(rig.m()), script::PlayMachine::Phase::Halted);
    EXPECT_EQ(rig.script().cell(rig.m().EXECUTING_LIST_LINE, script::Command),
              QStringLiteral("Select_LCD_setting"));
}
