// The LCD tab's handlers on the whole program: what each records, refuses, marks and shows.
#include "peripherals/SlaveCheck.h"
#include "peripherals/lcd/CharacterList.h"
#include "peripherals/lcd/LcdCommands.h"
#include "peripherals/lcd/LcdRig.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using testsupport::LcdRig;

// The group a recorded row carries. The cursor movers and "Set cursor" take Push1 in edit mode 1
// and Push0 in the others. Type, cursor setting and "Set char." rows take Push1 in every mode;
// load, entry choice and edit mode rows take Push0.
const QString Push1 = QStringLiteral("LCD_panel_and_Push_1");
const QString Push0 = QStringLiteral("LCD_panel_and_Push_0");

// Reads all twelve columns, so that a value recorded in a wrong column fails the comparison too.
QStringList rowOf(kit::Listbox& list, int row)
{
    QStringList out;
    for (int c = 0; c < 12; ++c)
        out << list.cell(row, c);
    return out;
}

// A recorded row differs in four places only: command in column 2, Val1 in 4, ticks since the last
// mark in 5 and group in 10. The rest are fixed texts or empty.
QStringList expectedRow(const QString& command, const QString& val1, const QString& ticks,
                        const QString& group)
{
    return {"*", "OFF", command, "XX", val1, ticks, "", "", "", "", group, ""};
}

} // namespace

