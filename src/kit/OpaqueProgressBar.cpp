#include "kit/OpaqueProgressBar.h"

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

// What may move a widget beside the bar under it, or away.
bool rearranges(QEvent::Type type)
{
    switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ZOrderChange:
    case QEvent::ParentChange:
        return true;
    default:
        return false;
    }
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

OpaqueProgressBar::OpaqueProgressBar(QWidget* parent) : QProgressBar(parent) {}

const std::vector<QWidget*>& OpaqueProgressBar::siblingsUnder()
{
    if (underKept_ && watched_ == parentWidget())
        return under_;
    watchSiblings();
    under_ = widgetsUnder(this);
    underKept_ = true;
    return under_;
}

void OpaqueProgressBar::watchSiblings()
{
    if (watched_ == parentWidget())
        return;
    if (watched_) {
        watched_->removeEventFilter(this);
        for (QObject* o : watched_->children())
            o->removeEventFilter(this);
    }
    watched_ = parentWidget();
    if (!watched_)
        return;
    watched_->installEventFilter(this);
    for (QObject* o : watched_->children())
        if (o != this && o->isWidgetType())
            o->installEventFilter(this);
}

bool OpaqueProgressBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watched_) {
        // A widget that comes may lie under the bar, or be moved there; one that goes may have.
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
            underKept_ = false;
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (event->type() == QEvent::ChildAdded && child->isWidgetType())
                child->installEventFilter(this);
        }
        return false;
    }
    if (rearranges(event->type()))
        underKept_ = false;
    return false;
}

std::optional<std::vector<qint64>> OpaqueProgressBar::backdropKey()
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

QPixmap OpaqueProgressBar::backdrop()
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
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ParentChange:
    case QEvent::ZOrderChange:
        underKept_ = false;
        recheck();
        break;
    case QEvent::Show:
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
        kept = new QPixmap(drawnOverBackdrop(option));
        drawn_.insert(look, kept);
    }
    QPainter(this).drawPixmap(0, 0, *kept);
}

QPixmap OpaqueProgressBar::drawnOverBackdrop(const QStyleOptionProgressBar& option)
{
    QPixmap pixels = backdrop_.copy();
    QStylePainter painter(&pixels, this);
    // As a painter on the bar itself begins: in its font and colours, which the style's text takes.
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setBackground(palette().brush(backgroundRole()));
    painter.drawControl(QStyle::CE_ProgressBar, option);
    return pixels;
}

} // namespace kit
