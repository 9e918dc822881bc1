/*
 * Fills the script list, chooses a menu row and then compares the list, the label table, the
 * messages and the files written. Menu row 2 relabels, row 4 relabels and saves, and row 10 offers
 * a save and empties the list. A save path has to be queued before the choice that opens the
 * dialog; with none queued the dialog counts as cancelled. Two guards make saves fail on purpose,
 * and as both can change the whole process, they live in inner blocks that end before the results
 * are checked.
 */
#include "ScriptFilesRig.h"
#include "kit/ProgressBar.h"
#include "kit/PushButton.h"
#include "kit/SegmentedControl.h"
#include "kit/TabPanel.h"
#include "script/files/ScriptFileMenu.h"
#include "script/play/PlayControls.h"
#include "script/files/ScriptFileTexts.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

using testsupport::cr;
using testsupport::u;

namespace {

using ScriptMenu = testsupport::ScriptFilesTest;

// Writes beyond `bytes` fail for as long as it lives, as on a full disk.
class FileSizeLimit
{
public:
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with EFBIG instead, so the code under test sees an ordinary error.
    // The signal is therefore silenced before the limit is lowered.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit moves. The hard limit stays as it was, because a process without
        // root rights could not raise it again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit is lifted while SIGXFSZ is still ignored; the other way round, a write in
        // between could end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// For as long as it lives `folder` takes no new file, while the files already in it may still be
// written by anyone. Root writes wherever it likes, so a run as root gives its rights up meanwhile;
// holds() is false when they cannot be given up.
class UnwritableFolder
{
public:
    // Mode 0555 alone stops an ordinary user; root passes over it, so a root run also switches its
    // real and effective ids to nobody. The saved ids stay 0, which is what lets the destructor
    // switch back.
    explicit UnwritableFolder(const QString& folder) : folder_(folder)
    {
        QFile::setPermissions(folder_, readAndEnter);
        if (geteuid() != 0)
            return;
        const passwd* nobody = getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        // The group goes first: once the user id is no longer 0, the process lacks the right to
        // set another group.
        if (setresgid(gid, gid, 0) != 0) {
            holds_ = false;
        } else if (setresuid(uid, uid, 0) != 0) {
            holds_ = false;
            // The group has already changed here, so it is put back; otherwise the tests that
            // follow would run as root with a foreign group.
            if (setresgid(0, 0, 0) != 0)
                std::abort(); // the rest of the run would not be what it claims to be
        } else {
            gaveUpRoot_ = true;
        }
    }
    ~UnwritableFolder()
    {
        // The user id comes back first, through the saved 0, and with it the right to set the
        // group. If root was not given up, the && skips both calls.
        if (gaveUpRoot_ && (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0))
            std::abort(); // the rest of the run would not be what it claims to be
        // Only the folder's owner or root may change its mode, so this has to follow the return to
        // root. The result is 0755 whatever the mode was before.
        QFile::setPermissions(folder_, readAndEnter | QFile::WriteOwner);
    }
    bool holds() const { return holds_; }

