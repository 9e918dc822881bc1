#include "kit/OpaqueProgressBar.h"

#include "kit/Form.h"
#include "kit/HashFields.h"

#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QPainter>
#include <QPaintEvent>
#include <QStyleOptionProgressBar>
#include <QStylePainter>

namespace kit {

namespace {

bool intersectsBar(const QWidget* w, const QRect& bar)
{
    return w->geometry().intersects(bar) && !w->isHidden() && !w->isWindow();
}

// The window and the plain containers between it and the bar, which draw nothing but the window's
// background where they are.
bool onPlainBackground(const QWidget* bar)
{
    const QWidget* top = bar->window();
    for (const QWidget* w = bar->parentWidget(); w && w != top; w = w->parentWidget())
        if (w->metaObject() != &QWidget::staticMetaObject || w->autoFillBackground() ||
            w->testAttribute(Qt::WA_StyledBackground))
            return false;
    const QBrush under = top->palette().brush(top->backgroundRole());
    return under.style() == Qt::SolidPattern && under.isOpaque();
}

// The siblings under the bar, lowest first.
std::vector<QWidget*> widgetsUnder(const QWidget* bar)
{
    std::vector<QWidget*> under;
    if (!bar->parentWidget())
        return under;
    for (QObject* o : bar->parentWidget()->children()) {
        if (o == bar)
            break;
        if (o->isWidgetType() && intersectsBar(static_cast<QWidget*>(o), bar->geometry()))
            under.push_back(static_cast<QWidget*>(o));
    }
    return under;
}

} // namespace

OpaqueProgressBar::OpaqueProgressBar(QWidget* parent, const Form* form) : QProgressBar(parent), form_(form) {}

const std::vector<QWidget*>& OpaqueProgressBar::siblingsUnder() const
{
    const qsizetype siblings = parentWidget() ? parentWidget()->children().size() : 0;
    if (underKept_ && underArrangement_ == form_->arrangement() && underSiblings_ == siblings &&
        underGeometry_ == geometry())
        return under_;
    under_ = widgetsUnder(this);
    underKept_ = form_ && parentWidget();
    if (underKept_)
        for (const QObject* o : parentWidget()->children()) {
            if (o == this)
                break;
            if (o->isWidgetType() && !form_->watches(o)) {
                underKept_ = false;
                break;
            }
        }
    underArrangement_ = form_ ? form_->arrangement() : 0;
    underSiblings_ = siblings;
    underGeometry_ = geometry();
    return under_;
}

std::optional<std::vector<qint64>> OpaqueProgressBar::backdropKey() const
{
    if (!parentWidget() || devicePixelRatio() != 1 || !onPlainBackground(this))
        return std::nullopt;
    const QWidget* top = window();
    const QRect bar = geometry();
    std::vector<qint64> key = {qint64(top->palette().brush(top->backgroundRole()).color().rgba()),
                               top->isActiveWindow(),
                               bar.x(),
                               bar.y(),
                               bar.width(),
                               bar.height(),
                               qint64(reinterpret_cast<quintptr>(style()))};
    for (QWidget* w : siblingsUnder()) {
        auto* box = qobject_cast<QGroupBox*>(w);
        if (!box)
            return std::nullopt;
        // What the box holds under the bar would be drawn over the box's frame: not kept.
        for (QObject* o : box->children())
            if (o->isWidgetType() && intersectsBar(static_cast<QWidget*>(o), bar.translated(-box->pos())))
                return std::nullopt;
        const QRect g = box->geometry();
        key.insert(key.end(),
                   {qint64(reinterpret_cast<quintptr>(box)), g.x(), g.y(), g.width(), g.height(),
                    box->isEnabled(), box->hasFocus(), box->isFlat(), box->isCheckable(), box->isChecked(),
                    qint64(box->alignment()), qint64(box->palette().cacheKey()), qint64(qHash(box->font())),
                    qint64(qHash(box->title())), qint64(reinterpret_cast<quintptr>(box->style()))});
    }
    return key;
}

QPixmap OpaqueProgressBar::backdrop() const
{
    // Drawn as the window draws it: its background, then each widget under the bar in turn.
    QPixmap pixels(size());
    const QWidget* top = window();
    pixels.fill(top->palette().brush(top->backgroundRole()).color());
    for (QWidget* w : siblingsUnder()) {
        const QRect source = geometry().translated(-w->pos()).intersected(w->rect());
        w->render(&pixels, w->pos() + source.topLeft() - pos(), QRegion(source),
                  QWidget::RenderFlags(QWidget::DrawChildren));
    }
    return pixels;
}

void OpaqueProgressBar::recheck()
{
    const auto key = backdropKey();
    const bool opaque = key.has_value();
    if (opaque != paintsBackdrop()) {
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
        update();
    }
    if (!opaque || *key != backdropKey_) {
        backdrop_ = QPixmap();
        backdropKey_.clear();
        if (opaque)
            update();
    }
}

bool OpaqueProgressBar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ParentChange:
    case QEvent::ZOrderChange:
    case QEvent::StyleChange:
        recheck();
        break;
    default:
        break;
    }
    return QProgressBar::event(event);
}

