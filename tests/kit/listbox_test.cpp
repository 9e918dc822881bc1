#include "KitFixture.h"

#include "kit/Listbox.h"
#include "kit/ListboxModel.h"
#include "support/RowPointer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <functional>
#include <vector>

using kit::Kind;

class Lists : public KitFixture
{
protected:
    kit::Listbox& makeList(const char* props = "ColumnCount=4 ColumnWidths=\"60,0,220\" EnableDragReorder=true")
    {
        for (const char* e : {"Listbox1_CellClick", "Listbox1_DoubleClick", "Listbox1_DragReorderRows", "Listbox1_Change"})
            logHandler(QString::fromLatin1(e), swallow);
        build({{"Listbox1", Kind::Listbox, "", 0, 700, 10, 600, 300, "No.\tBreak\tCommand\tCompare", props,
                "CellClick DoubleClick DragReorderRows Change"}});
        auto& list = form->get<kit::Listbox>(QStringLiteral("Listbox1"));
        for (const char* row : {"a", "b", "c", "d"})
            list.addRow(QStringList{QString::fromLatin1(row), QStringLiteral("x")});
        return list;
    }
    // The list made again on a new form, for the next case of a table, shown.
    kit::Listbox& remakeList(const char* props)
    {
        canvas->hide();
        form.reset();
        form = std::make_unique<kit::Form>(canvas.get(), services);
        handlers = {};
        auto& list = makeList(props);
        canvas->show();
        return list;
    }
    QStringList firstCells(const kit::Listbox& list)
    {
        QStringList out;
        for (int r = 0; r < list.listCount(); ++r)
            out << list.cell(r, 0);
        return out;
    }
    // The rows the list holds selected, checked against what its view shows.
    std::vector<int> selection(const kit::Listbox& list)
    {
        std::vector<int> shown;
        for (int r = 0; r < list.listCount(); ++r)
            if (list.view()->selectionModel()->isRowSelected(r, {}))
                shown.push_back(r);
        EXPECT_EQ(shown, list.selectedRows()) << "the view shows another selection";
        EXPECT_EQ(list.selCount(), int(list.selectedRows().size()));
        return list.selectedRows();
    }
    bool swallow = false;
};

using Rows = std::vector<int>;

TEST_F(Lists, ColumnsHeadingsAndHiddenColumnsStayReadable)
{
    auto& list = makeList();
    EXPECT_EQ(list.columnCount(), 4);
    EXPECT_EQ(list.heading(2), QStringLiteral("Command"));
    EXPECT_TRUE(list.columnHidden(1));
    EXPECT_FALSE(list.columnHidden(3)) << "a column past the width list keeps a default width";
    list.setCell(2, 1, QStringLiteral("hidden"));
    EXPECT_EQ(list.cell(2, 1), QStringLiteral("hidden"));
    EXPECT_EQ(list.cell(2, 3), QString()) << "cells never written read empty";
    EXPECT_EQ(list.cell(99, 0), QString());
    EXPECT_EQ(list.rowCells(0), (QStringList{"a", "x", "", ""}));
}

TEST_F(Lists, InsertAndRemoveKeepTheSelectionOnItsRow)
{
    auto& list = makeList();
    list.setListIndex(2, kit::Fire::Never);
    list.insertRow(0, QStringLiteral("new"));
    EXPECT_EQ(list.listIndex(), 3);
    EXPECT_EQ(list.cell(3, 0), QStringLiteral("c"));
    list.removeRow(0);
    EXPECT_EQ(list.listIndex(), 2);
    list.insertRow(99, QStringLiteral("end"));
    EXPECT_EQ(firstCells(list), (QStringList{"a", "b", "c", "d", "end"}));
    log.clear();
    list.removeRow(2);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(log, QStringList{"Listbox1_Change"});
    list.deleteAllRows();
    EXPECT_EQ(list.listCount(), 0);
}

TEST_F(Lists, CellClickComesBeforeTheSelectionAndCanKeepIt)
{
    auto& list = makeList();
    handlers = {};
    list.clickCell(1, 2);
    EXPECT_EQ(log, (QStringList{"Listbox1_CellClick", "Listbox1_Change"}));
    EXPECT_EQ(list.listIndex(), 1);
}

