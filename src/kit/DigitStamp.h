#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <array>
#include <functional>

class QStyleOptionViewItem;
class QWidget;

namespace kit {

// A list cell showing a number of a few digits (a script's row numbers), drawn from the same cell
// without its text, with the digits' glyphs laid on it where the style lays its text.
//
// The style lays a cell's text out twice for every cell it draws, and a list following a play
// shows new numbers at every step. A stamp draws only for a look where a sample number drawn that
// way came out exactly as the style draws it, in a font that sets digits side by side without
// kerning, left to right on one line; for any other look it draws nothing, and the cell is the
// style's.
class DigitStamp
{
public:
    // The cell as the style draws it with `item` over the row's panel, at a device pixel ratio of 1.
    using Drawn = std::function<QImage(const QStyleOptionViewItem& item)>;

    // A stamp for the cells that look as `item` does but for their text.
    static DigitStamp fitted(const QStyleOptionViewItem& item, const QWidget* view, const Drawn& drawn);
    // Whether `text` is a number a stamp may draw.
    static bool isNumber(const QString& text);

    // The cell showing `digits`; null where the stamp cannot draw it as the style would.
    QPixmap stamped(const QString& digits);

private:
    bool exact_ = false;
    QImage blank_;
    // What the digits are drawn on, the blank copied in first: a new picture for every number
    // would set up a paint engine of its own, which costs more than the digits.
    QImage canvas_;
    QRawFont font_;
    std::array<quint32, 10> glyphs_{};
    std::array<qreal, 10> advances_{};
    QPointF baseline_; // where the first digit stands in the cell
    QColor pen_;
    qreal room_ = 0; // the widest number that is not elided
};

} // namespace kit
