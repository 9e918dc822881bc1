#include "kit/ListboxCellDelegate.h"

#include "kit/HashFields.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyle>
#include <QTableView>

namespace kit {

ListboxCellDelegate::ListboxCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void ListboxCellDelegate::forget()
{
    drawn_.clear();
    stamps_.clear();
}

size_t qHash(const ListboxCellDelegate::Look& look, size_t seed)
{
    return hashFields(look, seed);
}

namespace {

// A look holds a cell's text and state. A cell with a background of its own, a check box or an icon,
// and a list whose rows alternate in colour or whose cells span others, hold more than their look
// would, and are drawn as the framework draws them.
bool heldByLook(const QStyleOptionViewItem& cell, const QAbstractItemView& view, const QModelIndex& index)
{
    constexpr auto more = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    if (cell.backgroundBrush.style() != Qt::NoBrush || (cell.features & more) || !cell.icon.isNull() ||
        view.alternatingRowColors())
        return false;
    const auto* table = qobject_cast<const QTableView*>(&view);
    return !table || (table->rowSpan(index.row(), index.column()) == 1 &&
                      table->columnSpan(index.row(), index.column()) == 1);
}

} // namespace

void ListboxCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const QWidget* viewport = view ? view->viewport() : nullptr;
    // What the view has laid under the cell: the viewport's own background, and the row's panel.
    const QBrush under = viewport ? viewport->palette().brush(viewport->backgroundRole()) : QBrush();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // The focus frame's rounded corners are blended into the pixels around them, and come out a shade
    // apart when drawn on their own: the one cell with the focus is always drawn in place.
    if (!viewport || under.style() != Qt::SolidPattern || !under.isOpaque() || option.rect.isEmpty() ||
        (option.state & QStyle::State_HasFocus)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!heldByLook(opt, *view, index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    Look look;
    look.text = opt.text;
    look.size = opt.rect.size();
    look.state = int(opt.state);
    look.direction = int(opt.direction);
    look.alignment = int(opt.displayAlignment);
    look.elide = int(opt.textElideMode);
    look.features = int(opt.features);
    look.position = int(opt.viewItemPosition);
    look.colorGroup = int(opt.palette.currentColorGroup());
    look.palette = opt.palette.cacheKey();
    look.font = opt.font;
    look.ratio = ratio;
    look.background = under.color().rgba();
    if (const QPixmap* kept = drawn_.object(look)) {
        painter->drawPixmap(option.rect.topLeft(), *kept);
        return;
    }
    QPixmap pixels;
    if (ratio == 1 && DigitStamp::isNumber(opt.text))
        pixels = digitStamp(option, opt, look, view, under.color()).stamped(opt.text);
    if (pixels.isNull())
        pixels = drawnByStyle(option, opt, view, under.color(), ratio);
    painter->drawPixmap(option.rect.topLeft(), pixels);
    // At a ratio of 2 a cell holds four times the pixels of its size.
    drawn_.insert(look, new QPixmap(pixels), pixels.width() * pixels.height());
}

QPixmap ListboxCellDelegate::drawnByStyle(const QStyleOptionViewItem& row, QStyleOptionViewItem item,
                                          const QWidget* view, const QColor& under, qreal ratio) const
{
    QPixmap pixels(item.rect.size() * ratio);
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(under);
    QPainter p(&pixels);
    QStyle* style = view->style();
    QStyleOptionViewItem panel = row;
    panel.rect.moveTopLeft(QPoint(0, 0));
    style->drawPrimitive(QStyle::PE_PanelItemViewRow, &panel, &p, view);
    item.rect.moveTopLeft(QPoint(0, 0));
    style->drawControl(QStyle::CE_ItemViewItem, &item, &p, view);
    return pixels;
}

DigitStamp& ListboxCellDelegate::digitStamp(const QStyleOptionViewItem& row, const QStyleOptionViewItem& item,
                                            const Look& look, const QWidget* view, const QColor& under) const
{
    // Everything but the text decides the blank and where the digits stand: a number selected, or
    // in a column of another width, takes a stamp of its own.
    Look blank = look;
    blank.text.clear();
    auto found = stamps_.find(blank);
    if (found != stamps_.end())
        return *found;
    if (stamps_.size() >= KeptStamps)
        stamps_.clear();
    const auto drawn = [&](const QStyleOptionViewItem& cell) {
        return drawnByStyle(row, cell, view, under, 1.0).toImage();
    };
    return *stamps_.insert(blank, DigitStamp::fitted(item, view, drawn));
}

qint64 ListboxCellDelegate::keptDevicePixels() const
{
    qint64 pixels = 0;
    for (const Look& look : drawn_.keys()) {
        const QPixmap* kept = drawn_.object(look);
        pixels += qint64(kept->width()) * kept->height();
    }
    return pixels;
}

} // namespace kit
