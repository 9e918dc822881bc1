#include "support/DeliveryQueue.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>

namespace testsupport {

DeliveryQueue::DeliveryQueue(std::function<void(const QByteArray&)> deliver) : deliver_(std::move(deliver))
{
    clock_.start();
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { fire(); });
}

void DeliveryQueue::enqueue(const QList<QByteArray>& chunks, int delayMs)
{
    // Only the head is ever due, so a later chunk with a shorter delay still waits its turn.
    const qint64 due = clock_.elapsed() + std::max(0, delayMs);
    for (const QByteArray& chunk : chunks) {
        if (!chunk.isEmpty())
            items_.push_back({due, chunk});
    }
    arm();
}

void DeliveryQueue::clear()
{
    items_.clear();
    timer_.stop();
}

void DeliveryQueue::arm()
{
    if (items_.empty()) {
        timer_.stop();
        return;
    }
    timer_.start(int(std::max<qint64>(0, items_.front().dueMs - clock_.elapsed())));
}

void DeliveryQueue::fire()
{
    if (items_.empty())
        return;
    if (items_.front().dueMs > clock_.elapsed()) {
        arm();
        return;
    }
    const QByteArray bytes = items_.front().bytes;
    items_.pop_front();
    // Re-armed before delivering: the receiver may queue more, or clear us, from its handler.
    arm();
    deliver_(bytes);
}

bool DeliveryQueue::drain(int timeoutMs)
{
    const bool emptied = QTest::qWaitFor([this] { return isEmpty(); }, timeoutMs);
    // Whatever the last delivery set off with a zero timer should run before the caller looks.
    QCoreApplication::processEvents();
    return emptied && isEmpty();
}

} // namespace testsupport
