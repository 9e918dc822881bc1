#pragma once

#include "kit/Listbox.h"
#include "kit/ListboxModel.h"

#include <QApplication>
#include <QPoint>
#include <QTableView>
#include <QTest>

#include <functional>
#include <vector>

namespace testsupport {

// The user's mouse on the rows of a list, through its view as the window system delivers it.
struct RowPointer
{
    // The left button pressed in the middle of `row`'s first cell, the pointer moved with the
    // button held by each of `moves` in turn (counted from the press), and let go where the last
    // move left it; `whileHeld` runs before the button is let go.
    static void pressMoveLetGo(kit::Listbox& list, int row, const std::vector<QPoint>& moves,
                               const std::function<void()>& whileHeld = {})
    {
        const QPoint at = pressAndMove(list, row, moves);
        if (whileHeld)
            whileHeld();
        QTest::mouseRelease(list.view()->viewport(), Qt::LeftButton, {}, at);
    }
    // The same press and moves, the button still held; returns where the pointer is.
    static QPoint pressAndMove(kit::Listbox& list, int row, const std::vector<QPoint>& moves)
    {
        QWidget* viewport = list.view()->viewport();
        const QPoint pressed = pressPoint(list, row);
        QPoint at = pressed;
        QTest::mousePress(viewport, Qt::LeftButton, {}, pressed);
        for (const QPoint& by : moves) {
            at = pressed + by;
            QTest::mouseMove(viewport, at);
        }
        return at;
    }

    // The move, counted from a press on `row`, that takes the pointer to `point` of `widget`:
    // anywhere in the window, on the list or off it.
    static QPoint moveTo(const kit::Listbox& list, int row, const QWidget& widget, const QPoint& point)
    {
        return list.view()->viewport()->mapFromGlobal(widget.mapToGlobal(point)) - pressPoint(list, row);
    }

    // A click in the middle of what the list shows of `row`'s cell in `column`, and the time the
    // view waits to know it for no double click.
    static void click(kit::Listbox& list, int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(list.view()->viewport(), Qt::LeftButton, modifiers, cellPoint(list, row, column));
        QTest::qWait(QApplication::doubleClickInterval() + 150);
    }
    // The same in the empty space below the last row (the list shows fewer rows than it has room
    // for).
    static void clickBelowRows(kit::Listbox& list)
    {
        QTableView* view = list.view();
        const int last = view->visualRect(list.model().index(list.listCount() - 1, 0)).bottom();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(10, (last + view->viewport()->height()) / 2));
        QTest::qWait(QApplication::doubleClickInterval() + 150);
    }
    // A double-click there: the click, then the second press the window system reports as double,
    // and its release.
    static void doubleClick(kit::Listbox& list, int row, int column)
    {
        QWidget* viewport = list.view()->viewport();
        const QPoint at = cellPoint(list, row, column);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        QTest::qWait(QApplication::doubleClickInterval() + 150);
    }

private:
    static QPoint cellPoint(const kit::Listbox& list, int row, int column)
    {
        const QTableView* view = list.view();
        return (view->visualRect(list.model().index(row, column)) & view->viewport()->rect()).center();
    }
    static QPoint pressPoint(const kit::Listbox& list, int row)
    {
        return list.view()->visualRect(list.model().index(row, 0)).center();
    }
};

} // namespace testsupport
