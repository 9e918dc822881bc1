#include "ScriptFilesRig.h"
#include "kit/SegmentedControl.h"
#include "kit/TabPanel.h"
#include "script/files/ScriptFileTexts.h"
#include "script/play/PlayControls.h"
#include "script/play/PlaySwitches.h"
#include "script/record/Recorder.h"
#include "support/RowPointer.h"

#include <QTest>

#include <functional>
#include <string>

namespace {

using testsupport::u;
namespace record = script::record;
using script::play::PlayControls;

// The script list has one selected row: outside a play the row it shows current is the one the
// line editor shows and writes, the one "Remove selected command" removes and the one a recorded
// row, a loaded script and an inserted command go after; and nothing goes after End_of_script.
class SelectedRow : public testsupport::ScriptFilesTest
{
protected:
    static constexpr int RemoveRow = 156; // "Remove selected command"
    static constexpr int ClearFailCountRow = 4;

    kit::PopupMenu& commandMenu() { return rig.get<kit::PopupMenu>("PopupMenu65"); }
    kit::SegmentedControl& playControl() { return rig.get<kit::SegmentedControl>("SegmentedControl1"); }
    kit::SegmentedControl& recording() { return rig.get<kit::SegmentedControl>("SegmentedControl3"); }
    kit::TextField& field(const char* name) { return rig.get<kit::TextField>(name); }