    static constexpr QFileDevice::Permissions readAndEnter = QFile::ReadOwner | QFile::ExeOwner |
                                                             QFile::ReadGroup | QFile::ExeGroup |
                                                             QFile::ReadOther | QFile::ExeOther;

private:
    QString folder_;
    bool holds_ = true;
    bool gaveUpRoot_ = false;
};

} // namespace

// Labels come from column 9, with rows counted from 0. Row 4 holds 4.7 and counts as label 4, so
// it replaces row 0 there; rounding up would have put row 4 under label 5, which keeps row 3.
// Label 20000 lies past the 16384 entries of the table and leaves no trace.
TEST_F(ScriptMenu, RelabelRecordsTheRowOfEveryLabel)
{
    choose(2);
    EXPECT_EQ(rig.m().Selected_Line, 0) << "empty list";
    EXPECT_EQ(rig.m().NEED_RELABEL, 0);

    addRow("*,OFF,While,XX,,,,,,4,PLAY_panel_and_Push_0,");
    addRow("*,OFF,REG_W,XX,05,,,,,,REG_panel_and_Push_1,");
    addRow("*,OFF,Execute_Binary_script,XX,,,,,a.txt,9,BINARY_panel_and_Push_1,");
    addRow("*,OFF,End_While,XX,,,,,,5,PLAY_panel_and_Push_0,");
    addRow("*,OFF,Jump,XX,,,,,,4.7,PLAY_panel_and_Push_0,");
    addRow("*,OFF,Far,XX,,,,,,20000,PLAY_panel_and_Push_0,");
    // Entries set beforehand show what a relabelling leaves alone: 9 appears only in a binary row
    // and 7 in no row, so both texts must survive.
    labels().setCell(9, 2, u("old"));
    labels().setCell(7, 2, u("kept"));
    rig.m().NEED_RELABEL = 1;
    choose(2);

    EXPECT_EQ(labelRowOf(4), u("4")) << "a later row with the same label wins";
    EXPECT_EQ(labelRowOf(5), u("3"));
    EXPECT_EQ(labelRowOf(9), u("old")) << "a binary row's cell is no label";
    EXPECT_EQ(labelRowOf(7), u("kept"));
    EXPECT_EQ(labels().cell(4, 0), QString()) << "only column 2 is written";
    EXPECT_EQ(labels().listCount(), 16384) << "nothing is written outside the table";
    EXPECT_EQ(rig.m().Selected_Line, 0) << "the selected line stays";
    EXPECT_EQ(rig.m().NEED_RELABEL, 0);
    EXPECT_EQ(menu().listIndex(), 0);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ScriptMenu, RowsWithoutAnOperationOnlyReturnTheMenuToRest)
{
    addRow("*,OFF,While,XX,,,,,,4,PLAY_panel_and_Push_0,");
    rig.m().Selected_Line = 0;
    rig.m().NEED_RELABEL = 1;
    for (int row : {1, 3, 5, 6, 7, 8, 9}) {
        choose(row);
        EXPECT_EQ(menu().listIndex(), 0) << row;
    }
    EXPECT_EQ(rig.m().NEED_RELABEL, 1);
    EXPECT_EQ(rig.m().Selected_Line, 0);
    EXPECT_EQ(labelRowOf(4), QString());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(rig.fakes.dialogs.saveSuggestions().isEmpty());
}

TEST_F(ScriptMenu, SaveAddsStartAndEndRowsOnlyWhenTheScriptLacksAStart)
{
    addRow("*,OFF,REG_W,XX,05,12,,,,,REG_panel_and_Push_1,");
    // The next free label number: the start row takes 6, the end row 7, and 8 is left for the next
    // label.
    rig.m().Offset_Label_No = 6;
    saveAs(u("one.txt"));

    ASSERT_EQ(script().listCount(), 3);
    EXPECT_EQ(rowText(0), u("*,OFF,Start_of_script,XX,100,,,,,6,PLAY_panel_and_Push_0,"));
    EXPECT_EQ(rowText(2), u("*,OFF,End_of_script,XX,,,,,,7,PLAY_panel_and_Push_0,"));
    EXPECT_EQ(labels().cell(6, 0), u("6"));
    EXPECT_EQ(labels().cell(7, 0), u("7"));
    EXPECT_EQ(labelRowOf(6), u("0"));
    EXPECT_EQ(labelRowOf(7), u("2"));
    EXPECT_EQ(rig.m().Offset_Label_No, 8);
    EXPECT_EQ(rig.m().Selected_Line, 1) << "the selected line goes down with its row";
    EXPECT_EQ(rig.fakes.dialogs.saveSuggestions(), QStringList{u("auto_play.txt")});
    EXPECT_EQ(read(u("one.txt")), QByteArray("OFF,Start_of_script,XX,100,,,,,6,PLAY_panel_and_Push_0,\n"
                                             "OFF,REG_W,XX,05,12,,,,,REG_panel_and_Push_1,\n"
                                             "OFF,End_of_script,XX,,,,,,7,PLAY_panel_and_Push_0,\n"));

    saveAs(u("two.txt"));
    EXPECT_EQ(script().listCount(), 3) << "the script now begins with its start row";
    EXPECT_EQ(rig.m().Offset_Label_No, 8);
    EXPECT_EQ(read(u("two.txt")), read(u("one.txt")));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(menu().listIndex(), 0);
}

TEST_F(ScriptMenu, OnlyTheFirstRowIsLookedAt)
{
    addRow("*,OFF,start_of_script,XX,100,,,,,0,PLAY_panel_and_Push_0,");
    addRow("*,OFF,REG_W,XX,05,,,,,,REG_panel_and_Push_1,");
    saveAs(u("open.txt"));
    EXPECT_EQ(script().listCount(), 2) << "a start row in any letter case counts; no end row is added";

    script().deleteAllRows();
    addRow("*,OFF,REG_W,XX,05,,,,,,REG_panel_and_Push_1,");
    // An end row alone does not count as a frame. The save looks at REG_W in row 0 and adds both
    // rows, so the list ends with two End_of_script rows.
    addRow("*,OFF,End_of_script,XX,,,,,,1,PLAY_panel_and_Push_0,");
    saveAs(u("closed.txt"));
    ASSERT_EQ(script().listCount(), 4);
    EXPECT_EQ(script().cell(0, 2), u("Start_of_script"));
    EXPECT_EQ(column(2).mid(2), (QStringList{u("End_of_script"), u("End_of_script")}));
}

// A relabelling, a save or a load leaves the selected line on the row the list shows: the last row
// before End_of_script, or the End_of_script row itself after a load. A row recorded next goes after
// the one, before the other, never after End_of_script; an unframed list takes it at its end.
// Either way the next save writes it inside the frame and the next play adds no second pair.
TEST_F(ScriptMenu, ARowRecordedAfterARelabelSaveOrLoadStaysInsideTheFrame)
{
    auto& recording = rig.get<kit::SegmentedControl>("SegmentedControl3");
    auto& tabs = rig.get<kit::TabPanel>("TabPanel1");
    const struct
    {
        const char* name;
        std::function<void()> act;
        bool framesTheList; // an unframed list gets its start and end rows by it
    } actions[] = {
        {"ReLabel and SAVE script", [this] { saveAs(u("saved.txt")); }, true},
        {"ReLabel script", [this] { choose(2); }, false},
        {"Load Script",
         [this] {
             const QStringList lines = script::files::ScriptFileMenu::fileLines(script());
             script().deleteAllRows();
             write(u("loaded.txt"), (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
             loadScript(u("loaded.txt"));
         },
         false},
        {"a save during a recording",
         [&] {
             recording.click(0);
             saveAs(u("saved.txt"));
         },
         true},
    };
    const QStringList framedRows = {u("Start_of_script"), u("REG_W"), u("REG_W"), u("End_of_script")};
    const QStringList inTheFrame = {u("Start_of_script"), u("REG_W"), u("REG_W"), u("TabPanel_is_Analog"),
                                    u("End_of_script")};
    for (const auto& a : actions)
        for (const bool framed : {true, false}) {
            SCOPED_TRACE(std::string(a.name) + (framed ? ", framed" : ", unframed"));
            script().deleteAllRows();
            if (framed)
                addRow("*,OFF,Start_of_script,XX,100,,,,,0,PLAY_panel_and_Push_0,");
            addRow("*,OFF,REG_W,XX,05,,,,,,REG_panel_and_Push_1,");
            addRow("*,OFF,REG_W,XX,06,,,,,,REG_panel_and_Push_1,");
            if (framed)
                addRow("*,OFF,End_of_script,XX,,,,,,1,PLAY_panel_and_Push_0,");
            rig.m().Offset_Label_No = framed ? 2 : 0;
            // Selects the last REG_W, the row the recorded one has to follow: row 2 behind a start
            // row, else row 1.
            script().clickCell(framed ? 2 : 1, 2);

            a.act();
            ASSERT_EQ(column(2), framed || a.framesTheList ? framedRows : framedRows.mid(1, 2));
            // Segment 0 starts a recording and 1 ends it. The case that saved during a recording
            // is still in one and must not begin another.
            if (rig.m().RECORD_AUTO_PLAY == 0)
                recording.click(0);
            // Puts the tab at 5 without firing, since an earlier case leaves it at 6; the next
            // line is then a real change to 6 and gets recorded as TabPanel_is_Analog.
            tabs.setValue(6 - 1, kit::Fire::Never);
            tabs.setValue(6);
            recording.click(1);
            const QStringList recorded = framed || a.framesTheList
                                             ? inTheFrame
                                             : QStringList{u("REG_W"), u("REG_W"), u("TabPanel_is_Analog")};
            EXPECT_EQ(column(2), recorded) << "the recorded row";

            saveAs(u("next.txt"));
            QStringList saved;
            // A file line starts with the Break cell, so the command is its cell 1; value(1) gives
            // an empty string for a shorter line instead of failing.
            for (const QByteArray& line : read(u("next.txt")).split('\n'))
                if (!line.isEmpty())
                    saved << QString::fromUtf8(line.split(',').value(1));
            EXPECT_EQ(saved, inTheFrame) << "the next save";

            // Stop frames an unframed list, so a second start and end pair would show here if the
            // list were not recognised as framed.
            rig.get<kit::SegmentedControl>("SegmentedControl1").click(script::play::PlayControls::Stop);
            EXPECT_EQ(column(2), inTheFrame) << "the next play";
        }
}

TEST_F(ScriptMenu, SaveOfAnEmptyListIsRefused)
{
    saveAs(u("none.txt"));
    EXPECT_EQ(messages(), QStringList{script::files::ScriptFileTexts::saveEmptyListMessage()});
    EXPECT_EQ(messages().first(), u("スクリプトがリスト上に無いため、スクリプトの保存が出来ません。"));
    EXPECT_TRUE(rig.fakes.dialogs.saveSuggestions().isEmpty());
    EXPECT_EQ(script().listCount(), 0);
    EXPECT_FALSE(rig.fakes.folder.exists(u("none.txt")));
    EXPECT_EQ(menu().listIndex(), 0);
}

TEST_F(ScriptMenu, CancelledSaveKeepsTheAddedRowsAndWritesNothing)
{
    addRow("*,OFF,REG_W,XX,05,,,,,,REG_panel_and_Push_1,");
    // No save path is queued, so the dialog is cancelled. By then the two rows are in and labels 0
    // and 1 are used up, which is why Offset_Label_No is 2.
    choose(4);
    EXPECT_EQ(script().listCount(), 3);
    EXPECT_EQ(rig.m().Offset_Label_No, 2);
    // Only the character list the folder starts with.
    EXPECT_EQ(QDir(rig.fakes.folder.path()).entryList(QDir::Files), QStringList{u("LCD_character.txt")});
}

TEST_F(ScriptMenu, SaveAndLoadGiveBackTheSameFileByteForByte)
{
    // Cells that are easily damaged on the way: half-width kana and kanji, spaces, a row empty but
    // for its Break cell, the number 4294967295 and a number in the label cell of a binary row.
    const char* rows[] = {
        "*,OFF,Start_of_script,XX,100,,,,,0,PLAY_panel_and_Push_0,",
        "*,ON,REG_W,XX,A5,37,,,,,REG_panel_and_Push_1,8",
        "*,OFF,TREG0_dec,XX,4294967295,3,,,,,TREG_panel_and_Push_0,32",
        "*,OFF,While_(Fail_count_=_0),XX,,,,,繰り返し,2,PLAY_panel_and_Push_0,",
        "*,OFF,Execute_Binary_script,XX,,,,,test_01.txt,3,BINARY_panel_and_Push_1,",
        "*,OFF,,,,,,,,,,",
        "*,ON,LCD_char,XX,ｱｲｳ 日本語,1.5,FF,PASS,,,LCD_panel_and_Push_1,16",
        "*,OFF,End_While,XX,,,,,,3,PLAY_panel_and_Push_0,",
        "*,OFF,End_of_script,XX,,,,,,1,PLAY_panel_and_Push_0,",
    };
    for (const char* row : rows)
        addRow(row);
    saveAs(u("first.txt"));
    const QByteArray first = read(u("first.txt"));
    EXPECT_EQ(first.count('\n'), 9);
    EXPECT_TRUE(first.endsWith(",PLAY_panel_and_Push_0,\n"));

    choose(10); // remove all, nothing saved
    loadScript(u("first.txt"));
    ASSERT_EQ(script().listCount(), 9);
    EXPECT_EQ(column(0), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    saveAs(u("second.txt"));
    EXPECT_EQ(read(u("second.txt")), first);
    // One past the highest label in the rows, the 3 of End_While. Remove All had reset the count
    // to 0, so the load brought it up again.
    EXPECT_EQ(rig.m().Offset_Label_No, 4);
}

// One CR before the LF belongs to the line end and is dropped. Further ones belong to the line's
// last cell: of CR CR LF one CR stays in the text, and the save writes two again, as with a single
// one the next load would take it for a line end.
TEST_F(ScriptMenu, ALoadedScriptIsSavedAsItWasReadWhateverItsLineEnds)
{
    const QByteArray a = "OFF,REG_W,XX,05,,,,,,REG_panel_and_Push_1,x";
    const QByteArray b = "OFF,REG_R,XX,,,,,,,REG_panel_and_Push_1,";
    const struct
    {
        const char* name;
        QByteArray file;
        QByteArray saved;
    } cases[] = {
        {"LF", a + "\n" + b + "\n", a + "\n" + b + "\n"},
        {"CR LF, written with the platform's line end", a + "\r\n" + b + "\r\n", a + "\n" + b + "\n"},
        {"a CR of the line's own", a + "\r\r\n" + b + "\n", a + "\r\r\n" + b + "\n"},
        {"two of them", a + "\r\r\r\n" + b + "\r\r\n", a + "\r\r\r\n" + b + "\r\r\n"},
        {"a CR inside the line", "OFF,a\rb,XX\n", "OFF,a\rb,XX,,,,,,,,\n"},
    };
    for (const auto& c : cases) {
        choose(10); // remove all, nothing saved
        write(u("ends.txt"), c.file);
        loadScript(u("ends.txt"));
        rig.fakes.dialogs.queueSavePath(path(u("saved.txt")));
        // Saved through Remove All because it writes the list as it stands; menu row 4 would add
        // start and end rows to a list that begins with REG_W.
        choose(10);
        EXPECT_EQ(read(u("saved.txt")), c.saved) << c.name;
        // Emptied so that a case that writes nothing cannot pass on the file of the case before.
        write(u("saved.txt"), QByteArray());
    }
}

TEST_F(ScriptMenu, RemoveAllOffersTheSaveThenEmptiesTheListAndRestartsTheLabels)
{
    addRow("*,OFF,REG_W,XX,05,,,,,,REG_panel_and_Push_1,");
    addRow("*,OFF,While,XX,,,,,,4,PLAY_panel_and_Push_0,");
    labels().setCell(4, 2, u("1"));
    // These counters and the selected line start at values other than the 0 expected after the
    // removal, so one that is not reset shows up. NEED_RELABEL is the exception: it is set and has
    // to stay set.
    rig.m().Offset_Label_No = 6;
    rig.m().Max_Label_No = 3;
    rig.m().Label_No_pointer = 5;
    rig.m().Selected_Line = 1;
    rig.m().NEED_RELABEL = 1;
    rig.get<kit::ProgressBar>("ProgressBar2").setValue(40);
    rig.get<kit::Label>("Label1").setText(u("Done all"));
    rig.get<kit::Label>("Label1").setTextColor(0xFF0000);

    rig.fakes.dialogs.queueSavePath(path(u("kept.txt")));
    choose(10);

    EXPECT_EQ(messages(), QStringList{u("スクリプトを ListBox から完全に削除します。") + cr() +
                                      u("保存しておく必要があれば、次のダイアログ上で保存するファイル名を入力して保存してから削除して下さい。") +
                                      cr() + u("ファイルの保存か不要ならば、そのままキャンセルボタンを押して下さい。")});
    EXPECT_EQ(rig.fakes.dialogs.saveSuggestions(), QStringList{u("auto_play.txt")});
    EXPECT_EQ(read(u("kept.txt")), QByteArray("OFF,REG_W,XX,05,,,,,,REG_panel_and_Push_1,\n"
                                              "OFF,While,XX,,,,,,4,PLAY_panel_and_Push_0,\n"))
        << "saved as it stood: no start or end rows";
    EXPECT_EQ(script().listCount(), 0);
    EXPECT_EQ(rig.m().Selected_Line, 0);
    EXPECT_EQ(rig.m().Offset_Label_No, 0);
    EXPECT_EQ(rig.m().Max_Label_No, 0);
    EXPECT_EQ(rig.m().Label_No_pointer, 0);
    EXPECT_EQ(rig.m().NEED_RELABEL, 1);
    EXPECT_EQ(labelRowOf(4), u("1")) << "the label table keeps its entries";
    EXPECT_EQ(rig.get<kit::ProgressBar>("ProgressBar2").value(), 0);
    EXPECT_EQ(rig.get<kit::Label>("Label1").text(), u("Waiting"));
    EXPECT_EQ(rig.get<kit::Label>("Label1").textColor(), 0x000000u);
    EXPECT_EQ(menu().listIndex(), 0);
}

TEST_F(ScriptMenu, RemoveAllWithoutASaveOrOfAnEmptyList)
{
    addRow("*,OFF,REG_W,XX,05,,,,,,REG_panel_and_Push_1,");
    choose(10);
    EXPECT_EQ(script().listCount(), 0) << "a cancelled save removes all the same";
    EXPECT_EQ(messages().size(), 1);

    write(u("empty.txt"), "old\n");
    rig.fakes.dialogs.queueSavePath(path(u("empty.txt")));
    choose(10);
    EXPECT_EQ(messages().size(), 2);
    EXPECT_EQ(rig.fakes.dialogs.saveSuggestions().size(), 2);
    EXPECT_EQ(read(u("empty.txt")), QByteArray()) << "an empty list is saved as an empty file";
}

// A script small enough to be held back in the file's buffer fails only when it is flushed; a
// larger one fails while it is being written. Both leave the old file whole and say why.
TEST_F(ScriptMenu, FailedWriteLeavesTheOldFileAndTheScriptAndSaysWhy)
{
    const QString target = path(u("auto_play.txt"));
    // EFBIG is what the system reports for a write past the size limit, so its text is the reason
    // expected in the message.
    const QString failed =
        script::files::ScriptFileTexts::writeFailedMessage(target, QString::fromLocal8Bit(std::strerror(EFBIG)));
    // A saved REG_W row takes 46 bytes, so 100 rows make 4600 and 400 make 18400, both past the
    // limit of 4096.
    for (int rows : {100, 400}) {
        script().deleteAllRows();
        rig.fakes.dialogs.clear();
        for (int i = 0; i < rows; ++i)
            addRow("*,OFF,REG_W,XX,05,12,,,,,REG_panel_and_Push_1,8");
        // The list has an end row but no start row, which gives the counts below: Remove All adds
        // nothing and leaves rows + 1, while a save adds a start and an end row and writes rows +
        // 3 lines.
        addRow("*,OFF,End_of_script,XX,,,,,,1,PLAY_panel_and_Push_0,");
        write(u("auto_play.txt"), "OFF,old,\n");
        {
            // The limit holds for every file the process writes, so the block ends before the
            // checks run and report.
            FileSizeLimit limit(4096);
            rig.fakes.dialogs.queueSavePath(target);
            choose(10);
        }
        EXPECT_EQ(read(u("auto_play.txt")), QByteArray("OFF,old,\n"))
            << rows << " rows: the old file is whole";
        EXPECT_EQ(QDir(rig.fakes.folder.path()).entryList(QDir::Files),
                  (QStringList{u("auto_play.txt"), u("LCD_character.txt")}))
            << rows << " rows: no half-written file is left beside it";
        // The first message is Remove All's question, the second the failure. The plain save
        // further down asks nothing and adds only the third.
        ASSERT_EQ(messages().size(), 2) << rows;
        EXPECT_EQ(messages().last(), failed + cr() + script::files::ScriptFileTexts::notRemovedLine()) << rows;
        EXPECT_EQ(script().listCount(), rows + 1)
            << rows << " rows: the script the user wanted saved is not removed";

        {
            FileSizeLimit limit(4096);
            saveAs(u("auto_play.txt"));
        }
        EXPECT_EQ(read(u("auto_play.txt")), QByteArray("OFF,old,\n")) << rows;
        ASSERT_EQ(messages().size(), 3) << rows;
        EXPECT_EQ(messages().last(), failed) << rows;
        saveAs(u("auto_play.txt"));
        EXPECT_EQ(read(u("auto_play.txt")).count('\n'), rows + 3)
            << rows << " rows: the same save works once there is room";
    }
}

TEST_F(ScriptMenu, FileThatCannotBeCreatedIsReported)
{
    addRow("*,OFF,Start_of_script,XX,100,,,,,0,PLAY_panel_and_Push_0,");
    saveAs(u("no_such_folder/x.txt"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().startsWith(u("ファイルを保存出来ませんでした。")));
    EXPECT_FALSE(rig.fakes.folder.exists(u("no_such_folder")));
    EXPECT_EQ(script().listCount(), 1);
}

// A save writes a temporary file beside the old one, so a folder that takes no new file refuses it
// even though the old file could be written over. Every save says so of the folder, not the file.
TEST_F(ScriptMenu, SaveIntoAFolderThatTakesNoNewFileNamesTheFolder)
{
    addRow("*,OFF,REG_W,XX,05,,,,,,REG_panel_and_Push_1,");
    rig.get<kit::Listbox>("Listbox2").addRow({u("0"), u("a.txt")});
    rig.get<kit::Listbox>("Listbox7").addRow({u("1"), u("31F0FF")});
    const QString folder = path(u("locked"));
    const QString target = write(u("locked/saved.txt"), "old\n");
    ASSERT_FALSE(target.isEmpty());
    // Anyone may write the file itself, also the user nobody. A refused save can therefore be
    // blamed on the folder alone.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                      QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
    // Others must be able to enter the enclosing folder, or a root run that became nobody could
    // not reach the target at all.
    QFile::setPermissions(rig.fakes.folder.tempPath(), UnwritableFolder::readAndEnter | QFile::WriteOwner);
    const QString failed = script::files::ScriptFileTexts::writeFailedMessage(
        target, script::files::ScriptFileTexts::folderNotWritableReason(folder));
    ASSERT_TRUE(failed.contains(u("「") + folder + u("」"))) << "the folder is named";

    const struct
    {
        const char* save;
        std::function<void()> press;
        QString told;
    } saves[] = {
        {"Save Script", [this] { choose(4); }, failed},
        {"Remove All", [this] { choose(10); },
         failed + cr() + script::files::ScriptFileTexts::notRemovedLine()},
        {"Save Bin.List", [this] { rig.get<kit::PushButton>("PushButton20").push(); }, failed},
        {"Save Bin.Code", [this] { rig.get<kit::PushButton>("PushButton31").push(); }, failed},
    };
    for (const auto& s : saves) {
        rig.fakes.dialogs.clear();
        {
            // The guard ends with this block, before the checks: the rights are back when the
            // files are read, and on a skip its destructor still restores the folder.
            UnwritableFolder locked(folder);
            if (!locked.holds())
                GTEST_SKIP() << "the rights to a folder cannot be taken away here";
            rig.fakes.dialogs.queueSavePath(target);
            s.press();
        }
        ASSERT_FALSE(messages().isEmpty()) << s.save;
        EXPECT_EQ(messages().last().toStdString(), s.told.toStdString()) << s.save;
        EXPECT_EQ(read(u("locked/saved.txt")), QByteArray("old\n")) << s.save;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{u("saved.txt")}) << s.save;
    }
    EXPECT_NE(script().listCount(), 0) << "the script the user wanted saved is not removed";

    rig.fakes.dialogs.clear();
    saveAs(u("locked/saved.txt"));
    EXPECT_TRUE(messages().isEmpty()) << "the same save works once the folder takes files";
    EXPECT_TRUE(read(u("locked/saved.txt")).contains("\nOFF,REG_W,XX,05,,,,,,REG_panel_and_Push_1,\n"));
}
