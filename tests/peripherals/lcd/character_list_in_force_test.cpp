// The LCD character list highlights the entry "Set char." writes, whatever the user does to it with
// the mouse and the keys, while a step plays and while recording.
#include "kit/SegmentedControl.h"
#include "kit/TabPanel.h"
#include "peripherals/lcd/LcdRig.h"
#include "support/RowPointer.h"

#include <QItemSelectionModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using script::play::PlayControls;
using testsupport::LcdRig;
using testsupport::RowPointer;

constexpr int Tindral = 1;
constexpr int Digits = 2;
constexpr int Letters = 3; // "ABCDEFGHIJKLMNOPQRST"
constexpr int LcdTab = 8;

// The text of the last "Set char." frame the board received: the character of each pair before
// the first filler pair.
std::optional<QString> lastWrittenText(const LcdRig& rig)
{
    const QList<QByteArray> frames = rig.fakes.board.frames();
    for (auto f = frames.rbegin(); f != frames.rend(); ++f) {
        if (f->isEmpty() || quint8(f->at(0)) != 0x40)
            continue;
        QString text;
        for (int i = 2; i + 2 < f->size() && quint8(f->at(i)) == 0x4C && f->at(i + 1) != 0; i += 2)
            text += QChar(quint8(f->at(i + 1)));
        return text;
    }
    return std::nullopt;
}

// The rows the list shows highlighted, which must be the rows it holds selected.
std::vector<int> highlighted(const kit::Listbox& list)
{
    std::vector<int> shown;
    for (int r = 0; r < list.listCount(); ++r)
        if (list.view()->selectionModel()->isRowSelected(r, {}))
            shown.push_back(r);
    EXPECT_EQ(shown, list.selectedRows()) << "the view shows another selection";
    return shown;
}

// 〉 pressed until the play has played up to `row` (each step's requests answered).
void stepUpTo(LcdRig& rig, int row)
{
    while (rig.m().EXECUTING_LIST_LINE < row) {
        rig.click(PlayControls::Step);
        ASSERT_TRUE(rig.settle());
    }
}

// The binary script BA.txt, one write of register 0x02 a line, in "Binary List" as its No. 0.
void loadBinaryList(LcdRig& rig)
{
    rig.fakes.folder.writeFile(QStringLiteral("Bin_Scripts/BA.txt"), "30A002A1\n30A002A2\n");
    rig.fakes.folder.writeFile(QStringLiteral("Bin_Scripts/Tindral.scp"), "BA.txt,\n");
    rig.get<kit::PushButton>("PushButton27").push();
}

} // namespace

