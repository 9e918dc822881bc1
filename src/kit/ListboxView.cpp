#include "kit/ListboxView.h"

#include "kit/ListboxCellDelegate.h"
#include "kit/ListboxHeader.h"
#include "kit/ScrollBarStyle.h"
#include "kit/SharedStyle.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cstdlib>

namespace kit {

ListboxView::ListboxView(QWidget* parent) : QTableView(parent)
{
    setHorizontalHeader(new ListboxHeader(this));
    SharedStyle::of<ScrollBarStyle>().use(verticalScrollBar());
    cells_ = new ListboxCellDelegate(this);
    setItemDelegate(cells_);
    // Tab and Shift+Tab move the focus on from the list as from any control, never a cell: a Tab
    // onto a column wider than the list would scroll it to its far end, where nothing shows. So
    // does a list hidden with the focus in it (its page left), which the framework asks to pass
    // the focus on as a Tab would: its current cell stays where it was.
    setTabKeyNavigation(false);
}

int ListboxView::rowAfter(ListKeyRequest::Step step, Qt::KeyboardModifiers modifiers)
{
    // In the order of the steps.
    static constexpr CursorAction actions[] = {MoveUp,   MoveDown, MoveLeft,   MoveRight,
                                               MoveHome, MoveEnd,  MovePageUp, MovePageDown};
    // The cursor the view keeps for its moves is set again from the current cell at the next one,
    // a list having no spans: asking moves nothing.
    const QModelIndex to = moveCursor(actions[static_cast<int>(step)], modifiers);
    return to.isValid() ? to.row() : -1;
}

void ListboxView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        cells_->forget();
    QTableView::changeEvent(event);
}

void ListboxView::mousePressEvent(QMouseEvent* event)
{
    clicked_ = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void ListboxView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (current != clicked_)
        clicked_ = QPersistentModelIndex();
    QTableView::currentChanged(current, previous);
}

void ListboxView::keyPressEvent(QKeyEvent* event)
{
    using Step = ListKeyRequest::Step;
    // A Tab the focus could not leave by (Ctrl+Tab, or no other control to take it) moves no
    // cell either.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    const ListKeyRequest request = ListKeyRequest::of(*event);
    const bool along =
        request.kind == ListKeyRequest::Move && (request.step == Step::Left || request.step == Step::Right ||
                                                 request.step == Step::Home || request.step == Step::End);
    const QScopedValueRollback<bool> moving(movingAlong_, along);
    QTableView::keyPressEvent(event);
}

bool ListboxView::startInView(int column) const
{
    const int x = horizontalHeader()->sectionViewportPosition(column);
    return x >= 0 && x < viewport()->width();
}

void ListboxView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || movingAlong_ || isColumnHidden(index.column())) {
        QTableView::scrollTo(index, hint);
        return;
    }
    QScrollBar* sideways = horizontalScrollBar();
    if (index == clicked_ || startInView(index.column())) {
        const QSignalBlocker still(sideways);
        const int stood = sideways->value();
        QTableView::scrollTo(index, hint);
        sideways->setValue(stood);
        return;
    }
    QTableView::scrollTo(index, hint);
    // Scrolled a column at a time, the last column wider than the list is shown from its far end.
    while (horizontalHeader()->sectionViewportPosition(index.column()) < 0 &&
           sideways->value() > sideways->minimum())
        sideways->setValue(sideways->value() - 1);
}

void ListboxView::verticalScrollbarValueChanged(int value)
{
    if (viewport()->underMouse())
        QTableView::verticalScrollbarValueChanged(value);
}

void ListboxView::horizontalScrollbarValueChanged(int value)
{
    if (viewport()->underMouse())
        QTableView::horizontalScrollbarValueChanged(value);
}

