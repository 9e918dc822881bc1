#pragma once

#include "kit/Control.h"

#include <QDeadlineTimer>

class QTimer;

namespace kit {

// A timer of the window. Mode 0 is off, mode 1 fires once a period after it is started and then
// stops; its Action may start it again, with a new period, from inside itself.
class Timer : public Control
{
public:
    Timer(Form& form, const QString& name);
    ~Timer() override;

    int mode() const { return mode_; }
    void setMode(int mode);
    int period() const { return period_; }
    void setPeriod(int ms);

    // (Re)starts the period from now.
    void start();
    void stop();
    bool isRunning() const { return running_; }

    // The timer's period has run out: it stops, then runs its Action. The test rig calls this by
    // hand on forms whose timers are manual.
    void fire();

    bool applyProp(const QString& key, const QString& value) override;

private:
    void arm(int ms);

    QTimer* timer_;
    QDeadlineTimer due_;
    // The system timer: whether it is set, and when it wakes at the latest.
    bool armed_ = false;
    QDeadlineTimer wakes_;
    int mode_ = 0;
    int period_ = 1000;
    bool running_ = false;
};

} // namespace kit