// Every sender in every edit mode, refused or not, recording or not: Part of the outcome table.
TEST(LcdPanel, SenderOutcomes)
{
    // What one button does, as far as it depends on the edit mode. The end position holds in every
    // mode, refused or not, since the cursor moves on the screen before anything is checked or
    // sent.
    struct Sender
    {
        const char* button;
        const char* command;
        bool byMode; // group follows the edit mode; else always the push group
        int sendsIn; // edit mode that sends; -1 every mode
        bool redraws;
        int x, y; // the cursor after a press from (5, 1), with "Hello" chosen
    };
    // From {5, 1}, "Set char." moves on by the five characters of "Hello" to {10, 1}; "Set cursor"
    // leaves the position and the grid alone.
    const Sender senders[] = {
        {"PushButton34", "Set_Cursor_to_home", true, 1, true, 0, 0},
        {"PushButton35", "Shift_Cursor_to_up", true, 1, true, 5, 0},
        {"PushButton36", "Shift_Cursor_to_down", true, 1, true, 5, 2},
        {"PushButton37", "Shift_Cursor_to_left", true, 1, true, 4, 1},
        {"PushButton38", "Shift_Cursor_to_right", true, 1, true, 6, 1},
        {"PushButton39", "Set_Char_to_current_cursor", false, -1, true, 10, 1},
        {"PushButton44", "Set_Cursor_to_current_XY", false, 2, false, 5, 1},
    };
    for (const Sender& s : senders) {
        // One rig serves the twelve combinations of a button, so the loop body must put back by
        // hand whatever a press changes.
        LcdRig rig;
        rig.characters().clickCell(0, 1); // "Hello"
        for (int mode = 0; mode < 3; ++mode) {
            for (const bool refused : {false, true}) {
                for (const bool recording : {false, true}) {
                    const std::string trace = std::string(s.button) + " mode " + std::to_string(mode) +
                                              (refused ? " refused" : "") + (recording ? " recording" : "");
                    // Recording is switched off first; otherwise the edit mode choice below would
                    // be recorded as a row of its own.
                    rig.m().RECORD_AUTO_PLAY = 0;
                    rig.editMode().setListIndex(mode, kit::Fire::Always);
                    // The slave role with no slave chosen is what makes the check refuse to send.
                    rig.slaveRole(refused, 0);
                    rig.setCursor(5, 1);
                    rig.script().deleteAllRows();
                    rig.m().Selected_Line = 0;
                    rig.m().RECORD_AUTO_PLAY = recording ? 1 : 0;
                    // Set after the edit mode choice, which stores a mark itself. With the clock
                    // at 130 a recorded row must show 130 - 100 = 30 ticks.
                    rig.m().Temp_TICK_Time = 100;
                    rig.fakes.clock.set(130);
                    rig.fakes.dialogs.clear();
                    // Empties the board's log so that the frame count below covers this press
                    // alone.
                    rig.fakes.board.clearLogs();
                    // Cell 70 is column 10 of row 3, where none of the buttons ends, so a mark
                    // found there afterwards can only be the stale one.
                    for (int k = 0; k < 80; ++k) { // a stale mark the redraw must clear
                        rig.cell(k).setEnabled(k == 70);
                        rig.cell(k).setBackColor(k == 70 ? 0x3CFFFF : 0xFFFFFF);
                    }

                    rig.button(s.button).push();
                    ASSERT_TRUE(rig.settle()) << trace;

                    // Set cursor is disabled in "Set immediately", and a disabled button records nothing.
                    const bool enabled =
                        !(mode == 1 && QLatin1String(s.button) == QLatin1String("PushButton44"));
                    // A refused press is recorded all the same: recording depends on the button
                    // being enabled, not on the slave check.
                    const bool records = recording && enabled;
                    const QString group = s.byMode && mode != 1 ? Push0 : Push1;
                    ASSERT_EQ(rig.script().listCount(), records ? 1 : 0) << trace;
                    if (records) {
                        EXPECT_EQ(rowOf(rig.script(), 0),
                                  expectedRow(QLatin1String(s.command), "", "30", group))
                            << trace;
                    }
                    const bool sends = !refused && (s.sendsIn == -1 || s.sendsIn == mode);
                    EXPECT_EQ(rig.frames().size(), sends ? 1 : 0) << trace;
                    EXPECT_EQ(rig.messages(),
                              refused ? QStringList{peripherals::SlaveCheck::message()} : QStringList())
                        << trace;
                    // The mark moves to the clock's time even when the edit mode keeps the press
                    // off the line; only a refusal leaves it at 100.
                    EXPECT_EQ(rig.m().Temp_TICK_Time, refused ? 100.0 : 130.0) << trace;
                    EXPECT_EQ(rig.m().LCD_cursor_X, s.x) << trace;
                    EXPECT_EQ(rig.m().LCD_cursor_Y, s.y) << trace;
                    if (s.redraws) {
                        // The grid has 20 cells a row whatever the type, so "down" to {5, 2} marks
                        // cell 45.
                        const int cursorCell = s.y * 20 + s.x;
                        EXPECT_EQ(rig.enabledCells(), QList<int>{cursorCell}) << trace;
                        EXPECT_EQ(rig.cell(cursorCell).backColor(), 0x3CFFFFu) << trace;
                        EXPECT_EQ(rig.cell(70).backColor(), 0xFFFFFFu) << trace;
                        EXPECT_EQ(rig.get<kit::TextField>("TextField180").text(), QString::number(s.x))
                            << trace;
                        EXPECT_EQ(rig.get<kit::TextField>("TextField181").text(), QString::number(s.y))
                            << trace;
                    } else {
                        // "Set cursor" does not redraw the grid, so the stale mark must still be
                        // there.
                        EXPECT_EQ(rig.enabledCells(), QList<int>{70}) << trace;
                    }
                }
            }
        }
    }
}

TEST(LcdPanel, TheGridMarksNoCellOffTheGrid)
{
    LcdRig rig;
    // "->" from the last cell goes to column 20 of row 3. Taken as a cell number that would be 80,
    // one past the grid, so no cell may be marked while the column field still shows 20.
    rig.setCursor(19, 3);
    rig.button("PushButton38").push();
    EXPECT_TRUE(rig.enabledCells().isEmpty());
    EXPECT_EQ(rig.get<kit::TextField>("TextField180").text(), QStringLiteral("20"));
    for (int k = 0; k < 80; ++k)
        EXPECT_EQ(rig.cell(k).backColor(), 0xFFFFFFu) << k;
    // Disabled cells keep their white: the colour is what the grid shows.
    EXPECT_TRUE(rig.cell(5).backColorWhenDisabled());
    // One step back brings the cursor onto cell 79, and its mark returns.
    rig.button("PushButton37").push();
    EXPECT_EQ(rig.enabledCells(), QList<int>{79});
}