size_t qHash(const OpaqueProgressBar::Look& look, size_t seed)
{
    return hashFields(look, seed);
}

OpaqueProgressBar::Look OpaqueProgressBar::lookOf(const QStyleOptionProgressBar& o) const
{
    Look look;
    look.progress = o.progress;
    look.minimum = o.minimum;
    look.maximum = o.maximum;
    look.state = int(o.state);
    look.direction = int(o.direction);
    look.size = o.rect.size();
    look.palette = o.palette.cacheKey();
    look.textVisible = o.textVisible;
    look.text = o.text;
    look.textAlignment = int(o.textAlignment);
    look.invertedAppearance = o.invertedAppearance;
    look.bottomToTop = o.bottomToTop;
    look.font = font();
    return look;
}

void OpaqueProgressBar::paintEvent(QPaintEvent* event)
{
    if (!paintsBackdrop()) {
        QProgressBar::paintEvent(event);
        // What lay under the bar and kept it from painting that itself may have gone since.
        if (backdropKey())
            setAttribute(Qt::WA_OpaquePaintEvent, true);
        return;
    }
    // Whatever lies under the bar may have changed since the picture was taken. A widget under it
    // that draws itself anew draws around the bar, never under it, and the bar is drawn again with
    // it.
    const auto key = backdropKey();
    if (!key || *key != backdropKey_ || backdrop_.isNull()) {
        backdrop_ = backdrop();
        backdropKey_ = key.value_or(std::vector<qint64>());
        drawn_.clear();
        grooveLook_ = Look();
    }
    if (!key) {
        // From now on what lies under the bar is drawn for it again.
        QPainter(this).drawPixmap(0, 0, backdrop_);
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        backdrop_ = QPixmap();
        QProgressBar::paintEvent(event);
        return;
    }
    // The bar over its picture, as the style draws it, is kept for each look: a play shows the
    // same few values at every refresh of the screen. A busy bar moves by itself and is drawn
    // every time.
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    if (option.minimum == option.maximum) {
        QPainter(this).drawPixmap(0, 0, backdrop_);
        QProgressBar::paintEvent(event);
        return;
    }
    const Look look = lookOf(option);
    QPixmap* kept = drawn_.object(look);
    if (!kept) {
        kept = new QPixmap(drawnOverBackdrop(option, look));
        drawn_.insert(look, kept);
    }
    QPainter(this).drawPixmap(0, 0, *kept);
}

QPixmap OpaqueProgressBar::drawnOverBackdrop(const QStyleOptionProgressBar& option, const Look& look)
{
    // A play shows a value the bar has not shown at nearly every refresh. The style puts its bar
    // together as a groove with the contents over it, and the groove, the same at every value,
    // takes longer to draw than the rest: it is drawn once over the picture and kept, and a value
    // draws its contents alone over that. This is done only for a look where the bar put together
    // that way came out exactly as the style draws it whole, at the value shown and two others.
    // The bar's text (its percentage) is part of its look even where it is not shown.
    Look groove = look;
    groove.progress = 0;
    groove.text.clear();
    if (option.textVisible || !(groove == grooveLook_)) {
        grooveLook_ = groove;
        grooved_ = QPixmap();
        if (!option.textVisible) {
            grooved_ =
                drawnOver(backdrop_, QStyle::CE_ProgressBarGroove, QStyle::SE_ProgressBarGroove, option);
            for (int value :
                 {option.progress, option.minimum + (option.maximum - option.minimum) / 2, option.maximum}) {
                QStyleOptionProgressBar sample = option;
                sample.progress = value;
                if (drawnOnGroove(sample).toImage() != drawnWhole(sample).toImage()) {
                    grooved_ = QPixmap();
                    break;
                }
            }
        }
    }
    return grooved_.isNull() ? drawnWhole(option) : drawnOnGroove(option);
}

QPixmap OpaqueProgressBar::drawnWhole(const QStyleOptionProgressBar& option)
{
    return drawnOver(backdrop_, QStyle::CE_ProgressBar, std::nullopt, option);
}

QPixmap OpaqueProgressBar::drawnOnGroove(const QStyleOptionProgressBar& option)
{
    return drawnOver(grooved_, QStyle::CE_ProgressBarContents, QStyle::SE_ProgressBarContents, option);
}

QPixmap OpaqueProgressBar::drawnOver(const QPixmap& under, QStyle::ControlElement element,
                                     std::optional<QStyle::SubElement> area,
                                     const QStyleOptionProgressBar& option)
{
    QPixmap pixels = under.copy();
    QStylePainter painter(&pixels, this);
    QStyleOptionProgressBar part = option;
    if (area)
        part.rect = style()->subElementRect(*area, &option, this);
    painter.drawControl(element, part);
    return pixels;
}

} // namespace kit
