#include "kit/HeldButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace kit {

HeldButton::HeldButton(QWidget* widget, std::function<void()> lost) : widget_(widget), lost_(std::move(lost))
{
}

void HeldButton::press()
{
    if (held_)
        return;
    held_ = true;
    // Only while the button is held: the filter sees every event of the program.
    QCoreApplication::instance()->installEventFilter(this);
}

void HeldButton::letGo()
{
    if (!held_)
        return;
    held_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
}

bool HeldButton::eventFilter(QObject* watched, QEvent* event)
{
    if (held_ && takesTheMouseAway(watched, event)) {
        letGo();
        lost_();
    }
    return false;
}

bool HeldButton::takesTheMouseAway(QObject* watched, const QEvent* event) const
{
    if (!widget_)
        return true;
    switch (event->type()) {
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
        return watched == widget_->window();
    case QEvent::MouseButtonRelease: {
        // The window system's window passes the release on to a widget, and a widget that leaves
        // it to the widgets it lies in passes it on to them: only the first widget it reaches tells
        // where it went.
        const auto* at = qobject_cast<const QWidget*>(watched);
        return at && at != widget_ && !at->isAncestorOf(widget_);
    }
    default:
        return false;
    }
}

} // namespace kit
