#include "ScriptFilesRig.h"
#include "kit/TabPanel.h"
#include "script/PlayRunning.h"
#include "script/files/BinaryScriptList.h"
#include "script/files/ScriptFileTexts.h"
#include "support/RowPointer.h"
#include "ui/main_window/DesignTables.h"

#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

using testsupport::u;

namespace {

// The program opened on a program folder that the test prepares first.
class BinaryScripts : public ::testing::Test
{
protected:
    void open()
    {
        rig.open();
        rig.fakes.dialogs.clear();
    }
    QString path(const QString& relative) { return rig.fakes.folder.filePath(relative); }
    QString write(const QString& relative, const QByteArray& bytes) { return rig.fakes.folder.writeFile(relative, bytes); }
    QByteArray read(const QString& relative) { return rig.fakes.folder.readFile(relative); }
    const QStringList& messages() { return rig.fakes.dialogs.messages(); }

    kit::Listbox& list() { return rig.get<kit::Listbox>("Listbox2"); }
    kit::Listbox& viewer() { return rig.get<kit::Listbox>("Listbox3"); }
    kit::Listbox& codes() { return rig.get<kit::Listbox>("Listbox7"); }
    void push(const char* button) { rig.get<kit::PushButton>(button).push(); }
    QStringList rows(kit::Listbox& box)
    {
        QStringList all;
        for (int r = 0; r < box.listCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < box.columnCount(); ++c)
                cells << box.cell(r, c);
            all << cells.join(QLatin1Char('|'));
        }
        return all;
    }
    void saveList(const QString& relative)
    {
        rig.fakes.dialogs.queueSavePath(path(relative));
        push("PushButton20");
    }
    void addCode(const QString& chosen)
    {
        rig.fakes.dialogs.queueOpenPath(chosen);
        push("PushButton29");
    }

    testsupport::AppRig rig;
};

} // namespace