void ListboxView::scrollContentsBy(int dx, int dy)
{
    QHeaderView* rows = verticalHeader();
    const int rowHeight = rows->defaultSectionSize();
    // Only a plain vertical scroll over rows of one height, which keeps every row's cells where the
    // cells of another row stood, and only where nothing else decides a cell's look: no drag, no
    // editor or other widget riding on the rows, no colours alternating with the rows. The row lit
    // under the pointer is no exception: the view moves the light after the scroll, and repaints
    // the rows it leaves and reaches.
    const bool plain = dx == 0 && dy != 0 && model() && state() == NoState && rowHeight > 0 &&
                       !alternatingRowColors() && !rows->sectionsMoved() &&
                       rows->length() == rowHeight * model()->rowCount(rootIndex()) &&
                       viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
    if (!plain) {
        QTableView::scrollContentsBy(dx, dy);
        return;
    }
    // The rows' offset as the framework sets it for the scroll bar's new value.
    const int before = rows->offset();
    const QScrollBar* bar = verticalScrollBar();
    if (verticalScrollMode() != ScrollPerItem)
        rows->setOffset(bar->value());
    else if (bar->maximum() > 0 && bar->value() == bar->maximum())
        rows->setOffsetToLastSection();
    else
        rows->setOffsetToSectionPosition(bar->value());
    const int moved = rows->offset() - before;
    const QRect shown = viewport()->rect();
    if (moved == 0 || moved % rowHeight != 0) {
        rows->setOffset(before);
        QTableView::scrollContentsBy(dx, dy);
        return;
    }
    // Moving the pixels costs drawing what comes into view; drawing what changed in place may cost
    // less, and never more once the rows move by a page or more.
    const QRegion changed = changedCells(moved / rowHeight, rowHeight) & shown;
    qint64 changedArea = 0;
    for (const QRect& r : changed)
        changedArea += qint64(r.width()) * r.height();
    const qint64 exposedArea = qint64(shown.width()) * qMin(std::abs(moved), shown.height());
    if (changedArea > exposedArea) {
        rows->setOffset(before);
        QTableView::scrollContentsBy(dx, dy);
        return;
    }
    // A scroll of nothing still ends what a scroll ends (a click's delayed scroll to its row).
    QTableView::scrollContentsBy(0, 0);
    viewport()->update(changed);
}

QRegion ListboxView::changedCells(int rowsUp, int rowHeight) const
{
    // Every cell of the viewport shows the screen's state or has a repaint pending; a cell that
    // now shows what the cell it replaces showed needs neither.
    const QRect shown = viewport()->rect();
    const QHeaderView* columns = horizontalHeader();
    const int offset = verticalHeader()->offset();
    const int rowCount = model()->rowCount(rootIndex());
    const int columnCount = model()->columnCount(rootIndex());
    QRegion changed;
    for (int top = -(offset % rowHeight); top < shown.height(); top += rowHeight) {
        const int row = (top + offset) / rowHeight;
        const int was = row - rowsUp;
        const bool rowThere = row >= 0 && row < rowCount;
        const bool wasThere = was >= 0 && was < rowCount;
        if (rowThere != wasThere) {
            changed += QRect(0, top, shown.width(), rowHeight);
            continue;
        }
        if (!rowThere)
            continue;
        for (int c = 0; c < columnCount; ++c) {
            if (columns->isSectionHidden(c))
                continue;
            const int left = columns->sectionViewportPosition(c);
            const int width = columns->sectionSize(c);
            if (left >= shown.width() || left + width <= 0)
                continue;
            if (!sameLook(model()->index(row, c, rootIndex()), model()->index(was, c, rootIndex())))
                changed += QRect(left, top, width, rowHeight);
        }
    }
    return changed;
}

bool ListboxView::sameLook(const QModelIndex& a, const QModelIndex& b) const
{
    // A list box's cells hold a text and nothing else; the view adds the selection and the
    // current cell. A cell that holds more, or spans others or lies under another's span, is
    // never taken for another.
    const QItemSelectionModel* selection = selectionModel();
    return holdsTextAlone(a) && holdsTextAlone(b) && a.data(Qt::DisplayRole) == b.data(Qt::DisplayRole) &&
           selection->isSelected(a) == selection->isSelected(b) &&
           (a == currentIndex()) == (b == currentIndex());
}

bool ListboxView::holdsTextAlone(const QModelIndex& cell) const
{
    for (int role : {Qt::DecorationRole, Qt::CheckStateRole, Qt::BackgroundRole, Qt::ForegroundRole,
                     Qt::FontRole, Qt::TextAlignmentRole})
        if (cell.data(role).isValid())
            return false;
    return rowSpan(cell.row(), cell.column()) == 1 && columnSpan(cell.row(), cell.column()) == 1;
}

} // namespace kit