TEST_F(Lists, SwallowedClickSelectsNothing)
{
    swallow = true;
    auto& list = makeList();
    list.clickCell(1, 0);
    EXPECT_EQ(list.listIndex(), -1);
}

TEST_F(Lists, DragReorderMovesUnlessTheHandlerRefuses)
{
    auto& list = makeList();
    list.setListIndex(0, kit::Fire::Never);
    list.dragRow(0, 3);
    EXPECT_EQ(firstCells(list), (QStringList{"b", "c", "a", "d"}));
    EXPECT_EQ(list.listIndex(), 2) << "the selection moves with its row";
    list.dragRow(3, 0);
    EXPECT_EQ(firstCells(list), (QStringList{"d", "b", "c", "a"}));
    EXPECT_EQ(log.count(QStringLiteral("Listbox1_DragReorderRows")), 2);
    list.dragRow(1, 1);
    list.dragRow(1, 2);
    list.dragRow(3, 99);
    EXPECT_EQ(firstCells(list), (QStringList{"d", "b", "c", "a"}));
    EXPECT_EQ(log.count(QStringLiteral("Listbox1_DragReorderRows")), 2)
        << "a row left where it stands is no drag";
}

// The mouse on rows 0 to 2 of a list with several selected: a press let go on its own row is a
// click, however the pointer went between; only a drop that moves the row is a drag, and only the
// list's rows' area takes a drop: let go off it, the press moves nothing and selects nothing.
TEST_F(Lists, APressLetGoOnItsOwnRowIsAClickAndOnlyAMoveIsADrag)
{
    const int down = 18; // a row
    const int far = 4 * QApplication::startDragDistance();
    QWidget other(canvas.get());
    other.setGeometry(20, 40, 200, 30);
    other.show();
    // Where the pointer ends, in the list's own coordinates.
    const auto above = [](const QWidget& list) { return QPoint(list.width() / 2, -4); };
    const auto beside = [](const QWidget& list) { return QPoint(list.width() + 20, list.height() / 2); };
    const auto below = [](const QWidget& list) { return QPoint(list.width() / 2, list.height() + 10); };
    const auto heading = [](const QWidget& list) {
        const QHeaderView* header = static_cast<const QTableView&>(list).horizontalHeader();
        return header->mapTo(&list, header->rect().center());
    };
    const auto overOther = [&other](const QWidget& list) {
        return list.mapFromGlobal(other.mapToGlobal(other.rect().center()));
    };
    const struct
    {
        const char* name;
        int row;
        std::vector<QPoint> moves;
        QStringList rows;
        Rows selected;
        int drags;
        std::function<QPoint(const QWidget& list)> letGoAt = {};
    } cases[] = {
        {"a click that never moved", 1, {}, {"a", "b", "c", "d"}, {1}, 0},
        {"2 px down", 1, {{0, 2}}, {"a", "b", "c", "d"}, {1}, 0},
        {"past the drag distance, along the row", 1, {{far, 0}}, {"a", "b", "c", "d"}, {1}, 0},
        {"over two rows and back", 1, {{0, down}, {0, 2 * down}, {0, -2}}, {"a", "b", "c", "d"}, {1}, 0},
        {"the last row let go below the rows", 3, {{0, 3 * down}}, {"a", "b", "c", "d"}, {3}, 0},
        {"onto the next row", 1, {{0, down}}, {"a", "c", "b", "d"}, {0, 1, 2}, 1},
        {"onto the row above", 1, {{0, -down}}, {"b", "a", "c", "d"}, {0, 1, 2}, 1},
        {"onto another selected row", 0, {{0, 2 * down}}, {"b", "c", "a", "d"}, {0, 1, 2}, 1},
        {"down, then below the rows", 1, {{0, down}, {0, 3 * down}}, {"a", "c", "d", "b"}, {0, 1, 3}, 1},
        {"down, then above the list", 1, {{0, down}}, {"a", "b", "c", "d"}, {0, 1, 2}, 0, above},
        {"down, then over the heading", 1, {{0, down}}, {"a", "b", "c", "d"}, {0, 1, 2}, 0, heading},
        {"down, then beside the list", 1, {{0, down}}, {"a", "b", "c", "d"}, {0, 1, 2}, 0, beside},
        {"down, then below the list", 1, {{0, down}}, {"a", "b", "c", "d"}, {0, 1, 2}, 0, below},
        {"down, then over another widget", 1, {{0, down}}, {"a", "b", "c", "d"}, {0, 1, 2}, 0, overOther},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto& list =
            remakeList("ColumnCount=4 ColumnWidths=\"60,0,220\" EnableDragReorder=true SelectionType=1");
        ASSERT_EQ(list.view()->rowHeight(0), down);
        for (int r : {0, 1, 2})
            list.setSelected(r, true);
        std::vector<QPoint> moves = k.moves;
        if (k.letGoAt)
            moves.push_back(
                testsupport::RowPointer::moveTo(list, k.row, *list.view(), k.letGoAt(*list.view())));
        log.clear();
        testsupport::RowPointer::pressMoveLetGo(list, k.row, moves);
        EXPECT_EQ(log.value(0), QStringLiteral("Listbox1_CellClick"));
        EXPECT_EQ(log.count(QStringLiteral("Listbox1_CellClick")), 1);
        EXPECT_EQ(log.count(QStringLiteral("Listbox1_DragReorderRows")), k.drags)
            << log.join(' ').toStdString();
        EXPECT_EQ(firstCells(list), k.rows);
        EXPECT_EQ(selection(list), k.selected);
    }
}

