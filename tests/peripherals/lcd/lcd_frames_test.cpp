// What the LCD tab's controls put on the line, byte for byte, as the simulated board receives it.
#include "peripherals/lcd/LcdRig.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using testsupport::LcdRig;

// Joined without a space at either end, because the expected frames are compared as exact strings.
QString pairs(const char* pair, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QLatin1String(pair);
    return out.join(QLatin1Char(' '));
}

// One action on a freshly started program and the single frame the board must receive for it. With
// shown set, the list must also highlight the entry whose characters went out.
struct Case
{
    const char* name;
    std::function<void(LcdRig&)> act;
    QString frame;
    const char* shown = nullptr; // for "Set char.": the entry the list shows chosen
};

// Plays the LCD rows once, as a loaded script would: "Set char." in the push group, the others not.
void play(LcdRig& r, const QList<std::pair<const char*, const char*>>& rows)
{
    for (const auto& [command, val1] : rows) {
        const bool push = QLatin1String(command) == QLatin1String("Set_Char_to_current_cursor");
        r.addRow(QLatin1String(command),
                 push ? QStringLiteral("LCD_panel_and_Push_1") : QStringLiteral("LCD_panel_and_Push_0"),
                 QLatin1String(val1));
    }
    r.playAll();
}

// Hello, Tindral and 0123456789, the first rows of the list loaded at start-up, as "Set char."
// sends them with the packet number F.
const QString Hello = "40 F5 4C 48 4C 65 4C 6C 4C 6C 4C 6F " + pairs("4C 00", 15) + " 8D";
// Seven characters and 13 fillers make the 20 pairs; the list shows this entry as row 1.
const QString Tindral = "40 F5 4C 54 4C 69 4C 6E 4C 64 4C 72 4C 61 4C 6C " + pairs("4C 00", 13) + " 0D";
const QString Digits =
    "40 F5 4C 30 4C 31 4C 32 4C 33 4C 34 4C 35 4C 36 4C 37 4C 38 4C 39 " + pairs("4C 00", 10) + " 3D";

} // namespace

