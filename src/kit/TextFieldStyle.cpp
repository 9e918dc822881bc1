#include "kit/TextFieldStyle.h"

#include "kit/HashFields.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleOption>

#include <cstring>

namespace kit {

namespace {

// Whether the pixels of `image` in `area` are those of `under`, byte for byte.
bool sameUnder(const QImage& image, const QRect& area, const QImage& under)
{
    if (under.format() != image.format() || under.size() != area.size())
        return false;
    const size_t bytes = size_t(area.width()) * 4;
    for (int y = 0; y < area.height(); ++y)
        if (std::memcmp(image.constScanLine(area.y() + y) + qsizetype(area.x()) * 4, under.constScanLine(y),
                        bytes) != 0)
            return false;
    return true;
}

} // namespace

TextFieldStyle::TextFieldStyle(QStyle* base) : QProxyStyle(base) {}

size_t qHash(const TextFieldStyle::Look& look, size_t seed)
{
    return hashFields(look, seed);
}

void TextFieldStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    QPaintEngine* engine = painter ? painter->paintEngine() : nullptr;
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    // Only a panel painted straight into an image of 32-bit pixels, where it lands on whole pixels,
    // can be read under and copied: anything else is drawn as the style draws it.
    if (element != PE_PanelLineEdit || !frame || !device || device->devType() != QInternal::Image ||
        engine->type() != QPaintEngine::Raster || option->rect.isEmpty() ||
        painter->deviceTransform().type() > QTransform::TxTranslate || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QImage& image = *static_cast<const QImage*>(device);
    const QPointF at = painter->deviceTransform().map(QPointF(option->rect.topLeft()));
    const QRect area(at.toPoint(), option->rect.size());
    if (image.depth() != 32 || QPointF(area.topLeft()) != at || !image.rect().contains(area)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }

    Look look;
    look.size = option->rect.size();
    look.state = int(option->state);
    look.direction = int(option->direction);
    look.lineWidth = frame->lineWidth;
    look.midLineWidth = frame->midLineWidth;
    look.features = int(frame->features);
    look.shape = int(frame->frameShape);
    look.colorGroup = int(option->palette.currentColorGroup());
    look.palette = option->palette.cacheKey();

    // The panel replaces what lay under it with what it made of those same pixels; the painter's
    // clip keeps it to the part being repainted.
    const auto put = [&](const QImage& panel) {
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(option->rect.topLeft(), panel);
        painter->restore();
    };
    std::vector<Drawn>* kept = drawn_.object(look);
    if (kept) {
        for (const Drawn& d : *kept) {
            if (sameUnder(image, area, d.under)) {
                put(d.panel);
                return;
            }
        }
    }

    Drawn d;
    d.under = image.copy(area);
    d.panel = d.under.copy();
    {
        QPainter p(&d.panel);
        p.setRenderHints(painter->renderHints());
        p.setPen(painter->pen());
        p.setBrush(painter->brush());
        p.setFont(painter->font());
        p.translate(-option->rect.topLeft());
        p.setBrushOrigin(painter->brushOrigin());
        QProxyStyle::drawPrimitive(element, option, &p, widget);
    }
    put(d.panel);

    std::vector<Drawn> looks = kept ? std::move(*kept) : std::vector<Drawn>();
    if (looks.size() >= size_t(KeptBackgrounds))
        looks.erase(looks.begin());
    looks.push_back(std::move(d));
    const int pixels = int(looks.size()) * 2 * look.size.width() * look.size.height();
    drawn_.insert(look, new std::vector<Drawn>(std::move(looks)), pixels);
}

} // namespace kit