TEST_F(BinaryScripts, StartUpReadsTheListAndSelectsItsFirstRow)
{
    write(u("Bin_Scripts/Tindral.scp"), "a.txt,\r\nb.txt,dir\n");
    open();
    EXPECT_EQ(rows(list()), (QStringList{"0|a.txt||", "1|b.txt|dir|"}));
    EXPECT_EQ(list().listIndex(), 0);
    EXPECT_EQ(rig.m().Selected_Line_script, 0);
    EXPECT_EQ(viewer().listCount(), 0);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(BinaryScripts, MissingListFileIsToldAndStartUpGoesOn)
{
    QDir(rig.fakes.folder.path()).mkpath(u("Bin_Scripts"));
    rig.open();
    EXPECT_EQ(messages(), QStringList{u("Tindral.scp\u3000が Tindral のあるフォルダー内に見つかりません。")});
    EXPECT_EQ(list().listCount(), 0);
    EXPECT_EQ(rig.get<kit::Listbox>("Listbox5").listCount(), 16384) << "the window's opening went on";
}

TEST_F(BinaryScripts, WithoutTheBinaryFolderNothingIsLoadedOrTold)
{
    rig.open();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(list().listCount(), 0);
}

TEST_F(BinaryScripts, ListFileRoundTrip)
{
    const QByteArray file = "test_01.txt,\nb.txt,dir\n,\nx,y,z\n";
    write(u("Bin_Scripts/Tindral.scp"), file);
    open();
    EXPECT_EQ(rows(list()), (QStringList{"0|test_01.txt||", "1|b.txt|dir|", "2|||", "3|x|y|z"}));
    saveList(u("saved.scp"));
    EXPECT_EQ(rig.fakes.dialogs.saveSuggestions(), QStringList{u("Tindral.scp")});
    EXPECT_EQ(read(u("saved.scp")), file);
    EXPECT_EQ(list().listIndex(), 0);
    EXPECT_TRUE(messages().isEmpty());

    write(u("Bin_Scripts/Tindral.scp"), "a.txt\n");
    push("PushButton27");
    EXPECT_EQ(rows(list()), QStringList{"0|a.txt||"}) << "the fourth column stays";
    saveList(u("saved.scp"));
    EXPECT_EQ(read(u("saved.scp")), QByteArray("a.txt,\n"));
}

TEST_F(BinaryScripts, EmptyListIsAnEmptyFileBothWays)
{
    write(u("Bin_Scripts/Tindral.scp"), "");
    open();
    EXPECT_EQ(list().listCount(), 0);
    EXPECT_TRUE(messages().isEmpty());
    write(u("out.scp"), "old\n");
    saveList(u("out.scp"));
    EXPECT_EQ(read(u("out.scp")), QByteArray());
}

TEST_F(BinaryScripts, ReloadReplacesTheRowsAndAMissingFileKeepsThem)
{
    write(u("Bin_Scripts/Tindral.scp"), "a.txt,\n");
    open();
    addCode(u("/home/pi/b.txt"));
    EXPECT_EQ(list().listCount(), 2);
    rig.m().Selected_Line_script = 1;

    push("PushButton27");
    EXPECT_EQ(rows(list()), QStringList{"0|a.txt||"}) << "unsaved additions are gone";
    EXPECT_EQ(rig.m().Selected_Line_script, 1) << "not reset by a reload";

    addCode(u("/home/pi/b.txt"));
    QFile::remove(path(u("Bin_Scripts/Tindral.scp")));
    rig.fakes.dialogs.clear();
    push("PushButton27");
    EXPECT_EQ(messages(), QStringList{script::files::ScriptFileTexts::listFileMissingMessage()});
    EXPECT_EQ(list().listCount(), 2);
    EXPECT_EQ(list().listIndex(), 0);
}

TEST_F(BinaryScripts, ConnectReadsTheListAgain)
{
    write(u("Bin_Scripts/Tindral.scp"), "a.txt,\n");
    open();
    write(u("Bin_Scripts/Tindral.scp"), "a.txt,\nb.txt,\n");
    rig.get<kit::PopupMenu>("PopupMenu1").setEnabled(true);
    rig.get<kit::PopupMenu>("PopupMenu1").setListIndex(0);
    EXPECT_EQ(list().listCount(), 2);
    EXPECT_EQ(list().listIndex(), 0);
}

TEST_F(BinaryScripts, AddTakesTheChosenFilesOwnName)
{
    write(u("Bin_Scripts/Tindral.scp"), "");
    open();
    const struct
    {
        const char* chosen;
        const char* added;
        QString message;
    } cases[] = {
        {"/home/pi/Bin_Scripts/test_01.txt", "test_01.txt", u("test_01.txt が Binary Script として追加されました。")},
        {"/home/pi/.local/x.txt", "x.txt", script::files::ScriptFileTexts::binaryScriptAddedMessage(u("x.txt"))},
        {"/home/pi/my-script.txt", "my-script.txt", script::files::ScriptFileTexts::binaryScriptAddedMessage(u("my-script.txt"))},
        {"/home/pi/Desktop/my file.txt", "my file.txt", script::files::ScriptFileTexts::binaryScriptAddedMessage(u("my file.txt"))},
        {"/home/pi/a.b.txt", "a.b.txt", script::files::ScriptFileTexts::binaryScriptAddedMessage(u("a.b.txt"))},
        {"/home/pi/noext", "noext", script::files::ScriptFileTexts::binaryScriptAddedMessage(u("noext"))},
        {"/home/pi/x..txt", nullptr, script::files::ScriptFileTexts::binaryNameUnusableMessage(u("x..txt"))},
        {"/home/pi/a,b.txt", nullptr, script::files::ScriptFileTexts::binaryNameUnusableMessage(u("a,b.txt"))},
        {"/home/pi/a\\b.txt", nullptr, script::files::ScriptFileTexts::binaryNameUnusableMessage(u("a\\b.txt"))},
        {"/home/pi/", nullptr, u("指定されたファイル が Tindral のあるフォルダー内に見つかりません。")},
    };
    for (const auto& c : cases) {
        rig.fakes.dialogs.clear();
        const int before = list().listCount();
        addCode(u(c.chosen));
        EXPECT_EQ(messages(), QStringList{c.message}) << c.chosen;
        EXPECT_EQ(rig.fakes.dialogs.openFilters(), QStringList{u("text/plain")});
        ASSERT_EQ(list().listCount(), before + (c.added ? 1 : 0)) << c.chosen;
        if (c.added) {
            EXPECT_EQ(rows(list()).last(), u("|") + u(c.added) + u("||")) << "no number until saved and loaded";
        }
        EXPECT_EQ(list().listIndex(), 0);
    }
    rig.fakes.dialogs.clear();
    addCode(QString());
    EXPECT_EQ(list().listCount(), 6);
    EXPECT_TRUE(messages().isEmpty());

    saveList(u("Bin_Scripts/Tindral.scp"));
    EXPECT_EQ(read(u("Bin_Scripts/Tindral.scp")),
              QByteArray("test_01.txt,\nx.txt,\nmy-script.txt,\nmy file.txt,\na.b.txt,\nnoext,\n"));
    push("PushButton27");
    EXPECT_EQ(list().cell(5, 0), u("5"));
    EXPECT_EQ(list().cell(3, 1), u("my file.txt"));
}

TEST_F(BinaryScripts, ClickShowsTheBinaryScriptInTheViewer)
{
    write(u("Bin_Scripts/Tindral.scp"), "s1.txt,\ns2.txt,\nmissing.txt,\n../s1.txt,\n\n");
    write(u("Bin_Scripts/s1.txt"), "30A1FF,x\r\n31F0FF\n");
    write(u("Bin_Scripts/s2.txt"), "30F005AA\n");
    open();

    list().clickCell(0, 1);
    EXPECT_EQ(rig.m().Selected_Line_script, 0);
    EXPECT_EQ(rows(viewer()), (QStringList{"0|30A1FF|x", "1|31F0FF|"}));
    EXPECT_EQ(list().listIndex(), 0);

    list().clickCell(1, 0);
    EXPECT_EQ(rig.m().Selected_Line_script, 1);
    EXPECT_EQ(list().listIndex(), 1) << "the click goes on to select the row";
    EXPECT_EQ(rows(viewer()), QStringList{"0|30F005AA|"}) << "three columns once widened";
    EXPECT_EQ(rig.m().EXECUTING_SCRIPT_LINE, 0);
    EXPECT_TRUE(messages().isEmpty());

    const struct
    {
        int row;
        QString message;
    } failures[] = {
        {2, u("missing.txt が Tindral のあるフォルダー内に見つかりません。")},
        {3, script::files::ScriptFileTexts::binaryNameUnusableMessage(u("../s1.txt"))},
        {4, QString()},
    };
    for (const auto& f : failures) {
        rig.fakes.dialogs.clear();
        list().clickCell(f.row, 1);
        EXPECT_EQ(rig.m().Selected_Line_script, f.row);
        EXPECT_EQ(messages(), f.message.isEmpty() ? QStringList() : QStringList{f.message}) << f.row;
        EXPECT_EQ(rows(viewer()), QStringList{"0|30F005AA|"}) << "the viewer keeps its rows";
    }
    EXPECT_TRUE(rig.fakes.serial.writes().isEmpty()) << "viewing sends nothing";
}

// A click on a line of each list of the "Binary" tab, whose second columns are far wider than the
// lists, or the focus brought to the list without one, and then another tab and back ("MCU",
// where the bar-code field is) or the focus taken away and back: the list stays where it stood
// sideways, its "No." column and heading in view, its line where it was.
TEST_F(BinaryScripts, EachListStaysInViewSideways)
{
    write(u("Bin_Scripts/Tindral.scp"), "s1.txt,\ns2.txt,\n");
    write(u("Bin_Scripts/s1.txt"), "30A1FF,x\r\n31F0FF\n30A2FF\n");
    write(u("Bin_Scripts/s2.txt"), "30F005AA\n");
    open();
    auto& tabs = rig.get<kit::TabPanel>("TabPanel1");
    tabs.setValue(ui::design::PageBinary - 1);
    codes().addRow({u("1"), u("31F0FF")});
    codes().addRow({u("2"), u("30F005AA")});
    enum Then
    {
        Nothing,
        AnotherPage,    // "MCU" and back, twice
        FocusElsewhere, // the focus to the script list and back
    };
    const QStringList refused{script::PlayRunning::message()};
    const struct
    {
        const char* name;
        const char* control;
        bool playing;
        bool click; // on line 1, else the focus brought to the list by the keyboard
        Then then;
        int selected; // the row selected at the end
        QStringList messages;
    } cases[] = {
        {"Selected Binary Code", "Listbox3", false, true, Nothing, 1, {}},
        {"Converted Binary Code", "Listbox7", false, true, Nothing, 1, {}},
        {"Binary List", "Listbox2", false, true, Nothing, 1, {}},
        {"Binary List during a play", "Listbox2", true, true, Nothing, 0, refused},
        {"Selected Binary Code, another page", "Listbox3", false, true, AnotherPage, 1, {}},
        {"Converted Binary Code, another page", "Listbox7", false, true, AnotherPage, 1, {}},
        {"Binary List, another page", "Listbox2", false, true, AnotherPage, 1, {}},
        {"Binary List during a play, another page", "Listbox2", true, true, AnotherPage, 0, refused},
        {"Selected Binary Code unclicked, another page", "Listbox3", false, false, AnotherPage, 0, {}},
        {"Converted Binary Code unclicked, another page", "Listbox7", false, false, AnotherPage, 0, {}},
        {"Binary List unclicked, another page", "Listbox2", false, false, AnotherPage, 0, {}},
        {"Selected Binary Code, focus elsewhere", "Listbox3", false, true, FocusElsewhere, 1, {}},
        {"Converted Binary Code, focus elsewhere", "Listbox7", false, true, FocusElsewhere, 1, {}},
        {"Binary List, focus elsewhere", "Listbox2", false, true, FocusElsewhere, 1, {}},
        {"Selected Binary Code unclicked, focus elsewhere", "Listbox3", false, false, FocusElsewhere, 0, {}},
        {"Converted Binary Code unclicked, focus elsewhere", "Listbox7", false, false, FocusElsewhere, 0, {}},
        {"Binary List unclicked, focus elsewhere", "Listbox2", false, false, FocusElsewhere, 0, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        list().clickCell(0, 1); // s1.txt's three lines in "Selected Binary Code"
        auto& box = rig.get<kit::Listbox>(k.control);
        box.setListIndex(0);
        rig.m().SET_PON = k.playing ? 1 : 0;
        rig.fakes.dialogs.clear();
        QTableView* view = box.view();
        ASSERT_TRUE(view->isVisible());
        ASSERT_GT(view->horizontalScrollBar()->maximum(), 0) << "the list scrolls sideways";
        if (k.click) {
            testsupport::RowPointer::click(box, 1, 1);
        } else {
            view->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(view->hasFocus());
        }
        if (k.then == AnotherPage) {
            for (int trip = 0; trip < 2; ++trip) {
                tabs.setValue(ui::design::PageMcu - 1);
                tabs.setValue(ui::design::PageBinary - 1);
            }
            QCoreApplication::processEvents();
        } else if (k.then == FocusElsewhere) {
            rig.get<kit::Listbox>("Listbox1").view()->setFocus(Qt::MouseFocusReason);
            view->setFocus(Qt::TabFocusReason);
        }
        EXPECT_EQ(box.listIndex(), k.selected);
        EXPECT_EQ(messages(), k.messages);
        EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(view->horizontalHeader()->offset(), 0) << "the No. column and its heading in view";
    }
    rig.m().SET_PON = 0;
}

TEST_F(BinaryScripts, ReplayerLoadsByName)
{
    write(u("Bin_Scripts/s1.txt"), "31F0FF\n");
    open();
    EXPECT_TRUE(script::files::BinaryScriptList::showBinaryScript(rig.context(), u("s1.txt")));
    EXPECT_EQ(rows(viewer()), QStringList{"0|31F0FF"});
    EXPECT_FALSE(script::files::BinaryScriptList::showBinaryScript(rig.context(), u("none.txt")));
    EXPECT_EQ(rows(viewer()), QStringList{"0|31F0FF"});
}

TEST_F(BinaryScripts, ConvertedCodesAreSavedOneRequestALine)
{
    QDir(rig.fakes.folder.path()).mkpath(u("Bin_Scripts"));
    open();
    codes().addRow({u("1"), u("31F0FF")});
    codes().addRow({u("2"), u("31F0FF")});
    codes().addRow({u("3"), u("30F005AA")});
    rig.fakes.dialogs.queueSavePath(path(u("Bin_Scripts/conv.txt")));
    push("PushButton31");
    EXPECT_EQ(read(u("Bin_Scripts/conv.txt")), QByteArray("31F0FF\n31F0FF\n30F005AA\n"));
    EXPECT_EQ(rig.fakes.dialogs.saveSuggestions(), QStringList{QString()});
    EXPECT_EQ(codes().listCount(), 3);
    EXPECT_TRUE(messages().isEmpty());

    push("PushButton31"); // cancelled
    EXPECT_EQ(QDir(path(u("Bin_Scripts"))).entryList(QDir::Files), QStringList{u("conv.txt")});

    push("PushButton28");
    EXPECT_EQ(codes().listCount(), 0);
    rig.fakes.dialogs.queueSavePath(path(u("Bin_Scripts/conv.txt")));
    push("PushButton31");
    EXPECT_EQ(read(u("Bin_Scripts/conv.txt")), QByteArray());
    EXPECT_TRUE(messages().isEmpty());
}
