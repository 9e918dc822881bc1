#include "kit/Listbox.h"

#include "kit/Form.h"
#include "kit/HeldButton.h"
#include "kit/ListKeyRequest.h"
#include "kit/ListboxModel.h"
#include "kit/ListboxView.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>

#include <algorithm>
#include <numeric>
#include <utility>

namespace kit {

namespace {

// The view moves its current row when rows come and go; only the list's own rules may move the
// selection, so the view's reaction is ignored while the rows change.
struct Quiet
{
    explicit Quiet(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Quiet() { flag_ = was_; }
    bool& flag_;
    bool was_;
};

// Whether the row `from`, put before the row `to` (counted before the move), leaves its place.
bool leavesItsPlace(int from, int to)
{
    return to != from && to != from + 1;
}

} // namespace

int Listbox::afterMove(int row, int from, int to)
{
    const int dest = to > from ? to - 1 : to;
    if (row == from)
        return dest;
    if (from < row && row <= dest)
        return row - 1;
    if (dest <= row && row < from)
        return row + 1;
    return row;
}

Listbox::Listbox(Form& form, const QString& name) : Control(form, name, Kind::Listbox)
{
    view_ = new ListboxView(form.canvas());
    model_ = new ListboxModel(view_);
    view_->setModel(model_);
    view_->setSortingEnabled(false);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    view_->verticalHeader()->hide();
    // Fixed row heights keep inserting and scrolling independent of the row count.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(18);
    view_->horizontalHeader()->setSectionsClickable(false);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWidget(view_);
    viewport_ = view_->viewport();
    form.watch(viewport_, this);
    // Let go where the list never sees it, the press ends as a release elsewhere ends it: no row
    // moves, and the list follows its current row again.
    button_ = std::make_unique<HeldButton>(viewport_, [this] {
        pressRow_ = -1;
        dragging_ = false;
        pressLost_ = true;
    });
    // The view reports what the user's clicks and keys did; what the program does is shown in it
    // quietly.
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, view_,
                     [this](const QModelIndex& current, const QModelIndex&) {
                         if (!selecting_)
                             takeShownCurrent(current.isValid() ? current.row() : -1);
                     });
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, view_,
                     [this](const QItemSelection&, const QItemSelection&) {
                         if (!selecting_)
                             takeShownSelection();
                     });
}

Listbox::~Listbox() { form().unwatch(viewport_); }

int Listbox::columnCount() const { return model_->columns(); }

void Listbox::setColumnCount(int count)
{
    {
        Quiet q(selecting_);
        model_->setColumns(count);
    }
    applyWidths();
    // The model starts afresh with the new columns, and the view forgets what it showed.
    showSelection(false);
}

void Listbox::setColumnWidths(const QString& widths)
{
    widths_.clear();
    for (const QString& w : widths.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
        bool ok = false;
        const int n = w.trimmed().toInt(&ok);
        widths_.append(ok ? n : -1);
    }
    if (widths.trimmed().isEmpty())
        widths_.clear();
    applyWidths();
}

void Listbox::applyWidths()
{
    for (int c = 0; c < columnCount(); ++c) {
        const int w = widths_.value(c, -1);
        view_->setColumnHidden(c, w == 0);
        if (w > 0)
            view_->setColumnWidth(c, w);
    }
}

int Listbox::columnWidth(int column) const { return widths_.value(column, -1); }

bool Listbox::columnHidden(int column) const { return view_->isColumnHidden(column); }

QString Listbox::heading(int column) const { return model_->heading(column); }

void Listbox::setHeading(int column, const QString& text) { model_->setHeading(column, text); }

int Listbox::listCount() const { return model_->rowCount(); }

void Listbox::addRow(const QStringList& cells)
{
    Quiet q(selecting_);
    model_->insertRow(listCount(), cells);
}

void Listbox::addEmptyRows(int count)
{
    Quiet q(selecting_);
    model_->appendEmptyRows(count);
}