TEST(LcdPanel, TheTypeHidesExactlyTheWideOnlyControls)
{
    LcdRig rig;
    // Row 0 is the top row, so the "up" press below leaves the cursor where it is and only redraws
    // the mark.
    rig.setCursor(17, 0);
    rig.button("PushButton35").push(); // marks cell 17, which 16 x 2 hides
    ASSERT_TRUE(rig.settle());         // each write waits for the reply to the one before
    QStringList hidden;
    auto shown = [&rig](const QString& name) { return rig.form().control(name).visible(); };
    QStringList all;
    // The labels and cells that may be affected, by control name; grid cell k is TextField(82 +
    // k).
    for (int l = 86; l <= 94; ++l)
        all << QStringLiteral("Label%1").arg(l);
    for (int k = 0; k < 80; ++k)
        all << QStringLiteral("TextField%1").arg(82 + k);

    rig.type().setListIndex(1);
    for (const QString& name : all)
        if (!shown(name))
            hidden << name;
    // 16 x 2 keeps 32 of the 80 cells, so 48 cells and three labels go.
    EXPECT_EQ(hidden.size(), 51);
    EXPECT_EQ(hidden.mid(0, 3), (QStringList{"Label90", "Label93", "Label94"}));
    // TextField98 is cell 16, the first column past 16 in row 0, and TextField97 is cell 15, the
    // last one kept. 118 and 117 are the same pair in row 1.
    EXPECT_TRUE(hidden.contains(QStringLiteral("TextField98")));
    EXPECT_FALSE(hidden.contains(QStringLiteral("TextField97")));
    EXPECT_TRUE(hidden.contains(QStringLiteral("TextField118")));
    EXPECT_FALSE(hidden.contains(QStringLiteral("TextField117")));
    // Neither the cursor nor its mark moves.
    EXPECT_EQ(rig.m().LCD_cursor_X, 17);
    // Cell 17 is hidden now but keeps its mark, so it shows the cursor again when the wide type
    // returns.
    EXPECT_EQ(rig.enabledCells(), QList<int>{17});

    // Going to 2, back to 1 and then to the title 0 shows that the hiding is undone and repeated
    // exactly, and that the title shows the full grid like 20 x 4.
    for (const int index : {2, 1, 0}) {
        ASSERT_TRUE(rig.settle());
        rig.type().setListIndex(index);
        for (const QString& name : all)
            EXPECT_EQ(shown(name), index != 1 || !hidden.contains(name))
                << name.toStdString() << " " << index;
    }
}

TEST(LcdPanel, ChoicesRecordTheirCommands)
{
    LcdRig rig;
    ASSERT_TRUE(rig.settle());
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.script().deleteAllRows();
    // Clock and mark are equal, so the rows are expected with 0 ticks.
    rig.fakes.clock.set(40);
    rig.m().Temp_TICK_Time = 40;
    rig.type().setListIndex(1);
    // A choice that sends waits for its reply before the next one is made.
    ASSERT_TRUE(rig.settle());
    rig.type().setListIndex(0);
    // Runs from 4 down to 0: blink on, blink off, cursor on, cursor off and the title, the order
    // of the expected rows.
    for (int i = 4; i >= 0; --i) {
        rig.cursorSetting().setListIndex(i, kit::Fire::Always);
        ASSERT_TRUE(rig.settle());
    }
    // Edit mode rows carry the chosen index in Val1, unlike the type and cursor setting rows,
    // which leave it empty.
    for (const int i : {2, 0, 1})
        rig.editMode().setListIndex(i);
    const QStringList expected[] = {
        expectedRow("LCD_is_16x2", "", "0", Push1),
        expectedRow("Select_LCD_setting", "", "0", Push1),
        expectedRow("lcd_cursor_blink_on", "", "0", Push1),
        expectedRow("lcd_cursor_blink_off", "", "0", Push1),
        expectedRow("lcd_cursor_on", "", "0", Push1),
        expectedRow("lcd_cursor_off", "", "0", Push1),
        expectedRow("Select_cursor_condition", "", "0", Push1),
        expectedRow("Edit_mode_is_Move_then_Set", "2", "0", Push0),
        expectedRow("Select_Cursor_edit_mode", "0", "0", Push0),
        expectedRow("Edit_mode_is_Set_immediately", "1", "0", Push0),
    };
    ASSERT_EQ(rig.script().listCount(), int(std::size(expected)));
    for (int r = 0; r < rig.script().listCount(); ++r)
        EXPECT_EQ(rowOf(rig.script(), r), expected[r]) << r;
    // The selected script line follows the recording and ends on the last row added.
    EXPECT_EQ(rig.m().Selected_Line, int(std::size(expected)) - 1);
}