TEST(LcdFrames, EachControlWritesItsRequest)
{
    const Case cases[] = {
        {"16 x 2", [](LcdRig& r) { r.type().setListIndex(1); }, "30 F0 40 01 7D"},
        {"20 x 4", [](LcdRig& r) { r.type().setListIndex(2); }, "30 F0 40 02 8D"},
        {"20 x 4 to slaves",
         [](LcdRig& r) {
             // With the slave role on and slave 1 chosen, the first byte is B0 instead of 30; the
             // packet digit "A" shows up as the upper half of the second byte, A0.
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
             // The starting position does not matter to the frame: home sends address 00 from {7,
             // 2} as well.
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
             // Column 5 of row 1 has the address 64 + 5 = 69, the 45 in the frame.
             r.setCursor(5, 1);
             r.setPacketDigit("3");
             r.button("PushButton44").push();
         },
         "30 30 49 45 CD"},
        {"left wraps to the row above",
         [](LcdRig& r) {
             r.editMode().setListIndex(1);
             // From column 0 of row 1 the cursor wraps to column 19 of row 0, address 13 in hex.
             r.setCursor(0, 1);
             r.button("PushButton37").push();
         },
         "30 F0 49 13 3D"},
        {"right past the last cell",
         [](LcdRig& r) {
             r.editMode().setListIndex(1);
             // The column past the end of the last row is still sent: {20, 3} is 3 * 64 + 20 =
             // 212, D4.
             r.setCursor(19, 3);
             r.button("PushButton38").push();
         },
         "30 F0 49 D4 0D"},
        {"Set char.",
         [](LcdRig& r) {
             // The new file takes effect only through load(), which replaces the rows read at
             // start-up. Three characters leave 17 of the 20 pairs to fillers.
             r.writeCharacterList("ABC\n");
             r.load();
             r.characters().clickCell(0, 1);
             r.button("PushButton39").push();
         },
         "40 F5 4C 41 4C 42 4C 43 " + pairs("4C 00", 17) + " AD", "ABC"},
        {"Set char. at start-up", [](LcdRig& r) { r.button("PushButton39").push(); }, Hello, "Hello"},
        {"Set char. after a click",
         [](LcdRig& r) {
             r.characters().clickCell(1, 1);
             r.button("PushButton39").push();
         },
         Tindral, "Tindral"},
        {"Set char. after a click and Load char.",
         [](LcdRig& r) {
             r.characters().clickCell(1, 1);
             // Loading chooses the first row again, so the entry clicked before it is dropped and
             // "Hello" goes out.
             r.load();
             r.button("PushButton39").push();
         },
         Hello, "Hello"},
        {"Set char. after Load char. and a click",
         [](LcdRig& r) {
             r.load();
             // A click in the number column chooses the entry just as a click on its text does.
             r.characters().clickCell(2, 0);
             r.button("PushButton39").push();
         },
         Digits, "0123456789"},
        {"Set char. after a click and Down",
         [](LcdRig& r) {
             r.characters().clickCell(1, 1);
             // The key moves the highlight from row 1 to row 2, and the entry to send has to move
             // with it.
             r.pressInList(r.characters(), Qt::Key_Down);
             r.button("PushButton39").push();
         },
         Digits, "0123456789"},
        {"Set char. after a typed row number",
         [](LcdRig& r) {
             // The typed digit is matched against the row numbers in the first column, so "1"
             // chooses row 1.
             r.pressInList(r.characters(), Qt::Key_1, QStringLiteral("1"));
             r.button("PushButton39").push();
         },
         Tindral, "Tindral"},
        {"Set char. after a double-click on a script row",
         [](LcdRig& r) {
             // Val1 of the script row names list row 1; the double-click applies the recorded
             // choice to the list.
             r.addRow(QStringLiteral("Select_LCD_Char_from_List"), QStringLiteral("LCD_panel_and_Push_0"),
                      QStringLiteral("1"));
             r.script().clickCell(0, 2);
             r.script().doubleClick();
             r.button("PushButton39").push();
         },
         Tindral, "Tindral"},
        {"Set char. played after a chosen entry and Load char.",
         [](LcdRig& r) {
             // The order decides: the load comes after the choice and resets it to the first row,
             // whatever its own Val1 says.
             play(r, {{"Select_LCD_Char_from_List", "1"},
                      {"Load_Char_to_LCD_ListBox", "1"},
                      {"Set_Char_to_current_cursor", ""}});
         },
         Hello, "Hello"},
        {"Set char. played after a chosen entry",
         [](LcdRig& r) {
             // Here the choice follows the load, so row 2 stays in force until "Set char." plays.
             play(r, {{"Load_Char_to_LCD_ListBox", "0"},
                      {"Select_LCD_Char_from_List", "2"},
                      {"Set_Char_to_current_cursor", ""}});
         },
         Digits, "0123456789"},
        {"Set char. to slaves, empty entry",
         [](LcdRig& r) {
             // A lone line end makes one row with empty text. "Set char." still sends a full
             // frame, of 20 fillers.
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
        // A new rig for each case, so that no choice, cursor position or frame carries over from
        // the case before.
        LcdRig rig;
        c.act(rig);
        ASSERT_TRUE(rig.settle()) << c.name;
        // The whole log is compared, so an additional frame fails the case as well as a wrong one.
        EXPECT_EQ(rig.frames(), QStringList{c.frame}) << c.name;
        EXPECT_TRUE(rig.messages().isEmpty()) << c.name;
        if (c.shown) {
            const auto& list = rig.characters();
            EXPECT_EQ(list.cell(list.listIndex(), 1), QLatin1String(c.shown)) << c.name;
        }
    }
}

TEST(LcdFrames, TheTypeTitleAndTheQuietModesSendNothing)
{
    LcdRig rig;
    // Fires the choice handler for the title row, which must not put a type request on the line.
    rig.type().setListIndex(0, kit::Fire::Always);
    for (const char* button :
         {"PushButton34", "PushButton35", "PushButton36", "PushButton37", "PushButton38"})
        rig.button(button).push(); // "Edit mode": the cursor moves on the screen only
    // "Move then Set" keeps the five movers quiet too; of the edit modes only 1 sends their
    // address at once.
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
    // Below the 16 x 2 display's last row the cursor keeps going down, so the press reaches row 4
    // or 64. Their addresses are 256, "100", and 4096, "1000". The second has an even number of
    // digits and would pass as two whole bytes, so a check for half bytes alone would let it out.
    for (const int row : {3, 63}) {
        LcdRig rig;
        rig.type().setListIndex(1);
        // The type request must be answered before the frames are counted, or it could be taken
        // for one sent by the press.
        ASSERT_TRUE(rig.settle());
        rig.editMode().setListIndex(1);
        rig.setCursor(0, row);
        // Keeps the transmit field's text, to show later that the refused request never got into
        // it.
        const QString tx = rig.get<kit::TextField>("TextField1").text();
        const int before = int(rig.frames().size());
        rig.m().Temp_TICK_Time = 3;
        rig.fakes.clock.set(50);
        rig.button("PushButton36").push();
        ASSERT_TRUE(rig.settle());
        // The refusal comes after the move: the row field already shows the new row although
        // nothing was sent.
        EXPECT_EQ(rig.get<kit::TextField>("TextField181").text(), QString::number(row + 1)) << row;
        EXPECT_EQ(rig.messages(),
                  QStringList{QStringLiteral("送信パケット長がバイト単位でないため送信出来ません。") +
                              QChar(13) + QChar(13) +
                              QStringLiteral("データをチェックして再送してみて下さい。")})
            << row;
        EXPECT_EQ(rig.frames().size(), before) << row;
        EXPECT_EQ(rig.get<kit::TextField>("TextField1").text(), tx) << row;
        EXPECT_EQ(rig.m().Temp_TICK_Time, 50.0) << row; // the mark is stored as usual
        // Rows 4 and 64 lie below the grid's four rows, so no cell carries the cursor mark.
        EXPECT_TRUE(rig.enabledCells().isEmpty()) << row;
    }
}
