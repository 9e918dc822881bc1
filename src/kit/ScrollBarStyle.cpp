#include "kit/ScrollBarStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace kit {

ScrollBarStyle::ScrollBarStyle(QStyle* base) : QProxyStyle(base) {}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    if (control != CC_ScrollBar || !painter) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->save();
    painter->setClipRect(option->rect, Qt::IntersectClip);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    painter->restore();
}

} // namespace kit
