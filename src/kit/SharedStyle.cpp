#include "kit/SharedStyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>

namespace kit {

SharedStyle::SharedStyle(Make make, QObject* owner) : QObject(owner), make_(make) {}

void SharedStyle::use(QWidget* widget)
{
    follow();
    if (widgets_.size() >= pruneAt_) {
        std::erase_if(widgets_, [](const QPointer<QWidget>& w) { return w.isNull(); });
        pruneAt_ = std::max<size_t>(64, 2 * widgets_.size());
    }
    widgets_.emplace_back(widget);
    widget->setStyle(proxy_);
}

void SharedStyle::follow()
{
    QStyle* application = QApplication::style();
    if (followed_ == application)
        return;
    // The application deletes the style it replaces once the new one is in place.
    if (followed_)
        disconnect(followed_, nullptr, this, nullptr);
    followed_ = application;
    connect(application, &QObject::destroyed, this, [this] {
        if (!QCoreApplication::closingDown())
            follow();
    });
    const QPointer<QProxyStyle> old = proxy_;
    QStyle* base = application->name().isEmpty() ? nullptr : QStyleFactory::create(application->name());
    proxy_ = base ? make_(base) : nullptr;
    if (proxy_)
        proxy_->setParent(this);
    for (const QPointer<QWidget>& w : widgets_)
        if (w)
            w->setStyle(proxy_);
    delete old;
}

} // namespace kit
