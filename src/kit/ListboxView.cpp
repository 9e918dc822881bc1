#include "kit/ListboxView.h"

#include "kit/ListboxCellDelegate.h"
#include "kit/ListboxHeader.h"
#include "kit/ScrollBarStyle.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace kit {

ListboxView::ListboxView(QWidget* parent) : QTableView(parent)
{
    setHorizontalHeader(new ListboxHeader(this));
    QScrollBar* bar = verticalScrollBar();
    bar->setStyle(new ScrollBarStyle(bar));
    setItemDelegate(new ListboxCellDelegate(this));
    // The framework still leaves the grid's pixel between the cells; paintGrid() fills it.
    setGridStyle(Qt::NoPen);
}

void ListboxView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (showGrid())
        paintGrid(event->region());
}

void ListboxView::paintGrid(const QRegion& region)
{
    // The framework's own grid, line for line: a solid line a pixel wide between the rows and
    // after each column, over the part of every dirty rectangle that holds cells.
    const QHeaderView* rows = verticalHeader();
    const QHeaderView* columns = horizontalHeader();
    if (columns->count() == 0 || rows->count() == 0 || !itemDelegate())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor color =
        QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const bool leftTopToo = style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, this);
    const bool rightToLeft = isRightToLeft();
    QPainter painter(viewport());
    // An opaque line a pixel wide, aliased and moved by whole pixels only, covers the pixels of its
    // run and no others: filled as a rectangle it is the same. Anything else is drawn as the
    // framework draws it.
    const QTransform moved = painter.deviceTransform();
    const bool wholePixels = moved.type() <= QTransform::TxTranslate &&
                             moved.dx() == std::floor(moved.dx()) && moved.dy() == std::floor(moved.dy());
    const bool leftTopLines = leftTopToo && (columns->isHidden() || rows->isHidden());
    const bool asRuns =
        color.alpha() == 255 && wholePixels && viewport()->devicePixelRatio() == 1.0 && !leftTopLines;
    painter.setPen(QPen(color, 1, Qt::SolidLine));
    const auto line = [&](int x1, int y1, int x2, int y2) {
        if (asRuns)
            painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), color);
        else
            painter.drawLine(QLineF(x1, y1, x2, y2).translated(0.5, 0.5));
    };
    const int lastX = columns->length() - columns->offset() - (rightToLeft ? 0 : 1);
    const int lastY = rows->length() - rows->offset() - 1;
    for (QRect dirty : region) {
        dirty.setBottom(qMin(dirty.bottom(), lastY));
        if (rightToLeft)
            dirty.setLeft(qMax(dirty.left(), viewport()->width() - lastX));
        else
            dirty.setRight(qMin(dirty.right(), lastX));
        if (!dirty.isValid())
            continue;
        int left = columns->visualIndexAt(dirty.left());
        int right = columns->visualIndexAt(dirty.right());
        if (rightToLeft)
            std::swap(left, right);
        if (left == -1)
            left = 0;
        if (right == -1)
            right = columns->count() - 1;
        int bottom = rows->visualIndexAt(dirty.bottom());
        if (bottom == -1)
            bottom = rows->count() - 1;
        const int top = rows->visualIndexAt(dirty.top());
        if (top == -1 || top > bottom)
            continue;
        while (bottom > 0 && rows->isSectionHidden(rows->logicalIndex(bottom)))
            --bottom;
        for (int v = top; v <= bottom; ++v) {
            const int row = rows->logicalIndex(v);
            if (rows->isSectionHidden(row))
                continue;
            const int y = rowViewportPosition(row) + rowHeight(row) - 1;
            line(dirty.left(), y, dirty.right(), y);
        }
        for (int h = left; h <= right; ++h) {
            const int column = columns->logicalIndex(h);
            if (columns->isSectionHidden(column))
                continue;
            const int x = columnViewportPosition(column) + (rightToLeft ? 0 : columnWidth(column) - 1);
            line(x, dirty.top(), x, dirty.bottom());
        }
        // The lines along the top and the left, where a style asks for them, on the pixels' edges.
        if (leftTopToo && columns->isHidden()) {
            const int y = rowViewportPosition(rows->logicalIndex(top));
            if (y == dirty.top())
                painter.drawLine(dirty.left(), y, dirty.right(), y);
        }
        if (leftTopToo && rows->isHidden()) {
            const int x = columnViewportPosition(columns->logicalIndex(left));
            if (x == dirty.left())
                painter.drawLine(x, dirty.top(), x, dirty.bottom());
        }
    }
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
    // editor or other widget riding on the rows. The row lit under the pointer is no exception: the
    // view moves the light after the scroll, and repaints the rows it leaves and reaches.
    const bool plain = dx == 0 && dy != 0 && model() && state() == NoState && rowHeight > 0 &&
                       !rows->sectionsMoved() &&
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
    // current cell.
    const QItemSelectionModel* selection = selectionModel();
    return a.data(Qt::DisplayRole) == b.data(Qt::DisplayRole) &&
           selection->isSelected(a) == selection->isSelected(b) &&
           (a == currentIndex()) == (b == currentIndex());
}

} // namespace kit
