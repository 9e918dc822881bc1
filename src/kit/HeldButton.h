#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QEvent;
class QWidget;

namespace kit {

// A mouse button pressed on a widget and not let go yet. The widget sees the release when the
// button is let go over it, or anywhere else while it keeps the mouse; it sees none when the
// mouse went elsewhere meanwhile: to a modal box that opened over the window, to another window
// that took the window's place. While the button is held the application's events tell of that
// (the widget's window blocked or deactivated, a release delivered to another widget), and
// `lost` runs, once, where the widget's own release would have ended the hold.
class HeldButton : public QObject
{
public:
    HeldButton(QWidget* widget, std::function<void()> lost);

    void press();
    // Let go over the widget.
    void letGo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takesTheMouseAway(QObject* watched, const QEvent* event) const;

    QPointer<QWidget> widget_;
    std::function<void()> lost_;
    bool held_ = false;
};

} // namespace kit