TEST(LcdPanel, EditModeEnablesSetCursorAndMarksWithoutCheck)
{
    LcdRig rig;
    EXPECT_FALSE(rig.button("PushButton44").enabled()); // as the window opens
    // With this role the sending controls are refused. The edit mode sends nothing, so it must
    // neither show the message nor keep the old mark.
    rig.slaveRole(true, 0);
    rig.fakes.clock.set(77);
    for (const int i : {1, 2, 1, 0}) {
        rig.editMode().setListIndex(i);
        // Only "Set immediately", index 1, disables "Set cursor"; the title row 0 enables it,
        // although the window opens with the button disabled.
        EXPECT_EQ(rig.button("PushButton44").enabled(), i != 1) << i;
        EXPECT_EQ(rig.m().Temp_TICK_Time, 77.0);
    }
    EXPECT_TRUE(rig.messages().isEmpty());
    EXPECT_TRUE(rig.frames().isEmpty());
}

TEST(LcdPanel, RefusedChoicesKeepTheirRowAndTheMark)
{
    LcdRig rig;
    rig.slaveRole(true, 0);
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.m().Temp_TICK_Time = 5;
    rig.fakes.clock.set(9);
    rig.type().setListIndex(1);
    rig.cursorSetting().setListIndex(0, kit::Fire::Always);
    ASSERT_TRUE(rig.settle());
    // Both choices are recorded before the check refuses them: two rows and two messages, but no
    // frame, and the mark stays at 5.
    EXPECT_EQ(rig.script().listCount(), 2);
    EXPECT_EQ(rig.messages().size(), 2);
    EXPECT_TRUE(rig.frames().isEmpty());
    EXPECT_EQ(rig.m().Temp_TICK_Time, 5.0);
    // The geometry is set before the check.
    EXPECT_FALSE(rig.cell(79).visible());
}

TEST(LcdPanel, StartUpLoadsTheCharacterList)
{
    LcdRig rig;
    auto& list = rig.characters();
    // The list shows the file's four entries as rows 0 to 3, with the row number in column 0 and
    // the text in column 1.
    ASSERT_EQ(list.listCount(), 4);
    EXPECT_EQ(list.cell(1, 0), QStringLiteral("1"));
    EXPECT_EQ(list.cell(1, 1), QStringLiteral("Tindral"));
    EXPECT_EQ(list.listIndex(), 0);
    // The row shown chosen is the entry in force.
    EXPECT_EQ(rig.m().Selected_LCD_Line, 0);
    EXPECT_EQ(rig.m().Selected_LCD_char, QStringLiteral("Hello"));
    EXPECT_EQ(rig.m().Char_Len, 5);
    // The stream is built at start-up too, without a click: the five pairs of "Hello" and then
    // fillers, ready for "Set char." to send.
    EXPECT_TRUE(rig.m().Temp_LCD_4C_stream.startsWith(QStringLiteral("4C484C654C6C4C6C4C6F4C00")));
    EXPECT_TRUE(rig.script().listCount() == 0);
}

