#pragma once

#include "kit/DigitStamp.h"

#include <QCache>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

#include <tuple>

namespace kit {

// Draws a list box's cells as the application's style draws them, and keeps the pixels of each
// look it has drawn.
//
// The style lays a cell's text out anew every time it draws it, and a list that jumps to another
// part of a script draws every visible cell: a few milliseconds, longer than a request's wait on
// the line. The rows of a script are much alike (a thousand writes to one register differ in their
// number only), so most cells look like one drawn before, and copying its pixels costs a fraction
// of laying its text out. A look is everything that decides the pixels: the text, the cell's size,
// its state (selected, current, under the pointer), direction, palette, font, alignment and the
// background the view laid under it; the looks kept go when the view's style changes. A cell a
// look cannot hold (one with the focus, a background, a check box or an icon of its own, in a list
// whose rows alternate in colour or whose cells span others) is drawn as the framework draws it. A
// number drawn for the first time may come from a stamp (DigitStamp).
class ListboxCellDelegate : public QStyledItemDelegate
{
public:
    explicit ListboxCellDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Drops every look kept: the style that drew them is no longer the view's.
    void forget();

    // Looks kept, in device pixels: several hundred cells of a list box's size, 4 MB.
    static constexpr int KeptPixels = 1 << 20;
    // The device pixels the looks kept hold.
    qint64 keptDevicePixels() const;

    struct Look
    {
        QString text;
        QSize size;
        int state = 0;
        int direction = 0;
        int alignment = 0;
        int elide = 0;
        int features = 0;
        int position = 0;
        int colorGroup = 0;
        qint64 palette = 0;
        QFont font;
        qreal ratio = 1;
        QRgb background = 0;
        // Every field, for comparing and hashing alike.
        auto fields() const
        {
            return std::tie(text, size, state, direction, alignment, elide, features, position, colorGroup,
                            palette, font, ratio, background);
        }
        bool operator==(const Look& o) const { return fields() == o.fields(); }
    };

private:
    // The cell drawn whole by the style over what the view laid under it: the row's panel, then
    // the item.
    QPixmap drawnByStyle(const QStyleOptionViewItem& row, QStyleOptionViewItem item, const QWidget* view,
                         const QColor& under, qreal ratio) const;
    // The stamp for the cells of `look` but for their text, fitted the first time it is asked for.
    DigitStamp& digitStamp(const QStyleOptionViewItem& row, const QStyleOptionViewItem& item,
                           const Look& look, const QWidget* view, const QColor& under) const;

    mutable QCache<Look, QPixmap> drawn_{KeptPixels};
    // By the look of a cell with no text: a list has a few (its states, its column widths).
    static constexpr qsizetype KeptStamps = 64;
    mutable QHash<Look, DigitStamp> stamps_;
};

size_t qHash(const ListboxCellDelegate::Look& look, size_t seed = 0);

} // namespace kit