TEST(LcdCharacterList, TheHighlightedEntryIsTheOneSetCharWrites)
{
    enum class When
    {
        Idle,         // no play
        DuringStep,   // while 〉 plays the script row, its request unanswered
        StepAtSelect, // while 〉 plays the script row, a character row
        AfterLast,    // after 〉 has played the last row, the script row before it
    };
    struct Row
    {
        const char* command;
        const char* group;
        const char* val1;
    };
    struct Case
    {
        const char* name;
        When when;
        Row row; // the script row between Start_of_script and End_of_script
        std::function<void(LcdRig&)> act;
        int entry; // the entry in force and highlighted afterwards
    };
    const Row none{nullptr, nullptr, nullptr};
    const Row binary{"Execute_Binary_script", "BINARY_panel_and_Push_1", "2"};
    const Row write2{"Execute_IREG_ACCSESS", "REG_panel_and_Push_1", "2"};
    const Row write{"Execute_IREG_ACCSESS", "REG_panel_and_Push_1", ""};
    const Row select3{"Select_LCD_Char_from_List", "LCD_panel_and_Push_0", "3"};
    const Row select2{"Select_LCD_Char_from_List", "LCD_panel_and_Push_0", "2"};
    const auto click = [](int entry) {
        return [entry](LcdRig& r) { RowPointer::click(r.characters(), entry, 1); };
    };
    const auto down = [](LcdRig& r) { r.pressInList(r.characters(), Qt::Key_Down); };
    const Case cases[] = {
        {"a click below the rows", When::Idle, none,
         [](LcdRig& r) { RowPointer::clickBelowRows(r.characters()); }, Tindral},
        {"Ctrl+click on the highlighted row", When::Idle, none,
         [](LcdRig& r) { RowPointer::click(r.characters(), Tindral, 1, Qt::ControlModifier); }, Tindral},
        {"Ctrl+Space", When::Idle, none,
         [](LcdRig& r) {
             r.pressInList(r.characters(), Qt::Key_Space, QStringLiteral(" "), Qt::ControlModifier);
         },
         Tindral},
        {"a click while a binary row sends its lines", When::DuringStep, binary, click(Letters), Letters},
        {"a click while a write with Val1 2 waits for its reply", When::DuringStep, write2, click(Letters),
         Letters},
        {"Down while a write with no Val1 waits for its reply", When::DuringStep, write, down, Digits},
        {"a click while a character row plays", When::StepAtSelect, select3, click(0), Letters},
        {"Down while a character row plays", When::StepAtSelect, select3, down, Letters},
        {"a click after a step of the last row", When::AfterLast, select2, click(0), 0},
        {"Down after a step of the last row", When::AfterLast, select2, down, Letters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LcdRig rig;
        auto& list = rig.characters();
        RowPointer::click(list, Tindral, 1);
        if (c.row.command) {
            const bool binaryRow = QLatin1String(c.row.command) == QLatin1String(binary.command);
            if (binaryRow)
                loadBinaryList(rig);
            rig.selectForWrite(0x02, QStringLiteral("11"));
            rig.addRow(QLatin1String(c.row.command), QLatin1String(c.row.group), QLatin1String(c.row.val1));
            if (binaryRow) {
                rig.script().setCell(0, script::record::LabelName, QStringLiteral("BA.txt"));
                rig.script().setCell(0, script::record::LabelNo, QStringLiteral("0"));
            }
            rig.frame(); // 0 Start_of_script, 1 the row, 2 End_of_script
            ASSERT_EQ(rig.script().listCount(), 3);
        }
        switch (c.when) {
        case When::Idle:
            break;
        case When::DuringStep:
            stepUpTo(rig, 1);
            rig.click(PlayControls::Step);
            ASSERT_EQ(rig.context().play.phase(rig.m()), shared::PlayMachine::Phase::AwaitingReply);
            ASSERT_EQ(rig.m().EXECUTING_LIST_LINE, 1);
            break;
        case When::StepAtSelect:
            // The step stands on the row as the play stands on it while the row is played.
            stepUpTo(rig, 1);
            rig.m().SET_PON = 1;
            rig.m().Auto_Play_Mode = 1;
            break;
        case When::AfterLast:
            stepUpTo(rig, 3);
            break;
        }
        c.act(rig);
        if (c.when == When::StepAtSelect) {
            rig.m().SET_PON = 0;
            rig.m().Auto_Play_Mode = 5;
        }
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(highlighted(list), std::vector<int>{c.entry});
        EXPECT_EQ(list.listIndex(), c.entry);
        EXPECT_EQ(rig.m().Selected_LCD_Line, c.entry);
        rig.button("PushButton39").push();
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(lastWrittenText(rig), list.cell(c.entry, 1));
        EXPECT_EQ(highlighted(list), std::vector<int>{c.entry});
        EXPECT_TRUE(rig.messages().isEmpty()) << rig.messages().join(QLatin1Char('|')).toStdString();
    }
}

// A double-click on a recorded character row makes its entry the one in force and is recorded as
// a click on that entry, so the "Set char." recorded after it plays back the same characters.
TEST(LcdCharacterList, ARecordedDoubleClickOnACharacterRowPlaysBackWhatItWrote)
{
    LcdRig rig;
    auto& list = rig.characters();
    auto& recording = rig.get<kit::SegmentedControl>("SegmentedControl3");
    auto& tabs = rig.get<kit::TabPanel>("TabPanel1");
    tabs.setValue(LcdTab);
    recording.click(0);
    RowPointer::click(list, Digits, 1);
    RowPointer::click(list, Tindral, 1); // 0 "Select_LCD_Char_from_List" 2, 1 the same 1
    ASSERT_EQ(rig.script().listCount(), 2);
    RowPointer::doubleClick(rig.script(), 0, 2);
    EXPECT_EQ(tabs.value(), LcdTab);
    EXPECT_EQ(highlighted(list), std::vector<int>{Digits});
    RowPointer::click(rig.script(), 1, 2);
    rig.button("PushButton39").push();
    ASSERT_TRUE(rig.settle());
    recording.click(1);
    const std::optional<QString> live = lastWrittenText(rig);
    EXPECT_EQ(live, list.cell(Digits, 1));
    EXPECT_EQ(highlighted(list), std::vector<int>{Digits});

    LcdRig player;
    player.playCopyOf(rig.script());
    ASSERT_TRUE(player.settle());
    EXPECT_EQ(player.status(), QStringLiteral("Done all"));
    EXPECT_EQ(lastWrittenText(player), live);
    EXPECT_TRUE(player.messages().isEmpty());
}
