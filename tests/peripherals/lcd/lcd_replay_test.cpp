// Recording the LCD tab, and its push-group rows played back through the LCD Push replayer.
#include "peripherals/SlaveCheck.h"
#include "peripherals/lcd/CharacterList.h"
#include "peripherals/lcd/LcdRig.h"
#include "shared/PlayMachine.h"
#include "support/Frame.h"

#include <gtest/gtest.h>

namespace {

using testsupport::LcdRig;

const QString Push1 = QStringLiteral("LCD_panel_and_Push_1");
const QString Push0 = QStringLiteral("LCD_panel_and_Push_0");

// Turns a request written as bare hex into the spaced, upper-case text that rig.frames() is
// compared with, such as "30 00 49 00 0D". The framing comes from testsupport::frame, so the
// expected values below list only the request itself.
QString framed(const QString& request)
{
    return QString::fromLatin1(
        testsupport::frame(QByteArray::fromHex(request.toLatin1())).toHex(' ').toUpper());
}

// Each filler is one pair of four hex digits. The character tests pad to 20 pairs, so the five
// letters of "Hello" take 15 fillers. A count of zero gives an empty string.
QString fillers(int n)
{
    return QStringLiteral("4C00").repeated(n);
}

} // namespace

TEST(LcdReplay, ARecordingOfEveryControl)
{
    LcdRig rig;
    rig.m().RECORD_AUTO_PLAY = 1;
    // The first row's Ticks are counted from this mark, so it has to be zero for row 0 to record
    // 5.
    rig.m().Temp_TICK_Time = 0;
    // One user action with the row it must record. The expected group is part of each step because
    // the same button can land in either group.
    struct Step
    {
        std::function<void(LcdRig&)> act;
        const char* command;
        const char* val1;
        QString group;
    };
    // The order matters. PushButton38 records as Push_1 while the edit mode is "Set immediately"
    // and as Push_0 after the change to "Move then Set", and each cursor press starts from where
    // the last one ended.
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
        // A different advance for each step shows that Ticks holds the time since the previous
        // row: the first three rows must read 5, 6 and 7, where running totals would read 5, 11
        // and 18.
        rig.fakes.clock.advance(5 + k);
        s.act(rig);
        ASSERT_TRUE(rig.settle()) << s.command;
        ++k;
    }
    // This has to stop the test on a mismatch, because the loop below uses the script's row number
    // as an index into steps.
    ASSERT_EQ(rig.script().listCount(), int(std::size(steps)));
    for (int r = 0; r < rig.script().listCount(); ++r) {
        EXPECT_EQ(rig.script().cell(r, script::record::Command), QLatin1String(steps[r].command)) << r;
        EXPECT_EQ(rig.script().cell(r, script::record::Val1), QLatin1String(steps[r].val1)) << r;
        EXPECT_EQ(rig.script().cell(r, script::record::Ticks), QString::number(5 + r)) << r;
        EXPECT_EQ(rig.script().cell(r, script::record::ComGrNo), steps[r].group) << r;
    }
    // Type, setting, down, right, Set cursor (column 1 of row 0), Set char. (the entry "Load char."
    // left shown chosen, its first row).
    const QString hello = QStringLiteral("4C484C654C6C4C6C4C6F") + fillers(15);
    // The packet digit, first in the second byte, runs F, 0, 1, 2, 3, 4 over the six requests that
    // go out. Down gives cursor address 40 (column 0 of row 1) and right gives 41. The later left,
    // up, right and home presses only move the position, so they add no frames of their own.
    EXPECT_EQ(rig.frames(), (QStringList{framed("30F04002"), framed("30004601"), framed("30104940"),
                                         framed("30204941"), framed("30304901"), framed("4045" + hello)}));
    EXPECT_EQ(rig.characters().listIndex(), 0);
    // Home put the position at column 0 and the five letters of "Hello" moved it to 5. The 15
    // fillers sent with them do not count.
    EXPECT_EQ(rig.m().LCD_cursor_X, 5);
    EXPECT_EQ(rig.m().LCD_cursor_Y, 0);
}