// A row held under the button stays there while the program makes another row current, as a play
// does at every row: let go, the press is the click it began as. Let go, the list follows again.
TEST_F(Lists, AHeldRowStaysUnderThePointer)
{
    auto& list = makeList("ColumnCount=4 ColumnWidths=\"60,0,220\" EnableDragReorder=true SelectionType=1");
    for (int r = 0; r < 100; ++r)
        list.addRow(QStringLiteral("more"));
    canvas->show();
    const int y = list.view()->visualRect(list.model().index(1, 0)).center().y();
    log.clear();
    testsupport::RowPointer::pressMoveLetGo(list, 1, {{0, 2}}, [&] {
        list.setListIndex(90, kit::Fire::Never);
        EXPECT_EQ(list.view()->rowAt(y), 1) << "the list keeps still under the held button";
    });
    EXPECT_EQ(log.count(QStringLiteral("Listbox1_DragReorderRows")), 0) << log.join(' ').toStdString();
    EXPECT_EQ(firstCells(list).mid(0, 5), (QStringList{"a", "b", "c", "d", "more"}));
    list.setListIndex(95, kit::Fire::Never);
    EXPECT_NE(list.view()->rowAt(y), 1) << "let go, the list follows its current row";
}

// The button pressed on a row and let go where the list never sees it: the mouse taken away by a
// box or another window. The press ends there, as a release ends it: no row moves, the selection
// stays as the press made it, and the list follows its current row again.
TEST_F(Lists, APressLetGoWhereTheListNeverSeesItEndsThere)
{
    const int down = 18; // a row
    const auto boxOpened = [](QWidget* window, bool letGoOverIt) {
        QDialog box(window);
        box.setModal(true);
        box.show();
        if (letGoOverIt)
            QTest::mouseRelease(&box, Qt::LeftButton, {}, box.rect().center());
        box.close();
    };
    const struct
    {
        const char* name;
        std::vector<QPoint> moves;
        std::function<void(QWidget* window)> takeAway;
    } cases[] = {
        {"a box opened over the window, let go over it",
         {{0, 3}},
         [&](QWidget* window) { boxOpened(window, true); }},
        {"dragged to another row, a box opened, let go unseen",
         {{0, 2 * down}},
         [&](QWidget* window) { boxOpened(window, false); }},
        {"let go over another window",
         {{0, 3}},
         [](QWidget*) {
             QWidget other;
             other.show();
             QTest::mouseRelease(&other, Qt::LeftButton, {}, other.rect().center());
         }},
        {"another window brought to the front, let go unseen",
         {{0, 2 * down}},
         [](QWidget*) {
             QWidget other;
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto& list = remakeList("ColumnCount=4 ColumnWidths=\"60,0,220\" EnableDragReorder=true");
        for (int r = 0; r < 100; ++r)
            list.addRow(QStringLiteral("more"));
        canvas->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(canvas.get()));
        const int y = list.view()->visualRect(list.model().index(1, 0)).center().y();
        log.clear();
        testsupport::RowPointer::pressAndMove(list, 1, k.moves);
        const QStringList pressed = log;
        ASSERT_EQ(selection(list), Rows{1});
        k.takeAway(canvas.get());
        EXPECT_EQ(log, pressed) << "nothing more is told: " << log.join(' ').toStdString();
        EXPECT_EQ(firstCells(list).mid(0, 5), (QStringList{"a", "b", "c", "d", "more"}));
        EXPECT_EQ(selection(list), Rows{1});
        list.setListIndex(90, kit::Fire::Never);
        EXPECT_NE(list.view()->rowAt(y), 1) << "the list follows its current row";
    }
}

// The button pressed on a row, the window left for another while it is held, then the pointer
// dragged over other rows and let go on one of them: the press ended when the window went away, so
// nothing more is selected, no row moves and the list's current row stays; the next press is a
// press as ever.
TEST_F(Lists, APressEndedWhileTheWindowWasAwaySelectsNothingMore)
{
    for (const char* props :
         {"ColumnCount=4 ColumnWidths=\"60,0,220\" EnableDragReorder=true SelectionType=1",
          "ColumnCount=4 ColumnWidths=\"60,0,220\" SelectionType=1",
          "ColumnCount=4 ColumnWidths=\"60,0,220\" EnableDragReorder=true"}) {
        SCOPED_TRACE(props);
        auto& list = remakeList(props);
        canvas->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(canvas.get()));
        log.clear();
        testsupport::RowPointer::pressAndMove(list, 1, {});
        const QStringList pressed = log;
        ASSERT_EQ(selection(list), Rows{1});
        {
            QWidget other;
            other.show();
            other.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        }
        QWidget* viewport = list.view()->viewport();
        const QPoint onto = list.view()->visualRect(list.model().index(3, 0)).center();
        QTest::mouseMove(viewport, onto - QPoint(0, 9));
        QTest::mouseMove(viewport, onto);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, onto);
        EXPECT_EQ(log, pressed) << "nothing more is told: " << log.join(' ').toStdString();
        EXPECT_EQ(selection(list), Rows{1});
        EXPECT_EQ(list.listIndex(), 1);
        EXPECT_EQ(firstCells(list), (QStringList{"a", "b", "c", "d"}));

        testsupport::RowPointer::click(list, 2, 0);
        EXPECT_EQ(selection(list), Rows{2}) << "the next press selects its row";
        EXPECT_EQ(list.listIndex(), 2);
    }
}

