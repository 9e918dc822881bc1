#include "kit/ListboxCellDelegate.h"

#include "kit/HashFields.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QStyle>

#include <cmath>
#include <cstring>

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

constexpr int MostDigits = 9;

bool isNumber(const QString& text)
{
    if (text.isEmpty() || text.size() > MostDigits)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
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
    QPixmap pixels;
    if (ratio == 1 && isNumber(opt.text))
        pixels = stamped(digitStamp(option, opt, look, view, under.color()), opt.text);
    if (pixels.isNull())
        pixels = drawnByStyle(option, opt, view, under.color(), ratio);
    painter->drawPixmap(option.rect.topLeft(), pixels);
    drawn_.insert(look, new QPixmap(pixels), look.size.width() * look.size.height());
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

QPixmap ListboxCellDelegate::stamped(DigitStamp& stamp, const QString& digits) const
{
    if (!stamp.exact)
        return {};
    QList<quint32> glyphs;
    QList<QPointF> positions;
    qreal x = 0;
    for (QChar c : digits) {
        const int d = c.unicode() - '0';
        glyphs << stamp.glyphs[d];
        positions << QPointF(x, 0);
        x += stamp.advances[d];
    }
    if (x > stamp.room)
        return {};
    QGlyphRun run;
    run.setRawFont(stamp.font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    if (stamp.canvas.isNull())
        stamp.canvas = stamp.blank.copy();
    else
        std::memcpy(stamp.canvas.bits(), stamp.blank.constBits(), size_t(stamp.blank.sizeInBytes()));
    QPainter p(&stamp.canvas);
    p.setPen(stamp.pen);
    p.drawGlyphRun(stamp.baseline, run);
    p.end();
    return QPixmap::fromImage(stamp.canvas.copy());
}

ListboxCellDelegate::DigitStamp& ListboxCellDelegate::digitStamp(const QStyleOptionViewItem& row,
                                                                 const QStyleOptionViewItem& item,
                                                                 const Look& look, const QWidget* view,
                                                                 const QColor& under) const
{
    Look blank = look;
    blank.text.clear();
    auto found = stamps_.find(blank);
    if (found != stamps_.end())
        return *found;
    if (stamps_.size() >= KeptStamps)
        stamps_.clear();
    DigitStamp& stamp = *stamps_.insert(blank, DigitStamp());
    // Left to right, one line, not elided, as a plain cell of a list box sets its text.
    const Qt::Alignment horizontal = QStyle::visualAlignment(item.direction, item.displayAlignment) &
                                     Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    if (item.direction != Qt::LeftToRight || horizontal != Qt::AlignLeft ||
        (item.features & ~QStyleOptionViewItem::HasDisplay) != QStyleOptionViewItem::None)
        return stamp;
    stamp.font = QRawFont::fromFont(item.font);
    if (!stamp.font.isValid())
        return stamp;
    // The digits' advances as the text engine lays them out, and no pair of them kerned.
    const QFontMetricsF metrics(item.font);
    for (int d = 0; d < 10; ++d) {
        const QString digit(QChar(u'0' + d));
        const QList<quint32> glyph = stamp.font.glyphIndexesForString(digit);
        if (glyph.size() != 1 || glyph.front() == 0)
            return stamp;
        stamp.glyphs[d] = glyph.front();
        stamp.advances[d] = metrics.horizontalAdvance(digit);
    }
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            if (metrics.horizontalAdvance(QString(QChar(u'0' + a)) + QChar(u'0' + b)) !=
                stamp.advances[a] + stamp.advances[b])
                return stamp;
    QStyleOptionViewItem empty = item;
    empty.text.clear();
    stamp.blank = drawnByStyle(row, empty, view, under, 1.0).toImage();
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled)  ? QPalette::Disabled
                                       : !(item.state & QStyle::State_Active) ? QPalette::Inactive
                                                                              : QPalette::Normal;
    stamp.pen = item.palette.color(group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText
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
    stamp.room = text.width() - 2;
    // As many different digits as the cell holds.
    qreal width = 0;
    for (QChar c : QStringLiteral("9081726354")) {
        width += stamp.advances[c.unicode() - '0'];
        if (width > stamp.room)
            break;
        sample.text += c;
    }
    if (sample.text.isEmpty())
        return stamp;
    const qreal lineHeight = metrics.ascent() + metrics.descent();
    const QImage expected = drawnByStyle(row, sample, view, under, 1.0).toImage();
    const qreal free = text.height() - lineHeight;
    for (qreal top :
         {text.top() + free / 2, text.top() + std::floor(free / 2), text.top() + std::ceil(free / 2)}) {
        stamp.exact = true;
        stamp.baseline = QPointF(text.left(), top + metrics.ascent());
        if (stamped(stamp, sample.text).toImage() == expected)
            return stamp;
    }
    stamp.exact = false;
    return stamp;
}

} // namespace kit
