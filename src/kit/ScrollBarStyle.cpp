#include "kit/ScrollBarStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace kit {

// A style of the application's kind of its own: a proxy would own the style it were given.
ScrollBarStyle::ScrollBarStyle(QObject* owner) : QProxyStyle(QApplication::style()->name())
{
    setParent(owner);
}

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
