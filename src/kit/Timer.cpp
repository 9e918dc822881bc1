#include "kit/Timer.h"

#include "kit/Form.h"

#include <QTimer>

namespace kit {

Timer::Timer(Form& form, const QString& name) : Control(form, name, Kind::Timer)
{
    timer_ = new QTimer;
    timer_->setSingleShot(true);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
        armed_ = false;
        if (!running_)
            return;
        // Started again since the system timer was set: what is left of the period is waited for.
        if (const qint64 left = due_.remainingTime(); left > 0) {
            arm(int(left));
            return;
        }
        fire();
    });
}

Timer::~Timer() { delete timer_; }

void Timer::setMode(int mode)
{
    mode_ = mode;
    if (mode_ == 0)
        stop();
}

void Timer::setPeriod(int ms)
{
    period_ = ms;
    if (running_)
        start();
}

void Timer::start()
{
    if (form().timersStopped())
        return;
    running_ = true;
    if (form().manualTimers())
        return;
    // A play starts the time-out for every request it sends and stops it at every reply. Setting
    // and killing a system timer for each would cost more than the rest of the row's bookkeeping,
    // so the system timer stays set: it wakes no later than the period's end, and if the period
    // has been started again since, waits for what is left of it.
    const int period = qMax(0, period_);
    due_.setRemainingTime(period);
    if (!armed_ || wakes_.remainingTime() > period)
        arm(period);
}

void Timer::arm(int ms)
{
    // When the system timer wakes is noted here rather than asked of it, which would walk the
    // event loop's list of timers at every request.
    timer_->start(ms);
    wakes_.setRemainingTime(ms);
    armed_ = true;
}

void Timer::stop()
{
    // The system timer may stay set; it finds the timer stopped and does nothing.
    running_ = false;
}

void Timer::fire()
{
    if (!running_)
        return;
    // Single-shot: stopped before the Action runs, so the Action can arm it again.
    stop();
    Control::fire(QStringLiteral("Action"));
}

bool Timer::applyProp(const QString& key, const QString& value)
{
    if (key == QLatin1String("Mode"))
        setMode(toInt(value));
    else if (key == QLatin1String("Period"))
        setPeriod(toInt(value));
    else
        return Control::applyProp(key, value);
    return true;
}

} // namespace kit