void Listbox::insertRow(int row, const QStringList& cells)
{
    row = qBound(0, row, listCount());
    {
        Quiet q(selecting_);
        model_->insertRow(row, cells);
    }
    for (int& r : selection_)
        if (r >= row)
            ++r;
    if (index_ >= row)
        ++index_;
    showSelection(false);
}

void Listbox::insertSelectedRows(int row, std::vector<QStringList> rows)
{
    const int count = int(rows.size());
    if (count == 0)
        return;
    row = qBound(0, row, listCount());
    {
        Quiet q(selecting_);
        model_->insertRows(row, std::move(rows));
    }
    const auto at = std::lower_bound(selection_.begin(), selection_.end(), row);
    for (auto r = at; r != selection_.end(); ++r)
        *r += count;
    const int last = row + count - 1;
    if (!multipleSelection()) {
        selection_.assign(1, last);
    } else {
        std::vector<int> added(static_cast<size_t>(count));
        std::iota(added.begin(), added.end(), row);
        selection_.insert(at, added.begin(), added.end());
    }
    index_ = last;
    showSelection(false);
}

void Listbox::removeRow(int row)
{
    if (row < 0 || row >= listCount())
        return;
    {
        Quiet q(selecting_);
        model_->removeRow(row);
    }
    selection_.erase(std::remove(selection_.begin(), selection_.end(), row), selection_.end());
    for (int& r : selection_)
        if (r > row)
            --r;
    const bool currentGone = index_ == row;
    if (currentGone)
        index_ = -1;
    else if (index_ > row)
        --index_;
    showSelection(false);
    if (currentGone)
        fire(QStringLiteral("Change"));
}

void Listbox::deleteAllRows()
{
    {
        Quiet q(selecting_);
        model_->clear();
    }
    setListIndex(-1);
}

void Listbox::moveRow(int from, int to)
{
    const int n = listCount();
    to = qBound(0, to, n);
    if (from < 0 || from >= n || !leavesItsPlace(from, to))
        return;
    {
        Quiet q(selecting_);
        model_->moveRow(from, to);
    }
    for (int& r : selection_)
        r = afterMove(r, from, to);
    std::sort(selection_.begin(), selection_.end());
    if (index_ >= 0)
        index_ = afterMove(index_, from, to);
    showSelection(false);
}

QString Listbox::cell(int row, int column) const { return model_->cell(row, column); }

void Listbox::setCell(int row, int column, const QString& text) { model_->setCell(row, column, text); }

QStringList Listbox::rowCells(int row) const { return model_->rowCells(row); }

void Listbox::setListIndex(int row, Fire fire)
{
    if (row < -1 || row >= listCount())
        row = -1;
    const bool changed = row != index_;
    index_ = row;
    selection_.clear();
    if (row >= 0)
        selection_.push_back(row);
    showSelection(true);
    if (fire == Fire::Always || (fire == Fire::IfChanged && changed))
        this->fire(QStringLiteral("Change"));
}

bool Listbox::multipleSelection() const { return view_->selectionMode() != QAbstractItemView::SingleSelection; }

bool Listbox::selected(int row) const { return std::binary_search(selection_.begin(), selection_.end(), row); }

void Listbox::setSelected(int row, bool on)
{
    if (row < 0 || row >= listCount())
        return;
    const auto at = std::lower_bound(selection_.begin(), selection_.end(), row);
    const bool was = at != selection_.end() && *at == row;
    if (on) {
        if (!multipleSelection())
            selection_.assign(1, row);
        else if (!was)
            selection_.insert(at, row);
        index_ = row;
    } else if (was) {
        selection_.erase(at);
    }
    showSelection(false);
}

