#include "ScriptFilesRig.h"
#include "kit/ListboxModel.h"
#include "script/files/ScriptFileTexts.h"

#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

using testsupport::u;

namespace {

using LoadScript = testsupport::ScriptFilesTest;

const QByteArray workedExample = "OFF,Start_of_script,XX,100,,,,,0,PLAY_panel_and_Push_0,\n"
                                 "OFF,While_(Fail_count_=_0),XX,,,,,,2,PLAY_panel_and_Push_0,\n"
                                 "OFF,REG_W,XX,05,,,,,,REG_panel_and_Push_1,\n"
                                 "OFF,End_While,XX,,,,,,3,PLAY_panel_and_Push_0,\n"
                                 "OFF,End_of_script,XX,,,,,,1,PLAY_panel_and_Push_0,\n";

// The refusal of a line of `fields` fields, the line counted from 1.
QString tooManyFields(int line, int fields)
{
    return u("ファイルの ") + QString::number(line) + u(" 行目は項目が ") + QString::number(fields) +
           u(" 個あり、スクリプトの1行に読み込める 255 個を超えているため、読み込みを中止しました。");
}

} // namespace

TEST_F(LoadScript, FillsAnEmptyListInFileOrder)
{
    write(u("three.txt"), "OFF,A,XX,,,,,,,G,\nOFF,B,XX,,,,,,,G,\nOFF,C,XX,,,,,,,G,\n");
    loadScript(u("three.txt"));

    EXPECT_EQ(column(0), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(column(2), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(rig.m().Selected_Line, 2) << "the last row loaded";
    EXPECT_EQ(script().selectedRows(), (std::vector<int>{0, 1, 2})) << "every loaded row is selected";
    EXPECT_EQ(messages(), QStringList{u("スクリプトの読み込みが成功しました。")});
    EXPECT_EQ(rig.fakes.dialogs.openFilters(), QStringList{u("text/plain")});
    EXPECT_EQ(menu().listIndex(), 0);
    EXPECT_EQ(script().columnCount(), 12);
}

TEST_F(LoadScript, InsertsAfterTheCurrentRowWithLabelsMovedPastThoseInUse)
{
    for (const char* row : {"*,OFF,R0,XX,,,,,,10,G,", "*,OFF,R1,XX,,,,,,,G,", "*,OFF,R2,XX,,,,,,,G,",
                            "*,OFF,R3,XX,,,,,,11,G,", "*,OFF,R4,XX,,,,,,,G,"})
        addRow(row);
    script().setListIndex(2);
    rig.m().Selected_Line = 2;
    rig.m().Offset_Label_No = 10;
    write(u("example.txt"), workedExample);
    loadScript(u("example.txt"));

    ASSERT_EQ(script().listCount(), 10);
    EXPECT_EQ(column(2), (QStringList{"R0", "R1", "R2", "Start_of_script", "While_(Fail_count_=_0)", "REG_W",
                                      "End_While", "End_of_script", "R3", "R4"}));
    EXPECT_EQ(column(0).mid(3, 5), (QStringList{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(column(9).mid(3, 5), (QStringList{"10", "12", "", "13", "11"}));
    for (int label : {10, 11, 12, 13})
        EXPECT_EQ(labels().cell(label, 0), QString::number(label)) << label;
    EXPECT_EQ(labelRowOf(10), u("3"));
    EXPECT_EQ(labelRowOf(12), u("4"));
    EXPECT_EQ(labelRowOf(13), u("6"));
    EXPECT_EQ(labelRowOf(11), u("8")) << "the former row 3 also carries 11 and comes later";
    EXPECT_EQ(rig.m().Offset_Label_No, 14);
    EXPECT_EQ(rig.m().Max_Label_No, 0);
    EXPECT_EQ(rig.m().Label_No_pointer, 11);
    EXPECT_EQ(rig.m().Selected_Line, 7) << "the last row loaded";
    EXPECT_EQ(rig.m().NEED_RELABEL, 0);
    EXPECT_EQ(labels().cell(12, 1), QString()) << "label names are not copied into the table";
}

TEST_F(LoadScript, AfterTheLastRowTheLinesAreAppended)
{
    addRow("*,OFF,R0,XX,,,,,,,G,");
    addRow("*,OFF,R1,XX,,,,,,,G,");
    script().setListIndex(1);
    rig.m().Selected_Line = 1;
    write(u("two.txt"), "OFF,A\nOFF,B\n");
    loadScript(u("two.txt"));
    EXPECT_EQ(column(2), (QStringList{"R0", "R1", "A", "B"}));
    EXPECT_EQ(script().selectedRows(), (std::vector<int>{1, 2, 3})) << "the loaded rows join the selection";

    // Several rows are selected now: a second load waits until the user picks one.
    rig.fakes.dialogs.clear();
    loadScript(u("two.txt"));
    EXPECT_EQ(messages(), QStringList{script::files::ScriptFileTexts::selectOneRowMessage()});
    EXPECT_EQ(script().listCount(), 4);

    script().clickCell(3, 0);
    loadScript(u("two.txt"));
    EXPECT_EQ(column(2), (QStringList{"R0", "R1", "A", "B", "A", "B"}));
    EXPECT_EQ(script().selectedRows(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(rig.m().Selected_Line, 5) << "the last row loaded";
}

// The row clicked last is the insertion point; exactly one selected row lets the load go on.
TEST_F(LoadScript, GoesOnOnlyWithExactlyOneSelectedRow)
{
    const struct
    {
        const char* name;
        std::vector<int> highlighted;
        bool loads;
    } cases[] = {
        {"none", {}, false},
        {"the insertion point", {1}, true},
        {"another row than the insertion point", {0}, true},
        {"two", {0, 1}, false},
        {"all three", {0, 1, 2}, false},
    };
    write(u("one.txt"), "OFF,A\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script().deleteAllRows();
        for (const char* row : {"*,OFF,R0,XX,,,,,,,G,", "*,OFF,R1,XX,,,,,,,G,", "*,OFF,R2,XX,,,,,,,G,"})
            addRow(row);
        for (int row : c.highlighted)
            script().setSelected(row, true);
        rig.m().Selected_Line = 1;
        rig.fakes.dialogs.clear();
        loadScript(u("one.txt"));
        if (c.loads) {
            EXPECT_EQ(column(2), (QStringList{"R0", "R1", "A", "R2"}));
            EXPECT_TRUE(script().selected(2));
        } else {
            EXPECT_EQ(messages(), QStringList{script::files::ScriptFileTexts::selectOneRowMessage()});
            EXPECT_EQ(script().listCount(), 3);
            EXPECT_EQ(script().selectedRows(), c.highlighted);
        }
    }
}

TEST_F(LoadScript, RefusedWithoutASelectedRowOrWhenCancelled)
{
    addRow("*,OFF,R0,XX,,,,,,,G,");
    write(u("a.txt"), "OFF,A\n");
    loadScript(u("a.txt"));
    EXPECT_EQ(messages(), QStringList{u("スクリプトを読み込んで追加する行を1つだけ選択してから再度実行して下さい。")});
    EXPECT_TRUE(rig.fakes.dialogs.openFilters().isEmpty()) << "no dialog";

    script().setListIndex(0);
    rig.m().Offset_Label_No = 4;
    rig.fakes.dialogs.clear();
    loadScript(QString());
    EXPECT_EQ(messages(), QStringList{script::files::ScriptFileTexts::loadCancelledMessage()});
    EXPECT_EQ(script().listCount(), 1);
    EXPECT_EQ(rig.m().Offset_Label_No, 4);
    EXPECT_EQ(menu().listIndex(), 0);
}

// Whatever the dialog hands back that is not a plain file is told for what it is, without being
// opened: a FIFO would hold the window until something wrote into it, a device might never end.
TEST_F(LoadScript, ChosenPathThatIsNoPlainFileIsToldAndAddsNothing)
{
    addRow("*,OFF,R0,XX,,,,,,,G,");
    script().setListIndex(0);
    rig.m().Offset_Label_No = 4;
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(u("pipe.txt"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir(rig.fakes.folder.path()).mkdir(u("folder.txt")));
    const QString missing = QString::fromLocal8Bit(std::strerror(ENOENT));
    const QString notPlain = u("Not a regular file");
    const struct
    {
        QString path;
        QString reason;
    } cases[] = {
        {path(u("missing.txt")), missing},
        {path(u("pipe.txt")), notPlain},
        {path(u("folder.txt")), notPlain},
        {u("/dev/zero"), notPlain},
    };
    for (const auto& c : cases) {
        rig.fakes.dialogs.clear();
        rig.fakes.dialogs.queueOpenPath(c.path);
        rig.get<kit::PushButton>("PushButton17").push();
        EXPECT_EQ(messages(), QStringList{script::files::ScriptFileTexts::readFailedMessage(c.path, c.reason)})
            << qPrintable(c.path);
        EXPECT_EQ(script().listCount(), 1) << qPrintable(c.path);
        EXPECT_EQ(rig.m().Offset_Label_No, 4) << qPrintable(c.path);
        EXPECT_EQ(menu().listIndex(), 0) << qPrintable(c.path);
    }
}

TEST_F(LoadScript, OddLinesLandCellByCell)
{
    write(u("odd.txt"), "OFF,Long,XX,05,,,,,,G,,\r\n"   // twelve fields: a thirteenth column
                        "ON,Short,XX\r\n"                  // the missing cells stay empty
                        "OFF,Split,XX,a,b,,,,,,G,8\n"      // a comma in Val1 moves the rest right
                        "\n"                               // an empty line: an empty row
                        "OFF,Bin,XX,,,,,x.txt,3,BINARY_panel_and_Push_1,\n"
                        "OFF,Execute_Binary_script,XX,,,,,x.txt,3,BINARY_panel_and_Push_1,\n"
                        ",,,,,,,,5,,\n");                 // a label on a row without a command
    rig.m().Offset_Label_No = 20;
    loadScript(u("odd.txt"));

    ASSERT_EQ(script().listCount(), 7);
    EXPECT_EQ(script().columnCount(), 13);
    EXPECT_EQ(rowText(0), u("0,OFF,Long,XX,05,,,,,,G,,"));
    EXPECT_EQ(rowText(1), u("1,ON,Short,XX,,,,,,,,,"));
    EXPECT_EQ(rowText(2), u("2,OFF,Split,XX,a,b,,,,,,G,8"));
    EXPECT_EQ(rowText(3), u("3,,,,,,,,,,,,"));
    EXPECT_EQ(script().cell(4, 9), u("23")) << "any other command's cell is a label";
    EXPECT_EQ(script().cell(5, 9), u("3")) << "a Binary List No. stays as it is";
    EXPECT_EQ(script().cell(6, 9), u("25"));
    EXPECT_EQ(labelRowOf(23), u("4"));
    EXPECT_EQ(labelRowOf(25), u("6"));
    EXPECT_EQ(labelRowOf(3), QString());
    EXPECT_EQ(rig.m().Offset_Label_No, 26);
}

TEST_F(LoadScript, LabelOffsetKeepsPairsEvenAfterEveryLabelledLoad)
{
    const struct
    {
        QByteArray file;
        const char* labels;
        int offset;
    } steps[] = {
        {"OFF,If,XX,,,,,,0,G,\nOFF,End_If,XX,,,,,,1,G,\n", "0|1", 2},
        {"OFF,If,XX,,,,,,0,G,\nOFF,End_If,XX,,,,,,1,G,\n", "2|3", 4},
        {"OFF,Label,XX,,,,,,0,G,\n", "4", 6},    // a lone label 0 still takes its pair
        {"OFF,If,XX,,,,,,2,G,\n", "8", 10},      // 6 + 2 is even: the next pair starts above it
        {"OFF,REG_W,XX,05,,,,,,G,\n", "", 10},   // no label: no change
    };
    for (const auto& s : steps) {
        script().deleteAllRows();
        write(u("labels.txt"), s.file);
        loadScript(u("labels.txt"));
        EXPECT_EQ(column(9).join(QLatin1Char('|')), u(s.labels)) << s.file.constData();
        EXPECT_EQ(rig.m().Offset_Label_No, s.offset) << s.file.constData();
    }
}

TEST_F(LoadScript, LabelsBeyondTheTableAreKeptInTheRowOnly)
{
    rig.m().Offset_Label_No = 16380;
    write(u("far.txt"), "OFF,If,XX,,,,,,2,G,\nOFF,End_If,XX,,,,,,9,G,\n");
    loadScript(u("far.txt"));
    EXPECT_EQ(column(9), (QStringList{"16382", "16389"}));
    EXPECT_EQ(labels().cell(16382, 0), u("16382"));
    EXPECT_EQ(labelRowOf(16382), u("0"));
    EXPECT_EQ(labels().listCount(), 16384);
    EXPECT_EQ(rig.m().Offset_Label_No, 16390);
}

TEST_F(LoadScript, EmptyFileLoadsNoRow)
{
    write(u("empty.txt"), "");
    loadScript(u("empty.txt"));
    EXPECT_EQ(script().listCount(), 0);
    EXPECT_EQ(messages(), QStringList{script::files::ScriptFileTexts::loadedMessage()});
    EXPECT_EQ(rig.m().Offset_Label_No, 0);
}

TEST_F(LoadScript, ALineOfMoreFieldsThanAScriptRowTakesRefusesTheFile)
{
    addRow("*,OFF,Old,XX,,,,,,4,G,");
    script().setListIndex(0);
    rig.m().Offset_Label_No = 6;
    const QByteArray fit = QByteArray(254, ',');
    const struct
    {
        const char* name;
        QByteArray file;
        QString message;
    } refused[] = {
        {"200,000 commas", "OFF,A,XX,,,,,,0,G,\n" + QByteArray(200'000, ',') + "\nOFF,B,XX,,,,,,1,G,\n",
         tooManyFields(2, 200'001)},
        {"one field past the most", fit + ",\r\n", tooManyFields(1, 256)},
    };
    for (const auto& r : refused) {
        rig.fakes.dialogs.clear();
        write(u("wide.txt"), r.file);
        loadScript(u("wide.txt"));
        EXPECT_EQ(messages(), QStringList{r.message}) << r.name;
        EXPECT_EQ(column(2), QStringList{u("Old")}) << r.name << ": nothing of the file is taken";
        EXPECT_EQ(script().columnCount(), 12) << r.name;
        EXPECT_EQ(rig.m().Offset_Label_No, 6) << r.name;
    }

    rig.fakes.dialogs.clear();
    write(u("widest.txt"), fit + "x\n");
    loadScript(u("widest.txt"));
    EXPECT_EQ(messages(), QStringList{script::files::ScriptFileTexts::loadedMessage()});
    EXPECT_EQ(script().columnCount(), 256);
    EXPECT_EQ(script().cell(1, 255), u("x"));
}

TEST_F(LoadScript, TheListTakesBackItsOwnWidthOnceTheWideRowsAreGone)
{
    const QByteArray plain = "OFF,Start_of_script,XX,100,,,,,0,PLAY_panel_and_Push_0,\n"
                             "OFF,End_of_script,XX,,,,,,1,PLAY_panel_and_Push_0,\n";
    write(u("plain.txt"), plain);
    write(u("wide.txt"), "OFF,Wide,XX,,,,,,,G," + QByteArray(40, ',') + "end\n");

    loadScript(u("wide.txt"));
    ASSERT_EQ(script().columnCount(), 52);
    script().setListIndex(0);
    loadScript(u("plain.txt"));
    EXPECT_EQ(script().columnCount(), 52) << "the wide row is still in the list";

    choose(10); // remove all, nothing saved
    EXPECT_EQ(script().columnCount(), 12);
    loadScript(u("plain.txt"));
    EXPECT_EQ(script().columnCount(), 12);
    rig.fakes.dialogs.queueSavePath(path(u("again.txt")));
    choose(10);
    EXPECT_EQ(read(u("again.txt")), plain) << "each row saved at the script's own width";

    // Rows gone another way than by the menu: the next load starts from the designed width.
    loadScript(u("wide.txt"));
    ASSERT_EQ(script().columnCount(), 52);
    script().deleteAllRows();
    loadScript(u("plain.txt"));
    EXPECT_EQ(script().columnCount(), 12);
}

// However long the file, the list takes its rows, selects them and shows them once.
TEST_F(LoadScript, TheListChangesOnceForAWholeFile)
{
    for (const int lines : {3, 3000}) {
        SCOPED_TRACE(lines);
        script().deleteAllRows();
        addRow("*,OFF,Old,XX,,,,,,,G,");
        script().setListIndex(0);
        QByteArray file;
        for (int n = 0; n < lines; ++n)
            file += "OFF,REG_W,XX,05,,,,,,REG_panel_and_Push_1,\n";
        write(u("rows.txt"), file);

        int insertions = 0;
        int selections = 0;
        int currents = 0;
        const auto* shown = script().view()->selectionModel();
        const QMetaObject::Connection counted[] = {
            QObject::connect(&script().model(), &QAbstractItemModel::rowsInserted, [&] { ++insertions; }),
            QObject::connect(shown, &QItemSelectionModel::selectionChanged, [&] { ++selections; }),
            QObject::connect(shown, &QItemSelectionModel::currentChanged, [&] { ++currents; }),
        };
        loadScript(u("rows.txt"));
        for (const auto& connection : counted)
            QObject::disconnect(connection);

        ASSERT_EQ(script().listCount(), lines + 1);
        EXPECT_EQ(insertions, 1);
        EXPECT_EQ(selections, 1);
        EXPECT_EQ(currents, 1);
    }
}

// The list ends as a row-by-row load left it: the loaded rows join the selection, the last of
// them is current in the list and in its view, and the list stays scrolled where it was.
TEST_F(LoadScript, TheListEndsSelectedAndScrolledAsBefore)
{
    for (int n = 0; n < 60; ++n)
        addRow("*,OFF,Old,XX,,,,,,,G,");
    script().setListIndex(50);
    rig.m().Selected_Line = 50;
    auto* view = script().view();
    view->verticalScrollBar()->setValue(20);
    const int scrolled = view->verticalScrollBar()->value();
    write(u("three.txt"), "OFF,A,XX,,,,,,,G,\nOFF,B,XX,,,,,,,G,\nOFF,C,XX,,,,,,,G,\n");
    loadScript(u("three.txt"));

    EXPECT_EQ(script().selectedRows(), (std::vector<int>{50, 51, 52, 53}));
    EXPECT_EQ(script().listIndex(), 53);
    EXPECT_EQ(view->currentIndex().row(), 53);
    std::vector<int> shown;
    for (const QModelIndex& i : view->selectionModel()->selectedRows())
        shown.push_back(i.row());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{50, 51, 52, 53}));
    EXPECT_EQ(view->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(column(2).mid(50, 5), (QStringList{"Old", "A", "B", "C", "Old"}));
    EXPECT_EQ(rig.m().Selected_Line, 53) << "the last row loaded, the list's current row";
}

// A cell of megabytes is shown cut in the list, and its row keeps it whole for the line editor,
// the play and the save.
TEST_F(LoadScript, ALongCellIsShownCutAndKeptWhole)
{
    const QByteArray longCommand(3 * kit::ListboxModel::ShownChars, 'A');
    const QByteArray file = "OFF,Start_of_script,XX,100,,,,,0,PLAY_panel_and_Push_0,\n"
                            "OFF," + longCommand + ",XX,,0,,,,,BOGUS_group,\n"
                            "OFF,End_of_script,XX,,,,,,1,PLAY_panel_and_Push_0,\n";
    write(u("long.txt"), file);
    loadScript(u("long.txt"));

    ASSERT_EQ(script().listCount(), 3);
    EXPECT_EQ(script().cell(1, 2), QString::fromLatin1(longCommand));
    const QString shown = script().view()->model()->index(1, 2).data().toString();
    EXPECT_EQ(shown, QString::fromLatin1(longCommand.left(kit::ListboxModel::ShownChars)) + QChar(0x2026));
    script().clickCell(1, 2);
    EXPECT_EQ(script().cell(1, 2), QString::fromLatin1(longCommand));
    saveAs(u("again.txt"));
    EXPECT_EQ(read(u("again.txt")), file) << "the save writes the whole cell back";
}