// A cell of a list whose columns are wider than the list made current, by a click, a key or the
// program, or the list hidden with the focus in it and shown again (its page left and come back
// to): once the view has acted, the columns stand where they stood while the cell's start is in
// view, and a row cut at the bottom of the list comes into view. A cell whose start is out of view
// is scrolled to its start; the user's own moves along the row scroll as the view has them.
TEST_F(Lists, BringingACellIntoViewLeavesTheColumnsWhereTheyStood)
{
    enum How
    {
        Click,          // a click on the cell
        Down,           // a click on the cell above, then Down
        Right,          // a click on the cell on its left, then Right
        Selected,       // selected by the program
        HiddenAndShown, // a click on the cell, then the list hidden and shown again
    };
    const char* twoColumns = "ColumnCount=2 ColumnWidths=\"50,1000\"";
    const char* fourColumns = "ColumnCount=4 ColumnWidths=\"50,2300,0\"";
    const struct
    {
        const char* name;
        const char* props;
        int sideways; // the horizontal scroll bar's value before
        int column;   // the current cell's column after
        bool rowCut;
        How how;
        int after; // the horizontal scroll bar's value after
    } cases[] = {
        {"a column wider than the list", twoColumns, 0, 1, false, Click, 0},
        {"the narrow column before it", twoColumns, 0, 0, false, Click, 0},
        {"a wide column before a hidden one", fourColumns, 0, 1, false, Click, 0},
        {"the list scrolled to the wide column", fourColumns, 1, 1, false, Click, 1},
        {"a row cut at the bottom", fourColumns, 0, 1, true, Click, 0},
        // The cell the user sees is out of view sideways, its start as much as its end.
        {"the list scrolled to the far end", twoColumns, 1, 1, false, Click, 1},
        {"Down", twoColumns, 0, 1, false, Down, 0},
        {"Down onto a row cut at the bottom", fourColumns, 0, 1, true, Down, 0},
        {"Down, the list scrolled to the wide column", fourColumns, 1, 1, false, Down, 1},
        {"Down, the list scrolled to the far end", twoColumns, 1, 1, false, Down, 0},
        {"Right", twoColumns, 0, 1, false, Right, 1},
        {"the program's selection", fourColumns, 0, 0, true, Selected, 0},
        {"the program's selection, the list scrolled sideways", fourColumns, 1, 0, true, Selected, 0},
        {"hidden and shown again", fourColumns, 0, 1, false, HiddenAndShown, 0},
        {"hidden and shown, scrolled to the wide column", fourColumns, 1, 1, false, HiddenAndShown, 1},
        {"the narrow column hidden and shown again", twoColumns, 0, 0, false, HiddenAndShown, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto& list = remakeList(k.props);
        for (int r = 0; r < 40; ++r)
            list.addRow(QStringList{QString::number(r), QStringLiteral("30A0217F")});
        QTableView* view = list.view();
        view->horizontalScrollBar()->setValue(k.sideways);
        const int offset = view->horizontalHeader()->offset();
        const QRect rows = view->viewport()->rect();
        const int row = k.rowCut ? view->rowAt(rows.bottom()) : 2;
        ASSERT_EQ(view->visualRect(list.model().index(row, 0)).bottom() > rows.bottom(), k.rowCut);
        log.clear();
        switch (k.how) {
        case Click:
            testsupport::RowPointer::click(list, row, k.column);
            break;
        case Down:
            testsupport::RowPointer::click(list, row - 1, k.column);
            QTest::keyClick(view, Qt::Key_Down);
            break;
        case Right:
            testsupport::RowPointer::click(list, row, k.column - 1);
            QTest::keyClick(view, Qt::Key_Right);
            break;
        case Selected:
            list.setListIndex(row);
            break;
        case HiddenAndShown: {
            // The window shown again is active again once another window was.
            QWidget other;
            other.show();
            other.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
            canvas->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(canvas.get()));
            testsupport::RowPointer::click(list, row, k.column);
            ASSERT_TRUE(view->hasFocus());
            view->hide();
            view->show();
            QCoreApplication::processEvents();
            break;
        }
        }
        EXPECT_EQ(view->horizontalScrollBar()->value(), k.after);
        if (k.after == k.sideways) {
            EXPECT_EQ(view->horizontalHeader()->offset(), offset);
        } else if (k.how != Right) {
            const int start = view->horizontalHeader()->sectionViewportPosition(k.column);
            EXPECT_TRUE(start >= 0 && start < rows.width()) << "the cell's start in view: " << start;
        }
        EXPECT_EQ(view->currentIndex(), list.model().index(row, k.column));
        EXPECT_EQ(list.listIndex(), row);
        EXPECT_EQ(selection(list), Rows{row});
        const QRect current = view->visualRect(list.model().index(row, k.column));
        EXPECT_GE(current.top(), rows.top());
        EXPECT_LE(current.bottom() - 1, rows.bottom()) << "the current row is in view, top to bottom";
    }
}

