#include "kit/ListboxHeader.h"

#include <QItemSelectionModel>

namespace kit {

ListboxHeader::ListboxHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // As the table view sets up the header it makes itself.
    setSectionsClickable(true);
    setHighlightSections(true);
}

void ListboxHeader::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    const bool wholeColumn = mayHoldWholeColumn();
    if (highlightSections() || wholeColumn || heldWholeColumn_)
        QHeaderView::selectionChanged(selected, deselected);
    heldWholeColumn_ = wholeColumn;
}

bool ListboxHeader::mayHoldWholeColumn() const
{
    // A row in two ranges counts twice: fewer rows than the list has leave no column whole.
    const QItemSelectionModel* selection = selectionModel();
    if (!selection || !model())
        return true;
    qint64 rows = 0;
    for (const QItemSelectionRange& range : selection->selection())
        rows += range.height();
    return rows >= model()->rowCount(rootIndex());
}

} // namespace kit