TEST(LcdPanel, LoadReplacesRowsGrowsColumnsAndRecords)
{
    LcdRig rig;
    rig.writeCharacterList("A,b,c\nB\n");
    rig.load();
    EXPECT_EQ(rig.characters().listCount(), 2);
    // The row number and the three fields of "A,b,c" need four columns.
    EXPECT_EQ(rig.characters().columnCount(), 4);
    EXPECT_EQ(rig.characters().cell(0, 3), QStringLiteral("c"));

    rig.writeCharacterList(" X \n");
    rig.m().RECORD_AUTO_PLAY = 1;
    // Sets a chosen row by hand that the two-row list does not have, to tell the row recorded from
    // the one chosen after the load.
    rig.m().Selected_LCD_Line = 3;
    rig.m().Temp_TICK_Time = 10;
    rig.fakes.clock.set(25);
    rig.load();
    EXPECT_EQ(rig.characters().listCount(), 1);
    EXPECT_EQ(rig.characters().columnCount(), 4); // columns only grow
    EXPECT_EQ(rig.characters().cell(0, 1), QStringLiteral(" X "));
    // The cell that held "b" must be emptied, because the column stays although the new row has no
    // field for it.
    EXPECT_EQ(rig.characters().cell(0, 2), QString());
    ASSERT_EQ(rig.script().listCount(), 1);
    // Val1 is the row chosen before the load, 3, and the ticks are 25 - 10 = 15.
    EXPECT_EQ(rowOf(rig.script(), 0), expectedRow("Load_Char_to_LCD_ListBox", "3", "15", Push0));
    EXPECT_EQ(rig.m().Temp_TICK_Time, 25.0);
    // The row recorded is the one chosen before; the first row, shown chosen, is chosen now.
    EXPECT_EQ(rig.characters().listIndex(), 0);
    EXPECT_EQ(rig.m().Selected_LCD_Line, 0);
    EXPECT_EQ(rig.m().Selected_LCD_char, QStringLiteral(" X "));
    // The blanks around the X belong to the entry and count, so the length is 3.
    EXPECT_EQ(rig.m().Char_Len, 3);
}

TEST(LcdPanel, AMissingOrUnreadableListKeepsTheRows)
{
    struct Case
    {
        const char* name;
        // Changes the folder after start-up, so that the four rows are already in the list when
        // load() fails.
        std::function<void(LcdRig&)> spoil;
        QString message;
    };
    const Case cases[] = {
        {"missing",
         [](LcdRig& r) { QFile::remove(r.fakes.folder.filePath(QStringLiteral("LCD_character.txt"))); },
         QStringLiteral("LCD_character.txt") + QChar(0x3000) +
             QStringLiteral("が Tindral のあるフォルダー内に見つかりません。")},
        {"a folder of that name",
         [](LcdRig& r) {
             const QString path = r.fakes.folder.filePath(QStringLiteral("LCD_character.txt"));
             // The file has to go first: a folder cannot be made at a path a file holds. The name
             // then exists but cannot be read as a file, which gives the second message and not
             // the "not found" one.
             QFile::remove(path);
             QDir().mkpath(path);
         },
         QStringLiteral("LCD_character.txt cannot be read.")},
    };
    for (const Case& c : cases) {
        LcdRig rig;
        // Chooses an entry other than the first, so that the return to row 0 after the failed load
        // shows.
        rig.characters().clickCell(2, 1);
        c.spoil(rig);
        rig.m().RECORD_AUTO_PLAY = 1;
        rig.m().Temp_TICK_Time = 10;
        rig.fakes.clock.set(25);
        rig.load();
        EXPECT_EQ(rig.messages(), QStringList{c.message}) << c.name;
        EXPECT_EQ(rig.characters().listCount(), 4) << c.name;
        EXPECT_EQ(rig.characters().listIndex(), 0) << c.name;
        EXPECT_EQ(rig.m().Selected_LCD_char, QStringLiteral("Hello")) << c.name; // shown, so chosen
        // A failed load leaves no trace in the script and keeps the mark, unlike a successful one.
        EXPECT_EQ(rig.script().listCount(), 0) << c.name;
        EXPECT_EQ(rig.m().Temp_TICK_Time, 10.0) << c.name;
    }
}