TEST_F(Lists, RefusedDragKeepsTheOrder)
{
    swallow = true;
    auto& list = makeList();
    list.dragRow(0, 3);
    EXPECT_EQ(firstCells(list), (QStringList{"a", "b", "c", "d"}));
}

TEST_F(Lists, LabelTableSizeIsCheap)
{
    build({{"Listbox5", Kind::Listbox, "", 0, 0, 0, 100, 100, "", "ColumnCount=200", ""}});
    auto& list = form->get<kit::Listbox>(QStringLiteral("Listbox5"));
    list.addEmptyRows(16384);
    EXPECT_EQ(list.listCount(), 16384);
    EXPECT_EQ(list.cell(16383, 199), QString());
    list.setCell(16383, 199, QStringLiteral("42"));
    EXPECT_EQ(list.cell(16383, 199), QStringLiteral("42"));
    EXPECT_EQ(list.view()->model()->rowCount(), 16384);
}

TEST_F(Lists, ProgramSelectionAddsToTheSelectedRowsAndListIndexReplacesThem)
{
    auto& list = makeList("ColumnCount=4 SelectionType=1");
    ASSERT_TRUE(list.multipleSelection());
    list.setListIndex(1, kit::Fire::Never);
    log.clear();
    list.setSelected(3, true);
    EXPECT_EQ(selection(list), (Rows{1, 3}));
    EXPECT_EQ(list.listIndex(), 3) << "the row selected last is the current row";
    list.setSelected(3, true);
    list.setSelected(4, true);
    list.setSelected(-1, true);
    EXPECT_EQ(selection(list), (Rows{1, 3})) << "rows that do not exist are passed over";
    list.setSelected(1, false);
    list.setSelected(0, false);
    EXPECT_EQ(selection(list), (Rows{3}));
    EXPECT_TRUE(log.isEmpty()) << "selecting by program runs no handler: " << log.join(' ').toStdString();
    EXPECT_TRUE(list.selected(3));
    EXPECT_FALSE(list.selected(1));

    list.setSelected(0, true);
    list.setListIndex(2);
    EXPECT_EQ(selection(list), (Rows{2}));
    EXPECT_EQ(log, QStringList{"Listbox1_Change"});
    list.setListIndex(-1);
    EXPECT_EQ(selection(list), Rows{});
}

