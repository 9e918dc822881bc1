#include "shared/OwedReplies.h"

namespace shared {

void OwedReplies::owe(const QString& request, Asker asker, int chars, qint64 dueBy, bool late)
{
    if (chars <= 0) {
        clear();
        return;
    }
    chars_ = qMin(chars, MostChars);
    dueBy_ = dueBy;
    late_ = late;
    request_ = request;
    asker_ = asker;
}

void OwedReplies::giveUp(const QString& request, Asker asker, int length, int received, qint64 dueBy,
                         bool late)
{
    // Only a late reply can still be owed ahead of the request that went out after it.
    const int ahead = late_ ? chars_ : 0;
    owe(request, asker, ahead + length - received, dueBy, late);
}

void OwedReplies::replyJudged(const QString& request, Asker asker, int length, int received, qint64 dueBy)
{
    if (!late_) {
        clear();
        return;
    }
    owe(request, asker, chars_ + length - received, dueBy, false);
}

bool OwedReplies::holdsLine(qint64 now)
{
    if (late_)
        return false;
    if (now >= dueBy_)
        clear();
    return chars_ > 0;
}

int OwedReplies::pay(int chars)
{
    const int taken = qMin(chars, chars_);
    chars_ -= taken;
    if (chars_ == 0)
        clear();
    return chars - taken;
}

void OwedReplies::clear()
{
    chars_ = 0;
    dueBy_ = 0;
    late_ = false;
    request_.clear();
    asker_ = Asker::Other;
}

} // namespace shared