TEST(LcdReplay, PushRowsSendAgainWithTheCurrentPacketNumber)
{
    LcdRig rig;
    rig.characters().clickCell(0, 1); // "Hello", chosen before the play
    // Row 1 is "Set immediately". In this mode the cursor rows send at once, and
    // Set_Cursor_to_current_XY sends nothing.
    rig.editMode().setListIndex(1);
    // LCD_is_16x2 stands twice on purpose: a row that changes nothing must still send, with the
    // next packet digit.
    for (const char* command :
         {"LCD_is_16x2", "LCD_is_16x2", "lcd_cursor_on", "Shift_Cursor_to_down", "Set_Char_to_current_cursor",
          "Select_LCD_setting", "Set_Cursor_to_current_XY", "Shift_Cursor_to_right"})
        rig.addRow(QLatin1String(command), Push1);
    rig.frame();
    // The play count. With one pass, each row runs once and the frame list below is complete.
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());

    const QString hello = QStringLiteral("4C484C654C6C4C6C4C6F") + fillers(15);
    // Eight rows give six requests. Down leads to address 40, "Hello" then moves the position five
    // columns along row 1, and the last row's step to the right makes it column 6, hence 46.
    EXPECT_EQ(rig.frames(), (QStringList{framed("30F04001"), framed("30004001"), framed("30104401"),
                                         framed("30204940"), framed("4035" + hello), framed("30404946")}));
    // The quiet rows (the type's title, Set cursor outside "Move then Set") moved the play on.
    EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_TRUE(rig.messages().isEmpty());
}

TEST(LcdReplay, ARefusedPushRowEndsThePlayOnItsRow)
{
    LcdRig rig;
    // Slave role with 0 as the second argument is the state in which SlaveCheck answers with its
    // message.
    rig.slaveRole(true, 0);
    // This title row sends nothing even when it is accepted, as the test above shows, yet it is
    // refused here. The slave check therefore applies to push rows whether or not they would send.
    rig.addRow(QStringLiteral("Select_LCD_setting"), Push1);
    rig.addRow(QStringLiteral("LCD_is_20x4"), Push1);
    rig.frame();
    rig.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(rig.settle());
    // Exactly one message: had the play gone on to the second row, that row would have been
    // refused as well.
    EXPECT_EQ(rig.messages(), QStringList{peripherals::SlaveCheck::message()});
    EXPECT_TRUE(rig.frames().isEmpty());
    EXPECT_EQ(rig.m().SET_PON, 0);
    EXPECT_EQ(rig.context().play.phase(rig.m()), shared::PlayMachine::Phase::Idle);
    // Ending the play leaves EXECUTING_LIST_LINE on the refused row. The row number is read from
    // there instead of being assumed, and the list choice and the status text must agree with it.
    EXPECT_EQ(rig.script().cell(rig.m().EXECUTING_LIST_LINE, script::record::Command),
              QStringLiteral("Select_LCD_setting"));
    EXPECT_EQ(rig.script().listIndex(), rig.m().EXECUTING_LIST_LINE);
    EXPECT_EQ(rig.status(), QStringLiteral("Refused #%1").arg(rig.m().EXECUTING_LIST_LINE));
}