void Listbox::showSelection(bool follow)
{
    // A play moves the selection for every row; the view follows at the display's refresh.
    if (holdShown(ValueShown))
        return;
    Quiet q(selecting_);
    QItemSelection shown;
    for (size_t first = 0; first < selection_.size();) {
        size_t last = first;
        while (last + 1 < selection_.size() && selection_[last + 1] == selection_[last] + 1)
            ++last;
        shown.select(model_->index(selection_[first], 0), model_->index(selection_[last], 0));
        first = last + 1;
    }
    // The view scrolls to a new current row by itself; a row selected among others stays where
    // it is on the screen, and so does a row held under the button, which may be dragged: the list
    // follows its current row again once it is let go.
    const bool held = dragReorder_ && pressRow_ >= 0;
    const bool autoScroll = view_->hasAutoScroll();
    view_->setAutoScroll(follow && autoScroll && !held);
    auto* model = view_->selectionModel();
    model->setCurrentIndex(index_ >= 0 ? model_->index(index_, 0) : QModelIndex(), QItemSelectionModel::NoUpdate);
    model->select(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view_->setAutoScroll(autoScroll);
}

void Listbox::takeShownSelection()
{
    std::vector<int> shown;
    for (const QItemSelectionRange& range : view_->selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            shown.push_back(r);
    if (shown.empty() && requiresSelection_ && !selection_.empty()) {
        showSelection(false);
        return;
    }
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    selection_ = std::move(shown);
}

void Listbox::takeShownCurrent(int row)
{
    const bool changed = row != index_;
    index_ = row;
    if (!changed)
        return;
    fire(QStringLiteral("Change"));
    if (followUserMove_)
        followUserMove_();
}

void Listbox::showAtRate()
{
    if (shownLate(ScrollShown)) {
        showNowExcept(~unsigned(ScrollShown));
        return;
    }
    if (++refreshesNotFollowed_ < FollowEveryRefreshes) {
        showNowExcept(ValueShown);
        return;
    }
    // Following its row, the list draws its rows and its scroll bar anew, and either takes about
    // as long as a request's wait on the line: the scroll bar is drawn at the next piece.
    view_->verticalScrollBar()->setUpdatesEnabled(false);
    showNow();
    showInNextPiece(ScrollShown);
}

void Listbox::showParts(unsigned parts)
{
    Control::showParts(parts);
    if (parts & ValueShown) {
        refreshesNotFollowed_ = 0;
        showSelection(true);
    }
    if (parts & ScrollShown)
        view_->verticalScrollBar()->setUpdatesEnabled(true);
}

void Listbox::scrollToRow(int row)
{
    showNow();
    if (row >= 0 && row < listCount())
        view_->scrollTo(model_->index(row, 0));
}

void Listbox::clickCell(int row, int column)
{
    if (row < 0 || row >= listCount())
        return;
    if (fire(QStringLiteral("CellClick"), EventArgs::ofCell(row, column)))
        return;
    setListIndex(row);
}

void Listbox::doubleClick() { fire(QStringLiteral("DoubleClick")); }

void Listbox::dragRow(int from, int to)
{
    // A drop that leaves the row where it stands moves nothing, and is no drag to be told of.
    to = qBound(0, to, listCount());
    if (from < 0 || from >= listCount() || !leavesItsPlace(from, to))
        return;
    EventArgs args = EventArgs::ofCell(to, -1);
    args.from = from;
    if (fire(QStringLiteral("DragReorderRows"), args))
        return;
    moveRow(from, to);
}

void Listbox::setDesignText(const QString& text)
{
    const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
    const QStringList headings = firstLine.split(QLatin1Char('\t'));
    for (int c = 0; c < headings.size(); ++c)
        setHeading(c, headings[c]);
}

bool Listbox::applyProp(const QString& key, const QString& value)
{
    if (key == QLatin1String("ColumnCount")) {
        setColumnCount(toInt(value));
        designColumns_ = columnCount();
    } else if (key == QLatin1String("ColumnWidths"))
        setColumnWidths(value);
    else if (key == QLatin1String("HasHeading"))
        view_->horizontalHeader()->setVisible(toBool(value));
    else if (key == QLatin1String("EnableDragReorder"))
        setDragReorder(toBool(value));
    else if (key == QLatin1String("RequiresSelection"))
        setRequiresSelection(toBool(value));
    else if (key == QLatin1String("SelectionType"))
        view_->setSelectionMode(toInt(value) == 1 ? QAbstractItemView::ExtendedSelection
                                                   : QAbstractItemView::SingleSelection);
    else if (key == QLatin1String("DefaultRowHeight")) {
        if (const int h = toInt(value); h > 0)
            view_->verticalHeader()->setDefaultSectionSize(h);
    } else if (key == QLatin1String("HeadingIndex") || key == QLatin1String("EnableDrag") ||
               key == QLatin1String("ColumnsResizable"))
        rememberDesignProp(key, value);
    else
        return Control::applyProp(key, value);
    return true;
}

bool Listbox::keyRefused(const QKeyEvent& event)
{
    return mayMove_ && keyMovesRows(event) && !mayMove_();
}

bool Listbox::keyMovesRows(const QKeyEvent& event) const
{
    if (listCount() == 0)
        return false;
    const ListKeyRequest request = ListKeyRequest::of(event);
    switch (request.kind) {
    case ListKeyRequest::Move: {
        const int row = static_cast<ListboxView*>(view_)->rowAfter(request.step, event.modifiers());
        return row >= 0 && row != view_->currentIndex().row();
    }
    case ListKeyRequest::SelectAll:
        return multipleSelection();
    // Which row a search finds, or whether Space changes a selection, is the view's to know: both
    // may move the rows.
    case ListKeyRequest::Select:
    case ListKeyRequest::Search:
        return true;
    case ListKeyRequest::None:
        break;
    }
    return false;
}

bool Listbox::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == view_ && event->type() == QEvent::KeyPress)
        return keyRefused(*static_cast<QKeyEvent*>(event));
    if (watched != viewport_)
        return Control::filterEvent(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        const QModelIndex at = view_->indexAt(me->position().toPoint());
        pressRow_ = at.isValid() ? at.row() : -1;
        pressPoint_ = me->position().toPoint();
        dragging_ = false;
        pressLost_ = false;
        button_->press();
        if (at.isValid() && me->button() == Qt::LeftButton) {
            const QPoint p = me->position().toPoint();
            return fire(QStringLiteral("CellClick"),
                        EventArgs::ofCell(at.row(), at.column(), p.x(), p.y()));
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        // A press that ended while the window was away selects no row it is dragged over after.
        if (pressLost_ && (me->buttons() & Qt::LeftButton))
            return true;
        pressLost_ = false;
        if (!dragReorder_ || pressRow_ < 0 || !(me->buttons() & Qt::LeftButton))
            return false;
        dragging_ = true;
        return true; // no drag-selecting while rows are being moved
    }
    case QEvent::MouseButtonRelease: {
        // Its press has ended already: the view does not take this release for the end of one.
        if (std::exchange(pressLost_, false))
            return true;
        button_->letGo();
        const int from = std::exchange(pressRow_, -1);
        if (!dragging_)
            return false;
        dragging_ = false;
        auto* me = static_cast<QMouseEvent*>(event);
        // The list keeps the mouse while the button is held, so it sees the release wherever it
        // is let go. Off its rows' area (over the heading, another control, outside the window)
        // the press ends as a release over a box ends it: no row moves. Inside it, the empty
        // space below the last row is a drop at the end.
        if (!viewport_->rect().contains(me->position().toPoint()))
            return true;
        const QModelIndex at = view_->indexAt(me->position().toPoint());
        if (at.isValid() && at.row() == from) {
            // Let go on the row it was pressed on, however the pointer went between, the press was
            // a click: the view takes it where the press was, as it takes a click that never moved.
            QMouseEvent still(QEvent::MouseButtonRelease, pressPoint_, viewport_->mapToGlobal(pressPoint_),
                              me->button(), me->buttons(), me->modifiers(), me->pointingDevice());
            still.setTimestamp(me->timestamp());
            QCoreApplication::sendEvent(viewport_, &still);
            return true;
        }
        int to = at.isValid() ? at.row() : listCount();
        if (to > from && at.isValid())
            ++to;
        dragRow(from, to);
        return true;
    }
    case QEvent::MouseButtonDblClick:
        doubleClick();
        return false;
    default:
        return false;
    }
}

} // namespace kit
