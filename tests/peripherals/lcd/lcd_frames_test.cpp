// What the LCD tab's controls put on the line, byte for byte, as the simulated board receives it.
#include "peripherals/lcd/LcdRig.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::LcdRig;

QString pairs(const char* pair, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QLatin1String(pair);
    return out.join(QLatin1Char(' '));
}

struct Case
{
    const char* name;
    std::function<void(LcdRig&)> act;
    QString frame;
};

} // namespace

TEST(LcdFrames, EachControlWritesItsRequest)
{
    const Case cases[] = {
        {"16 x 2", [](LcdRig& r) { r.type().setListIndex(1); }, "30 F0 40 01 7D"},
        {"20 x 4", [](LcdRig& r) { r.type().setListIndex(2); }, "30 F0 40 02 8D"},
        {"20 x 4 to slaves",
         [](LcdRig& r) {
             r.slaveRole(true, 1);
             r.setPacketDigit("A");
             r.type().setListIndex(2);
         },
         "B0 A0 40 02 BD"},
        {"cursor setting title", [](LcdRig& r) { r.cursorSetting().setListIndex(0, kit::Fire::Always); },
         "30 F0 FF 00 0D"},
        {"second Cursor off is blink off", [](LcdRig& r) { r.cursorSetting().setListIndex(3); },
         "30 F0 45 01 CD"},
        {"cursor on",
         [](LcdRig& r) {
             r.setPacketDigit("3");
             r.cursorSetting().setListIndex(2);
         },
         "30 30 44 01 FD"},
        {"home",
         [](LcdRig& r) {
             r.editMode().setListIndex(1);
             r.setCursor(7, 2);
             r.button("PushButton34").push();
         },
         "30 F0 49 00 FD"},
        {"home to slaves",
         [](LcdRig& r) {
             r.editMode().setListIndex(1);
             r.slaveRole(true, 2);
             r.button("PushButton34").push();
         },
         "B0 F0 49 00 7D"},
        {"Set cursor",
         [](LcdRig& r) {
             r.editMode().setListIndex(2);
             r.setCursor(5, 1);
             r.setPacketDigit("3");
             r.button("PushButton44").push();
         },
         "30 30 49 45 CD"},
        {"left wraps to the row above",
         [](LcdRig& r) {
             r.editMode().setListIndex(1);
             r.setCursor(0, 1);
             r.button("PushButton37").push();
         },
         "30 F0 49 13 3D"},
        {"right past the last cell",
         [](LcdRig& r) {
             r.editMode().setListIndex(1);
             r.setCursor(19, 3);
             r.button("PushButton38").push();
         },
         "30 F0 49 D4 0D"},
        {"Set char.",
         [](LcdRig& r) {
             r.writeCharacterList("ABC\n");
             r.load();
             r.characters().clickCell(0, 1);
             r.button("PushButton39").push();
         },
         "40 F5 4C 41 4C 42 4C 43 " + pairs("4C 00", 17) + " AD"},
        {"Set char. before any choice", [](LcdRig& r) { r.button("PushButton39").push(); }, "40 F5 8D"},
        {"Set char. to slaves, empty entry",
         [](LcdRig& r) {
             r.writeCharacterList("\n");
             r.load();
             r.characters().clickCell(0, 0);
             r.slaveRole(true, 1);
             r.setPacketDigit("3");
             r.button("PushButton39").push();
         },
         "C0 35 " + pairs("4C 00", 20) + " 4D"},
    };
    for (const Case& c : cases) {
        LcdRig rig;
        c.act(rig);
        ASSERT_TRUE(rig.settle()) << c.name;
        EXPECT_EQ(rig.frames(), QStringList{c.frame}) << c.name;
        EXPECT_TRUE(rig.messages().isEmpty()) << c.name;
    }
}

TEST(LcdFrames, TheTypeTitleAndTheQuietModesSendNothing)
{
    LcdRig rig;
    rig.type().setListIndex(0, kit::Fire::Always);
    for (const char* button :
         {"PushButton34", "PushButton35", "PushButton36", "PushButton37", "PushButton38"})
        rig.button(button).push(); // "Edit mode": the cursor moves on the screen only
    rig.editMode().setListIndex(2);
    for (const char* button :
         {"PushButton34", "PushButton35", "PushButton36", "PushButton37", "PushButton38"})
        rig.button(button).push();
    rig.editMode().setListIndex(1);
    rig.button("PushButton44").push(); // Set cursor sends in "Move then Set" only
    ASSERT_TRUE(rig.settle());
    EXPECT_TRUE(rig.frames().isEmpty());
    EXPECT_TRUE(rig.messages().isEmpty());
}

TEST(LcdFrames, NoCursorAddressAboveOneByteGoesOut)
{
    for (const int row : {3, 63}) {
        LcdRig rig;
        rig.type().setListIndex(1);
        ASSERT_TRUE(rig.settle());
        rig.editMode().setListIndex(1);
        rig.setCursor(0, row);
        const QString tx = rig.get<kit::TextField>("TextField1").text();
        const int before = int(rig.frames().size());
        rig.m().Temp_TICK_Time = 3;
        rig.fakes.clock.set(50);
        rig.button("PushButton36").push();
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(rig.get<kit::TextField>("TextField181").text(), QString::number(row + 1)) << row;
        EXPECT_EQ(rig.messages(),
                  QStringList{QStringLiteral("送信パケット長がバイト単位でないため送信出来ません。") +
                              QChar(13) + QChar(13) +
                              QStringLiteral("データをチェックして再送してみて下さい。")})
            << row;
        EXPECT_EQ(rig.frames().size(), before) << row;
        EXPECT_EQ(rig.get<kit::TextField>("TextField1").text(), tx) << row;
        EXPECT_EQ(rig.m().Temp_TICK_Time, 50.0) << row; // the mark is stored as usual
        EXPECT_TRUE(rig.enabledCells().isEmpty()) << row;
    }
}
