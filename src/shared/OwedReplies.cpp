#include "shared/OwedReplies.h"

#include <QTimer>

namespace shared {

OwedReplies::OwedReplies() = default;
OwedReplies::~OwedReplies() = default;

int OwedReplies::chars() const
{
    int total = 0;
    for (const Reply& r : replies_)
        total += r.chars;
    return total;
}

void OwedReplies::owe(int length, int received, bool read)
{
    // What came before the request was given up went, in the board's order, to the replies owed
    // ahead of it first.
    const int left = length - pay(received);
    if (left <= 0)
        return;
    replies_.append({left, read, left == length, true});
    if (replies_.size() > Most)
        replies_.removeFirst();
}

int OwedReplies::pay(int chars)
{
    while (chars > 0 && !replies_.isEmpty()) {
        Reply& first = replies_.first();
        const int taken = qMin(chars, first.chars);
        first.chars -= taken;
        first.whole = false;
        chars -= taken;
        if (first.chars == 0)
            replies_.removeFirst();
    }
    return chars;
}

void OwedReplies::paid(int count)
{
    replies_.remove(0, qMin(count, int(replies_.size())));
}

void OwedReplies::passedOver(int first)
{
    for (int i = first; i < replies_.size(); ++i)
        replies_[i].ahead = false;
}

void OwedReplies::clear()
{
    replies_.clear();
    cancelSettle();
}

void OwedReplies::settle(std::function<void()> judge)
{
    if (!settleTimer_) {
        settleTimer_ = std::make_unique<QTimer>();
        settleTimer_->setSingleShot(true);
        settleTimer_->setInterval(SettleMs);
        QObject::connect(settleTimer_.get(), &QTimer::timeout, settleTimer_.get(), [this] { settleNow(); });
    }
    judge_ = std::move(judge);
    // Measured from the last byte: a reply coming byte by byte is waited for as long as it flows.
    settleTimer_->start();
}

void OwedReplies::settleNow()
{
    if (settleTimer_)
        settleTimer_->stop();
    auto judge = std::move(judge_);
    judge_ = nullptr;
    if (judge)
        judge();
}

void OwedReplies::cancelSettle()
{
    judge_ = nullptr;
    if (settleTimer_)
        settleTimer_->stop();
}

bool OwedReplies::settling() const
{
    return settleTimer_ && settleTimer_->isActive();
}

} // namespace shared
