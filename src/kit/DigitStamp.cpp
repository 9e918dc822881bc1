#include "kit/DigitStamp.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <cmath>
#include <cstring>

namespace kit {

namespace {

constexpr int MostDigits = 9;

} // namespace

bool DigitStamp::isNumber(const QString& text)
{
    if (text.isEmpty() || text.size() > MostDigits)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QPixmap DigitStamp::stamped(const QString& digits)
{
    if (!exact_)
        return {};
    QList<quint32> glyphs;
    QList<QPointF> positions;
    qreal x = 0;
    for (QChar c : digits) {
        const int d = c.unicode() - '0';
        glyphs << glyphs_[d];
        positions << QPointF(x, 0);
        x += advances_[d];
    }
    if (x > room_)
        return {};
    QGlyphRun run;
    run.setRawFont(font_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    if (canvas_.isNull())
        canvas_ = blank_.copy();
    else
        std::memcpy(canvas_.bits(), blank_.constBits(), size_t(blank_.sizeInBytes()));
    QPainter p(&canvas_);
    p.setPen(pen_);
    p.drawGlyphRun(baseline_, run);
    p.end();
    return QPixmap::fromImage(canvas_.copy());
}

DigitStamp DigitStamp::fitted(const QStyleOptionViewItem& item, const QWidget* view, const Drawn& drawn)
{
    DigitStamp stamp;
    // Left to right, one line, not elided, as a plain cell of a list box sets its text.
    const Qt::Alignment horizontal = QStyle::visualAlignment(item.direction, item.displayAlignment) &
                                     Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    if (item.direction != Qt::LeftToRight || horizontal != Qt::AlignLeft ||
        (item.features & ~QStyleOptionViewItem::HasDisplay) != QStyleOptionViewItem::None)
        return stamp;
    stamp.font_ = QRawFont::fromFont(item.font);
    if (!stamp.font_.isValid())
        return stamp;
    // The digits' advances as the text engine lays them out, and no pair of them kerned.
    const QFontMetricsF metrics(item.font);
    for (int d = 0; d < 10; ++d) {
        const QString digit(QChar(u'0' + d));
        const QList<quint32> glyph = stamp.font_.glyphIndexesForString(digit);
        if (glyph.size() != 1 || glyph.front() == 0)
            return stamp;
        stamp.glyphs_[d] = glyph.front();
        stamp.advances_[d] = metrics.horizontalAdvance(digit);
    }
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            if (metrics.horizontalAdvance(QString(QChar(u'0' + a)) + QChar(u'0' + b)) !=
                stamp.advances_[a] + stamp.advances_[b])
                return stamp;
    QStyleOptionViewItem empty = item;
    empty.text.clear();
    stamp.blank_ = drawn(empty);
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled)  ? QPalette::Disabled
                                       : !(item.state & QStyle::State_Active) ? QPalette::Inactive
                                                                              : QPalette::Normal;
    stamp.pen_ = item.palette.color(group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                 : QPalette::Text);
    // Where the style sets a line of text: in its text rectangle less a margin each side, centred
    // as the alignment asks. The sample decides which of the ways of rounding the centre it takes;
    // none that draws the sample exactly, no stamp.
    QStyle* style = view->style();
    QStyleOptionViewItem sample = item;
    sample.rect.moveTopLeft(QPoint(0, 0));
    sample.text.clear();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect text =
        style->subElementRect(QStyle::SE_ItemViewItemText, &sample, view).adjusted(margin, 0, -margin, 0);
    stamp.room_ = text.width() - 2;
    // As many different digits as the cell holds.
    qreal width = 0;
    for (QChar c : QStringLiteral("9081726354")) {
        width += stamp.advances_[c.unicode() - '0'];
        if (width > stamp.room_)
            break;
        sample.text += c;
    }
    if (sample.text.isEmpty())
        return stamp;
    const qreal lineHeight = metrics.ascent() + metrics.descent();
    const QImage expected = drawn(sample);
    const qreal free = text.height() - lineHeight;
    for (qreal top :
         {text.top() + free / 2, text.top() + std::floor(free / 2), text.top() + std::ceil(free / 2)}) {
        stamp.exact_ = true;
        stamp.baseline_ = QPointF(text.left(), top + metrics.ascent());
        if (stamp.stamped(sample.text).toImage() == expected)
            return stamp;
    }
    stamp.exact_ = false;
    return stamp;
}

} // namespace kit