    // Four rows a play runs without the board, each named by its label name, framed by the click on
    // "||" that plays nothing.
    void makeScript()
    {
        script().deleteAllRows();
        for (const char* name : {"r1", "r2", "r3", "r4"})
            script().addRow(QStringList{u("*"), u("OFF"), u("CLR_Fail_count"), u("XX"), u("4"), QString(),
                                        QString(), QString(), u(name), QString(), u("PLAY_panel_and_Push_0"),
                                        QString()});
        playControl().click(PlayControls::Stop);
        ASSERT_EQ(column(record::Command).first(), u("Start_of_script"));
        ASSERT_EQ(column(record::Command).last(), u("End_of_script"));
        rig.fakes.dialogs.clear();
    }
    QStringList rows()
    {
        QStringList out;
        for (int r = 0; r < script().listCount(); ++r)
            out << rowText(r);
        return out;
    }
    void click(int row) { testsupport::RowPointer::click(script(), row, record::Command); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        testsupport::AppRig::pressInList(script(), k, text, modifiers);
    }
    void enter(const char* name, const char* text)
    {
        field(name).setText(u(text));
        field(name).typeKey(testsupport::cr());
    }
    void dragOnto(int from, int onto)
    {
        const auto centre = [this](int row) {
            return script().view()->visualRect(script().model().index(row, 0)).center();
        };
        testsupport::RowPointer::pressMoveLetGo(script(), from, {centre(onto) - centre(from)});
    }
    bool playToTheEnd()
    {
        playControl().click(PlayControls::PlayAll);
        return QTest::qWaitFor([this] { return rig.m().SET_PON != 1; }, 10000);
    }
    // The lines of the file "ReLabel and SAVE script" writes.
    QStringList saved(const QString& name)
    {
        saveAs(name);
        QStringList out;
        for (const QByteArray& line : read(name).split('\n'))
            if (!line.isEmpty())
                out << QString::fromUtf8(line);
        return out;
    }
    // One row selected: the list's current row, highlighted, the selected line, and shown in the
    // line editor.
    void expectOneSelectedRow(int row)
    {
        EXPECT_EQ(script().listIndex(), row);
        EXPECT_TRUE(script().selected(row));
        EXPECT_EQ(rig.m().Selected_Line, row);
        EXPECT_EQ(field("TextField215").text(), script().cell(row, record::LabelName))
            << "the line editor shows the row";
    }
};

// Each way of moving the highlight, then each thing that acts on the selected row: it acts on the
// row shown, a row added goes after it (before End_of_script when that is the row), the next save
// writes the list as it now is, and the next play frames nothing again.
TEST_F(SelectedRow, EveryActionWorksOnTheRowTheListShowsSelected)
{
    struct Move
    {
        const char* name;
        std::function<void()> move;
        int shown; // the row the list shows selected afterwards
        // Rows the user left selected besides it (the clicked row stays selected after a load):
        // "Load Script" then asks for one row to be selected.
        bool othersSelected = false;
    };
    const Move moves[] = {
        {"row 1 clicked, Down",
         [this] {
             click(1);
             key(Qt::Key_Down);
         },
         2},
        {"row 2 clicked, ReLabel and SAVE script",
         [this] {
             click(2);
             saveAs(u("first.txt"));
         },
         2},
        {"row 2 clicked, ReLabel script",
         [this] {
             click(2);
             choose(2);
         },
         2},
        {"row 2 clicked, Load Script",
         [this] {
             click(2);
             write(u("one.txt"), "OFF,CLR_Fail_count,XX,4,,,,loaded,,PLAY_panel_and_Push_0,\n");
             loadScript(u("one.txt"));
         },
         3, true},
        {"row 1 dragged below row 3, then ||",
         [this] {
             dragOnto(1, 3);
             playControl().click(PlayControls::Stop);
         },
         3},
        {"row 1 clicked, a play to Done all",
         [this] {
             click(1);
             ASSERT_TRUE(playToTheEnd());
             ASSERT_EQ(rig.get<kit::Label>("Label1").text(), u("Done all"));
         },
         5},
    };
    struct Act
    {
        const char* name;
        std::function<void()> act;
        int column;        // the cell of the shown row it changes; -1: a row goes in, -2: the row goes
        const char* value; // that cell's text, or the new row's command
        bool load = false;
    };
    const Act acts[] = {
        {"Break ON", [this] { rig.get<kit::PopupMenu>("PopupMenu44").setListIndex(2); }, record::Break, "ON"},
        {"Val1", [this] { enter("TextField209", "99"); }, record::Val1, "99"},
        {"Label Name", [this] { enter("TextField215", "named"); }, record::LabelName, "named"},
        {"Remove selected command", [this] { commandMenu().setListIndex(RemoveRow); }, -2, ""},
        {"a recorded row",
         [this] {
             recording().click(0);
             rig.get<kit::TabPanel>("TabPanel1").setValue(8);
             recording().click(1);
         },
         -1, "TabPanel_is_LCD"},
        {"Load Script",
         [this] {
             write(u("two.txt"), "OFF,CLR_Fail_count,XX,4,,,,new,,PLAY_panel_and_Push_0,\n");
             loadScript(u("two.txt"));
         },
         -1, "CLR_Fail_count", true},
        {"an inserted command", [this] { commandMenu().setListIndex(ClearFailCountRow); }, -1,
         "CLR_Fail_count"},
    };
    for (const Move& mv : moves)
        for (const Act& a : acts) {
            SCOPED_TRACE(std::string(mv.name) + ", then " + a.name);
            // A case that cannot go on ends alone; the others still run.
            [&] {
                rig.get<kit::TabPanel>("TabPanel1").setValue(0);
                makeScript();
                mv.move();
                const int s = mv.shown;
                ASSERT_EQ(script().listIndex(), s);
                expectOneSelectedRow(s);
                QStringList expected = rows();
                rig.fakes.dialogs.clear();

                a.act();
                if (a.load && mv.othersSelected) {
                    EXPECT_EQ(messages(), QStringList{script::files::ScriptFileTexts::selectOneRowMessage()});
                    EXPECT_EQ(rows(), expected);
                    return;
                }
                const int count = int(expected.size());
                const bool last = s == count - 1;
                int selected = s;
                if (a.column >= 0) {
                    QStringList cells = expected.at(s).split(',');
                    cells[a.column] = u(a.value);
                    expected[s] = cells.join(',');
                } else if (a.column == -2) {
                    // The last row stays; any other goes, and the row after it takes its place.
                    if (!last)
                        expected.removeAt(s);
                } else {
                    // After the row shown, or just before End_of_script when that is the row.
                    selected = last ? s : s + 1;
                    ASSERT_EQ(script().listCount(), count + 1);
                    expected.insert(selected, rowText(selected));
                    EXPECT_EQ(script().cell(selected, record::Command), u(a.value));
                }
                EXPECT_EQ(rows(), expected);
                expectOneSelectedRow(selected);
                EXPECT_EQ(column(record::Command).last(), u("End_of_script"))
                    << "nothing after End_of_script";

                // A file line holds a row's cells from "Break" on.
                const QStringList file = saved(u("next.txt"));
                ASSERT_EQ(file.size(), expected.size());
                for (int r = 0; r < expected.size(); ++r)
                    EXPECT_EQ(file.at(r), expected.at(r).section(',', 1)) << "row " << r << " as saved";
                EXPECT_EQ(rows(), expected) << "the save changes no row";
                playControl().click(PlayControls::Stop);
                EXPECT_EQ(rows(), expected) << "the next play frames nothing again";
            }();
        }
}

// A key that moves the list's current row makes that row the selected one, as a click on it does:
// the line editor shows it and its next change goes into it.
TEST_F(SelectedRow, AKeyThatMovesTheHighlightSelectsTheRow)
{
    const struct
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        int row;
    } cases[] = {
        {"Down", Qt::Key_Down, Qt::NoModifier, "", 3},
        {"Up", Qt::Key_Up, Qt::NoModifier, "", 1},
        {"Page down", Qt::Key_PageDown, Qt::NoModifier, "", 5},
        {"Page up", Qt::Key_PageUp, Qt::NoModifier, "", 0},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, "", 0},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, "", 5},
        {"a typed character", Qt::Key_E, Qt::NoModifier, "E", 5},
        // Along the row: the selected row stays.
        {"Right", Qt::Key_Right, Qt::NoModifier, "", 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        makeScript();
        click(2);
        key(k.key, k.modifiers, u(k.text));
        expectOneSelectedRow(k.row);
        rig.get<kit::PopupMenu>("PopupMenu44").setListIndex(2);
        for (int r = 0; r < script().listCount(); ++r)
            EXPECT_EQ(script().cell(r, record::Break), u(r == k.row ? "ON" : "OFF")) << "row " << r;
        rig.get<kit::PopupMenu>("PopupMenu44").setListIndex(1);
    }
}

