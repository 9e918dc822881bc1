#include "kit/ListboxCellDelegate.h"

#include "kit/HashFields.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyle>

namespace kit {

ListboxCellDelegate::ListboxCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

size_t qHash(const ListboxCellDelegate::Look& look, size_t seed)
{
    return hashFields(look, seed);
}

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
    Look look;
    look.text = opt.text;
    look.size = opt.rect.size();
    look.state = int(opt.state);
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

    QPixmap pixels(look.size * ratio);
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(under.color());
    {
        QPainter p(&pixels);
        QStyle* style = view->style();
        QStyleOptionViewItem row = option;
        row.rect.moveTopLeft(QPoint(0, 0));
        style->drawPrimitive(QStyle::PE_PanelItemViewRow, &row, &p, view);
        opt.rect.moveTopLeft(QPoint(0, 0));
        style->drawControl(QStyle::CE_ItemViewItem, &opt, &p, view);
    }
    painter->drawPixmap(option.rect.topLeft(), pixels);
    drawn_.insert(look, new QPixmap(pixels), look.size.width() * look.size.height());
}

} // namespace kit
