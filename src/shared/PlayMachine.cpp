#include "shared/PlayMachine.h"

#include "shared/Module1.h"

#include <QTimer>

namespace shared {

PlayMachine::PlayMachine() = default;
PlayMachine::~PlayMachine() = default;

PlayMachine::Phase PlayMachine::next(Phase from, Event event)
{
    switch (event) {
    case Event::Run:
    case Event::Yield:
        return Phase::Dispatching;
    case Event::Sent:
        // Only a running executor can leave a request outstanding.
        return from == Phase::Dispatching ? Phase::AwaitingReply : from;
    case Event::Ended:
        return Phase::Idle;
    }
    return from;
}

PlayMachine::Phase PlayMachine::phase(const Module1& m) const
{
    return m.SET_PON == 1 ? phase_ : Phase::Idle;
}

void PlayMachine::scheduleResume(std::function<void()> resume)
{
    if (!resumeTimer_) {
        resumeTimer_ = std::make_unique<QTimer>();
        resumeTimer_->setSingleShot(true);
        resumeTimer_->setInterval(0);
        QObject::connect(resumeTimer_.get(), &QTimer::timeout, resumeTimer_.get(), [this] {
            auto resume = std::move(resume_);
            resume_ = nullptr;
            if (resume)
                resume();
        });
    }
    resume_ = std::move(resume);
    resumeTimer_->start();
}

void PlayMachine::cancelResume()
{
    resume_ = nullptr;
    if (resumeTimer_)
        resumeTimer_->stop();
}

bool PlayMachine::ownsRequestTakenNow(const Module1& m) const
{
    const Phase now = phase(m);
    return (now == Phase::Dispatching && pushingRow_) || (now == Phase::AwaitingReply && !waitsTurn_);
}

bool PlayMachine::resumePending() const
{
    return resumeTimer_ && resumeTimer_->isActive();
}

} // namespace shared
