/*
 * Keeps rows of strings that may be shorter than the table is wide, and answers a view's questions
 * from them. Reads go through `cell`, which gives an empty string for what is not stored, so short
 * rows look full width. Changes to the row count or order sit between the framework's begin and
 * end calls, which keep attached views and persistent indexes in step with `rows_`.
 */
#include "kit/ListboxModel.h"

#include <iterator>

namespace kit {

// A valid parent is a cell, and cells have no children: the table is flat.
int ListboxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int ListboxModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ListboxModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return shownText(cell(index.row(), index.column()));
}

QString ListboxModel::shownText(const QString& text)
{
    if (text.size() <= ShownChars)
        return text;
    // A character of two code units is kept whole or left out.
    const qsizetype cut = text.at(ShownChars - 1).isHighSurrogate() ? ShownChars - 1 : ShownChars;
    // With a high surrogate at index 9999 the cut is 9999, otherwise 10000; the ellipsis comes on
    // top.
    return text.left(cut) + QChar(0x2026);
}

QVariant ListboxModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return headings_.value(section);
    return section;
}

void ListboxModel::setColumns(int count)
{
    count = qMax(1, count);
    if (count == columns_)
        return;
    // Cells and headings past a smaller count stay stored, and show again once the count grows.
    beginResetModel();
    columns_ = count;
    endResetModel();
}

void ListboxModel::setHeading(int column, const QString& text)
{
    // A heading may be set before its column exists; views are told only of columns they have.
    while (headings_.size() <= column)
        headings_.append(QString());
    headings_[column] = text;
    if (column < columns_)
        emit headerDataChanged(Qt::Horizontal, column, column);
}

QString ListboxModel::cell(int row, int column) const
{
    if (row < 0 || row >= int(rows_.size()))
        return {};
    return rows_[size_t(row)].value(column);
}

void ListboxModel::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= int(rows_.size()) || column < 0)
        return;
    QStringList& r = rows_[size_t(row)];
    if (column >= r.size()) {
        // Emptying a cell that was never stored changes nothing shown, so the row stays short.
        if (text.isEmpty())
            return;
        while (r.size() <= column)
            r.append(QString());
    }
    r[column] = text;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

QStringList ListboxModel::rowCells(int row) const
{
    QStringList cells;
    for (int c = 0; c < columns_; ++c)
        cells << cell(row, c);
    return cells;
}

void ListboxModel::insertRow(int row, const QStringList& cells)
{
    row = qBound(0, row, int(rows_.size()));
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, cells);
    endInsertRows();
}

void ListboxModel::insertRows(int row, std::vector<QStringList> rows)
{
    if (rows.empty())
        return;
    row = qBound(0, row, int(rows_.size()));
    for (QStringList& cells : rows)
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
    // The last row announced is inclusive: three rows at 5 are 5 to 7.
    beginInsertRows({}, row, row + int(rows.size()) - 1);
    rows_.insert(rows_.begin() + row, std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
    endInsertRows();
}

void ListboxModel::appendEmptyRows(int count)
{
    if (count <= 0)
        return;
    const int first = int(rows_.size());
    beginInsertRows({}, first, first + count - 1);
    rows_.resize(rows_.size() + size_t(count));
    endInsertRows();
}

void ListboxModel::removeRow(int row)
{
    if (row < 0 || row >= int(rows_.size()))
        return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void ListboxModel::moveRow(int from, int to)
{
    const int n = int(rows_.size());
    if (from < 0 || from >= n)
        return;
    to = qBound(0, to, n);
    // Both targets leave the row where it is, and the framework refuses such a move.
    if (to == from || to == from + 1)
        return;
    beginMoveRows({}, from, from, {}, to);
    QStringList r = std::move(rows_[size_t(from)]);
    rows_.erase(rows_.begin() + from);
    // Erasing shifts later rows up by one: moving 1 to 4 inserts at 3, moving 4 to 1 inserts at 1.
    rows_.insert(rows_.begin() + (to > from ? to - 1 : to), std::move(r));
    endMoveRows();
}

void ListboxModel::clear()
{
    // Only the rows go; the column count and headings stay.
    beginResetModel();
    rows_.clear();
    endResetModel();
}

} // namespace kit
