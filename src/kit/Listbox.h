#pragma once

#include "kit/Control.h"

#include <QStringList>

class QTableView;

namespace kit {

class ListboxModel;

// A multi-column list of text cells. No sorting ever: row order is data (script rows).
class Listbox : public Control
{
public:
    Listbox(Form& form, const QString& name);
    ~Listbox() override;

    int columnCount() const;
    void setColumnCount(int count);
    // Widths in pixels separated by commas, column 0 first; 0 hides the column (it stays
    // readable and writable).
    void setColumnWidths(const QString& widths);
    int columnWidth(int column) const;
    bool columnHidden(int column) const;
    QString heading(int column) const;
    void setHeading(int column, const QString& text);

    int listCount() const;
    void addRow(const QStringList& cells);
    void addRow(const QString& firstCell) { addRow(QStringList{firstCell}); }
    void addEmptyRows(int count);
    void insertRow(int row, const QStringList& cells);
    void insertRow(int row, const QString& firstCell) { insertRow(row, QStringList{firstCell}); }
    void removeRow(int row);
    void deleteAllRows();
    void moveRow(int from, int to);

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    QStringList rowCells(int row) const;

    int listIndex() const { return index_; }
    // Change runs on a real change of the selected row.
    void setListIndex(int row, Fire fire = Fire::IfChanged);
    bool selected(int row) const { return row >= 0 && row == index_; }
    void scrollToRow(int row);

    bool dragReorder() const { return dragReorder_; }
    void setDragReorder(bool on) { dragReorder_ = on; }

    // A user's actions, as the mouse would do them: CellClick first (true keeps the row from being
    // selected); DoubleClick; DragReorderRows first (true keeps the rows where they are).
    void clickCell(int row, int column);
    void doubleClick();
    void dragRow(int from, int to);

    QTableView* view() const { return view_; }
    ListboxModel& model() const { return *model_; }

    void setDesignText(const QString& text) override;
    bool applyProp(const QString& key, const QString& value) override;
    bool filterEvent(QObject* watched, QEvent* event) override;

private:
    void showSelection();
    void applyWidths();

    QTableView* view_;
    QWidget* viewport_ = nullptr;
    ListboxModel* model_;
    QList<int> widths_;
    int index_ = -1;
    bool dragReorder_ = false;
    int pressRow_ = -1;
    bool dragging_ = false;
    bool selecting_ = false;
};

} // namespace kit
