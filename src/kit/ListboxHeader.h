#pragma once

#include <QHeaderView>

namespace kit {

// The column titles over a list box's rows.
class ListboxHeader : public QHeaderView
{
public:
    explicit ListboxHeader(QWidget* parent);

protected:
    // The framework draws the whole header again whenever the selection changes, as wide as the
    // list, for the titles it highlights. Without that highlighting a title shows the selection
    // only where a whole column is selected, and a list box selects whole rows, so that takes every
    // row. A play that follows its row moves the selection at every follow.
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    bool mayHoldWholeColumn() const;
    // A selection model starts with nothing selected.
    bool heldWholeColumn_ = false;
};

} // namespace kit