TEST(LcdPanel, AClickBuildsTheStreamAndRecordsTheRow)
{
    LcdRig rig;
    rig.m().RECORD_AUTO_PLAY = 1;
    rig.m().Temp_TICK_Time = 2;
    rig.fakes.clock.set(8);
    rig.characters().clickCell(1, 0);
    rig.characters().clickCell(1, 1); // the same entry twice: the same stream, not a doubled one
    EXPECT_EQ(rig.m().Selected_LCD_Line, 1);
    EXPECT_EQ(rig.m().Selected_LCD_char, QStringLiteral("Tindral"));
    EXPECT_EQ(rig.m().Char_Len, 7);
    // Twenty pairs of four digits. Were the second click's pairs appended to the first's, this
    // would be 160.
    EXPECT_EQ(rig.m().Temp_LCD_4C_stream.size(), 80);
    EXPECT_TRUE(rig.m().Temp_LCD_4C_stream.startsWith(QStringLiteral("4C544C69")));
    // Each click is recorded, even one on the entry already chosen; the first row's ticks are 8 -
    // 2 = 6.
    ASSERT_EQ(rig.script().listCount(), 2);
    EXPECT_EQ(rowOf(rig.script(), 0), expectedRow("Select_LCD_Char_from_List", "1", "6", Push0));
    EXPECT_EQ(rig.m().Temp_TICK_Time, 8.0);
    EXPECT_TRUE(rig.frames().isEmpty());
}

TEST(LcdPanel, AStepTakesTheEntryTheScriptRowNames)
{
    // While a step plays, the click's own row is passed over in favour of the Val1 of the script
    // row being played. An empty Val1 means row 0 and "3.7" is cut to 3, but "9" and "-1" name no
    // row of the four-row list.
    struct Case
    {
        const char* val1;
        int scriptRow;
        int entry; // -1: the entry chosen before stays
    };
    // Past the last script row the step names none, and the click chooses its own row.
    const Case cases[] = {{"2", 0, 2}, {"", 0, 0}, {"3.7", 0, 3}, {"9", 0, -1}, {"-1", 0, -1}, {"2", 1, 0}};
    for (const Case& c : cases) {
        LcdRig rig;
        // Entry 1 is chosen before the step, and so is the one that must survive when the script
        // row names none.
        rig.characters().clickCell(1, 1);
        rig.addRow(QStringLiteral("Select_LCD_Char_from_List"), Push0, QLatin1String(c.val1));
        // This setting and the next put the program into single-step play, with the script line
        // set below as the one being played.
        rig.m().SET_PON = 1;
        rig.m().Auto_Play_Mode = 1;
        rig.m().EXECUTING_LIST_LINE = c.scriptRow;
        rig.m().RECORD_AUTO_PLAY = 1;
        rig.m().Selected_Line = 0;
        rig.fakes.clock.set(12);
        rig.characters().clickCell(0, 1);
        // When no row is named, the entry chosen before, 1, is expected to stay.
        const int entry = c.entry < 0 ? 1 : c.entry;
        EXPECT_EQ(rig.m().Selected_LCD_Line, entry) << c.val1;
        EXPECT_EQ(rig.m().Selected_LCD_char, rig.characters().cell(entry, 1)) << c.val1;
        EXPECT_EQ(rig.characters().listIndex(), entry) << c.val1; // the entry in force, not the click
        // The script row added above counts as one; a second appears only when an entry was
        // chosen.
        EXPECT_EQ(rig.script().listCount(), c.entry < 0 ? 1 : 2) << c.val1;
        if (c.entry >= 0) {
            // The entry taken is what gets recorded, not row 0 that was clicked.
            EXPECT_EQ(rig.script().cell(1, script::record::Val1), QString::number(entry)) << c.val1;
        }
        // The mark is stored even when the step names no entry and nothing is recorded.
        EXPECT_EQ(rig.m().Temp_TICK_Time, 12.0) << c.val1;
    }
}