namespace {

// The character list the No Push tests play against: AB1, twenty and twenty-five characters, and
// an empty entry.
const QByteArray CharacterFile = "AB1,x\n"
                                 "ABCDEFGHIJKLMNOPQRST\n"
                                 "ABCDEFGHIJKLMNOPQRSTUVWXY\n"
                                 "\n";

// Builds the expected stream independently of the program: "A" becomes 4C41. The width of 2 is
// only a minimum, so this suits characters up to code FF.
QString pairsOf(const QString& text)
{
    QString out;
    for (QChar ch : text)
        out += QStringLiteral("4C%1").arg(ch.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return out;
}

// Plays the rows, framed, once.
void playRows(LcdRig& rig, const QList<std::pair<const char*, const char*>>& rows,
              const QString& group = Push0)
{
    // Rows are appended to whatever the script already holds, so a test that plays twice on one
    // rig must delete the old rows first. The play is only started here; the caller has to settle
    // the rig before checking results.
    for (const auto& [command, val1] : rows)
        rig.addRow(QLatin1String(command), group, QLatin1String(val1));
    rig.frame();
    rig.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    rig.click(script::play::PlayControls::PlayAll);
}

// What the LCD tab shows and the Module1 properties its handlers own.
QStringList lcdState(LcdRig& rig)
{
    const auto& m = rig.m();
    QStringList s = {QString::number(rig.editMode().listIndex()),
                     QString::number(rig.button("PushButton44").enabled()),
                     QString::number(m.LCD_cursor_X),
                     QString::number(m.LCD_cursor_Y),
                     rig.get<kit::TextField>("TextField180").text(),
                     rig.get<kit::TextField>("TextField181").text(),
                     QString::number(rig.characters().listIndex()),
                     QString::number(rig.characters().listCount()),
                     QString::number(m.Selected_LCD_Line),
                     m.Selected_LCD_char,
                     QString::number(m.Char_Len),
                     m.Temp_LCD_4C_stream,
                     m.Temp_xy_location_str};
    // The enabled cells go last because their number can vary; the values before them keep fixed
    // positions, which makes two lists easy to compare.
    for (int k : rig.enabledCells())
        s << QString::number(k);
    return s;
}

} // namespace

TEST(LcdNoPushReplay, ARecordingOfTheSettingControlsPlaysBackIntoAFreshProgram)
{
    LcdRig recorded;
    recorded.writeCharacterList(CharacterFile);
    // Loaded before recording is switched on, so this first load leaves no row in the script.
    recorded.load();
    recorded.m().RECORD_AUTO_PLAY = 1;
    // The last mode must be 2, "Move then Set": in mode 1 the cursor buttons below would send and
    // be recorded in the Push_1 group.
    for (int mode : {1, 0, 2})
        recorded.editMode().setListIndex(mode);
    // In order: down twice, right three times, left, up, home, down, right. Home cancels the moves
    // before it, so the end position depends on the last two presses and the later PushButton37
    // (left).
    for (const char* button :
         {"PushButton36", "PushButton36", "PushButton38", "PushButton38", "PushButton38", "PushButton37",
          "PushButton35", "PushButton34", "PushButton36", "PushButton38"})
        recorded.button(button).push();
    recorded.characters().clickCell(2, 1);
    // Loading again between two choices makes the order of the rows count: the playback has to
    // choose row 2, reload the list, and then choose row 0.
    recorded.load();
    recorded.characters().clickCell(0, 1);
    recorded.button("PushButton37").push();
    recorded.m().RECORD_AUTO_PLAY = 0;
    ASSERT_TRUE(recorded.settle());
    EXPECT_TRUE(recorded.frames().isEmpty());

    LcdRig played;
    played.writeCharacterList(CharacterFile);
    // The recorded rows name entries by row number only, so the second rig needs the same list in
    // place before it plays them.
    played.load();
    // Kept to prove that the playback changed something. Without the comparison against it, a
    // recording that did nothing would pass too.
    const QStringList before = lcdState(played);
    for (int r = 0; r < recorded.script().listCount(); ++r) {
        EXPECT_EQ(recorded.script().cell(r, script::record::ComGrNo), Push0) << r;
        played.script().addRow(recorded.script().rowCells(r));
    }
    played.frame();
    played.get<kit::TextField>("TextField76").setText(QStringLiteral("1"));
    played.click(script::play::PlayControls::PlayAll);
    ASSERT_TRUE(played.settle());
    EXPECT_EQ(played.status(), QStringLiteral("Done all"));
    EXPECT_TRUE(played.messages().isEmpty()) << played.messages().join(QLatin1Char('|')).toStdString();
    const QStringList want = lcdState(recorded);
    EXPECT_NE(before, want);
    EXPECT_EQ(lcdState(played), want);
    EXPECT_TRUE(played.frames().isEmpty());
    // The chosen entry's stream also stands in the TX field, ready as a click leaves it for Send.
    EXPECT_EQ(played.get<kit::TextField>("TextField1").text(), played.m().Temp_LCD_4C_stream);
}

TEST(LcdNoPushReplay, ACharacterRowChoosesItsEntryAndBuildsTheStream)
{
    struct Case
    {
        const char* val1;
        int row;
        QString entry;
        bool intoTx; // the TX field takes the stream only when it fits one request
    };
    const QString twenty = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    const QString twentyFive = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    // The number is cut, not rounded ("2.9" is row 2), and text without a number counts as row 0.
    // "AB1,x" is read up to its comma. AB1 and the twenty-letter entry both make 20 pairs, but
    // only the shorter entry is expected in the TX field.
    const Case cases[] = {
        {"0", 0, QStringLiteral("AB1"), true}, {"1", 1, twenty, false},
        {"2", 2, twentyFive, false},           {"3", 3, QString(), true},
        {"2.9", 2, twentyFive, false},         {"x", 0, QStringLiteral("AB1"), true},
        {"1e999", -1, QString(), false},
    };
    LcdRig rig;
    rig.writeCharacterList(CharacterFile);
    rig.load();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.val1);
        rig.script().deleteAllRows();
        // Chosen without running the click handler, so nothing is built yet. In the case "3" the
        // row is already the chosen one, and playing it must still replace the "old" stream.
        rig.characters().setListIndex(3, kit::Fire::Never);
        rig.m().Temp_LCD_4C_stream = QStringLiteral("old");
        rig.get<kit::TextField>("TextField1").setText(QStringLiteral("tx"));
        playRows(rig, {{"Select_LCD_Char_from_List", k.val1}});
        ASSERT_TRUE(rig.settle());
        if (k.row < 0) { // past the list: the bad-row message, as for any row the list lacks
            EXPECT_EQ(rig.messages(), QStringList{peripherals::lcd::CharacterList::badRowMessage()});
            // One rig serves all the cases, and the later ones expect no messages.
            rig.fakes.dialogs.clear();
            continue;
        }
        // AB1 gives 3 pairs and 17 fillers. For 25 letters 20 - 25 is negative, so qMax makes it
        // no fillers, and all 25 pairs stay in the stream.
        const QString stream = pairsOf(k.entry) + fillers(qMax(0, 20 - int(k.entry.size())));
        EXPECT_EQ(rig.m().Selected_LCD_Line, k.row);
        EXPECT_EQ(rig.m().Selected_LCD_char, k.entry);
        EXPECT_EQ(rig.m().Char_Len, k.entry.size());
        EXPECT_EQ(rig.m().Temp_LCD_4C_stream, stream);
        EXPECT_EQ(rig.characters().listIndex(), k.row);
        EXPECT_EQ(rig.get<kit::TextField>("TextField1").text(), k.intoTx ? stream : QStringLiteral("tx"));
        EXPECT_TRUE(rig.messages().isEmpty());
        EXPECT_TRUE(rig.frames().isEmpty());
    }
    // One more play after the refused row, compared with a literal so that the result does not
    // rest on pairsOf alone.
    rig.script().deleteAllRows();
    playRows(rig, {{"Select_LCD_Char_from_List", "0"}});
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.get<kit::TextField>("TextField1").text(), QStringLiteral("4C414C424C31") + fillers(17));
}

