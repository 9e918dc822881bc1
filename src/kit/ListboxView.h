#pragma once

#include "kit/ListKeyRequest.h"

#include <QPersistentModelIndex>
#include <QTableView>

namespace kit {

class ListboxCellDelegate;

// The table a list box shows its rows in.
class ListboxView : public QTableView
{
public:
    explicit ListboxView(QWidget* parent);

    // The row the current cell would move to, as a key of the view's own asks it; -1 for none.
    int rowAfter(ListKeyRequest::Step step, Qt::KeyboardModifiers modifiers);
    // The view scrolls a cell into view whenever it becomes current (a click, once known to be no
    // double click, an arrow or page key, the program's selection), and again when the list shows
    // after a current cell changed while hidden. A column wider than the list would be scrolled to
    // its far end, showing no text and no other column. So a cell whose start is in view brings
    // only its row into view, the columns left where they stand, and so does a cell the user
    // clicked, which is in view sideways already; any other is scrolled to its start. The user's own
    // moves along a row (Left, Right, Home, End) scroll to the cell they reach as ever.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

    // On every scroll the framework asks the window system where the pointer is, to light the row
    // under it: a round trip to the X server, and a play scrolls the list at every refresh of the
    // screen. Only a list with the pointer over it has a row to light. Our model holds all its rows,
    // so nothing else of the framework's handling (fetching more rows at the end) is missed.
    void verticalScrollbarValueChanged(int value) override;
    void horizontalScrollbarValueChanged(int value) override;

    // A play following its row scrolls the list by a page or more at every refresh, and the
    // framework then draws every visible cell again, laying its text out anew. The rows of a script
    // are much alike (a thousand writes to one register differ in their number only), so a cell
    // that shows the same text in the same state at the same place as the one it replaces is left
    // as the screen has it, and only the others are drawn.
    void scrollContentsBy(int dx, int dy) override;
    // The cells kept were drawn by the style the view had.
    void changeEvent(QEvent* event) override;

private:
    ListboxCellDelegate* cells_;
    // The cell the last press made current, while it stays current.
    QPersistentModelIndex clicked_;
    // While a key the user pressed moves the current cell along its row.
    bool movingAlong_ = false;
    bool startInView(int column) const;
    // The cells whose look changes when rows move up by `rowsUp` (down when negative) under the
    // same pixels; none changes outside the viewport's rows.
    QRegion changedCells(int rowsUp, int rowHeight) const;
    bool sameLook(const QModelIndex& a, const QModelIndex& b) const;
    bool holdsTextAlone(const QModelIndex& cell) const;
};

} // namespace kit