// A key that moves the list's highlight chooses the row it moves to as a click on it does, and
// records the click's row; while a single step plays, the row the script row names.
TEST(LcdPanel, AKeyThatMovesTheHighlightChoosesAsAClickDoes)
{
    // Every case starts with entry 1 chosen, so an entry of 1 afterwards means that the key
    // changed nothing.
    struct Case
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        const char* stepVal1; // while a single step plays this script row; else none
        int entry;            // the entry in force and shown after the key
        bool recorded;
    };
    const Case cases[] = {
        {"Down", Qt::Key_Down, Qt::NoModifier, "", nullptr, 2, true},
        {"Up", Qt::Key_Up, Qt::NoModifier, "", nullptr, 0, true},
        {"Page down", Qt::Key_PageDown, Qt::NoModifier, "", nullptr, 3, true},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, "", nullptr, 0, true},
        {"a typed row number", Qt::Key_3, Qt::NoModifier, "3", nullptr, 3, true},
        // The highlight stays: nothing is chosen anew.
        {"Right", Qt::Key_Right, Qt::NoModifier, "", nullptr, 1, false},
        {"a number no row starts with", Qt::Key_7, Qt::NoModifier, "7", nullptr, 1, false},
        {"Down while stepping", Qt::Key_Down, Qt::NoModifier, "", "3", 3, true},
        {"Down while stepping a row that names none", Qt::Key_Down, Qt::NoModifier, "", "9", 1, false},
    };
    for (const Case& c : cases) {
        LcdRig rig;
        auto& list = rig.characters();
        // Done before recording is switched on, so this click adds no row to the script.
        list.clickCell(1, 1);
        if (c.stepVal1) {
            rig.addRow(QStringLiteral("Select_LCD_Char_from_List"), Push0, QLatin1String(c.stepVal1));
            rig.m().SET_PON = 1;
            rig.m().Auto_Play_Mode = 1;
            rig.m().EXECUTING_LIST_LINE = 0;
        }
        // One if a step row was added, else none; the row recorded for the key is expected at this
        // index.
        const int rows = rig.script().listCount();
        rig.m().RECORD_AUTO_PLAY = 1;
        rig.m().Temp_TICK_Time = 2;
        rig.fakes.clock.set(9);
        rig.pressInList(list, c.key, QLatin1String(c.text), c.modifiers);
        // Highlight, selection and entry in force must agree. In the step naming row 3, Down alone
        // would reach row 2, so the list has to be moved on to 3; in the step naming 9 it has to
        // go back to 1.
        EXPECT_EQ(list.listIndex(), c.entry) << c.name;
        EXPECT_EQ(list.selectedRows(), std::vector<int>{c.entry}) << c.name;
        EXPECT_EQ(rig.m().Selected_LCD_Line, c.entry) << c.name;
        EXPECT_EQ(rig.m().Selected_LCD_char, list.cell(c.entry, 1)) << c.name;
        EXPECT_EQ(rig.m().Char_Len, list.cell(c.entry, 1).size()) << c.name;
        ASSERT_EQ(rig.script().listCount(), rows + (c.recorded ? 1 : 0)) << c.name;
        if (c.recorded) {
            // Val1 is the entry finally in force, and the ticks are 9 - 2 = 7.
            EXPECT_EQ(rowOf(rig.script(), rows),
                      expectedRow("Select_LCD_Char_from_List", QString::number(c.entry), "7", Push0))
                << c.name;
        }
        EXPECT_TRUE(rig.frames().isEmpty()) << c.name;
    }
}

TEST(LcdPanel, KeyHandlersLetKeysPass)
{
    LcdRig rig;
    // One grid cell and the two fields that show the cursor's column and row; a typed letter must
    // leave the text of each as it was.
    for (const char* name : {"TextField82", "TextField180", "TextField181"}) {
        auto& field = rig.get<kit::TextField>(name);
        const QString before = field.text();
        EXPECT_FALSE(field.typeKey(QStringLiteral("A"))) << name;
        EXPECT_EQ(field.text(), before) << name;
    }
}
