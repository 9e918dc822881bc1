#pragma once

#include <QCache>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRawFont>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

#include <array>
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
// its state (selected, current, under the pointer), palette, font, alignment and the background
// the view laid under it.
class ListboxCellDelegate : public QStyledItemDelegate
{
public:
    explicit ListboxCellDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Drops every look kept: the style that drew them is no longer the view's.
    void forget();

    // Looks kept, in pixels: several hundred cells of a list box's size, 4 MB.
    static constexpr int KeptPixels = 1 << 20;

    struct Look
    {
        QString text;
        QSize size;
        int state = 0;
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
            return std::tie(text, size, state, alignment, elide, features, position, colorGroup, palette,
                            font, ratio, background);
        }
        bool operator==(const Look& o) const { return fields() == o.fields(); }
    };

private:
    // A cell whose text is a number of a few digits (a script's row numbers) is drawn for the
    // first time from the same cell without its text, with the digits' glyphs laid on it where
    // the style lays its text: the style lays the text out twice for every cell, and a list
    // following a play shows new numbers at every step. This is done only for a look where a
    // sample number drawn that way came out exactly as the style draws it, in a font that sets
    // digits side by side without kerning.
    struct DigitStamp
    {
        bool exact = false;
        QImage blank;
        // What the digits are drawn on, the blank copied in first: a new picture for every number
        // would set up a paint engine of its own, which costs more than the digits.
        QImage canvas;
        QRawFont font;
        std::array<quint32, 10> glyphs{};
        std::array<qreal, 10> advances{};
        QPointF baseline; // where the first digit stands in the cell
        QColor pen;
        qreal room = 0; // the widest number that is not elided
    };
    QPixmap drawnByStyle(const QStyleOptionViewItem& row, QStyleOptionViewItem item, const QWidget* view,
                         const QColor& under, qreal ratio) const;
    QPixmap stamped(DigitStamp& stamp, const QString& digits) const;
    DigitStamp& digitStamp(const QStyleOptionViewItem& row, const QStyleOptionViewItem& item,
                           const Look& look, const QWidget* view, const QColor& under) const;

    mutable QCache<Look, QPixmap> drawn_{KeptPixels};
    // By the look of a cell with no text: a list has a few (its states, its column widths).
    static constexpr qsizetype KeptStamps = 64;
    mutable QHash<Look, DigitStamp> stamps_;
};

size_t qHash(const ListboxCellDelegate::Look& look, size_t seed = 0);

} // namespace kit
