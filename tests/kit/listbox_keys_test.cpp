// The keys of a list's view, and its key guard: a key that moves the current row or changes the
// selection is put to the guard first, and one the guard refuses moves nothing; the guard is never
// asked about a key that leaves the rows as they are.
#include "KitFixture.h"

#include "kit/Listbox.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>

#include <string>
#include <vector>

using kit::Kind;

namespace {

using Rows = std::vector<int>;

struct ListKey
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    bool asked;
    int current;   // the current row after the key, taken
    Rows selected; // the selected rows after it
    bool multiple = false;
};

void PrintTo(const ListKey& k, std::ostream* os)
{
    *os << k.name;
}

class ListKeys : public KitFixture, public ::testing::WithParamInterface<ListKey>
{
protected:
    // Rows "a" to "d" with the second column hidden, row 1 current and selected.
    kit::Listbox& makeList()
    {
        logHandler(QStringLiteral("Listbox1_Change"));
        const std::string props = std::string("ColumnCount=4 ColumnWidths=\"60,0,220\" SelectionType=") +
                                  (GetParam().multiple ? "1" : "0");
        build({{"Listbox1", Kind::Listbox, "", 0, 700, 10, 600, 300, "No.\tBreak\tCommand\tCompare", props,
                "Change"}});
        auto& list = form->get<kit::Listbox>(QStringLiteral("Listbox1"));
        for (const char* row : {"a", "b", "c", "d"})
            list.addRow(QStringList{QString::fromLatin1(row), QStringLiteral("x")});
        list.setListIndex(1, kit::Fire::Never);
        // A page is what the list shows of itself.
        canvas->show();
        return list;
    }
    void press(kit::Listbox& list)
    {
        const ListKey& k = GetParam();
        QKeyEvent event(QEvent::KeyPress, k.key, k.modifiers, QString::fromLatin1(k.text));
        QCoreApplication::sendEvent(list.view(), &event);
    }
    int asked = 0;
};

} // namespace

TEST_P(ListKeys, AKeyThatMovesTheRowsIsPutToTheGuardFirst)
{
    const ListKey& k = GetParam();
    auto& list = makeList();
    bool allow = false;
    list.setKeyMoveGuard([&] {
        ++asked;
        return allow;
    });

    press(list);
    EXPECT_EQ(asked, k.asked ? 1 : 0);
    EXPECT_EQ(list.listIndex(), 1) << "refused, the key moves nothing";
    EXPECT_EQ(list.selectedRows(), Rows{1});
    EXPECT_EQ(list.view()->currentIndex().row(), 1);
    EXPECT_EQ(list.view()->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(log.isEmpty());

    // Taken, it moves the rows as the view moves them: what the guard is not asked about leaves
    // them as they are.
    asked = 0;
    allow = true;
    press(list);
    EXPECT_EQ(asked, k.asked ? 1 : 0);
    EXPECT_EQ(list.listIndex(), k.current);
    EXPECT_EQ(list.selectedRows(), k.selected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, ListKeys,
    ::testing::Values(
        ListKey{"Down", Qt::Key_Down, Qt::NoModifier, "", true, 2, {2}},
        ListKey{"Up", Qt::Key_Up, Qt::NoModifier, "", true, 0, {0}},
        ListKey{"PageDown", Qt::Key_PageDown, Qt::NoModifier, "", true, 3, {3}},
        ListKey{"PageUp", Qt::Key_PageUp, Qt::NoModifier, "", true, 0, {0}},
        ListKey{"CtrlEnd", Qt::Key_End, Qt::ControlModifier, "", true, 3, {3}},
        ListKey{"CtrlHome", Qt::Key_Home, Qt::ControlModifier, "", true, 0, {0}},
        ListKey{"ShiftDown", Qt::Key_Down, Qt::ShiftModifier, "", true, 2, {2}},
        ListKey{"CtrlUp", Qt::Key_Up, Qt::ControlModifier, "", true, 0, {0}},
        ListKey{"KeypadDown", Qt::Key_Down, Qt::KeypadModifier, "", true, 2, {2}},
        // The row searched for by its first cell; one no row starts with is asked all the same.
        ListKey{"TypedRow", Qt::Key_C, Qt::NoModifier, "c", true, 2, {2}},
        ListKey{"TypedNoRow", Qt::Key_Z, Qt::NoModifier, "z", true, 1, {1}},
        ListKey{"Space", Qt::Key_Space, Qt::NoModifier, " ", true, 1, {1}},
        ListKey{"CtrlSpace", Qt::Key_Space, Qt::ControlModifier, " ", true, 1, {}},
        // The current cell moves within its row only.
        ListKey{"Home", Qt::Key_Home, Qt::NoModifier, "", false, 1, {1}},
        ListKey{"End", Qt::Key_End, Qt::NoModifier, "", false, 1, {1}},
        ListKey{"Right", Qt::Key_Right, Qt::NoModifier, "", false, 1, {1}},
        ListKey{"Left", Qt::Key_Left, Qt::NoModifier, "", false, 1, {1}},
        // Tab and Shift+Tab move the focus, not the rows.
        ListKey{"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", false, 1, {1}},
        ListKey{"ShiftTab", Qt::Key_Tab, Qt::ShiftModifier, "", false, 1, {1}},
        ListKey{"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, "", false, 1, {1}},
        ListKey{"CtrlTab", Qt::Key_Tab, Qt::ControlModifier, "", false, 1, {1}},
        ListKey{"Return", Qt::Key_Return, Qt::NoModifier, "\r", false, 1, {1}},
        ListKey{"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", false, 1, {1}},
        ListKey{"Copy", Qt::Key_C, Qt::ControlModifier, "\x03", false, 1, {1}},
        ListKey{"ShiftAlone", Qt::Key_Shift, Qt::ShiftModifier, "", false, 1, {1}},
        ListKey{"SelectAllOfOneRow", Qt::Key_A, Qt::ControlModifier, "\x01", false, 1, {1}},
        ListKey{"SelectAll", Qt::Key_A, Qt::ControlModifier, "\x01", true, 1, {0, 1, 2, 3}, true},
        // Where many rows may be selected, Ctrl moves the current row alone.
        ListKey{"CtrlDownOfMany", Qt::Key_Down, Qt::ControlModifier, "", true, 2, {1}, true},
        ListKey{"ShiftDownOfMany", Qt::Key_Down, Qt::ShiftModifier, "", true, 2, {1, 2}, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on