// A start row entered in "Start Exe.No." outside a play is the selected row, as a click on it
// makes it: the line editor shows it, and its Break, Val1, "Label Name" and "Inherit Values" go
// into it.
TEST_F(SelectedRow, TheStartRowEnteredIsTheRowTheLineEditorShowsAndWrites)
{
    const QString Return = testsupport::cr();
    const QString Tab = QString(QChar(9));
    const struct
    {
        const char* name;
        int clicked;
        const char* entered;
        const QString& key;
        int shown;
    } cases[] = {
        {"Return", 1, "4", Return, 4},
        {"Tab", 4, "1", Tab, 1},
        {"Return onto End_of_script", 0, "5", Return, 5},
        {"Tab onto Start_of_script", 5, "0", Tab, 0},
    };
    struct Act
    {
        const char* name;
        std::function<void()> act;
        int column;
        const char* value;
    };
    auto& inherit = rig.get<kit::CheckBox>("CheckBox139");
    const Act acts[] = {
        {"Break ON", [this] { rig.get<kit::PopupMenu>("PopupMenu44").setListIndex(2); }, record::Break, "ON"},
        {"Val1", [this] { enter("TextField209", "99"); }, record::Val1, "99"},
        {"Label Name", [this] { enter("TextField215", "named"); }, record::LabelName, "named"},
        // A box that is not enabled takes no click.
        {"Inherit Values",
         [&inherit] {
             if (inherit.enabled())
                 inherit.click();
         },
         record::Result, script::play::PlaySwitches::InheritMark},
    };
    for (const auto& k : cases)
        for (const Act& a : acts) {
            SCOPED_TRACE(std::string(k.name) + ", then " + a.name);
            makeScript();
            click(k.clicked);
            field("TextField197").setText(u(k.entered));
            field("TextField197").typeKey(k.key);
            expectOneSelectedRow(k.shown);
            const QString command = script().cell(k.shown, record::Command);
            const bool framing = command == u("Start_of_script") || command == u("End_of_script");
            EXPECT_EQ(field("TextField209").text(), script().cell(k.shown, record::Val1));
            EXPECT_EQ(inherit.enabled(), framing);
            EXPECT_FALSE(inherit.value());

            QStringList expected = rows();
            a.act();
            // "Inherit Values" belongs to the framing rows alone.
            if (a.column != record::Result || framing) {
                QStringList cells = expected.at(k.shown).split(',');
                cells[a.column] = u(a.value);
                expected[k.shown] = cells.join(',');
            }
            EXPECT_EQ(rows(), expected);
        }
}

} // namespace