TEST_F(Lists, OneRowListReplacesItsSelectedRow)
{
    auto& list = makeList();
    ASSERT_FALSE(list.multipleSelection());
    list.setSelected(1, true);
    list.setSelected(2, true);
    EXPECT_EQ(selection(list), (Rows{2}));
    EXPECT_EQ(list.listIndex(), 2);
}

TEST_F(Lists, SelectedRowsStayWithTheirRows)
{
    auto& list = makeList("ColumnCount=4 SelectionType=1");
    list.setSelected(1, true); // b
    list.setSelected(3, true); // d
    const struct
    {
        const char* change;
        void (*apply)(kit::Listbox&);
        QStringList rows;
        Rows selected;
        int current;
    } steps[] = {
        {"insert between them", [](kit::Listbox& l) { l.insertRow(2, QStringLiteral("n")); },
         {"a", "b", "n", "c", "d"}, {1, 4}, 4},
        {"append", [](kit::Listbox& l) { l.addRow(QStringLiteral("e")); }, {"a", "b", "n", "c", "d", "e"}, {1, 4}, 4},
        {"remove above", [](kit::Listbox& l) { l.removeRow(0); }, {"b", "n", "c", "d", "e"}, {0, 3}, 3},
        {"drag a selected row down", [](kit::Listbox& l) { l.moveRow(0, 3); }, {"n", "c", "b", "d", "e"}, {2, 3}, 3},
        {"drag another row over them", [](kit::Listbox& l) { l.moveRow(4, 0); }, {"e", "n", "c", "b", "d"}, {3, 4}, 4},
        {"more columns", [](kit::Listbox& l) { l.setColumnCount(13); }, {"e", "n", "c", "b", "d"}, {3, 4}, 4},
        {"remove the current row", [](kit::Listbox& l) { l.removeRow(4); }, {"e", "n", "c", "b"}, {3}, -1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.change);
        s.apply(list);
        EXPECT_EQ(firstCells(list), s.rows);
        EXPECT_EQ(selection(list), s.selected);
        EXPECT_EQ(list.listIndex(), s.current);
    }
}