TEST(LcdNoPushReplay, ARowTheListDoesNotHaveIsReportedAndThePlayGoesOn)
{
    LcdRig rig;
    rig.writeCharacterList(CharacterFile);
    rig.load();
    // A valid choice first, so that there is a known entry, length and stream for the bad rows to
    // leave untouched.
    playRows(rig, {{"Select_LCD_Char_from_List", "1"}});
    ASSERT_TRUE(rig.settle());
    const QString stream = rig.m().Temp_LCD_4C_stream;
    for (const char* val1 : {"-1", "4"}) { // below the list, and the row count
        SCOPED_TRACE(val1);
        rig.script().deleteAllRows();
        rig.fakes.dialogs.clear();
        rig.get<kit::TextField>("TextField1").setText(QStringLiteral("tx"));
        playRows(rig, {{"Select_LCD_Char_from_List", val1}, {"Edit_mode_is_Move_then_Set", "1"}});
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(rig.messages(), QStringList{peripherals::lcd::CharacterList::badRowMessage()});
        // The bad number is stored even though the entry, its length, the stream and the list
        // choice stay with row 1. Selected_LCD_Line alone is therefore no proof of a valid row.
        EXPECT_EQ(rig.m().Selected_LCD_Line, QByteArray(val1).toInt());
        EXPECT_EQ(rig.m().Selected_LCD_char, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        EXPECT_EQ(rig.m().Char_Len, 20);
        EXPECT_EQ(rig.m().Temp_LCD_4C_stream, stream);
        EXPECT_EQ(rig.characters().listIndex(), 1);
        EXPECT_EQ(rig.get<kit::TextField>("TextField1").text(), QStringLiteral("tx"));
        // The play went on: the edit mode comes from the name, whatever Val1 holds.
        EXPECT_EQ(rig.editMode().listIndex(), 2);
        EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
        // Put back so that the next pass has to reach mode 2 through its own row.
        rig.editMode().setListIndex(0);
    }
}

TEST(LcdNoPushReplay, ACursorRowThatSendsWaitsForItsReplyBeforeTheNextRequest)
{
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent board" : "board answers");
        LcdRig rig;
        // Prepares the register write that the last row, Execute_IREG_ACCSESS, carries out: 5A
        // into register 02.
        rig.selectForWrite(0x02, QStringLiteral("5A"));
        rig.setPacketDigit("0");
        // Starting away from home makes the home row a real move.
        rig.setCursor(3, 1);
        rig.fakes.board.clearLogs();
        // Injected after the setup, so only the play meets the silent board.
        if (silent)
            rig.fakes.board.injectAlways(testsupport::SimBoard::Fault::noAnswer());
        // Home is in the Push_0 group, but in "Set immediately" mode it sends a request. The play
        // must wait for that reply just as it does for a push row.
        rig.addRow(QStringLiteral("Edit_mode_is_Set_immediately"), Push0, QStringLiteral("1"));
        rig.addRow(QStringLiteral("Set_Cursor_to_home"), Push0);
        rig.addRow(QStringLiteral("Execute_IREG_ACCSESS"), QStringLiteral("REG_panel_and_Push_1"));
        // The rows are already in the script because their groups differ; this call only frames
        // and starts them.
        playRows(rig, {});
        ASSERT_TRUE(rig.settle());
        const QStringList frames = rig.frames();
        ASSERT_FALSE(frames.isEmpty());
        EXPECT_EQ(frames.first(), QStringLiteral("30 00 49 00 0D"));
        using Write = testsupport::SimBoard::RegisterWrite;
        if (silent) {
            // Held on the cursor row until its reply: the write is not sent over it.
            EXPECT_EQ(frames.size(), 1);
            EXPECT_EQ(rig.m().SET_PON, 1);
            EXPECT_EQ(rig.m().EXECUTION_ENABLE, 0);
            EXPECT_EQ(rig.script().cell(rig.m().EXECUTING_LIST_LINE, script::record::Command),
                      QStringLiteral("Set_Cursor_to_home"));
            // The board took the cursor write and only its answer is missing, so the log holds
            // this one entry.
            EXPECT_EQ(rig.fakes.board.writes(), (QList<Write>{{0x49, 0x00}}));
        } else {
            EXPECT_EQ(frames.size(), 2);
            EXPECT_EQ(rig.fakes.board.writes(), (QList<Write>{{0x49, 0x00}, {0x02, 0x5A}}));
            EXPECT_EQ(rig.status(), QStringLiteral("Done all"));
        }
        EXPECT_TRUE(rig.messages().isEmpty());
    }
}
