#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace kit {

// Rows of text cells. A row stores only the cells up to its last non-empty one, so thousands of
// empty rows of a wide list cost a few bytes each.
class ListboxModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setColumns(int count);
    int columns() const { return columns_; }
    void setHeading(int column, const QString& text);
    QString heading(int column) const { return headings_.value(column); }

    // What a cell shows of its text: all of it, or the first ShownChars and "…" past that. No
    // screen is ShownChars pixels wide and a printed character takes a pixel or more, so no cell
    // shows a pixel less; a text of megabytes, laid out whole at every draw, held the window for
    // seconds. The cell keeps its whole text.
    static constexpr qsizetype ShownChars = 10000;
    static QString shownText(const QString& text);

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    QStringList rowCells(int row) const;

    void insertRow(int row, const QStringList& cells);
    // All of `rows` from `row` on, in their order, as one insertion.
    void insertRows(int row, std::vector<QStringList> rows);
    void appendEmptyRows(int count);
    void removeRow(int row);
    void moveRow(int from, int to); // `to` counts positions before the move
    void clear();

private:
    std::vector<QStringList> rows_;
    QStringList headings_;
    int columns_ = 1;
};

} // namespace kit