TEST_F(Lists, RowsInsertedSelectedEndAsIfSelectedOneByOne)
{
    const struct
    {
        const char* props;
        int at;
        Rows selectedBefore;
        QStringList rows;
        Rows selected;
        int current;
    } cases[] = {
        {"ColumnCount=4 SelectionType=1", 2, {1, 3}, {"a", "b", "n", "m", "c", "d"}, {1, 2, 3, 5}, 3},
        {"ColumnCount=4 SelectionType=1", 99, {0}, {"a", "b", "c", "d", "n", "m"}, {0, 4, 5}, 5},
        {"ColumnCount=4", 0, {2}, {"n", "m", "a", "b", "c", "d"}, {1}, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.props);
        form.reset();
        form = std::make_unique<kit::Form>(canvas.get(), services);
        handlers = {};
        auto& list = makeList(k.props);
        for (int r : k.selectedBefore)
            list.setSelected(r, true);
        log.clear();
        list.insertSelectedRows(k.at, {QStringList{"n", "", ""}, QStringList{"m"}});
        EXPECT_EQ(firstCells(list), k.rows);
        EXPECT_EQ(selection(list), k.selected);
        EXPECT_EQ(list.listIndex(), k.current);
        EXPECT_EQ(list.view()->currentIndex().row(), k.current);
        EXPECT_TRUE(log.isEmpty()) << "selecting by program runs no handler";
        list.insertSelectedRows(0, {});
        EXPECT_EQ(firstCells(list), k.rows) << "no rows change nothing";
    }
}

TEST_F(Lists, ACellShowsItsTextCutPastWhatAnyCellCanShow)
{
    constexpr qsizetype most = kit::ListboxModel::ShownChars;
    const QString a(1, QLatin1Char('A'));
    const QString pair = QString::fromUcs4(U"\U0001F600");
    const QString more = QString(QChar(0x2026));
    const struct
    {
        const char* name;
        QString text;
        QString shown;
    } cases[] = {
        {"empty", QString(), QString()},
        {"short", QStringLiteral("Execute_IREG_ACCSESS"), QStringLiteral("Execute_IREG_ACCSESS")},
        {"the most shown", a.repeated(most), a.repeated(most)},
        {"one past", a.repeated(most + 1), a.repeated(most) + more},
        {"megabytes", a.repeated(5'000'000), a.repeated(most) + more},
        {"a pair ending at the most", a.repeated(most - 2) + pair, a.repeated(most - 2) + pair},
        {"a pair across the cut", a.repeated(most - 1) + pair + a, a.repeated(most - 1) + more},
    };
    for (const auto& k : cases)
        EXPECT_EQ(kit::ListboxModel::shownText(k.text), k.shown) << k.name;

    auto& list = makeList();
    const QString whole = a.repeated(3 * most);
    list.setCell(1, 2, whole);
    EXPECT_EQ(list.cell(1, 2), whole) << "the cell keeps its whole text";
    EXPECT_EQ(list.rowCells(1).at(2), whole);
    EXPECT_EQ(list.view()->model()->index(1, 2).data().toString(), a.repeated(most) + more);
}

// The user's clicks go through the view, as the mouse makes them.
TEST_F(Lists, ClicksWithCtrlOrShiftSelectAsTheViewDoes)
{
    auto& list = makeList("ColumnCount=4 SelectionType=1");
    canvas->show();
    const auto click = [&list](int row, Qt::KeyboardModifiers keys) {
        const QRect at = list.view()->visualRect(list.model().index(row, 0));
        QTest::mouseClick(list.view()->viewport(), Qt::LeftButton, keys, at.center());
    };
    const struct
    {
        int row;
        Qt::KeyboardModifiers keys;
        Rows selected;
    } clicks[] = {
        {0, Qt::NoModifier, {0}},
        {2, Qt::ControlModifier, {0, 2}},
        {3, Qt::ControlModifier, {0, 2, 3}},
        {2, Qt::ControlModifier, {0, 3}},
        {1, Qt::NoModifier, {1}},
        {3, Qt::ShiftModifier, {1, 2, 3}},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.row);
        log.clear();
        click(c.row, c.keys);
        EXPECT_EQ(log.value(0), QStringLiteral("Listbox1_CellClick"));
        EXPECT_EQ(selection(list), c.selected);
        EXPECT_EQ(list.listIndex(), c.row);
    }
    // A row the program adds joins the user's; a plain click then leaves only its own row.
    list.setSelected(0, true);
    EXPECT_EQ(selection(list), (Rows{0, 1, 2, 3}));
    click(2, Qt::NoModifier);
    EXPECT_EQ(selection(list), (Rows{2}));
}
