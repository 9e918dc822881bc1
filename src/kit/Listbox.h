#pragma once

#include "kit/Control.h"

#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QKeyEvent;
class QTableView;

namespace kit {

class HeldButton;
class ListboxModel;

// A multi-column list of text cells. No sorting ever: row order is data (script rows).
class Listbox : public Control
{
public:
    Listbox(Form& form, const QString& name);
    ~Listbox() override;

    int columnCount() const;
    void setColumnCount(int count);
    // The column count the list is designed with, whatever the program has made of it since.
    int designColumnCount() const { return designColumns_; }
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
    // Inserts `rows` in their order from `row` on, each then selected as setSelected selects it, so
    // the last one ends current: the rows, the selection and the view change once for all of them.
    void insertSelectedRows(int row, std::vector<QStringList> rows);
    void removeRow(int row);
    void deleteAllRows();
    void moveRow(int from, int to);
    // Where `row` stands once the row `from` is moved before the row `to` (both counted before
    // the move, `to` within 0..row count); a row past the end stays past it.
    static int afterMove(int row, int from, int to);

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    QStringList rowCells(int row) const;

    // The current row: the row last clicked, made current by setListIndex or selected by
    // setSelected; -1 for none. It may have been deselected since.
    int listIndex() const { return index_; }
    // Makes `row` the current row and the only selected one (-1: no row at all). Change runs on a
    // real change of the current row.
    void setListIndex(int row, Fire fire = Fire::IfChanged);

    // The selected rows. A list allows one at a time unless it is designed with SelectionType 1;
    // the user's clicks (with Ctrl or Shift too) change them as the view does. Rows keep their
    // selection when rows are inserted, removed or dragged around them; a new row is unselected.
    bool multipleSelection() const;
    int selCount() const { return int(selection_.size()); }
    const std::vector<int>& selectedRows() const { return selection_; } // ascending
    bool selected(int row) const;
    // Selects one row by program, leaving the others as they are (in a one-row list it replaces
    // the selection), and makes it the current row; or deselects it. A row that does not exist
    // is passed over. Runs no handler and does not scroll.
    void setSelected(int row, bool on);
    void scrollToRow(int row);

    // With RequiresSelection, the user cannot leave the list without a selected row: a click
    // below the rows, a Ctrl+click on the selected row or Ctrl+Space leaves it selected. The
    // program may still select none.
    bool requiresSelection() const { return requiresSelection_; }
    void setRequiresSelection(bool on) { requiresSelection_ = on; }

    bool dragReorder() const { return dragReorder_; }
    void setDragReorder(bool on) { dragReorder_ = on; }

    // A user's actions, as the mouse would do them: CellClick first (true keeps the row from being
    // selected); DoubleClick; DragReorderRows first (true keeps the rows where they are), and only
    // for a drop that moves the row, with the dragged row and where it goes (`to` within 0..row
    // count).
    void clickCell(int row, int column);
    void doubleClick();
    void dragRow(int from, int to);

    // Asked before a key the user presses in the list moves its current row or changes its
    // selection: an arrow or page key, Ctrl+Home or Ctrl+End, Space or Select, a typed character
    // the view searches the rows by, the select-all shortcut where many rows may be selected.
    // Refused, the key goes no further and the list stays as it is; telling the user why is the
    // guard's. A key that moves the current cell within its row is not asked.
    void setKeyMoveGuard(std::function<bool()> mayMove) { mayMove_ = std::move(mayMove); }
    // Told once the user's key or pointer has moved the current row to another row (after Change),
    // never when the program moves it: for a list whose highlighted row must be the one in force.
    void setUserMoveFollower(std::function<void()> follow) { followUserMove_ = std::move(follow); }

    QTableView* view() const { return view_; }
    ListboxModel& model() const { return *model_; }

    void setDesignText(const QString& text) override;
    bool applyProp(const QString& key, const QString& value) override;
    bool filterEvent(QObject* watched, QEvent* event) override;

    // During a display hold the list follows its current row at one refresh in
    // FollowEveryRefreshes: where a play stands is read off the list at a glance, and drawing the
    // whole visible list at every refresh, for rows that pass faster than anyone can read, is the
    // largest cost of a play watched with the list open. Whatever it holds is shown at once
    // whenever the hold ends or the user acts.
    void showAtRate() override;
    static constexpr int FollowEveryRefreshes = 3;
    bool drawnApart() const override { return true; }

protected:
    void showParts(unsigned parts) override;

private:
    // Draws the selection and the current row in the view; `follow` lets the view scroll to
    // the current row.
    void showSelection(bool follow);
    void takeShownSelection();
    void takeShownCurrent(int row);
    void applyWidths();
    bool keyRefused(const QKeyEvent& event);
    bool keyMovesRows(const QKeyEvent& event) const;

    QTableView* view_;
    QWidget* viewport_ = nullptr;
    ListboxModel* model_;
    QList<int> widths_;
    int designColumns_ = 1;
    int index_ = -1;
    std::vector<int> selection_; // ascending; what the view shows is drawn from it
    bool dragReorder_ = false;
    bool requiresSelection_ = false;
    int pressRow_ = -1;
    QPoint pressPoint_;
    // Ends the press wherever the button is let go.
    std::unique_ptr<HeldButton> button_;
    bool dragging_ = false;
    // The press ended where the list never saw it (the window deactivated or blocked) while the
    // button may still be held: what the pointer does until it is let go selects nothing.
    bool pressLost_ = false;
    bool selecting_ = false;
    int refreshesNotFollowed_ = 0;
    std::function<bool()> mayMove_;
    std::function<void()> followUserMove_;
};

} // namespace kit
