#include "kit/Timer.h"

#include "kit/Form.h"

#include <QTimer>

namespace kit {

Timer::Timer(Form& form, const QString& name) : Control(form, name, Kind::Timer)
{
    timer_ = new QTimer;
    timer_->setSingleShot(true);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
        if (running_)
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
    running_ = true;
    timer_->stop();
    if (!form().manualTimers())
        timer_->start(qMax(0, period_));
}

void Timer::stop()
{
    running_ = false;
    timer_->stop();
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
